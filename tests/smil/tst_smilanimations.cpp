// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatedvalue.h"
#include "domsupport.h"
#include "extractedload.h"
#include "smilanimations.h"
#include "sourceattributes.h"
#include "treewrites.h"
#include "usereferences.h"

#include <QTransform>
#include <QtTest>

using TestSupport::canonical;
using TestSupport::elementById;
using TestSupport::ExtractedLoad;
using TestSupport::parsed;

namespace {

const SmilAnimations::UseMap NO_USES;

// The text of attribute \a name of the element with id \a id, "(absent)"
// when it has none.
QString attributeAt(const QDomDocument &dom, const QString &id, const QString &name)
{
    const QDomElement element = elementById(dom, id);
    return element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("(absent)");
}

// Where the transform text maps a point.
QPointF mapped(const QString &transform, const QPointF &point)
{
    bool ok = false;
    const AnimatedValue value = AnimatedValue::parse(ValueKind::Transform, transform, &ok);
    return ok ? value.toTransform().map(point) : QPointF(qQNaN(), qQNaN());
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

QString wrapped(const QString &body)
{
    return QStringLiteral(R"svg(<svg viewBox="0 0 100 100">%1</svg>)svg").arg(body);
}

} // namespace

class tst_SmilAnimations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void animationElementsLeaveTheDom();
    void onlyTheNamedElements();
    void values_data();
    void values();
    void transforms_data();
    void transforms();
    void frameDependsOnTimeAlone();
    void styleDeclarationGivesWay();
    void adjustedBaseIsKept();
    void basesReadFromTheText_data();
    void basesReadFromTheText();
    void definitionVisibilityGoesToUses();
    void durations_data();
    void durations();
    void pointTokensAreReplaced();
    void hostileTimingFinishes_data();
    void hostileTimingFinishes();
};

