# Light proxies on the physics step.
add_executable(zelvo_light_bench "${CMAKE_CURRENT_LIST_DIR}/light/LightBench.cpp")
target_link_libraries(zelvo_light_bench PRIVATE Zelvo::Game benchmark::benchmark)
zelvo_warnings(zelvo_light_bench)
