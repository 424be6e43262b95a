# Object pool against cloning, and the object registries at 10,000 ids.
zelvo_benchmark(zelvo_scene_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Tools/Pool/PoolBench.cpp ${CMAKE_CURRENT_LIST_DIR}/Tools/ObjectsHolder/RegistryBench.cpp
  LIBS Zelvo::Tools)
