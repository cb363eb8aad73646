// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domsupport.h"
#include "smildetector.h"
#include "textsplicer.h"

#include <QtTest>

namespace {

const QString picture = QStringLiteral(R"(<svg>
 <path id="track" d="M0 0 L10 0"/>
 <rect id="parent">
  <animate id="byParent" attributeName="x"/>
  <set id="setter" attributeName="fill" to="red"/>
 </rect>
 <circle id="c"/>
 <animate id="byXlink" xlink:href="#c" attributeName="r"/>
 <animate id="byBoth" href="#parent" xlink:href="#c" attributeName="r"/>
 <animate id="missing" xlink:href="#nothing" attributeName="r"/>
 <animate id="external" xlink:href="other.svg#c" attributeName="r"/>
 <animate id="onAnimation" xlink:href="#byParent" attributeName="dur"/>
 <g id="mover">
  <animateMotion id="withMpath" path="M5 5 L6 6"><mpath xlink:href="#track"/></animateMotion>
  <animateMotion id="withPath" path="M5 5 L6 6"/>
  <animateTransform id="turn" attributeName="transform" type="rotate"/>
  <animateColor id="tint" attributeName="fill"/>
 </g>
</svg>)");

QString idOf(const QDomElement &element)
{
    return element.isNull() ? QStringLiteral("(none)") : element.attribute(QStringLiteral("id"));
}

} // namespace

class tst_SmilDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targets();
    void motionPaths();
    void onlyTheNamedElements();
    void removeLeavesTargets();
    void targetsByNumberAreToldFromAnimations();
    void localReference_data();
    void localReference();
};

void tst_SmilDetector::targets()
{
    const QDomDocument dom = TestSupport::parsed(picture);
    const auto found = SmilDetector::find(dom.documentElement(), {"animate", "set"});
    QStringList pairs;
    for (const SmilDetector::Found &entry : found)
        pairs << idOf(entry.animation) + QLatin1Char('>') + idOf(entry.target);
    QCOMPARE(pairs,
             QStringList({"byParent>parent", "setter>parent", "byXlink>c", "byBoth>parent",
                          "missing>(none)", "external>(none)", "onAnimation>(none)"}));
}

void tst_SmilDetector::motionPaths()
{
    const QDomDocument dom = TestSupport::parsed(picture);
    const auto found = SmilDetector::find(dom.documentElement(), {"animateMotion"});
    QCOMPARE(int(found.size()), 2);
    QCOMPARE(found[0].motionPath, QStringLiteral("M0 0 L10 0"));
    QCOMPARE(found[1].motionPath, QStringLiteral("M5 5 L6 6"));
    QCOMPARE(idOf(found[0].target), QStringLiteral("mover"));
}

void tst_SmilDetector::onlyTheNamedElements()
{
    const QDomDocument dom = TestSupport::parsed(picture);
    const auto found =
        SmilDetector::find(dom.documentElement(), {"animateTransform", "animateColor"});
    QStringList ids;
    for (const SmilDetector::Found &entry : found)
        ids << idOf(entry.animation);
    QCOMPARE(ids, QStringList({"turn", "tint"}));
}

void tst_SmilDetector::removeLeavesTargets()
{
    QDomDocument dom = TestSupport::parsed(picture);
    const auto found =
        SmilDetector::find(dom.documentElement(),
                           {"animate", "set", "animateColor", "animateTransform", "animateMotion"});
    SmilDetector::remove(found);
    const QString text = dom.toString();
    for (const char *name : {"<animate", "<set", "<mpath"})
        QVERIFY2(!text.contains(QLatin1String(name)), name);
    QVERIFY(text.contains(QLatin1String("id=\"mover\"")));
    QCOMPARE(idOf(found[0].target), QStringLiteral("parent"));
    QCOMPARE(found[0].animation.attribute(QStringLiteral("attributeName")), QStringLiteral("x"));
}

// The text answers what the tree would: an element inside an animation
// element is no target.
void tst_SmilDetector::targetsByNumberAreToldFromAnimations()
{
    const QByteArray source =
        R"(<svg><rect id="r"/><animate id="outer"><g id="inside"/></animate></svg>)";
    const TextSplicer text(source);
    const QDomDocument dom = TestSupport::parsed(QString::fromUtf8(source));
    const QDomElement rect = dom.documentElement().firstChildElement();
    const QDomElement outer = rect.nextSiblingElement();
    const QDomElement inside = outer.firstChildElement();
    const auto placed = [&] {
        std::vector<SmilDetector::Placed> entries;
        const std::pair<QDomElement, int> parents[] = {{rect, 1}, {outer, 2}, {inside, 3}};
        for (const auto &[parent, number] : parents) {
            SmilDetector::Placed entry;
            entry.name = QStringLiteral("set");
            entry.parent = parent;
            entry.parentNumber = number;
            entries.push_back(entry);
        }
        return entries;
    };
    for (const TextSplicer *reader : {static_cast<const TextSplicer *>(nullptr), &text}) {
        QStringList targets;
        for (const SmilDetector::Found &entry :
             SmilDetector::resolve(placed(), dom.documentElement(), reader))
            targets << idOf(entry.target);
        QCOMPARE(targets, QStringList({"r", "(none)", "(none)"}));
    }
}

void tst_SmilDetector::localReference_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("id");
    QTest::newRow("local") << "#a"
                           << "a";
    QTest::newRow("spaces around") << " #a "
                                   << "a";
    QTest::newRow("hash alone") << "#"
                                << "";
    QTest::newRow("other file") << "b.svg#a"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_SmilDetector::localReference()
{
    QFETCH(QString, reference);
    QFETCH(QString, id);
    QCOMPARE(SmilDetector::localReference(reference), id);
}

QTEST_GUILESS_MAIN(tst_SmilDetector)
#include "tst_smildetector.moc"
