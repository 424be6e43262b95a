zelvo_fuzz_target(facebook_settings LIBS Zelvo::BuildConfig)
