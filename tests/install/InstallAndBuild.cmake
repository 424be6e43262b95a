# Run by CTest with cmake -P; see CMakeLists.txt beside this file.
function(run step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${step} failed (${result}):\n${output}")
  endif()
  message(STATUS "${step}: ok")
endfunction()

# Configures and builds an outside project against the prefix, with this build's compiler and flags
# and the toolkit's warnings, so that the installed headers are held to them too.
function(build_outside name source build)
  run("configure ${name}" "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -Wall -Wextra -Wpedantic -Werror"
    "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}")
  run("build ${name}" "${CMAKE_COMMAND}" --build "${build}")
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")

run("install" "${CMAKE_COMMAND}" --install "${ZELVO_BUILD_DIR}" --prefix "${prefix}")

build_outside("the consumer" "${CONSUMER_SOURCE_DIR}" "${WORK_DIR}/consumer")
run("run the consumer" "${WORK_DIR}/consumer/zelvo_consumer" "${WORK_DIR}/run")

# The README's example, as it stands in the repository.
build_outside("the README example" "${EXAMPLE_SOURCE_DIR}" "${WORK_DIR}/own-project")
run("run the README example" "${WORK_DIR}/own-project/own_game" "${WORK_DIR}/own-game-data")

# The start-up sample as a project of its own, with its own tests.
build_outside("the sample" "${SAMPLE_SOURCE_DIR}" "${WORK_DIR}/sample")
run("test the sample" "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK_DIR}/sample" --output-on-failure)

file(REMOVE_RECURSE "${WORK_DIR}")
