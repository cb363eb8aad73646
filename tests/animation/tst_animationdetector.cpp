// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattribute.h"
#include "animatableattributeadjustablepoint.h"
#include "animatableattributecolor.h"
#include "animatableattributefloat.h"
#include "animatableattributefloatlist.h"
#include "animatableattributepath.h"
#include "animatableattributetext.h"
#include "animationdetector.h"
#include "domparser.h"
#include "domwriteback.h"
#include "sourceattributes.h"
#include "svgdocument.h"
#include "textsplicer.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using Animations = std::vector<std::shared_ptr<AnimatableAttribute>>;

enum class Kind { Color, Float, Text, FloatList, Point, Path };

Kind kindOf(const AnimatableAttribute *animation)
{
    if (dynamic_cast<const AnimatableAttributeAdjustablePoint *>(animation))
        return Kind::Point;
    if (dynamic_cast<const AnimatableAttributeColor *>(animation))
        return Kind::Color;
    if (dynamic_cast<const AnimatableAttributeFloat *>(animation))
        return Kind::Float;
    if (dynamic_cast<const AnimatableAttributeText *>(animation))
        return Kind::Text;
    if (dynamic_cast<const AnimatableAttributePath *>(animation))
        return Kind::Path;
    Q_ASSERT(dynamic_cast<const AnimatableAttributeFloatList *>(animation));
    return Kind::FloatList;
}

// One rectangle carrying the given animate elements.
QString picture(const QString &animations)
{
    return QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect id="r" fill="red">%1</rect></svg>)")
        .arg(animations);
}

Animations detect(const QString &text, int *total = nullptr)
{
    QDomDocument dom;
    DomParser::parse(dom, text);
    Animations animations;
    const int end = AnimationDetector::detect(dom, animations);
    if (total)
        *total = end;
    return animations;
}

// Everything a registry says, one line an animation.
QStringList described(const Animations &animations)
{
    QStringList lines;
    for (const std::shared_ptr<AnimatableAttribute> &animation : animations) {
        QStringList path;
        for (const int index : animation->element().location())
            path << QString::number(index);
        QString line = QStringLiteral("%1 %2 [%3] %4-%5 x%6 %7 %8 %9:")
                           .arg(int(kindOf(animation.get())))
                           .arg(animation->attributeName(), path.join(QLatin1Char('.')))
                           .arg(animation->beginTime())
                           .arg(animation->endTime())
                           .arg(animation->repeatCount())
                           .arg(animation->freezes())
                           .arg(animation->calcMode())
                           .arg(animation->defaultValue());
        for (const int time : {0, 250, 999, 1500, 2600, 9000})
            line += QLatin1Char(' ') + animation->valueForTime(time);
        lines << line;
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_AnimationDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueKind_data();
    void valueKind();
    void valueList_data();
    void valueList();
    void timing_data();
    void timing();
    void totalDuration_data();
    void totalDuration();
    void toOnlyStartsFromTheUnderlyingValue_data();
    void toOnlyStartsFromTheUnderlyingValue();
    void pathData_data();
    void pathData();
    void registryOrderAndTargets();
    void documentTotalAndIsAnimated();
    void readFromTheText_data();
    void readFromTheText();
};

void tst_AnimationDetector::valueKind_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<Kind>("kind");

    QTest::newRow("colours") << R"(values="red;blue")" << Kind::Color;
    QTest::newRow("hex colours from/to") << R"(from="#ff0000" to="#0000ff")" << Kind::Color;
    QTest::newRow("numbers") << R"(values="0;1")" << Kind::Float;
    QTest::newRow("padded first number") << R"(values=" 1 ;2")" << Kind::Float;
    QTest::newRow("words") << R"(values="hidden;visible")" << Kind::Text;
    // The rectangle has no x: a to-only animation starts from its initial 0.
    QTest::newRow("only to: from the underlying value") << R"(to="5")" << Kind::Float;
    QTest::newRow("rgb() colours") << R"~(from="rgb(204,0,102)" to="#ccc")~" << Kind::Color;
    QTest::newRow("percentage colours") << R"~(values="rgb(80%,0%,40%);red")~" << Kind::Color;
    QTest::newRow("currentColor alone stays a word")
        << R"(values="currentColor;red")" << Kind::Text;
    QTest::newRow("empty first value") << R"(values=";1")" << Kind::Text;
    QTest::newRow("empty values fall back to from/to")
        << R"(values="" from="1" to="2")" << Kind::Float;
    QTest::newRow("number pairs") << R"(values="0 0;10 10")" << Kind::FloatList;
    QTest::newRow("lengths") << R"(values="10px;20px")" << Kind::FloatList;
    QTest::newRow("point token after a number") << R"(values="10;posX")" << Kind::Point;
    QTest::newRow("point token in to") << R"(from="M0 0" to="M p1.posY 0")" << Kind::Point;
    QTest::newRow("token case matters") << R"(values="10;PosX")" << Kind::Float;
}

