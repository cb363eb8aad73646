// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ATTRIBUTEDETECTOR_H
#define SVGSTAGE_ATTRIBUTEDETECTOR_H

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class AdjustableAttribute;
class QDomAttr;
class QDomNode;
class QString;
class SourceAttributes;

/// Decides which attributes of a picture the host may overwrite when it
/// restyles the picture: presentation attributes, and the coordinates of
/// adjustable points.
class AttributeDetector
{
public:
    /// The attributes named \a attributeName among \a nodes that may be
    /// overwritten, in the order of \a nodes, each tagged with its element's
    /// "id". Skipped are elements whose id holds "retain" directly followed by
    /// the name (in any letter case), special colour values of "fill" and
    /// "stroke", the timing "fill" of animation elements and style attributes
    /// inside a clip path. \a root is the document element holding the nodes.
    static std::vector<std::shared_ptr<AdjustableAttribute>>
    detect(const QString &attributeName, const std::vector<QDomNode> &nodes, const QDomNode &root);
    /// detect() for every name of \a attributeNames, one list for each in
    /// their order, found in one walk: each element is visited once for all
    /// the names, which in a large tree spares a cache miss for each name.
    static std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>
    detect(const QStringList &attributeNames, const std::vector<QDomNode> &nodes,
           const QDomNode &root);
    /// detect() over all elements of the tree that \a source was read into,
    /// reading them from the text where it tells what the tree holds: the
    /// elements that have none of the names are not visited in the tree at
    /// all. Nothing when the text does not list the tree's elements. With
    /// \a numbers, the number of each attribute's element in the text is
    /// appended to the list of its name; with \a nodes, the attribute's node
    /// in the tree. With \a nodes and \a writes, each kept node whose name
    /// has a value in \a writes (one for each name, null for none) is given
    /// it once its default is read: a large tree is written while the node is
    /// at hand rather than looked up again.
    static std::optional<std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>>
    detect(const QStringList &attributeNames, const SourceAttributes &source, const QDomNode &root,
           std::vector<std::vector<int>> *numbers = nullptr,
           std::vector<std::vector<QDomAttr>> *nodes = nullptr,
           const QStringList *writes = nullptr);

    /// True for "none", "currentColor", "inherit" and any text starting with
    /// "url": values that name no colour of their own and must not be replaced.
    static bool isSpecialColorValue(const QString &value);
};

#endif // SVGSTAGE_ATTRIBUTEDETECTOR_H
