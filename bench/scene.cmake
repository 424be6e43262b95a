# Object pool against cloning, and the object registries at 10,000 ids.
find_package(benchmark REQUIRED)
add_executable(zelvo_scene_bench
  ${CMAKE_CURRENT_LIST_DIR}/scene/SceneBenchMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene/PoolBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene/RegistryBench.cpp)
target_link_libraries(zelvo_scene_bench PRIVATE Zelvo::Tools benchmark::benchmark)
zelvo_warnings(zelvo_scene_bench)