void tst_AnimationDetector::valueKind()
{
    QFETCH(QString, attributes);
    QFETCH(Kind, kind);
    const Animations animations =
        detect(picture(QStringLiteral(R"(<animate attributeName="x" %1/>)").arg(attributes)));
    QCOMPARE(animations.size(), size_t(1));
    QCOMPARE(kindOf(animations.front().get()), kind);
    QCOMPARE(animations.front()->attributeName(), QStringLiteral("x"));
}

void tst_AnimationDetector::valueList_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("values kept untrimmed") << R"(values=" 1 ;2")" << QStringList {" 1 ", "2"};
    QTest::newRow("empty parts kept") << R"(values="1;2;")" << QStringList {"1", "2", ""};
    QTest::newRow("values win over from/to")
        << R"(values="1;2;3" from="7" to="8")" << QStringList {"1", "2", "3"};
    QTest::newRow("from and to") << R"(from="7" to="8")" << QStringList {"7", "8"};
    // Without a target element there is no underlying value to start from.
    QTest::newRow("only to, no target") << R"(attributeName="x" to="8")" << QStringList {"", "8"};
    QTest::newRow("only to, no attribute name") << R"(to="8")" << QStringList {"", "8"};
    QTest::newRow("nothing") << QString() << QStringList {"", ""};
}

void tst_AnimationDetector::valueList()
{
    QFETCH(QString, attributes);
    QFETCH(QStringList, values);
    QDomDocument dom;
    DomParser::parse(dom, QStringLiteral("<animate %1/>").arg(attributes));
    QCOMPARE(AnimationDetector::valueList(dom.documentElement()), values);
}

void tst_AnimationDetector::timing_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<int>("calcMode");

    const int linear = AnimatableAttribute::Linear;
    const int discrete = AnimatableAttribute::Discrete;
    QTest::newRow("defaults") << QString() << 0 << 0 << 1 << false << linear;
    QTest::newRow("begin and dur")
        << R"(begin="1.5s" dur="250ms")" << 1500 << 1750 << 1 << false << linear;
    QTest::newRow("no dur ends at begin")
        << R"(begin="2s")" << 2000 << 2000 << 1 << false << linear;
    QTest::newRow("repeat 3") << R"(repeatCount="3")" << 0 << 0 << 3 << false << linear;
    QTest::newRow("repeat empty") << R"(repeatCount="")" << 0 << 0 << 1 << false << linear;
    QTest::newRow("repeat indefinite")
        << R"(repeatCount="indefinite")" << 0 << 0 << -1 << false << linear;
    QTest::newRow("repeat fractional") << R"(repeatCount="2.5")" << 0 << 0 << -1 << false << linear;
    QTest::newRow("freeze") << R"(fill="freeze")" << 0 << 0 << 1 << true << linear;
    QTest::newRow("Freeze is no freeze") << R"(fill="Freeze")" << 0 << 0 << 1 << false << linear;
    QTest::newRow("remove") << R"(fill="remove")" << 0 << 0 << 1 << false << linear;
    QTest::newRow("discrete") << R"(calcMode="discrete")" << 0 << 0 << 1 << false << discrete;
    QTest::newRow("Discrete is linear")
        << R"(calcMode="Discrete")" << 0 << 0 << 1 << false << linear;
    QTest::newRow("paced is linear") << R"(calcMode="paced")" << 0 << 0 << 1 << false << linear;
    QTest::newRow("saturated times do not overflow")
        << R"(begin="1e300s" dur="1e300s")" << std::numeric_limits<int>::max()
        << std::numeric_limits<int>::max() << 1 << false << linear;
}

