# Events and the routine scheduler, with boost::signals2 and sigc++ side by side.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIGCPP REQUIRED IMPORTED_TARGET sigc++-3.0)
find_package(Boost REQUIRED CONFIG)

zelvo_benchmark(zelvo_frame_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Support/AllocationCounter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Platform/Engine/Core/EventRaiseBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Platform/Engine/Frame/RoutineSchedulerBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Platform/Engine/Frame/FrameMomentsBench.cpp
  LIBS Zelvo::Tools PkgConfig::SIGCPP Boost::headers)
