# Installs the build into a fresh folder and checks that exactly the expected files land there
# and that the installed program answers --version and --help without a window system.
# Arguments: BUILD, STAGE, EXPECTED (comma-separated paths below STAGE), VERSION.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

string(REPLACE "," ";" expected "${EXPECTED}")
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed files:\n  ${installed}\nexpected:\n  ${expected}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${STAGE}/bin/quillet --version
                OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version STREQUAL "Quillet ${VERSION}\n")
    message(FATAL_ERROR "quillet --version: status ${result}, printed \"${version}\"")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${STAGE}/bin/quillet --help
                OUTPUT_VARIABLE usage RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT usage MATCHES "^Usage: quillet \\[--\\] \\[FILE\\]\\.\\.\\.\n")
    message(FATAL_ERROR "quillet --help: status ${result}, printed \"${usage}\"")
endif()
