# One library target per top folder. Sources are picked up from the folder, so adding a file needs no
# edit here; public headers sit next to their sources and install under include/Zelvo/<folder>/.

set(ZELVO_WARNINGS -Wall -Wextra -Wpedantic -Winvalid-pch)
if(ZELVO_WARNINGS_AS_ERRORS)
  list(APPEND ZELVO_WARNINGS -Werror)
endif()
set_property(GLOBAL PROPERTY ZELVO_EXPORTED_TARGETS "")

# Standard headers that nearly every source includes, compiled once per target. An unusable
# precompiled header is an error rather than a silent slow build. Through a precompiled header GCC 12
# reports its known false bounds warnings from inside std::string, which it otherwise keeps quiet as
# system-header code; they are turned off for these targets only.
set(ZELVO_COMMON_HEADERS <algorithm> <any> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <vector>)
# The first target of a kind (`group`) compiles the headers; the others of that kind, built with the
# same options, reuse its result.
function(zelvo_precompile target group)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(origin GLOBAL PROPERTY ZELVO_PCH_${group})
  if(origin)
    target_precompile_headers(${target} REUSE_FROM ${origin})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZELVO_PCH_${group} ${target})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()

# Test code is not what ships: without optimisation it compiles in about half the time, while the
# libraries under test keep the preset's optimisation.
function(zelvo_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

function(zelvo_warnings target)
  target_compile_options(${target} PRIVATE ${ZELVO_WARNINGS})
endfunction()

function(zelvo_library name folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  set(target Zelvo${name})
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  add_library(Zelvo::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} OUTPUT_NAME zelvo_${name})
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Zelvo>)
  target_compile_features(${target} ${scope} cxx_std_20)
  if(ARG_PUBLIC)
    target_link_libraries(${target} ${scope} ${ARG_PUBLIC})
  endif()
  if(ARG_PRIVATE AND sources)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE})
  endif()
  if(sources)
    zelvo_warnings(${target})
    zelvo_precompile(${target} libraries ${ZELVO_COMMON_HEADERS})
  endif()
  # Headers under an Internal/ folder serve only the library itself and are not installed.
  set(public_headers ${headers})
  list(FILTER public_headers EXCLUDE REGEX "/Internal/")
  foreach(header IN LISTS public_headers)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${header}")
    get_filename_component(dir "${rel}" DIRECTORY)
    install(FILES "${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/Zelvo/${dir}")
  endforeach()
  install(TARGETS ${target} EXPORT ZelvoTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

function(zelvo_install_package)
  include(CMakePackageConfigHelpers)
  set(cfgdir "${CMAKE_INSTALL_LIBDIR}/cmake/Zelvo")
  install(EXPORT ZelvoTargets NAMESPACE Zelvo:: DESTINATION "${cfgdir}")
  configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/ZelvoConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/ZelvoConfig.cmake" INSTALL_DESTINATION "${cfgdir}")
  write_basic_package_version_file("${PROJECT_BINARY_DIR}/ZelvoConfigVersion.cmake"
    COMPATIBILITY SameMinorVersion)
  install(FILES "${PROJECT_BINARY_DIR}/ZelvoConfig.cmake" "${PROJECT_BINARY_DIR}/ZelvoConfigVersion.cmake"
    DESTINATION "${cfgdir}")
endfunction()

# A test executable per top folder; every GoogleTest case becomes a CTest test of its own, so each
# runs in a fresh process with a fresh engine.
function(zelvo_test_suite folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target zelvo_${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} ZelvoTestSupport ZelvoTestMain GTest::gmock)
  zelvo_warnings(${target})
  zelvo_test_code(${target})
  # Test sources compile in batches: they share most of what they include, so one parse serves several.
  # Names at file scope must therefore differ between the test files of one folder.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${ZELVO_BATCH_TESTS} UNITY_BUILD_BATCH_SIZE 6)
  # The test framework is most of what a test source compiles before its own code.
  zelvo_precompile(${target} tests <gtest/gtest.h> ${ZELVO_COMMON_HEADERS} <filesystem>
    "${PROJECT_SOURCE_DIR}/tests/Support/EngineTest.h")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${folder})
endfunction()
