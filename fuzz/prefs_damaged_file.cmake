zelvo_fuzz_target(prefs_damaged_file LIBS Zelvo::Platform)
