// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domsupport.h"
#include "svgdocument.h"

#include <QtTest>

namespace {

// The "fill" of the element \a id in the document's text.
QString fillOf(const SvgDocument &document, const QString &id)
{
    return TestSupport::attributeOf(QString::fromUtf8(document.svgData()), id,
                                    QStringLiteral("fill"));
}

// The fill is animated between 1000 and 2000 ms with a constant colour, so
// the animation's value does not depend on where in its window the time lies.
QString picture(bool freeze)
{
    return QStringLiteral(R"(<svg viewBox="0 0 10 10">
        <rect id="shape" width="10" height="10" fill="red">
         <animate id="fade" attributeName="fill" values="#0000ff;#0000ff" begin="1s" dur="1s"
                  fill="%1"/>
        </rect></svg>)")
        .arg(freeze ? QStringLiteral("freeze") : QStringLiteral("remove"));
}

} // namespace

// An attribute that the host adjusts and an animation drives at the same time.
class tst_AdjustAnimated : public QObject
{
    Q_OBJECT

private slots:
    void animationGovernsAdjustedAttribute_data();
    void animationGovernsAdjustedAttribute();
};

void tst_AdjustAnimated::animationGovernsAdjustedAttribute_data()
{
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("fill");

    QTest::newRow("before the begin") << false << 500 << "red";
    QTest::newRow("at the begin") << false << 1000 << "#0000ff";
    QTest::newRow("while active") << false << 1500 << "#0000ff";
    QTest::newRow("after the end") << false << 2500 << "red";
    QTest::newRow("holding after the end") << true << 2500 << "#0000ff";
    QTest::newRow("before the begin, freezing") << true << 500 << "red";
}

void tst_AdjustAnimated::animationGovernsAdjustedAttribute()
{
    QFETCH(bool, freeze);
    QFETCH(int, time);
    QFETCH(QString, fill);

    const QString shape = QStringLiteral("shape");
    const QString fillName = QStringLiteral("fill");

    SvgDocument document(picture(freeze));
    QVERIFY(document.isAnimated());
    document.prepareAdjustedAttibutes({fillName});

    // As in the item: a frame was drawn, then the host sets a colour.
    document.applyAnimation(1500);
    QCOMPARE(fillOf(document, shape), QStringLiteral("#0000ff"));
    document.adjustAttribute(fillName, QStringLiteral("#123456"), QString());
    QCOMPARE(fillOf(document, shape), QStringLiteral("#123456"));
    // The animation's own timing "fill" is no colour and stays.
    QCOMPARE(fillOf(document, QStringLiteral("fade")),
             freeze ? QStringLiteral("freeze") : QStringLiteral("remove"));

    // The next frame shows the animation while it governs, else the load-time text.
    document.applyAnimation(time);
    QCOMPARE(fillOf(document, shape), fill);
}

QTEST_GUILESS_MAIN(tst_AdjustAnimated)
#include "tst_adjustanimated.moc"
