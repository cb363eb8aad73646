# SPDX-FileCopyrightText: 2026 The svgstage developers
# SPDX-License-Identifier: LGPL-3.0-or-later
#
# Provides the target svgstage::qtsvg_private with QtSvg's private headers:
# Qt5::SvgPrivate where the Qt installation has it, otherwise the headers that
# scripts/setup unpacked from the distribution's source package.
if(TARGET Qt5::SvgPrivate)
    add_library(svgstage_qtsvg_private INTERFACE)
    target_link_libraries(svgstage_qtsvg_private INTERFACE Qt5::SvgPrivate)
    return()
endif()

find_package(Qt5 QUIET COMPONENTS SvgPrivate)
if(TARGET Qt5::SvgPrivate)
    add_library(svgstage_qtsvg_private INTERFACE)
    target_link_libraries(svgstage_qtsvg_private INTERFACE Qt5::SvgPrivate)
    return()
endif()

set(SVGSTAGE_QTSVG_PRIVATE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/.deps/qtsvg-private-${Qt5Svg_VERSION}"
    CACHE PATH "Folder holding QtSvg/private/qsvgtinydocument_p.h")
if(NOT EXISTS "${SVGSTAGE_QTSVG_PRIVATE_DIR}/QtSvg/private/qsvgtinydocument_p.h")
    message(FATAL_ERROR "QtSvg ${Qt5Svg_VERSION} private headers not found in "
                        "${SVGSTAGE_QTSVG_PRIVATE_DIR}; run scripts/setup first.")
endif()
add_library(svgstage_qtsvg_private INTERFACE)
target_include_directories(svgstage_qtsvg_private SYSTEM INTERFACE "${SVGSTAGE_QTSVG_PRIVATE_DIR}")
target_link_libraries(svgstage_qtsvg_private INTERFACE Qt5::Svg)