void tst_AnimationDetector::timing()
{
    QFETCH(QString, attributes);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, repeatCount);
    QFETCH(bool, freeze);
    QFETCH(int, calcMode);
    const Animations animations = detect(
        picture(QStringLiteral(R"(<animate attributeName="x" values="0;1" %1/>)").arg(attributes)));
    QCOMPARE(animations.size(), size_t(1));
    const AnimatableAttribute &animation = *animations.front();
    QCOMPARE(animation.beginTime(), begin);
    QCOMPARE(animation.endTime(), end);
    QCOMPARE(animation.repeatCount(), repeatCount);
    QCOMPARE(animation.freezes(), freeze);
    QCOMPARE(int(animation.calcMode()), calcMode);
}

void tst_AnimationDetector::totalDuration_data()
{
    QTest::addColumn<QString>("animations");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");

    QTest::newRow("largest end") << R"(<animate attributeName="x" begin="2s" dur="3s"/>
              <animate attributeName="y" begin="1s" dur="1s"/>)"
                                 << 2 << 5000;
    QTest::newRow("repeats do not extend")
        << R"(<animate attributeName="x" dur="1s" repeatCount="5"/>)" << 1 << 1000;
    QTest::newRow("ends before 0 give 0")
        << R"(<animate attributeName="x" begin="-3s" dur="1s"/>)" << 1 << 0;
    QTest::newRow("no attributeName is skipped")
        << R"(<animate begin="0s" dur="9s"/><animate attributeName="x" dur="1s"/>)" << 1 << 1000;
    QTest::newRow("other animation elements are left alone")
        << R"(<animateTransform attributeName="transform" type="rotate" dur="9s"/>
              <animateColor attributeName="fill" dur="9s"/>)"
        << 0 << 0;
}

void tst_AnimationDetector::totalDuration()
{
    QFETCH(QString, animations);
    QFETCH(int, count);
    QFETCH(int, total);
    int detectedTotal = -1;
    QCOMPARE(detect(picture(animations), &detectedTotal).size(), size_t(count));
    QCOMPARE(detectedTotal, total);
}

void tst_AnimationDetector::toOnlyStartsFromTheUnderlyingValue_data()
{
    QTest::addColumn<QString>("content"); // inside a 10x10 svg; the animation has dur="1s"
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("value");

    const QString toBlue =
        QStringLiteral(R"(<animate attributeName="fill" to="#0000ff" dur="1s"/>)");
    QTest::newRow("own colour") << QStringLiteral(R"(<rect fill="red">%1</rect>)").arg(toBlue)
                                << Kind::Color << 500 << "#7f007f";
    QTest::newRow("colour from the style")
        << QStringLiteral(R"(<rect fill="lime" style="fill: red">%1</rect>)").arg(toBlue)
        << Kind::Color << 500 << "#7f007f";
    QTest::newRow("inherited colour")
        << QStringLiteral(R"~(<g fill="rgb(255,0,0)"><rect>%1</rect></g>)~").arg(toBlue)
        << Kind::Color << 500 << "#7f007f";
    QTest::newRow("initial black")
        << QStringLiteral(R"(<rect>%1</rect>)").arg(toBlue) << Kind::Color << 500 << "#00007f";
    QTest::newRow("start is not empty")
        << QStringLiteral(R"(<rect fill="red">%1</rect>)").arg(toBlue) << Kind::Color << 0
        << "#ff0000";
    QTest::newRow("number")
        << R"(<rect x="10"><animate attributeName="x" to="20" dur="1s"/></rect>)" << Kind::Float
        << 500 << "15.000";
    QTest::newRow("initial opacity, not inherited")
        << R"(<g opacity="0.2"><rect><animate attributeName="opacity" to="0" dur="1s"/></rect></g>)"
        << Kind::Float << 500 << "0.500";
    QTest::newRow("list")
        << R"(<polygon points="0,0 10,0"><animate attributeName="points" to="10,10 20,20" dur="1s"/></polygon>)"
        << Kind::FloatList << 500 << "5.000,5.000 15.000,10.000";
    QTest::newRow("from none: steps")
        << R"(<rect><animate attributeName="stroke" to="red" dur="1s"/></rect>)" << Kind::Text
        << 250 << "none";
}

void tst_AnimationDetector::toOnlyStartsFromTheUnderlyingValue()
{
    QFETCH(QString, content);
    QFETCH(Kind, kind);
    QFETCH(int, time);
    QFETCH(QString, value);
    const Animations animations =
        detect(QStringLiteral(R"(<svg viewBox="0 0 10 10">%1</svg>)").arg(content));
    QCOMPARE(animations.size(), size_t(1));
    QCOMPARE(kindOf(animations.front().get()), kind);
    QCOMPARE(animations.front()->valueForTime(time), value);
}

void tst_AnimationDetector::pathData_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("time"); // of a 1 s animation that freezes
    QTest::addColumn<QString>("value");

    const QString absolute = QStringLiteral("M10 10 L90 10 V90 H10 Z");
    const QString relative = QStringLiteral("M10 10 l40 0 v40 h-40 Z");
    QTest::newRow("absolute to relative, half way")
        << absolute << relative << Kind::Path << 500 << "M 10,10 L 70,10 V 70 H 10 Z";
    QTest::newRow("absolute to relative, frozen")
        << absolute << relative << Kind::Path << 5000 << "M 10,10 L 50,10 V 50 H 10 Z";
    QTest::newRow("relative to absolute, start")
        << relative << absolute << Kind::Path << 0 << "M 10,10 L 50,10 V 50 H 10 Z";
    QTest::newRow("unmatched, before half way")
        << "M0 0 L10 10"
        << "M0 0 H10" << Kind::Path << 400 << "M 0,0 L 10,10";
    QTest::newRow("unmatched, after half way") << "M0 0 L10 10"
                                               << "M0 0 H10" << Kind::Path << 600 << "M 0,0 H 10";
    // Paths spelt alike blend as number lists, as they always did.
    QTest::newRow("spelt alike") << "M0 0 L10 10"
                                 << "M10 10 L20 20" << Kind::FloatList << 500
                                 << "M5.000 5.000 L15.000 15.000";
}

