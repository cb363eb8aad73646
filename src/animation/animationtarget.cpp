// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationtarget.h"

#include <utility>

AnimationTarget::AnimationTarget(const QDomNode &node) : m_node(node) { }

AnimationTarget::AnimationTarget(const QDomNode &node, QString svgId, QString attributeText)
    : m_node(node)
    , m_read(true)
    , m_svgId(std::move(svgId))
    , m_attributeText(std::move(attributeText))
{ }
