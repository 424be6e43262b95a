# Every area's benchmarks are declared in a file of their own beside this one.
find_package(benchmark REQUIRED)
file(GLOB zelvo_bench_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cmake")
list(REMOVE_ITEM zelvo_bench_files "${CMAKE_CURRENT_LIST_FILE}")
foreach(zelvo_bench_file IN LISTS zelvo_bench_files)
  include("${zelvo_bench_file}")
endforeach()