void tst_SmilAnimations::animationElementsLeaveTheDom()
{
    QDomDocument dom =
        parsed(wrapped(R"svg(<rect id="r"><animate attributeName="x" to="5" dur="1s"/>
        <set attributeName="y" to="5"/><animateColor attributeName="fill" to="red" dur="1s"/>
        <animateTransform attributeName="transform" type="scale" to="2" dur="1s"/>
        <animateMotion path="M0 0 L5 5" dur="1s"><mpath href="#p"/></animateMotion></rect>)svg"));
    SmilAnimations animations(dom);
    QVERIFY(animations.hasChangedDom());
    QVERIFY(!animations.isEmpty());
    QCOMPARE(canonical(dom.documentElement()), canonical(wrapped(R"svg(<rect id="r"/>)svg")));

    QDomDocument still = parsed(wrapped(R"svg(<rect id="r" fill="red"/>)svg"));
    SmilAnimations none(still);
    QVERIFY(!none.hasChangedDom());
    QVERIFY(none.isEmpty());
    QVERIFY(!none.apply(still.documentElement(), 500, NO_USES));
}

// Restricted to some element names, the others stay where they are.
void tst_SmilAnimations::onlyTheNamedElements()
{
    QDomDocument dom =
        parsed(wrapped(R"svg(<rect id="r" x="0"><animate attributeName="x" to="50" dur="1s"/>
        <animateColor attributeName="fill" from="#000000" to="#ff0000" dur="1s" fill="freeze"/></rect>)svg"));
    SmilAnimations animations(dom, {QStringLiteral("animateColor")});
    QCOMPARE(dom.elementsByTagName(QStringLiteral("animate")).count(), 1);
    QCOMPARE(dom.elementsByTagName(QStringLiteral("animateColor")).count(), 0);
    QVERIFY(animations.apply(dom.documentElement(), 2000, NO_USES));
    QCOMPARE(attributeAt(dom, "r", "fill"), QStringLiteral("#ff0000"));
    QCOMPARE(attributeAt(dom, "r", "x"), QStringLiteral("0"));
}

void tst_SmilAnimations::values_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    const QString moving =
        R"svg(<rect id="t" x="10"><animate attributeName="x" from="20" to="60" dur="1s"/></rect>)svg";
    QTest::newRow("playing") << moving << 500 << "x"
                             << "40";
    QTest::newRow("before the begin: as written") << moving << -1 << "x"
                                                  << "10";
    QTest::newRow("after the end: as written") << moving << 1500 << "x"
                                               << "10";
    QTest::newRow("no attribute: removed again")
        << R"svg(<rect id="t"><animate attributeName="x" from="20" to="60" dur="1s"/></rect>)svg"
        << 1500 << "x"
        << "(absent)";
    QTest::newRow("to from the inherited value")
        << R"svg(<g fill="#000000"><rect id="t"><animate attributeName="fill" to="#ff0000" dur="1s"/></rect></g>)svg"
        << 500 << "fill"
        << "#800000";
    QTest::newRow("to from a base of currentColor")
        << R"svg(<g color="#00ff00"><rect id="t" fill="currentColor"><animate attributeName="fill" to="#0000ff" dur="1s"/></rect></g>)svg"
        << 500 << "fill"
        << "#008080";
    QTest::newRow("href target")
        << R"svg(<rect id="t" x="0"/><animate href="#t" attributeName="x" to="50" dur="1s"/>)svg"
        << 500 << "x"
        << "25";
    // SMIL: of two animations that begin together, the one that begins
    // because of the other lies above it, whatever the document order.
    QTest::newRow("syncbase dependent above its base")
        << R"svg(<rect id="t" x="0"><animate attributeName="x" from="1" to="1" begin="b.begin" dur="1s"/>
              <animate id="b" attributeName="x" from="2" to="2" dur="1s"/></rect>)svg"
        << 500 << "x"
        << "1";
    QTest::newRow("later begin above")
        << R"svg(<rect id="t" x="0"><animate attributeName="x" from="1" to="1" begin="0.2s" dur="1s"/>
              <animate attributeName="x" from="2" to="2" dur="1s"/></rect>)svg"
        << 500 << "x"
        << "1";
    QTest::newRow("additive onto frozen")
        << R"svg(<rect id="t" x="0"><animate attributeName="x" from="0" to="40" dur="1s" fill="freeze"/>
              <animate attributeName="x" from="0" to="10" begin="1s" dur="1s" additive="sum"/></rect>)svg"
        << 1500 << "x"
        << "45";
    QTest::newRow("unreadable values are inert")
        << R"svg(<rect id="t" x="3"><animate attributeName="x" values="1;x;2" dur="1s"/></rect>)svg"
        << 500 << "x"
        << "3";
    QTest::newRow("unreadable begin is inert")
        << R"svg(<rect id="t" x="3"><animate attributeName="x" to="9" begin="soon" dur="1s"/></rect>)svg"
        << 500 << "x"
        << "3";
    QTest::newRow("transform is animateTransform's")
        << R"svg(<rect id="t" transform="scale(2)"><animate attributeName="transform" to="scale(3)" dur="1s"/></rect>)svg"
        << 500 << "transform"
        << "scale(2)";
    QTest::newRow("set")
        << R"svg(<rect id="t" fill="blue"><set attributeName="fill" to="red" begin="1s"/></rect>)svg"
        << 1500 << "fill"
        << "#ff0000";
    QTest::newRow("repeats for ever")
        << R"svg(<rect id="t"><animate attributeName="x" from="0" to="100" dur="1s" repeatCount="indefinite"/></rect>)svg"
        << 3600250 << "x"
        << "25";
}

void tst_SmilAnimations::values()
{
    QFETCH(QString, body);
    QFETCH(int, time);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);
    QDomDocument dom = parsed(wrapped(body));
    SmilAnimations animations(dom);
    animations.apply(dom.documentElement(), time, NO_USES);
    QCOMPARE(attributeAt(dom, "t", attribute), expected);
}

void tst_SmilAnimations::transforms_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("time");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("replace the own transform")
        << R"svg(<rect id="t" transform="translate(50 50)"><animateTransform attributeName="transform" type="translate" from="0 0" to="10 0" dur="1s"/></rect>)svg"
        << 500 << QPointF(0, 0) << QPointF(5, 0);
    QTest::newRow("sum after the own transform")
        << R"svg(<rect id="t" transform="translate(50 50)"><animateTransform attributeName="transform" type="scale" from="1" to="3" dur="1s" additive="sum"/></rect>)svg"
        << 500 << QPointF(1, 1) << QPointF(52, 52);
    QTest::newRow("back to the own transform")
        << R"svg(<rect id="t" transform="translate(50 50)"><animateTransform attributeName="transform" type="scale" from="1" to="3" dur="1s"/></rect>)svg"
        << 1500 << QPointF(0, 0) << QPointF(50, 50);
    QTest::newRow("rotation about a centre")
        << R"svg(<rect id="t"><animateTransform attributeName="transform" type="rotate" values="0 50 50;90 50 50" dur="1s" fill="freeze"/></rect>)svg"
        << 2000 << QPointF(50, 0) << QPointF(100, 50);
    // The motion applies in the parent's coordinates, the own transform inside it.
    QTest::newRow("motion before the own transform")
        << R"svg(<rect id="t" transform="scale(2)"><animateMotion path="M0 0 L40 0" dur="1s"/></rect>)svg"
        << 500 << QPointF(1, 1) << QPointF(22, 2);
    QTest::newRow("motion with an animated transform")
        << R"svg(<rect id="t"><animateMotion path="M0 0 L40 0" dur="1s"/><animateTransform attributeName="transform" type="scale" from="2" to="2" dur="1s"/></rect>)svg"
        << 500 << QPointF(1, 1) << QPointF(22, 2);
    // A numeric rotate turns the element by that angle, wherever the path goes.
    QTest::newRow("motion with a fixed angle")
        << R"svg(<rect id="t"><animateMotion path="M0 0 L40 0" rotate="90" dur="1s"/></rect>)svg"
        << 500 << QPointF(10, 0) << QPointF(20, 10);
    QTest::newRow("motion along the path's direction")
        << R"svg(<rect id="t"><animateMotion path="M0 0 L0 40" rotate="auto" dur="1s"/></rect>)svg"
        << 500 << QPointF(10, 0) << QPointF(0, 30);
}

