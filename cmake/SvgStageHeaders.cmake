# SPDX-FileCopyrightText: 2026 The svgstage developers
# SPDX-License-Identifier: LGPL-3.0-or-later
#
# svgstage_public_headers(header...) marks headers as part of the installed
# API: they are copied to <build>/include/svgstage/ (where tools and tests find
# them as <svgstage/name.h>), installed to include/svgstage/ and listed in the
# umbrella header. Headers not passed here stay internal.
function(svgstage_public_headers)
    foreach(header IN LISTS ARGN)
        get_filename_component(absolute "${header}" ABSOLUTE)
        get_filename_component(name "${header}" NAME)
        configure_file("${absolute}" "${SVGSTAGE_BUILD_INCLUDE_DIR}/svgstage/${name}" COPYONLY)
        set_property(GLOBAL APPEND PROPERTY SVGSTAGE_PUBLIC_HEADERS "${absolute}")
    endforeach()
endfunction()
