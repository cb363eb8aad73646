// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domsupport.h"
#include "svgelement.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

#include <list>

Q_DECLARE_METATYPE(std::list<int>)

using TestSupport::findById;
using TestSupport::parsed;

namespace {
// Comments, text and the hidden group make sure that indices count every node
// kind and that the visibility of an ancestor is remembered.
const char *const FIXTURE = R"(<svg>
  <defs><linearGradient id="grad"/></defs>
  <g id="group">
    <!-- note -->
    <rect id="r1" fill="red"/>
    some text<circle id="c1"/>
  </g>
  <g id="hid" visibility="hidden"><rect id="inHidden" visibility="visible"/></g>
  <rect id="own" visibility="visible"/>
</svg>)";
} // namespace

class tst_SvgElement : public QObject
{
    Q_OBJECT

private slots:
    void location_data();
    void location();
    void locationTextIsAmbiguousButPathIsNot();
    void show_data();
    void show();
    void rootVisibilityKeepsControl();
    void survivesWriteBackAndReparse_data();
    void survivesWriteBackAndReparse();
    void attributes();
    void nonElementTarget();
    void staleLocation();
    void nullHandle();
    void batchFindsTheSamePaths();
};

void tst_SvgElement::location_data()
{
    QTest::addColumn<QString>("svgId");
    QTest::addColumn<std::list<int>>("path");
    QTest::addColumn<QString>("locationText");
    QTest::addColumn<bool>("isDefinition");

    QTest::newRow("defs") << "" << std::list<int> {0} << "0" << false;
    QTest::newRow("gradient in defs") << "grad" << std::list<int> {0, 0} << "00" << true;
    QTest::newRow("group") << "group" << std::list<int> {1} << "1" << false;
    QTest::newRow("after comment") << "r1" << std::list<int> {1, 1} << "11" << false;
    QTest::newRow("after text") << "c1" << std::list<int> {1, 3} << "13" << false;
    QTest::newRow("in hidden group") << "inHidden" << std::list<int> {2, 0} << "20" << false;
    QTest::newRow("last child") << "own" << std::list<int> {3} << "3" << false;
}

void tst_SvgElement::location()
{
    QFETCH(QString, svgId);
    QFETCH(std::list<int>, path);
    QFETCH(QString, locationText);
    QFETCH(bool, isDefinition);

    const QDomDocument document = parsed(QString::fromUtf8(FIXTURE));
    const QDomElement root = document.documentElement();
    // The defs element has no id; it is the first child of the root.
    const QDomElement target =
        svgId.isEmpty() ? root.firstChildElement(QStringLiteral("defs")) : findById(root, svgId);
    QVERIFY(!target.isNull());

    const SvgElement handle(target, root);
    QVERIFY(!handle.isNull());
    QCOMPARE(handle.location(), path);
    QCOMPARE(handle.id(), locationText);
    QCOMPARE(handle.isDefinition(), isDefinition);
    QCOMPARE(handle.svgId(), svgId.isEmpty() ? QString() : svgId);
    QVERIFY(handle.svgId().isNull() == svgId.isEmpty());
    QCOMPARE(handle.findNode(root), QDomNode(target));
}

void tst_SvgElement::locationTextIsAmbiguousButPathIsNot()
{
    // Thirteen children with twelve grandchildren each: paths 1,12 and 11,2
    // both read "112".
    QString text = QStringLiteral("<svg>");
    for (int i = 0; i < 13; ++i) {
        text += QStringLiteral("<g>");
        for (int j = 0; j < 13; ++j)
            text += QStringLiteral("<rect id=\"r%1_%2\"/>").arg(i).arg(j);
        text += QStringLiteral("</g>");
    }
    text += QStringLiteral("</svg>");
    const QDomDocument document = parsed(text);
    const QDomElement root = document.documentElement();

    const SvgElement a(findById(root, QStringLiteral("r1_12")), root);
    const SvgElement b(findById(root, QStringLiteral("r11_2")), root);
    QCOMPARE(a.id(), QStringLiteral("112"));
    QCOMPARE(b.id(), QStringLiteral("112"));
    QCOMPARE(a.location(), (std::list<int> {1, 12}));
    QCOMPARE(b.location(), (std::list<int> {11, 2}));
    QCOMPARE(a.findNode(root).toElement().attribute(QStringLiteral("id")), QStringLiteral("r1_12"));
    QCOMPARE(b.findNode(root).toElement().attribute(QStringLiteral("id")), QStringLiteral("r11_2"));
}