void tst_SmilAnimations::transforms()
{
    QFETCH(QString, body);
    QFETCH(int, time);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    QDomDocument dom = parsed(wrapped(body));
    SmilAnimations animations(dom);
    animations.apply(dom.documentElement(), time, NO_USES);
    const QString transform = attributeAt(dom, "t", "transform");
    const QPointF result = mapped(transform, point);
    QVERIFY2(
        near(result, expected),
        qPrintable(
            QStringLiteral("%1 maps to %2,%3").arg(transform).arg(result.x()).arg(result.y())));
}

// Drawn after other times, a time gives the DOM a fresh engine gives it.
void tst_SmilAnimations::frameDependsOnTimeAlone()
{
    const QString text = wrapped(R"svg(<rect id="a" x="0" fill="#000000">
        <animate id="m" attributeName="x" values="0;50;20" begin="0s;m.end+0.5s" dur="1s"/>
        <animate attributeName="fill" to="#ffffff" begin="m.begin+0.2s" dur="0.5s" fill="freeze"/>
        <animateTransform attributeName="transform" type="rotate" by="30" dur="1s" accumulate="sum" repeatCount="3"/>
        </rect><circle id="c" r="5"><animateMotion path="M0 0 L9 9" dur="2s" repeatCount="indefinite"/></circle>)svg");
    const int times[] = {7300, 250, 4100, 1900, 600};
    QDomDocument played = parsed(text);
    SmilAnimations playing(played);
    for (const int time : times) {
        playing.apply(played.documentElement(), time, NO_USES);
        QDomDocument fresh = parsed(text);
        SmilAnimations once(fresh);
        once.apply(fresh.documentElement(), time, NO_USES);
        QCOMPARE(canonical(played.documentElement()), canonical(fresh.documentElement()));
    }
}

void tst_SmilAnimations::styleDeclarationGivesWay()
{
    QDomDocument dom = parsed(wrapped(
        R"svg(<rect id="t" fill="#0000ff" style="stroke:none; fill:#00ff00"><animate attributeName="fill" to="#ff0000" dur="1s"/></rect>)svg"));
    SmilAnimations animations(dom);
    QCOMPARE(attributeAt(dom, "t", "style"), QStringLiteral("stroke:none"));
    QCOMPARE(attributeAt(dom, "t", "fill"), QStringLiteral("#00ff00"));
    animations.apply(dom.documentElement(), 500, NO_USES);
    // Half way from the style's colour, which was the base.
    QCOMPARE(attributeAt(dom, "t", "fill"), QStringLiteral("#808000"));
    animations.apply(dom.documentElement(), 1500, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "fill"), QStringLiteral("#00ff00"));
}

// A value written by someone else between frames (a style adjustment) is
// the attribute's base from then on.
void tst_SmilAnimations::adjustedBaseIsKept()
{
    QDomDocument dom = parsed(wrapped(
        R"svg(<rect id="t" x="10"><animate attributeName="x" by="5" begin="1s" dur="1s" fill="freeze"/></rect>)svg"));
    SmilAnimations animations(dom);
    animations.apply(dom.documentElement(), 500, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), QStringLiteral("10"));
    elementById(dom, "t").setAttribute("x", "30");
    animations.apply(dom.documentElement(), 700, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), QStringLiteral("30"));
    animations.apply(dom.documentElement(), 3000, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), QStringLiteral("35"));
}

