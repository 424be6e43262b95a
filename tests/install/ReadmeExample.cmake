# Run by CTest with cmake -P: the README's listings of the outside-project example are the files that
# the install test builds, character for character.
file(READ "${README}" readme)
foreach(entry "CMakeLists.txt=cmake" "main.cpp=cpp")
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 fence)
  file(READ "${EXAMPLE_DIR}/${name}" content)
  string(FIND "${readme}" "```${fence}\n${content}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show examples/own-project/${name} as it is; copy the file into its listing")
  endif()
endforeach()
