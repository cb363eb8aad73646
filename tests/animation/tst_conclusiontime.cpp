// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "conclusiontime.h"
#include "conditionaltiming.h"

#include <QDomDocument>
#include <QtTest>

class tst_ConclusionTime : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void resolvedReference();
    void emptyDocument();
};

static QString picture(const QString &body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect id=\"r\">") + body
        + QStringLiteral("</rect></svg>");
}

void tst_ConclusionTime::find_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("conclusion");

    QTest::newRow("animate") << picture(
        R"(<animate id="CONCLUSION" attributeName="x" begin="3s" dur="2s"/>)")
                             << 5000 << 2000;
    QTest::newRow("begin zero") << picture(
        R"(<animate id="CONCLUSION" attributeName="x" begin="0s" dur="2s"/>)")
                                << 5000 << 0;
    QTest::newRow("no begin") << picture(R"(<animate id="CONCLUSION" attributeName="x" dur="2s"/>)")
                              << 5000 << 0;
    QTest::newRow("negative begin")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="-1s"/>)") << 5000 << 0;
    QTest::newRow("unresolved reference")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="a.end+1s"/>)") << 5000 << 0;
    QTest::newRow("unreadable begin")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="indefinite"/>)") << 5000
        << 0;
    QTest::newRow("animateMotion")
        << picture(R"(<animateMotion id="CONCLUSION" begin="1500ms" dur="1s"/>)") << 5000 << 3500;
    QTest::newRow("animateTransform")
        << picture(R"(<animateTransform id="CONCLUSION" attributeName="transform" begin="1s"/>)")
        << 5000 << 4000;
    QTest::newRow("animateColor") << picture(
        R"(<animateColor id="CONCLUSION" attributeName="fill" begin="4s"/>)")
                                  << 5000 << 1000;
    // The name order decides, not the document order.
    QTest::newRow("animate before animateColor")
        << picture(R"(<animateColor id="CONCLUSION" attributeName="fill" begin="4s"/>)"
                   R"(<animate id="CONCLUSION" attributeName="x" begin="2s"/>)")
        << 5000 << 3000;
    QTest::newRow("animateMotion before animateTransform")
        << picture(R"(<animateTransform id="CONCLUSION" attributeName="transform" begin="1s"/>)"
                   R"(<animateMotion id="CONCLUSION" begin="2s"/>)")
        << 5000 << 3000;
    QTest::newRow("first marker passed over")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="0s"/>)"
                   R"(<animate id="CONCLUSION" attributeName="y" begin="1s"/>)")
        << 5000 << 4000;
    QTest::newRow("document order within a name")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="1s"/>)"
                   R"(<animate id="CONCLUSION" attributeName="y" begin="2s"/>)")
        << 5000 << 4000;
    QTest::newRow("nested marker")
        << R"(<svg><g><g><rect><animate id="CONCLUSION" begin="1s"/></rect></g></g>)"
           R"(<animate id="CONCLUSION" begin="2s"/></svg>)"
        << 5000 << 4000;
    QTest::newRow("wrong case") << picture(R"(<animate id="conclusion" begin="1s"/>)") << 5000 << 0;
    QTest::newRow("longer id") << picture(R"(<animate id="CONCLUSION2" begin="1s"/>)") << 5000 << 0;
    QTest::newRow("id with spaces")
        << picture(R"(<animate id=" CONCLUSION" begin="1s"/>)") << 5000 << 0;
    QTest::newRow("not an animation")
        << R"(<svg><rect id="CONCLUSION" begin="1s"/><set id="CONCLUSION" begin="1s"/></svg>)"
        << 5000 << 0;
    QTest::newRow("begins after the end")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="7s"/>)") << 5000 << -2000;
    QTest::newRow("no total") << picture(
        R"(<animate id="CONCLUSION" attributeName="x" begin="2s"/>)")
                              << 0 << -2000;
    QTest::newRow("ends the animation")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="5s"/>)") << 5000 << 0;
    // A marker at the very end gives 0 and ends its own name group; a later
    // name may still give the phase.
    QTest::newRow("end marker then later name")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="5s"/>)"
                   R"(<animateTransform id="CONCLUSION" attributeName="transform" begin="1s"/>)")
        << 5000 << 4000;
    QTest::newRow("end marker skips its group")
        << picture(R"(<animate id="CONCLUSION" attributeName="x" begin="5s"/>)"
                   R"(<animate id="CONCLUSION" attributeName="y" begin="1s"/>)")
        << 5000 << 0;
    QTest::newRow("no marker") << picture(R"(<animate id="a" attributeName="x" begin="1s"/>)")
                               << 5000 << 0;
}

void tst_ConclusionTime::find()
{
    QFETCH(QString, svg);
    QFETCH(int, total);
    QFETCH(int, conclusion);

    QDomDocument dom;
    QVERIFY(dom.setContent(svg));
    QCOMPARE(ConclusionTime::find(dom, total), conclusion);
}

void tst_ConclusionTime::resolvedReference()
{
    QDomDocument dom;
    QVERIFY(dom.setContent(
        picture(R"(<animate id="a" attributeName="x" begin="1s" dur="2s"/>)"
                R"(<animate id="CONCLUSION" attributeName="y" begin="a.end+1s"/>)")));
    QCOMPARE(ConclusionTime::find(dom, 6000), 0);
    QVERIFY(ConditionalTiming::resolve(dom));
    QCOMPARE(ConclusionTime::find(dom, 6000), 2000);
}

void tst_ConclusionTime::emptyDocument()
{
    QCOMPARE(ConclusionTime::find(QDomDocument(), 5000), 0);
    QDomDocument broken;
    broken.setContent(QStringLiteral("not svg at all"));
    QCOMPARE(ConclusionTime::find(broken, 5000), 0);
}

QTEST_GUILESS_MAIN(tst_ConclusionTime)
#include "tst_conclusiontime.moc"
