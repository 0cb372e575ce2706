# Fails when the program links a test double: reads the program's symbols with nm and looks for
# the classes tests/support holds. A symbol the program must have (the file layer's seam) shows
# that the symbols were read at all.
#   cmake -DNM=nm -DPROGRAM=path/to/qelm -P no_test_doubles.cmake
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${PROGRAM}")
endif()
if(NOT symbols MATCHES "tk::setFileDevice")
  message(FATAL_ERROR "${PROGRAM} shows no tk::setFileDevice: its symbols were not read")
endif()
set(found "")
foreach(double tk::FailingDevice tk::ScriptedDevice tk::HeadlessPlatform tk::ShownMessage)
  string(REGEX MATCHALL "[^\n]*${double}[^\n]*" lines "${symbols}")
  if(lines)
    list(LENGTH lines count)
    list(GET lines 0 first)
    string(APPEND found "\n  ${double}: ${count} symbols, e.g. ${first}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${PROGRAM} links test doubles:${found}")
endif()
