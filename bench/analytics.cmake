# The analytics controller's fan-out of one event to the three providers, against calling them directly.
add_executable(zelvo_analytics_bench
  ${CMAKE_CURRENT_LIST_DIR}/analytics/AnalyticsFanOutBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/AllocationCounter.cpp)
target_include_directories(zelvo_analytics_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zelvo_analytics_bench PRIVATE Zelvo::Analytics benchmark::benchmark_main)
zelvo_warnings(zelvo_analytics_bench)
