// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "adjustablepoints.h"
#include "domparser.h"
#include "imagesupport.h"
#include "svgdocument.h"
#include "svgelement.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

namespace {

// Only p1, ap1 and late qualify; the others lack a name or a coordinate.
const char *const POINTS = R"(<svg viewBox="0 0 100 100">
 <adjustablePoint id="p1" posX="10" posY="20"/>
 <g><adjustablePoint id="ap1" posX="30" posY="40"/></g>
 <adjustablePoint id="" posX="1" posY="1"/>
 <adjustablePoint id="noX" posY="1"/>
 <path id="shape" d="M p1.posX p1.posY L ap1.posX,ap1.posY"/>
 <adjustablePoint id="late" posX="5" posY="6"/>
</svg>)";

} // namespace

class tst_AdjustablePoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detectTakesQualifyingPoints();
    void replaceReadsCurrentPositions();
    void documentReplacesLongestIds();
    void paintLeavesDocumentTextAlone();
    void withoutPointElementsTokensStay();
};

void tst_AdjustablePoints::detectTakesQualifyingPoints()
{
    QDomDocument dom;
    DomParser::parse(dom, QByteArray(POINTS));
    const std::vector<std::shared_ptr<SvgElement>> points = AdjustablePoints::detect(dom);
    QStringList ids;
    for (const std::shared_ptr<SvgElement> &point : points)
        ids << point->attribute(dom.documentElement(), QStringLiteral("id"));
    QCOMPARE(ids, (QStringList {"p1", "ap1", "late"}));
}

void tst_AdjustablePoints::replaceReadsCurrentPositions()
{
    QDomDocument dom;
    DomParser::parse(dom, QByteArray(POINTS));
    const std::vector<std::shared_ptr<SvgElement>> points = AdjustablePoints::detect(dom);
    const QDomNode root = dom.documentElement();
    points.front()->setAttribute(root, SvgDocument::POS_X, QStringLiteral("11.5"));

    QByteArray text("p1.posX p1.posY late.posX noX.posY");
    AdjustablePoints::replaceTokens(text, root, points);
    QCOMPARE(text, QByteArray("11.5 20 5 noX.posY"));

    // Points whose elements are gone replace nothing.
    QDomDocument other;
    DomParser::parse(other, QByteArray("<svg/>"));
    QByteArray untouched("p1.posX");
    AdjustablePoints::replaceTokens(untouched, other.documentElement(), points);
    QCOMPARE(untouched, QByteArray("p1.posX"));
}

void tst_AdjustablePoints::documentReplacesLongestIds()
{
    SvgDocument document(QString::fromUtf8(POINTS));
    QByteArray text = document.svgData();
    document.applyAdjustablePoints(text);
    QDomDocument dom;
    DomParser::parse(dom, text);
    const QDomElement shape = dom.documentElement().elementsByTagName("path").item(0).toElement();
    // ap1.posX is ap1's x, not "a" followed by the x of p1.
    QCOMPARE(shape.attribute("d"), QStringLiteral("M 10 20 L 30,40"));
    // The document text keeps its tokens.
    QVERIFY(document.svgData().contains("ap1.posX"));
}

void tst_AdjustablePoints::paintLeavesDocumentTextAlone()
{
    SvgDocument document(QString::fromUtf8(POINTS));
    const QByteArray before = document.svgData();
    TestSupport::paintDocument(document, 0, QSize(100, 100));
    QCOMPARE(document.svgData(), before);
}

void tst_AdjustablePoints::withoutPointElementsTokensStay()
{
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><path d="M p1.posX 0"/><desc id="p1" posX="1" posY="2"/></svg>)"));
    QByteArray text = document.svgData();
    document.applyAdjustablePoints(text);
    QCOMPARE(text, document.svgData());
    QVERIFY(text.contains("p1.posX"));
}

QTEST_MAIN(tst_AdjustablePoints)
#include "tst_adjustablepoints.moc"
