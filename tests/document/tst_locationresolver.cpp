// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domparser.h"
#include "locationresolver.h"
#include "svgelement.h"

#include <QDomDocument>
#include <QtTest>

#include <algorithm>
#include <random>

namespace {

// Comments and text count as siblings, and the nesting makes paths that are
// prefixes of each other.
const char *const SMALL = R"(<svg>
 <!-- c --><g id="a"><rect id="a0"/>text<rect id="a2"><title>t</title></rect></g>
 <g id="b"><g id="b0"><rect id="b00"/><rect id="b01"/></g></g>
 <rect id="c"/>
</svg>)";

// Has more children everywhere, so some of its paths lead nowhere in SMALL.
const char *const LARGE = R"(<svg>
 <!-- c --><g><rect/>text<rect><title>t</title><desc/></rect><rect/></g>
 <g><g><rect/><rect/><rect/></g><g/></g>
 <rect/><rect/><g><rect/></g>
</svg>)";

std::vector<SvgElement> allHandles(const QDomDocument &dom)
{
    const QDomNode root = dom.documentElement();
    std::vector<SvgElement> handles;
    std::vector<QDomNode> pending {root};
    while (!pending.empty()) {
        const QDomNode node = pending.back();
        pending.pop_back();
        handles.emplace_back(node, root);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            pending.push_back(child);
    }
    return handles;
}

} // namespace

class tst_LocationResolver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsWhatFindNodeFinds();
    void nullHandlesAndNullRoot();
    void manySiblings();
};

void tst_LocationResolver::findsWhatFindNodeFinds()
{
    QDomDocument small;
    QDomDocument large;
    DomParser::parse(small, QByteArray(SMALL));
    DomParser::parse(large, QByteArray(LARGE));

    // Handles of both trees, each twice, in a shuffled order: every path of
    // LARGE is looked up in SMALL, where some of them lead nowhere.
    std::vector<SvgElement> handles = allHandles(small);
    const std::vector<SvgElement> more = allHandles(large);
    handles.insert(handles.end(), more.begin(), more.end());
    handles.insert(handles.end(), handles.begin(), handles.end());
    std::mt19937 random(7);
    std::shuffle(handles.begin(), handles.end(), random);

    std::vector<const SvgElement *> pointers;
    for (const SvgElement &handle : handles)
        pointers.push_back(&handle);
    const QDomNode root = small.documentElement();
    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, pointers);

    QCOMPARE(nodes.size(), handles.size());
    int missing = 0;
    for (size_t i = 0; i < handles.size(); ++i) {
        const QDomNode expected = handles[i].findNode(root);
        QVERIFY2(nodes[i] == expected, qPrintable(handles[i].id()));
        if (expected.isNull())
            ++missing;
    }
    // The fixture must exercise paths that lead nowhere as well.
    QVERIFY(missing > 0);
}

void tst_LocationResolver::nullHandlesAndNullRoot()
{
    QDomDocument dom;
    DomParser::parse(dom, QByteArray(SMALL));
    const QDomNode root = dom.documentElement();
    const SvgElement nullHandle;
    const SvgElement rootHandle(root, root);
    const std::vector<const SvgElement *> handles {nullptr, &nullHandle, &rootHandle};

    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, handles);
    QCOMPARE(nodes.size(), size_t(3));
    QVERIFY(nodes[0].isNull());
    QVERIFY(nodes[1].isNull());
    QVERIFY(nodes[2] == root);

    const std::vector<QDomNode> none = LocationResolver::resolve(QDomNode(), handles);
    QCOMPARE(none.size(), size_t(3));
    QVERIFY(std::all_of(none.begin(), none.end(), [](const QDomNode &n) { return n.isNull(); }));
}

void tst_LocationResolver::manySiblings()
{
    QString text = QStringLiteral("<svg>");
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("<rect id=\"r%1\"/>").arg(i);
    text += QStringLiteral("</svg>");
    QDomDocument dom;
    DomParser::parse(dom, text);
    const QDomNode root = dom.documentElement();
    std::vector<SvgElement> handles;
    for (QDomNode child = root.lastChild(); !child.isNull(); child = child.previousSibling())
        handles.emplace_back(child, root);
    std::vector<const SvgElement *> pointers;
    for (const SvgElement &handle : handles)
        pointers.push_back(&handle);

    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, pointers);
    for (size_t i = 0; i < nodes.size(); ++i)
        QCOMPARE(nodes[i].toElement().attribute(QStringLiteral("id")),
                 QStringLiteral("r%1").arg(499 - int(i)));
}

QTEST_GUILESS_MAIN(tst_LocationResolver)
#include "tst_locationresolver.moc"