void tst_AnimationDetector::pathData()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(Kind, kind);
    QFETCH(int, time);
    QFETCH(QString, value);
    const Animations animations = detect(
        QStringLiteral(
            R"(<svg viewBox="0 0 100 100"><path d="%1"><animate attributeName="d" from="%1" to="%2" dur="1s" fill="freeze"/></path></svg>)")
            .arg(from, to));
    QCOMPARE(animations.size(), size_t(1));
    QCOMPARE(kindOf(animations.front().get()), kind);
    QCOMPARE(animations.front()->valueForTime(time), value);
}

void tst_AnimationDetector::registryOrderAndTargets()
{
    const QString text = QStringLiteral(R"(<svg viewBox="0 0 10 10">
        <animate attributeName="opacity" values="0;1"/>
        <rect id="r" fill="red">
         <animate attributeName="fill" values="red;blue" dur="1s"/>
         <animate attributeName="fill" values="blue;green" dur="1s"/>
        </rect></svg>)");
    QDomDocument dom;
    DomParser::parse(dom, text);
    Animations animations;
    AnimationDetector::detect(dom, animations);
    QCOMPARE(animations.size(), size_t(3));

    const QDomNode root = dom.documentElement();
    // A direct child of the document element animates the document element.
    QVERIFY(animations[0]->element().findNode(root) == root);
    const QDomNode rect = root.childNodes().item(1);
    QCOMPARE(rect.toElement().attribute(QStringLiteral("id")), QStringLiteral("r"));
    // Both animations of one attribute stay, in document order.
    QVERIFY(animations[1]->element().findNode(root) == rect);
    QVERIFY(animations[2]->element().findNode(root) == rect);
    QCOMPARE(animations[1]->valueForTime(0), QStringLiteral("#ff0000"));
    QCOMPARE(animations[2]->valueForTime(0), QStringLiteral("#0000ff"));
    QCOMPARE(animations[1]->defaultValue(), QStringLiteral("red"));
}

