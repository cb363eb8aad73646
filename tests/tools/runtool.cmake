# SPDX-FileCopyrightText: 2026 The svgstage developers
# SPDX-License-Identifier: LGPL-3.0-or-later
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL EXPECTED_EXIT)
    message(FATAL_ERROR "exit code ${result}, expected ${EXPECTED_EXIT}:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "output does not match '${EXPECTED_OUTPUT}':\n${output}")
endif()
