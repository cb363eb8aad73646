// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "xmlguard.h"

#include <QtTest>

class tst_XmlGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isSafe_data();
    void isSafe();
};

void tst_XmlGuard::isSafe_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("safe");

    const auto nested = [](int depth) {
        return QByteArray("<g>").repeated(depth) + QByteArray("</g>").repeated(depth);
    };
    QTest::newRow("at the depth limit") << nested(XmlGuard::MaximumDepth) << true;
    QTest::newRow("one deeper") << nested(XmlGuard::MaximumDepth + 1) << false;
    QTest::newRow("not well-formed still goes to the parser")
        << QByteArray("<svg><g></svg>") << true;
    QTest::newRow("plain words") << QByteArray("plain words") << true;
    QTest::newRow("small entity used often")
        << QByteArray(
               "<!DOCTYPE svg [<!ENTITY ns \"http://www.w3.org/2000/svg\">]><svg a=\"&ns;\">")
            + QByteArray("<g b=\"&ns;\"/>").repeated(50) + "</svg>"
        << true;
    QTest::newRow("large entity used often") << QByteArray("<!DOCTYPE svg [<!ENTITY e \"")
            + QByteArray(3000, 'x') + "\">]><svg>" + QByteArray("&e;").repeated(2000)
            + "</svg>" << false;
    QTest::newRow("cycle") << QByteArray(
        "<!DOCTYPE svg [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><svg>&a;</svg>")
                           << false;
    QTest::newRow("entity text that is not well-formed")
        << QByteArray("<!DOCTYPE svg [<!ENTITY a \"x\">]><svg>&a;<g></svg>") << false;
}

void tst_XmlGuard::isSafe()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, safe);
    QCOMPARE(XmlGuard::isSafe(text), safe);
}

QTEST_GUILESS_MAIN(tst_XmlGuard)
#include "tst_xmlguard.moc"
