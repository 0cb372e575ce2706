# Installs the build into a fresh prefix and checks that the program, its picture and its
# desktop entry land in their places, and that a program run from the installed bin folder
# looks for its picture in the installed copy.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -DPICTURE_CHECK=... -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(picture_folder "${PREFIX}/${DATADIR}/qelm/QELM Working")
foreach(file "${BINDIR}/qelm" "${DATADIR}/qelm/QELM Working/qelm_grad_2.bmp" "${DATADIR}/applications/qelm.desktop")
  if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/${BINDIR}/qelm" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed qelm cannot be run")
endif()
file(READ "${PREFIX}/${DATADIR}/applications/qelm.desktop" entry)
if(NOT entry MATCHES "\\[Desktop Entry\\]" OR NOT entry MATCHES "\nExec=qelm\n")
  message(FATAL_ERROR "the desktop entry does not start qelm:\n${entry}")
endif()

# The lookup run from the installed bin folder finds the installed picture folder.
file(COPY "${PICTURE_CHECK}" DESTINATION "${PREFIX}/${BINDIR}")
get_filename_component(check_name "${PICTURE_CHECK}" NAME)
execute_process(COMMAND "${PREFIX}/${BINDIR}/${check_name}" RESULT_VARIABLE result OUTPUT_VARIABLE found
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH "${found}" found_real)
file(REAL_PATH "${picture_folder}" expected_real)
if(NOT result EQUAL 0 OR NOT found_real STREQUAL expected_real)
  message(FATAL_ERROR "the installed program looks for its picture in \"${found}\", not in \"${picture_folder}\"")
endif()
message(STATUS "installed into ${PREFIX}; the picture is found in ${found}")
