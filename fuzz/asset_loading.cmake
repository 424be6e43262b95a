zelvo_fuzz_target(asset_loading LIBS Zelvo::Platform)
