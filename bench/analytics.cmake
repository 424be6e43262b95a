# The analytics controller's fan-out of one event to the three providers, against calling them directly.
zelvo_benchmark(zelvo_analytics_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Analytics/AnalyticsFanOutBench.cpp ${CMAKE_CURRENT_LIST_DIR}/Support/AllocationCounter.cpp
  LIBS Zelvo::Analytics)
