// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domparser.h"

#include <QBuffer>
#include <QDomDocument>
#include <QtTest>

class tst_DomParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brokenTextKeepsWhatWasRead();
    void refusedTextGivesEmptyDom();
    void deviceIsReadFromItsStart();
};

void tst_DomParser::brokenTextKeepsWhatWasRead()
{
    QDomDocument dom;
    DomParser::parse(dom, QByteArray("<svg><g id='a'/><g id='b'>"));
    QCOMPARE(dom.documentElement().tagName(), QStringLiteral("svg"));
    QCOMPARE(dom.documentElement().firstChildElement().attribute(QStringLiteral("id")),
             QStringLiteral("a"));
}

void tst_DomParser::refusedTextGivesEmptyDom()
{
    QDomDocument dom;
    DomParser::parse(dom, QStringLiteral("<svg><rect/></svg>"));
    QVERIFY(!dom.documentElement().isNull());
    // A refused text also replaces what the DOM held before.
    DomParser::parse(dom, QByteArray("<g>").repeated(3000) + QByteArray("</g>").repeated(3000));
    QVERIFY(dom.documentElement().isNull());
}

void tst_DomParser::deviceIsReadFromItsStart()
{
    QByteArray text("<svg><rect id='r'/></svg>");
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    buffer.seek(7);
    QDomDocument dom;
    DomParser::parse(dom, &buffer);
    QCOMPARE(dom.documentElement().firstChildElement().attribute(QStringLiteral("id")),
             QStringLiteral("r"));
}

QTEST_GUILESS_MAIN(tst_DomParser)
#include "tst_domparser.moc"
