# Events and the routine scheduler, with boost::signals2 and sigc++ side by side.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIGCPP REQUIRED IMPORTED_TARGET sigc++-3.0)
find_package(Boost REQUIRED)

add_executable(zelvo_frame_bench
  ${CMAKE_CURRENT_LIST_DIR}/frame/AllocationCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/EventRaiseBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/RoutineSchedulerBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/FrameMomentsBench.cpp)
target_include_directories(zelvo_frame_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zelvo_frame_bench PRIVATE Zelvo::Tools benchmark::benchmark_main PkgConfig::SIGCPP Boost::headers)
zelvo_warnings(zelvo_frame_bench)
