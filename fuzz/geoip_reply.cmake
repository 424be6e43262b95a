zelvo_fuzz_target(geoip_reply LIBS Zelvo::Tools)
