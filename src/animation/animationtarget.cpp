// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationtarget.h"

#include <utility>

AnimationTarget::AnimationTarget(const QDomNode &node) : m_node(node) { }

AnimationTarget::AnimationTarget(const QDomNode &node, QString svgId)
    : m_node(node), m_knowsSvgId(true), m_svgId(std::move(svgId))
{ }

AnimationTarget::AnimationTarget(const QDomNode &node, QString svgId, QString attributeName,
                                 QString value)
    : m_node(node)
    , m_knowsSvgId(true)
    , m_svgId(std::move(svgId))
    , m_valueName(std::move(attributeName))
    , m_value(std::move(value))
{ }