void tst_SmilAnimations::basesReadFromTheText_data()
{
    QTest::addColumn<QString>("svg");
    QTest::newRow("present and absent")
        << wrapped(R"svg(<g fill="#0000ff"><rect id="a" x="10" opacity="0.5">)svg"
                   R"svg(<animate attributeName="x" to="20" dur="1s"/>)svg"
                   R"svg(<animate attributeName="fill" to="#ff0000" dur="1s"/>)svg"
                   R"svg(<animate attributeName="opacity" to="1" dur="1s"/></rect></g>)svg");
    QTest::newRow("style outranks the attribute")
        << wrapped(R"svg(<rect id="a" fill="#0000ff" style="fill:#00ff00">)svg"
                   R"svg(<animate attributeName="fill" to="#ff0000" dur="1s"/></rect>)svg");
    QTest::newRow("motion and transform share a name")
        << wrapped(R"svg(<rect id="a" transform="translate(1 1)">)svg"
                   R"svg(<animateMotion path="M0 0L5 5" dur="1s"/></rect>)svg"
                   R"svg(<rect id="b" transform="scale(2)"><animateMotion path="M0 0L5 5")svg"
                   R"svg( dur="1s"/><animateTransform attributeName="transform" type="rotate")svg"
                   R"svg( to="90" dur="1s" additive="sum"/></rect>)svg");
    QTest::newRow("attribute names beyond ASCII")
        << wrapped(R"svg(<rect id="a" é="3" ŵ="4"><animate attributeName="é" to="5" dur="1s"/>)svg"
                   R"svg(<animate attributeName="ŵ" to="5" dur="1s"/></rect>)svg");
    QTest::newRow("id and a character reference")
        << wrapped(R"svg(<rect id="a" x="&#49;0"><animate attributeName="x" to="20" dur="1s"/>)svg"
                   R"svg(<set attributeName="id" to="b" begin="2s"/></rect>)svg");
}

// Built from the text, as a load that leaves the animation elements out of
// its parse builds them, the animations play on the bases the tree gives:
// with frames that read nothing back, a wrong base shows.
void tst_SmilAnimations::basesReadFromTheText()
{
    QFETCH(QString, svg);
    QDomDocument whole = parsed(svg);
    SmilAnimations fromTree(whole);

    ExtractedLoad load(svg, SmilAnimations::allElementNames());
    QVERIFY(load.found);
    const SourceAttributes source(load.text, load.pairing);
    QDomDocument &dom = load.dom;
    SmilAnimations fromText(dom, *load.found, nullptr, &source);

    QCOMPARE(canonical(dom), canonical(whole));
    const TreeWrites alone = TreeWrites::onlyPlaybackBut({}, false);
    for (const double time : {-100.0, 250.0, 1500.0, 2500.0}) {
        fromTree.apply(whole.documentElement(), time, NO_USES, nullptr, alone);
        fromText.apply(dom.documentElement(), time, NO_USES, nullptr, alone);
        QCOMPARE(canonical(dom), canonical(whole));
    }
}

void tst_SmilAnimations::definitionVisibilityGoesToUses()
{
    QDomDocument dom =
        parsed(wrapped(R"svg(<defs><g id="d" visibility="visible"><rect width="5" height="5"/>
        <set attributeName="visibility" to="hidden" begin="1s" dur="1s"/></g></defs>
        <use id="u" xlink:href="#d"/><use id="w" xlink:href="#d"/>)svg"));
    SmilAnimations animations(dom);
    SmilAnimations::UseMap uses;
    UseReferences::detect(dom, uses);
    const QDomNode root = dom.documentElement();
    animations.apply(root, 1500, uses);
    QCOMPARE(attributeAt(dom, "u", "visibility"), QStringLiteral("hidden"));
    QCOMPARE(attributeAt(dom, "w", "visibility"), QStringLiteral("hidden"));
    QCOMPARE(attributeAt(dom, "d", "visibility"), QStringLiteral("visible"));
    animations.apply(root, 2500, uses);
    QCOMPARE(attributeAt(dom, "u", "visibility"), QStringLiteral("visible"));
}

void tst_SmilAnimations::durations_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("conclusion");
    QTest::addColumn<bool>("changesAfterEnd");

    QTest::newRow("none") << R"svg(<rect/>)svg" << 0 << 0 << false;
    QTest::newRow("repeats count")
        << R"svg(<rect><animate attributeName="x" to="5" begin="1s" dur="1s" repeatCount="2.5"/></rect>)svg"
        << 3500 << 0 << false;
    QTest::newRow("indefinite ones do not count")
        << R"svg(<rect><animate attributeName="x" to="5" dur="1s"/><animate attributeName="y" to="5" dur="1s" repeatCount="indefinite"/></rect>)svg"
        << 1000 << 0 << true;
    QTest::newRow("a loop of two")
        << R"svg(<rect><animate id="a" attributeName="x" to="5" begin="0;b.end" dur="1s"/><animate id="b" attributeName="y" to="5" begin="a.end" dur="1s"/></rect>)svg"
        << 0 << 0 << true;
    QTest::newRow("conclusion marker")
        << R"svg(<rect><animate attributeName="x" to="5" dur="3s"/><set id="CONCLUSION" attributeName="y" to="5" begin="a.end" dur="1s"/>
              <animate id="a" attributeName="y" to="5" begin="1s" dur="1s"/></rect>)svg"
        << 3000 << 1000 << false;
    QTest::newRow("marker at 0 does not count")
        << R"svg(<rect><animate id="CONCLUSION" attributeName="x" to="5" dur="3s"/></rect>)svg"
        << 3000 << 0 << false;
}

