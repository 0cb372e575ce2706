# Configures a project that adds QELM as a subdirectory and checks that the program built
# there looks for its picture in QELM's own source folder, not in the other project's.
#
# cmake -DQELM_SOURCE=... -DWORK=... -DGENERATOR=... -DCXX=... -P check.cmake

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${WORK}" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${CXX}" "-DQELM_SOURCE=${QELM_SOURCE}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the outer project failed:\n${output}")
endif()

# The picture folder is a definition on the command that compiles app/construction.cpp.
file(READ "${WORK}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command "")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  if(file MATCHES "/src/app/construction\\.cpp$")
    string(JSON command GET "${commands}" ${index} command)
  endif()
endforeach()
if(NOT command MATCHES "QELM_PICTURE_FOLDER=[\\\\\"]*([^\\\\\"]+)")
  message(FATAL_ERROR "no picture folder on the command that compiles app/construction.cpp:\n${command}")
endif()
set(folder "${CMAKE_MATCH_1}")
if(NOT EXISTS "${folder}/qelm_grad_2.bmp")
  message(FATAL_ERROR "the program built inside another project looks for its picture in \"${folder}\", where it is not")
endif()
message(STATUS "built inside another project, the program looks for its picture in ${folder}")
file(REMOVE_RECURSE "${WORK}")
