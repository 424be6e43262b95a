# Every bench/<name>.cmake beside this file adds its own benchmark executables.
find_package(benchmark REQUIRED)
file(GLOB zelvo_bench_parts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cmake")
list(REMOVE_ITEM zelvo_bench_parts "${CMAKE_CURRENT_LIST_FILE}")
foreach(part IN LISTS zelvo_bench_parts)
  include("${part}")
endforeach()
