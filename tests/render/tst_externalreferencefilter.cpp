// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "externalreferencefilter.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// The href-like attributes left on every image element of the text.
QStringList imageReferences(const QByteArray &text)
{
    QDomDocument dom;
    dom.setContent(text);
    QStringList references;
    const QDomNodeList images = dom.elementsByTagName(QStringLiteral("image"));
    for (int i = 0; i < images.count(); ++i) {
        const QDomNamedNodeMap attributes = images.item(i).attributes();
        for (int a = 0; a < attributes.count(); ++a) {
            const QDomAttr attribute = attributes.item(a).toAttr();
            if (attribute.name().endsWith(QLatin1String("href")))
                references << attribute.value();
        }
    }
    return references;
}

} // namespace

class tst_ExternalReferenceFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void untouched_data();
    void untouched();
    void references_data();
    void references();
    void styleSheetInstructionDropped();
};

void tst_ExternalReferenceFilter::untouched_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("no image") << QByteArray("<svg><rect width='1' height='1'/></svg>");
    QTest::newRow("data image") << QByteArray(
        "<svg><image xlink:href=' data:image/png;base64,AAAA' width='1' height='1'/></svg>");
    QTest::newRow("the word image in text")
        << QByteArray("<svg><text>an image of a cat</text></svg>");
    QTest::newRow("not xml") << QByteArray("image, but no picture");
}

void tst_ExternalReferenceFilter::untouched()
{
    QFETCH(QByteArray, text);
    QByteArray filtered = text;
    QVERIFY(!ExternalReferenceFilter::apply(filtered));
    QCOMPARE(filtered, text);
}

void tst_ExternalReferenceFilter::references_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("absolute path")
        << QByteArray("<svg><image xlink:href='/etc/picture.png' width='1' height='1'/></svg>")
        << QStringList();
    QTest::newRow("relative path and plain href")
        << QByteArray("<svg><image href='a.png' width='1' height='1'/>"
                      "<image xlink:href='data:image/png;base64,AAAA' width='1' height='1'/></svg>")
        << QStringList {QStringLiteral("data:image/png;base64,AAAA")};
    QTest::newRow("file url") << QByteArray("<svg><image xlink:href='file:///tmp/a.png'/></svg>")
                              << QStringList();
    QTest::newRow("spelled by a character reference")
        << QByteArray("<svg><image xlink:href='&#100;ata.png'/></svg>") << QStringList();
}

void tst_ExternalReferenceFilter::references()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, kept);
    QVERIFY(ExternalReferenceFilter::apply(text));
    QCOMPARE(imageReferences(text), kept);
    // Everything else survives the rewrite.
    QDomDocument dom;
    QVERIFY(dom.setContent(text));
    QCOMPARE(dom.documentElement().tagName(), QStringLiteral("svg"));
}

void tst_ExternalReferenceFilter::styleSheetInstructionDropped()
{
    QByteArray text("<?xml-stylesheet type='text/css' href='style.css'?><svg><rect id='r'/></svg>");
    QVERIFY(ExternalReferenceFilter::apply(text));
    QVERIFY(!text.contains("xml-stylesheet"));
    QVERIFY(text.contains("id=\"r\""));
}

QTEST_GUILESS_MAIN(tst_ExternalReferenceFilter)
#include "tst_externalreferencefilter.moc"
