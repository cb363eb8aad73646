// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "conditionaltiming.h"
#include "domsupport.h"
#include "goldenpairs.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QtTest>

using TestSupport::writtenBack;

class tst_ConditionalTiming : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void longReferenceChain_data();
    void longReferenceChain();
    void emptyDocument();
    void textTellsWhetherToSearch_data();
    void textTellsWhetherToSearch();
};

static bool parseFile(const QString &path, QDomDocument &dom)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && dom.setContent(&file);
}

void tst_ConditionalTiming::golden_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString folder = QFINDTESTDATA("../data/animation/timing");
    QVERIFY2(!folder.isEmpty(), "timing test data not found");
    const int rows = TestSupport::addGoldenRows(folder);
    QVERIFY(rows > 0);
}

void tst_ConditionalTiming::golden()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QDomDocument dom;
    QVERIFY2(parseFile(input, dom), qPrintable(input));
    const QByteArray before = writtenBack(dom);
    QFile source(input);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const bool mayApply = ConditionalTiming::mayApply(source.readAll());

    // Expected files keep the layout of their input so that a diff of the two
    // shows just the rewritten begins. QDom writes attributes in hash order,
    // which changes from run to run, so the expected file goes through the
    // same serialisation as the result before the bytes are compared.
    QDomDocument wantedDom;
    QVERIFY2(parseFile(expected, wantedDom), qPrintable(expected));
    const QByteArray wanted = writtenBack(wantedDom);

    const bool pending = ConditionalTiming::resolve(dom);
    const QByteArray actual = writtenBack(dom);
    QCOMPARE(actual, wanted);
    // Every pending begin is a reference and is rewritten to a plain time, so
    // the result reports a change exactly when the text changes.
    QCOMPARE(pending, wanted != before);
    QVERIFY(mayApply || !pending);
}

void tst_ConditionalTiming::longReferenceChain_data()
{
    QTest::addColumn<bool>("closedCycle");

    QTest::newRow("chain") << false;
    QTest::newRow("cycle") << true;
}

void tst_ConditionalTiming::longReferenceChain()
{
    QFETCH(bool, closedCycle);

    // Each animation begins at the end of the next one, listed after it, so
    // the first one can only be resolved once the whole chain is.
    const int count = 100000;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect id=\"r\">");
    for (int i = 0; i < count; ++i) {
        const QString begin = i + 1 < count
            ? QStringLiteral("a%1.end").arg(i + 1)
            : (closedCycle ? QStringLiteral("a0.end") : QStringLiteral("0s"));
        svg += QStringLiteral("<animate id=\"a%1\" attributeName=\"x\" begin=\"%2\" dur=\"1ms\"/>")
                   .arg(i)
                   .arg(begin);
    }
    svg += QStringLiteral("</rect></svg>");

    QDomDocument dom;
    QVERIFY(dom.setContent(svg));
    QVERIFY(ConditionalTiming::resolve(dom));

    const QDomElement rect = dom.documentElement().firstChildElement();
    const QDomElement first = rect.firstChildElement();
    const QDomElement last = rect.lastChildElement();
    QCOMPARE(first.attribute(QStringLiteral("id")), QStringLiteral("a0"));
    QCOMPARE(first.attribute(QStringLiteral("begin")), QStringLiteral("99999ms"));
    QCOMPARE(first.nextSiblingElement().attribute(QStringLiteral("begin")),
             QStringLiteral("99998ms"));
    // In the cycle the reference back to a0 closes it and counts as time 0.
    QCOMPARE(last.attribute(QStringLiteral("begin")),
             closedCycle ? QStringLiteral("0ms") : QStringLiteral("0s"));
}

void tst_ConditionalTiming::emptyDocument()
{
    QDomDocument empty;
    QVERIFY(!ConditionalTiming::resolve(empty));

    QDomDocument noAnimations;
    QVERIFY(noAnimations.setContent(QStringLiteral("<svg><rect id=\"a\"/></svg>")));
    const QByteArray before = writtenBack(noAnimations);
    QVERIFY(!ConditionalTiming::resolve(noAnimations));
    QCOMPARE(writtenBack(noAnimations), before);
}

// The DOM reads references expanded, so a begin can name another animation
// without the text spelling ".end" out.
void tst_ConditionalTiming::textTellsWhetherToSearch_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refers");

    const QByteArray first = R"(<animate id="a" attributeName="x" begin="1s" dur="1s"/>)";
    QTest::newRow("plain times") << "<svg>" + first
            + R"(<animate attributeName="x" begin="2s" dur="1s"/></svg>)"
                                 << false;
    QTest::newRow("spelt out") << "<svg>" + first
            + R"(<animate attributeName="x" begin="a.end" dur="1s"/></svg>)"
                               << true;
    QTest::newRow("character reference")
        << "<svg>" + first + R"(<animate attributeName="x" begin="a&#46;end" dur="1s"/></svg>)"
        << true;
    QTest::newRow("entity") << R"(<!DOCTYPE svg [<!ENTITY e "end">]><svg>)" + first
            + R"(<animate attributeName="x" begin="a.&e;" dur="1s"/></svg>)"
                            << true;
}

void tst_ConditionalTiming::textTellsWhetherToSearch()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refers);

    QDomDocument dom;
    QVERIFY(dom.setContent(text));
    QCOMPARE(ConditionalTiming::resolve(dom), refers);
    QCOMPARE(ConditionalTiming::mayApply(text), refers);
}

QTEST_GUILESS_MAIN(tst_ConditionalTiming)
#include "tst_conditionaltiming.moc"
