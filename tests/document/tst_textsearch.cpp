// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "textsearch.h"

#include <QtTest>

// The search must answer as QByteArray's own would, which it replaces.
class tst_TextSearch : public QObject
{
    Q_OBJECT

private slots:
    void indexOf_data();
    void indexOf();
    void holdsAt_data();
    void holdsAt();
};

void tst_TextSearch::indexOf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<int>("from");

    const QByteArray text = "<svg><g><mask id=\"m\"/></g><mask/></svg>";
    QTest::newRow("first") << text << QByteArray("<mask") << 0;
    QTest::newRow("after the first") << text << QByteArray("<mask") << 9;
    QTest::newRow("at the end") << text << QByteArray("</svg>") << 0;
    QTest::newRow("from the end") << text << QByteArray("</svg>") << int(text.size());
    QTest::newRow("absent") << text << QByteArray("<symbol") << 0;
    QTest::newRow("longer than the text") << QByteArray("<sv") << QByteArray("<svg") << 0;
    QTest::newRow("empty text") << QByteArray() << QByteArray("<svg") << 0;
    QTest::newRow("bytes beyond ASCII")
        << QByteArray("<text>\xc3\xa9t\xc3\xa9</text>") << QByteArray("\xc3\xa9<") << 0;
}

void tst_TextSearch::indexOf()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, needle);
    QFETCH(int, from);

    const std::string_view view(needle.constData(), size_t(needle.size()));
    QCOMPARE(int(TextSearch::indexOf(text, view, from)), text.indexOf(needle, from));
    if (from == 0)
        QCOMPARE(TextSearch::contains(text, view), text.contains(needle));
}

void tst_TextSearch::holdsAt_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("holds");

    // "\xef\xbb\xbf<?xml version=\"1.0\"?><svg/>"
    QTest::newRow("after the byte order mark") << 3 << true;
    QTest::newRow("before it") << 0 << false;
    QTest::newRow("further on") << 4 << false;
    QTest::newRow("past the end") << 40 << false;
    QTest::newRow("before the start") << -1 << false;
}

void tst_TextSearch::holdsAt()
{
    QFETCH(int, position);
    QFETCH(bool, holds);

    const QByteArray text = "\xef\xbb\xbf<?xml version=\"1.0\"?><svg/>";
    QCOMPARE(TextSearch::holdsAt(text, "<?xml", position), holds);
    QVERIFY(!TextSearch::holdsAt(text, "<svg/>!", text.size() - 6));
}

QTEST_GUILESS_MAIN(tst_TextSearch)
#include "tst_textsearch.moc"
