// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domwalk.h"

#include <QDomDocument>
#include <QtTest>

// firstElementNamed() stands in for elementsByTagName(name).item(0).
class tst_DomWalk : public QObject
{
    Q_OBJECT

private slots:
    void firstElementNamed_data();
    void firstElementNamed();
    void preOrderVisitsEveryNodeOnce();
};

void tst_DomWalk::firstElementNamed_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("root") << "<svg id='a'><svg id='b'/></svg>";
    QTest::newRow("nested deep, after a sibling's subtree")
        << "<x><g><h id='a'/></g><g><svg id='b'/><svg id='c'/></g></x>";
    QTest::newRow("before its ancestor's next sibling")
        << "<x><g><k><svg id='a'/></k></g><svg id='b'/></x>";
    QTest::newRow("prefixed names do not match")
        << "<s:svg xmlns:s='http://www.w3.org/2000/svg'><s:svg id='a'/><svg id='b'/></s:svg>";
    QTest::newRow("case counts") << "<SVG id='a'><Svg/></SVG>";
    QTest::newRow("none") << "<x><y/></x>";
}

void tst_DomWalk::firstElementNamed()
{
    QFETCH(QString, text);

    QDomDocument dom;
    QVERIFY(dom.setContent(text));
    const QDomElement expected = dom.elementsByTagName(QStringLiteral("svg")).item(0).toElement();
    const QDomElement found = DomWalk::firstElementNamed(dom, QStringLiteral("svg"));
    QCOMPARE(found.isNull(), expected.isNull());
    QVERIFY(found == expected);
}

void tst_DomWalk::preOrderVisitsEveryNodeOnce()
{
    QDomDocument dom;
    QVERIFY(dom.setContent(QStringLiteral("<a><b><c/>t</b><d><e><f/></e></d><g/></a>")));
    QStringList names;
    DomWalk::preOrder(dom.documentElement(), [&names](const QDomNode &node) {
        names << (node.isText() ? node.nodeValue() : node.nodeName());
    });
    QCOMPARE(names.join(QLatin1Char(' ')), QStringLiteral("a b c t d e f g"));
}

QTEST_APPLESS_MAIN(tst_DomWalk)
#include "tst_domwalk.moc"
