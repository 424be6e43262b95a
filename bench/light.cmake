# Light proxies on the physics step.
zelvo_benchmark(zelvo_light_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/Game/MapConstructor/LightBench.cpp LIBS Zelvo::Game)