void tst_SvgElement::show_data()
{
    QTest::addColumn<QString>("svgId");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("visibility"); // after show; null: no attribute

    QTest::newRow("no visibility, show") << "r1" << true << "visible";
    QTest::newRow("no visibility, hide") << "r1" << false << "hidden";
    QTest::newRow("own visibility, hide") << "own" << false << "hidden";
    QTest::newRow("ancestor visibility, show") << "inHidden" << true << "visible";
    QTest::newRow("ancestor visibility, hide") << "inHidden" << false << "visible";
    QTest::newRow("group itself, show") << "hid" << true << "visible";
    QTest::newRow("in defs, hide") << "grad" << false << "hidden";
}

void tst_SvgElement::show()
{
    QFETCH(QString, svgId);
    QFETCH(bool, visible);
    QFETCH(QString, visibility);

    const QDomDocument document = parsed(QString::fromUtf8(FIXTURE));
    const QDomElement root = document.documentElement();
    const SvgElement handle(findById(root, svgId), root);
    handle.show(root, visible);
    QCOMPARE(findById(root, svgId).attribute(QStringLiteral("visibility")), visibility);
}

void tst_SvgElement::rootVisibilityKeepsControl()
{
    // The document element counts as an ancestor too.
    const QDomDocument document =
        parsed(QStringLiteral(R"(<svg visibility="visible"><rect/></svg>)"));
    const QDomElement root = document.documentElement();
    const SvgElement handle(root.firstChild(), root);
    handle.show(root, false);
    QVERIFY(!root.firstChildElement().hasAttribute(QStringLiteral("visibility")));

    // The root's own handle looks at no ancestor at all.
    const SvgElement rootHandle(root, root);
    QVERIFY(rootHandle.location().empty());
    rootHandle.show(root, false);
    QCOMPARE(root.attribute(QStringLiteral("visibility")), QStringLiteral("hidden"));
}

