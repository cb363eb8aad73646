// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domparser.h"
#include "domwriteback.h"
#include "extractedload.h"
#include "smildetector.h"
#include "smilextraction.h"
#include "textsplicer.h"

#include <QtTest>

namespace {

const QString head = QString::fromLatin1(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">");

QStringList names()
{
    return {QStringLiteral("animate"), QStringLiteral("set"), QStringLiteral("animateColor"),
            QStringLiteral("animateTransform"), QStringLiteral("animateMotion")};
}

// What a found animation amounts to: what it says, its target, its path.
QStringList described(const std::vector<SmilDetector::Found> &found)
{
    QStringList lines;
    for (const SmilDetector::Found &entry : found) {
        QStringList attributes;
        for (const auto &[name, value] : entry.attributes)
            attributes << name + QLatin1Char('=') + value;
        attributes.sort();
        const QString target = entry.target.isNull()
            ? QStringLiteral("(none)")
            : entry.target.tagName() + QLatin1Char('#') + entry.target.attribute("id");
        lines << entry.name + QLatin1Char(' ') + attributes.join(QLatin1Char(' '))
                + QLatin1String(" -> ") + target + QLatin1Char(' ') + entry.motionPath;
    }
    return lines;
}

} // namespace

class tst_SmilExtraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesOut_data();
    void takesOut();
    void findsWhatTheWholeTreeFinds();
    void refusesAnotherTree();
};

void tst_SmilExtraction::takesOut_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<bool>("takesOut");

    const QString rect =
        QStringLiteral(R"(<rect id="r"><animate attributeName="x" to="5"/></rect>)");
    QTest::newRow("between markup") << head + rect + "</svg>" << true;
    QTest::newRow("references in values") << head
            + R"(<rect><animate attributeName="x" values="1;&#x32;" id="&lt;a&amp;"/></rect></svg>)"
                                          << true;
    QTest::newRow("motion path child")
        << head + R"(<rect><animateMotion dur="1s"> <mpath xlink:href="#p"/> </animateMotion>)"
            + R"(</rect><path id="p" d="M0 0"/></svg>)"
        << true;
    QTest::newRow("held by another") << head
            + R"(<rect><animate attributeName="x"><set attributeName="y"/></animate></rect></svg>)"
                                     << false;
    QTest::newRow("comment inside")
        << head + R"(<rect><animate attributeName="x"><!-- a --></animate></rect></svg>)" << false;
    QTest::newRow("line break in a value")
        << head + "<rect><animate attributeName=\"x\" values=\"1;\n2\"/></rect></svg>" << false;
    QTest::newRow("tab in a value")
        << head + "<rect><animate attributeName=\"x\" values=\"1;\t2\"/></rect></svg>" << false;
    QTest::newRow("less-than sign in a value")
        << head + R"(<rect><animate attributeName="x" values="1<2"/></rect></svg>)" << false;
    QTest::newRow("declared entity in a value")
        << head + R"(<rect><animate attributeName="x" values="&e;"/></rect></svg>)" << false;
    QTest::newRow("attribute twice")
        << head + R"(<rect><animate attributeName="x" to="1" to="2"/></rect></svg>)" << false;
    QTest::newRow("none to take") << head + R"(<rect id="r"/></svg>)" << false;
    QTest::newRow("character data before")
        << head + R"(<text>a<set attributeName="fill" to="red"/> </text></svg>)" << false;
    QTest::newRow("character data after")
        << head + R"(<text> <set attributeName="fill" to="red"/>b</text></svg>)" << false;
    QTest::newRow("a greater-than sign is character data")
        << head + R"(<text>a &gt;<set attributeName="fill" to="red"/> </text></svg>)" << false;
    QTest::newRow("entity declaration")
        << R"(<!DOCTYPE svg [<!ENTITY e "x">]>)" + head + rect + "</svg>" << false;
    QTest::newRow("attribute list declaration")
        << R"(<!DOCTYPE svg [<!ATTLIST animate fill CDATA "freeze">]>)" + head + rect + "</svg>"
        << false;
    QTest::newRow("reference to an id taken out")
        << head + R"(<rect><animate id="a" attributeName="x"/></rect><set href="#a"/></svg>)"
        << false;
    QTest::newRow("motion path of an id taken out") << head
            + R"(<rect><animateMotion id="m"><mpath xlink:href="#m"/></animateMotion></rect></svg>)"
                                                    << false;
    QTest::newRow("end tag misspelt")
        << head + R"(<rect><animate attributeName="x"></animatex></rect></svg>)" << false;
}

void tst_SmilExtraction::takesOut()
{
    QFETCH(QString, svg);
    QFETCH(bool, takesOut);
    TextSplicer text(svg.toUtf8());
    const QByteArray before = text.text();
    const SmilExtraction extraction(text, names());
    QCOMPARE(extraction.tookOut(), takesOut);
    if (!takesOut) {
        QCOMPARE(text.text(), before);
        return;
    }
    QVERIFY(!text.text().contains("<animate"));
    QVERIFY(!text.text().contains("<set"));
    QVERIFY(!text.text().contains("<mpath"));
}

void tst_SmilExtraction::findsWhatTheWholeTreeFinds()
{
    const QString svg = head + QString::fromLatin1(R"(
 <path id="track" d="M0 0 L10 0"/>
 <rect id="parent">
  <animate id="byParent" attributeName="x"/>
  <set id="setter" attributeName="fill" to="red"/>
 </rect>
 <circle id="c"/><ellipse id="c"/>
 <animate id="byXlink" xlink:href="#c" attributeName="r"/>
 <animate id="byBoth" href="#parent" xlink:href="#c" attributeName="r"/>
 <animate id="missing" xlink:href="#nothing" attributeName="r"/>
 <animate id="external" xlink:href="other.svg#c" attributeName="r"/>
 <defs><g id="inDefs"><set id="deep" attributeName="visibility" to="visible"/></g></defs>
 <g id="mover">
  <animateMotion id="withMpath" path="M5 5 L6 6"><mpath xlink:href="#track"/></animateMotion>
  <animateMotion id="withPath" path="M5 5 L6 6"/>
  <animateMotion id="mpathToNoPath"><mpath xlink:href="#c"/></animateMotion>
  <animate id="refs" attributeName="x" values="&#x31;;2&amp;&lt;&gt;&quot;&apos;"></animate>
 </g>
</svg>)");
    QDomDocument whole;
    DomParser::parse(whole, svg.toUtf8());
    const QStringList expected = described(SmilDetector::find(whole.documentElement(), names()));
    QCOMPARE(expected.size(), 11);

    const TestSupport::ExtractedLoad load(svg, names());
    QVERIFY(load.found.has_value());
    QCOMPARE(described(*load.found), expected);
    // The targets are elements of the tree without the animations.
    QCOMPARE(load.found->front().target.ownerDocument(), load.dom);
}

void tst_SmilExtraction::refusesAnotherTree()
{
    const QString svg =
        head + R"(<rect id="r"><animate attributeName="x" to="5"/></rect><g/></svg>)";
    TextSplicer text(svg.toUtf8());
    const SmilExtraction extraction(text, names());
    QVERIFY(extraction.tookOut());
    for (const QString &other :
         {head + R"(<rect id="r"/></svg>)", head + R"(<g id="r"/><g/></svg>)"}) {
        QDomDocument tree;
        DomParser::parse(tree, other.toUtf8());
        DomWriteBack pairing;
        pairing.bind(tree, &text);
        QVERIFY(!extraction.found(tree, text, pairing).has_value());
    }
}

QTEST_MAIN(tst_SmilExtraction)
#include "tst_smilextraction.moc"
