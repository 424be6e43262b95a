# Compiles SOURCE with ZELVO_FORGET=CASE and checks that the build stops with the message that says
# what to write, for the class CLASS; with CASE 0 it checks that the file compiles.
string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
execute_process(
  COMMAND "${CXX_COMPILER}" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror ${INCLUDES}
          "-DZELVO_FORGET=${CASE}" "${SOURCE}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(CASE EQUAL 0)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The file with every class declared does not compile:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "Case ${CASE}: ${CLASS} without its class information compiled")
endif()
string(FIND "${output}" "does not declare its own class information: add ZELVO_CLASS(YourType, Base, \"Ns\") to YourType" at)
if(at EQUAL -1)
  message(FATAL_ERROR "Case ${CASE}: the build failed without the message:\n${output}")
endif()
string(FIND "${output}" "T = Check::${CLASS}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "Case ${CASE}: the failure does not name ${CLASS}:\n${output}")
endif()
