# SPDX-FileCopyrightText: 2026 The svgstage developers
# SPDX-License-Identifier: LGPL-3.0-or-later
function(svgstage_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_FOREACH)
endfunction()
