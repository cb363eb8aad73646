# SPDX-FileCopyrightText: 2026 The svgstage developers
# SPDX-License-Identifier: LGPL-3.0-or-later
#
# Runs the tool, which must succeed and write FILE (its folder is made
# first), then checks that FILE matches every regular expression of the list
# CONTENT.
get_filename_component(folder "${FILE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${FILE}")
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "exit code ${result}, expected 0:\n${output}")
endif()
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} was not written:\n${output}")
endif()
file(READ "${FILE}" content)
foreach(expected IN LISTS CONTENT)
    if(NOT content MATCHES "${expected}")
        message(FATAL_ERROR "${FILE} does not match '${expected}':\n${content}")
    endif()
endforeach()