void tst_SvgElement::survivesWriteBackAndReparse_data()
{
    QTest::addColumn<QString>("svgId");
    for (const char *id : {"grad", "group", "r1", "c1", "hid", "inHidden", "own"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void tst_SvgElement::survivesWriteBackAndReparse()
{
    QFETCH(QString, svgId);

    const QDomDocument first = parsed(QString::fromUtf8(FIXTURE));
    const SvgElement handle(findById(first.documentElement(), svgId), first.documentElement());

    // Indented output adds whitespace-only text nodes, which parsing drops
    // again; two rounds make sure nothing accumulates.
    const QDomDocument second = parsed(QString::fromUtf8(TestSupport::writtenBack(first)));
    const QDomDocument third = parsed(QString::fromUtf8(TestSupport::writtenBack(second)));
    for (const QDomDocument &document : {second, third}) {
        const QDomElement found = handle.findNode(document.documentElement()).toElement();
        QCOMPARE(found.attribute(QStringLiteral("id")), svgId);
        QCOMPARE(SvgElement(found, document.documentElement()).location(), handle.location());
    }
}

void tst_SvgElement::attributes()
{
    const QDomDocument document = parsed(QString::fromUtf8(FIXTURE));
    const QDomElement root = document.documentElement();
    SvgElement handle(findById(root, QStringLiteral("r1")), root);

    QCOMPARE(handle.attribute(root, QStringLiteral("fill")), QStringLiteral("red"));
    QVERIFY(handle.attribute(root, QStringLiteral("stroke")).isEmpty());

    handle.setAttribute(root, QStringLiteral("stroke"), QStringLiteral("blue"));
    QCOMPARE(findById(root, QStringLiteral("r1")).attribute(QStringLiteral("stroke")),
             QStringLiteral("blue"));
    QCOMPARE(handle.attribute(root, QStringLiteral("stroke")), QStringLiteral("blue"));

    handle.removeAttribute(root, QStringLiteral("fill"));
    QVERIFY(!findById(root, QStringLiteral("r1")).hasAttribute(QStringLiteral("fill")));
    QVERIFY(handle.attribute(root, QStringLiteral("fill")).isEmpty());
}

void tst_SvgElement::nonElementTarget()
{
    const QDomDocument document = parsed(QString::fromUtf8(FIXTURE));
    const QDomElement root = document.documentElement();
    const QDomNode comment = findById(root, QStringLiteral("group")).firstChild();
    QVERIFY(comment.isComment());

    SvgElement handle(comment, root);
    QCOMPARE(handle.location(), (std::list<int> {1, 0}));
    QVERIFY(handle.svgId().isNull());
    QCOMPARE(handle.findNode(root), comment);

    const QString before = document.toString();
    handle.setAttribute(root, QStringLiteral("fill"), QStringLiteral("red"));
    handle.removeAttribute(root, QStringLiteral("id"));
    handle.show(root, false);
    QVERIFY(handle.attribute(root, QStringLiteral("fill")).isEmpty());
    QCOMPARE(document.toString(), before);
}

void tst_SvgElement::staleLocation()
{
    const QDomDocument big = parsed(QString::fromUtf8(FIXTURE));
    const SvgElement handle(findById(big.documentElement(), QStringLiteral("c1")),
                            big.documentElement());

    // A tree without a node at the path: everything is a no-op.
    const QDomDocument small = parsed(QStringLiteral(R"(<svg><g fill="red"/><g/></svg>)"));
    const QDomElement root = small.documentElement();
    QVERIFY(handle.findNode(root).isNull());
    const QString before = small.toString();
    handle.setAttribute(root, QStringLiteral("fill"), QStringLiteral("blue"));
    handle.show(root, false);
    SvgElement copy = handle;
    copy.removeAttribute(root, QStringLiteral("fill"));
    QVERIFY(handle.attribute(root, QStringLiteral("fill")).isEmpty());
    QCOMPARE(small.toString(), before);
}

void tst_SvgElement::nullHandle()
{
    const QDomDocument document = parsed(QStringLiteral(R"(<svg fill="red"><rect/></svg>)"));
    const QDomElement root = document.documentElement();
    const QString before = document.toString();

    // Neither a default handle nor one made from a null node may stand for
    // the document element, whose path is empty too.
    for (SvgElement handle : {SvgElement(), SvgElement(QDomNode(), root)}) {
        QVERIFY(handle.isNull());
        QVERIFY(handle.location().empty());
        QVERIFY(handle.id().isEmpty());
        QVERIFY(handle.findNode(root).isNull());
        handle.setAttribute(root, QStringLiteral("fill"), QStringLiteral("blue"));
        handle.removeAttribute(root, QStringLiteral("fill"));
        handle.show(root, false);
        QVERIFY(handle.attribute(root, QStringLiteral("fill")).isEmpty());
    }
    QCOMPARE(document.toString(), before);

    const SvgElement rootHandle(root, root);
    QVERIFY(!rootHandle.isNull());
    QCOMPARE(rootHandle.findNode(root), QDomNode(root));
    QCOMPARE(rootHandle.attribute(root, QStringLiteral("fill")), QStringLiteral("red"));
}

void tst_SvgElement::batchFindsTheSamePaths()
{
    // Siblings of several kinds, nesting, and handles made out of document order.
    QDomDocument dom;
    QVERIFY(dom.setContent(QStringLiteral(
        "<svg><!--c--><g id='a'><rect id='r0'/>text<rect id='r1'/><g id='b'><rect id='r2'/></g>"
        "<rect id='r3'/></g><rect id='r4'/><defs><stop id='s'/></defs><rect id='r5'/></svg>")));
    const QDomNode root = dom.documentElement();
    std::vector<QDomNode> nodes;
    for (const char *id :
         {"a", "r0", "r1", "b", "r2", "r3", "r4", "s", "r5", "r1", "r4", "a", "r2"})
        nodes.push_back(TestSupport::findById(root, QLatin1String(id)));
    std::vector<SvgElement> plain;
    for (const QDomNode &node : nodes)
        plain.emplace_back(node, root);
    const SvgElement::BatchScope batch;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SvgElement batched(nodes[i], root);
        QCOMPARE(batched.location(), plain[i].location());
        QCOMPARE(batched.id(), plain[i].id());
        QCOMPARE(batched.isDefinition(), plain[i].isDefinition());
        QCOMPARE(batched.findNode(root), nodes[i]);
    }
}

QTEST_GUILESS_MAIN(tst_SvgElement)
#include "tst_svgelement.moc"