void tst_AnimationDetector::documentTotalAndIsAnimated()
{
    // The renderer's own animation lasts longer than the detected one.
    const SvgDocument longer(picture(QStringLiteral(
        R"(<animate attributeName="x" values="0;1" dur="3s"/>
           <animateTransform attributeName="transform" type="rotate" from="0" to="9" dur="5s"/>)")));
    QVERIFY(longer.isAnimated());
    QCOMPARE(longer.animationDurationTotal(), 5000);

    const SvgDocument detected(picture(
        QStringLiteral(R"(<animate attributeName="x" values="0;1" begin="1s" dur="3s"/>)")));
    QCOMPARE(detected.animationDurationTotal(), 4000);

    const SvgDocument unnamed(picture(QStringLiteral(R"(<animate values="0;1" dur="3s"/>)")));
    QVERIFY(!unnamed.isAnimated());
    QCOMPARE(unnamed.animationDurationTotal(), 0);
}

void tst_AnimationDetector::readFromTheText_data()
{
    QTest::addColumn<QString>("svg");
    // Whether the first animation's attributes come from the text.
    QTest::addColumn<bool>("readable");
    // A begin the load wrote before the detection, or none.
    QTest::addColumn<QString>("writtenBegin");

    const auto row = [](const char *name, const QString &animations, bool readable,
                        const QString &begin = QString()) {
        QTest::newRow(name) << picture(animations) << readable << begin;
    };
    row("plain",
        QStringLiteral(R"(<animate attributeName="x" from="1" to="5" begin="1s" dur="2s")"
                       R"( fill="freeze" repeatCount="2" calcMode="discrete"/>)"),
        true);
    row("references",
        QStringLiteral(R"(<animate attributeName="&#102;ill" values="red&#59;blue" dur="1s"/>)"),
        true);
    row("to only", QStringLiteral(R"(<animate attributeName="fill" to="blue" dur="1s"/>)"), true);
    row("empty attribute name", QStringLiteral(R"(<animate attributeName="" values="1;2"/>)"),
        true);
    row("no attribute name", QStringLiteral(R"(<animate values="1;2" dur="1s"/>)"), true);
    row("other script", QStringLiteral(R"(<animate attributeName="font-family" values="ä;ö"/>)"),
        true);
    // The target's value, which the animation keeps as its default.
    QTest::newRow("target value with a reference")
        << QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect x="&#49;2" fill="red">)"
                          R"(<animate attributeName="x" to="5" dur="1s"/></rect></svg>)")
        << true << QString();
    QTest::newRow("target value in another script") << QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><text font-family="ä">t)"
        R"(<animate attributeName="font-family" values="ö;ü" dur="1s"/></text></svg>)")
                                                    << true << QString();
    QTest::newRow("attribute name in Latin-1 beyond ASCII")
        << QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect é="3">)"
                          R"(<animate attributeName="é" values="1;2" dur="1s"/></rect></svg>)")
        << true << QString();
    QTest::newRow("attribute name beyond Latin-1")
        << QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect ŵ="3">)"
                          R"(<animate attributeName="ŵ" values="1;2" dur="1s"/></rect></svg>)")
        << true << QString();
    // What the text cannot tell is read from the tree.
    // Qt 6 reads the tab as a space.
    row("tab in a value",
        QStringLiteral("<animate attributeName=\"class\" values=\"a\tb;c\" dur=\"1s\"/>"), false);
    row("repeated attribute",
        QStringLiteral(R"(<animate attributeName="x" attributeName="y" values="1;2"/>)"), false);
    row("written by the load",
        QStringLiteral(R"(<animate attributeName="x" values="1;2" begin="a.end" dur="1s"/>)"),
        false, QStringLiteral("3s"));

    for (const QString &folder : {QFINDTESTDATA("../data"), QFINDTESTDATA("../fidelity/cases")}) {
        QDirIterator files(folder, {QStringLiteral("*.svg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(QDir(folder).relativeFilePath(file.fileName())))
                << QString::fromUtf8(file.readAll()) << false << QString();
        }
    }
}

// Reading the attributes from the text gives the registry reading them from
// the tree gives.
void tst_AnimationDetector::readFromTheText()
{
    QFETCH(QString, svg);
    QFETCH(bool, readable);
    QFETCH(QString, writtenBegin);
    const QByteArray bytes = svg.toUtf8();
    if (!SourceAttributes::spellsTheTree(bytes))
        return;
    QDomDocument dom;
    if (!DomParser::parseGuarded(dom, bytes))
        return;
    TextSplicer text(bytes);
    DomWriteBack pairing;
    pairing.bind(dom, &text);
    const QDomElement first = dom.elementsByTagName(QStringLiteral("animate")).item(0).toElement();
    if (!writtenBegin.isNull()) {
        QDomElement(first).setAttribute(QStringLiteral("begin"), writtenBegin);
        QVERIFY(pairing.write(first, QStringLiteral("begin")));
    }
    const SourceAttributes source(text, pairing);
    const QLatin1String name("attributeName");
    QString value;
    bool present = false;
    if (readable)
        QVERIFY(source.read(first, &name, 1, &value, &present));

    Animations fromTree;
    const int treeTotal = AnimationDetector::detect(dom, fromTree);
    Animations fromText;
    QCOMPARE(AnimationDetector::detect(dom, fromText, &source), treeTotal);
    QCOMPARE(described(fromText), described(fromTree));
}

QTEST_GUILESS_MAIN(tst_AnimationDetector)
#include "tst_animationdetector.moc"
