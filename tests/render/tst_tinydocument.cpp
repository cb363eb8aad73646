// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "tinydocument.h"

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtTest>

class tst_TinyDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rejectedText_data();
    void rejectedText();
    void animationDuration();
    void timeIsSetWithoutWaiting();
};

void tst_TinyDocument::rejectedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain words") << QByteArray("no picture here");
    QTest::newRow("unclosed") << QByteArray("<svg><rect");
}

void tst_TinyDocument::rejectedText()
{
    QFETCH(QByteArray, text);
    QXmlStreamReader reader(text);
    QVERIFY(!TinyDocument::load(&reader));
}

void tst_TinyDocument::animationDuration()
{
    QXmlStreamReader reader(
        QByteArray("<svg viewBox='0 0 10 10'><rect width='1' height='1'><animateTransform "
                   "attributeName='transform' "
                   "type='rotate' from='0' to='90' begin='0.5s' dur='2s'/></rect></svg>"));
    const std::unique_ptr<TinyDocument> document = TinyDocument::load(&reader);
    QVERIFY(document);
    QCOMPARE(document->animationDuration(), 2500);
}

void tst_TinyDocument::timeIsSetWithoutWaiting()
{
    // A square that an animateTransform moves 10 units right per second.
    QXmlStreamReader reader(QByteArray(
        "<svg viewBox='0 0 100 10'><rect width='10' height='10' fill='#0000ff'><animateTransform "
        "attributeName='transform' type='translate' from='0 0' to='90 0' dur='9s' fill='freeze'/>"
        "</rect></svg>"));
    const std::unique_ptr<TinyDocument> document = TinyDocument::load(&reader);
    QVERIFY(document);
    document->setSize(100, 10);
    document->setTime(5000);
    QImage image(100, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        document->draw(&painter, QRectF(0, 0, 100, 10));
    }
    QCOMPARE(qAlpha(image.pixel(45, 5)), 0);
    QCOMPARE(qBlue(image.pixel(55, 5)), 255);
}

QTEST_MAIN(tst_TinyDocument)
#include "tst_tinydocument.moc"
