# Fails when the program links a test double or holds a planted fault: reads the program's
# symbols with nm and looks for the classes tests/support holds, and for any name that speaks of
# a plant, in any case (the faults the mirror and the monkey plant live in those tools, which
# plant them from outside the program). A symbol the program must have (the file layer's seam)
# shows that the symbols were read at all.
#   cmake -DNM=nm -DPROGRAM=path/to/qelm -P no_test_doubles.cmake
# grep keeps the lines that can matter: CMake's own expressions over the whole listing of a
# sanitised program take minutes.
set(doubles tk::FailingDevice tk::ScriptedDevice tk::HeadlessPlatform tk::ShownMessage)
string(REPLACE ";" "|" wanted "tk::files::device::setFileDevice;${doubles};[Pp][Ll][Aa][Nn][Tt]")
execute_process(COMMAND ${NM} -C ${PROGRAM}
                COMMAND grep -E "${wanted}"
                OUTPUT_VARIABLE symbols RESULTS_VARIABLE statuses)
list(GET statuses 0 status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${PROGRAM}")
endif()
if(NOT symbols MATCHES "tk::files::device::setFileDevice")
  message(FATAL_ERROR "${PROGRAM} shows no tk::files::device::setFileDevice: its symbols were not read")
endif()
set(found "")
# Adds to `found` the symbols that match `pattern`, under `what`.
function(look_for what pattern)
  string(REGEX MATCHALL "[^\n]*${pattern}[^\n]*" lines "${symbols}")
  if(lines)
    list(LENGTH lines count)
    list(GET lines 0 first)
    set(found "${found}\n  ${what}: ${count} symbols, e.g. ${first}" PARENT_SCOPE)
  endif()
endfunction()
foreach(double ${doubles})
  look_for(${double} ${double})
endforeach()
look_for("a planted fault" "[Pp][Ll][Aa][Nn][Tt]")
if(found)
  message(FATAL_ERROR "${PROGRAM} links test doubles or planted faults:${found}")
endif()