void tst_SmilAnimations::durations()
{
    QFETCH(QString, body);
    QFETCH(int, total);
    QFETCH(int, conclusion);
    QFETCH(bool, changesAfterEnd);
    QDomDocument dom = parsed(wrapped(body));
    SmilAnimations animations(dom);
    QCOMPARE(animations.durationTotal(), total);
    QCOMPARE(animations.conclusionDuration(animations.durationTotal()), conclusion);
    QCOMPARE(animations.changesAfterEnd(), changesAfterEnd);
}

// Values with adjustable point tokens play once the tokens are replaced.
void tst_SmilAnimations::pointTokensAreReplaced()
{
    QDomDocument dom = parsed(wrapped(
        R"svg(<rect id="t" x="0"><animate attributeName="x" from="0" to="p.posX" dur="1s" fill="freeze"/></rect>)svg"));
    SmilAnimations animations(dom);
    QString position = QStringLiteral("40");
    const auto replace = [&position](const QString &text) {
        QString replaced = text;
        return replaced.replace(QLatin1String("p.posX"), position);
    };
    animations.updateValueTexts(replace);
    animations.apply(dom.documentElement(), 2000, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), QStringLiteral("40"));
    position = QStringLiteral("70");
    animations.updateValueTexts(replace);
    animations.apply(dom.documentElement(), 2000, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), QStringLiteral("70"));
}

void tst_SmilAnimations::hostileTimingFinishes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("expected");
    QString longList;
    for (int i = 0; i < 100000; ++i)
        longList += QStringLiteral("%1ms;").arg(i * 10);
    QTest::newRow("100 000 begins")
        << QStringLiteral(
               R"svg(<rect id="t" x="0"><animate attributeName="x" from="0" to="10" begin="%1" dur="5ms"/></rect>)svg")
               .arg(longList)
        << 20002 << "4";
    QTest::newRow("three in a cycle")
        << R"svg(<rect id="t" x="0"><animate id="a" attributeName="x" to="1" begin="c.end" dur="1s"/>
              <animate id="b" attributeName="x" to="2" begin="a.end" dur="1s"/>
              <animate id="c" attributeName="x" to="3" begin="b.end" dur="1s"/></rect>)svg"
        << 5003 << "0";
    QString chain = QStringLiteral(
        R"svg(<rect id="t" x="0"><animate id="a0" attributeName="x" from="0" to="10" dur="2ms"/>)svg");
    for (int i = 1; i < 10000; ++i)
        chain +=
            QStringLiteral(
                R"svg(<animate id="a%1" attributeName="x" from="0" to="10" begin="a%2.end" dur="2ms"/>)svg")
                .arg(i)
                .arg(i - 1);
    QTest::newRow("10 000 chained") << chain + QStringLiteral("</rect>") << 15001 << "5";
}

// Each picture loads and plays; none hangs, and the frame is the right one.
void tst_SmilAnimations::hostileTimingFinishes()
{
    QFETCH(QString, body);
    QFETCH(int, time);
    QFETCH(QString, expected);
    QDomDocument dom = parsed(wrapped(body));
    SmilAnimations animations(dom);
    for (const int other : {0, 999999, 3})
        animations.apply(dom.documentElement(), other, NO_USES);
    animations.apply(dom.documentElement(), time, NO_USES);
    QCOMPARE(attributeAt(dom, "t", "x"), expected);
}

QTEST_GUILESS_MAIN(tst_SmilAnimations)
#include "tst_smilanimations.moc"
