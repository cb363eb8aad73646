// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgdocument.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

namespace {

QDomElement elementById(const QDomDocument &dom, const QString &tag, const QString &id)
{
    const QDomNodeList elements = dom.elementsByTagName(tag);
    for (int i = 0; i < elements.length(); ++i) {
        const QDomElement element = elements.item(i).toElement();
        if (element.attribute(QStringLiteral("id")) == id)
            return element;
    }
    return QDomElement();
}

QString attributeOf(const QByteArray &text, const QString &tag, const QString &id,
                    const QString &name)
{
    QDomDocument dom;
    dom.setContent(text);
    return elementById(dom, tag, id).attribute(name);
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
    const QString rect = QStringLiteral("rect");
    const QString fillName = QStringLiteral("fill");

    SvgDocument document(picture(freeze));
    QVERIFY(document.isAnimated());
    document.prepareAdjustedAttibutes({fillName});

    // As in the item: a frame was drawn, then the host sets a colour.
    document.applyAnimation(1500);
    QCOMPARE(attributeOf(document.svgData(), rect, shape, fillName), QStringLiteral("#0000ff"));
    document.adjustAttribute(fillName, QStringLiteral("#123456"), QString());
    QCOMPARE(attributeOf(document.svgData(), rect, shape, fillName), QStringLiteral("#123456"));
    // The animation's own timing "fill" is no colour and stays.
    QCOMPARE(attributeOf(document.svgData(), QStringLiteral("animate"), QStringLiteral("fade"),
                         fillName),
             freeze ? QStringLiteral("freeze") : QStringLiteral("remove"));

    // The next frame shows the animation while it governs, else the load-time text.
    document.applyAnimation(time);
    QCOMPARE(attributeOf(document.svgData(), rect, shape, fillName), fill);
}

QTEST_GUILESS_MAIN(tst_AdjustAnimated)
#include "tst_adjustanimated.moc"
