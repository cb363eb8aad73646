// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domsupport.h"
#include "smilproperties.h"

#include <QtTest>

class tst_SmilProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseValue_data();
    void baseValue();
    void styleProperty_data();
    void styleProperty();
    void withoutStyleProperty_data();
    void withoutStyleProperty();
    void properties_data();
    void properties();
};

void tst_SmilProperties::baseValue_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("attribute as written") << R"(<svg><rect id="t" fill="red"/></svg>)"
                                          << "fill"
                                          << "red";
    QTest::newRow("style outranks the attribute")
        << R"(<svg><rect id="t" fill="red" style="stroke:none; fill : blue"/></svg>)"
        << "fill"
        << "blue";
    QTest::newRow("inherited from an ancestor's attribute")
        << R"(<svg fill="green"><g><rect id="t"/></g></svg>)"
        << "fill"
        << "green";
    QTest::newRow("inherited from an ancestor's style")
        << R"(<svg><g fill="green" style="fill:olive"><rect id="t"/></g></svg>)"
        << "fill"
        << "olive";
    QTest::newRow("inherit keyword looks further up")
        << R"(<svg stroke-width="7"><g stroke-width="3"><rect id="t" stroke-width="inherit"/></g></svg>)"
        << "stroke-width"
        << "3";
    QTest::newRow("inherit on a property that is not inherited")
        << R"(<svg><g opacity="0.5"><rect id="t" opacity="inherit"/></g></svg>)"
        << "opacity"
        << "0.5";
    QTest::newRow("not inherited: initial value")
        << R"(<svg><g opacity="0.5"><rect id="t"/></g></svg>)"
        << "opacity"
        << "1";
    QTest::newRow("initial fill") << R"(<svg><rect id="t"/></svg>)"
                                  << "fill"
                                  << "#000000";
    QTest::newRow("initial stroke") << R"(<svg><rect id="t"/></svg>)"
                                    << "stroke"
                                    << "none";
    QTest::newRow("geometry defaults to 0") << R"(<svg x="5"><rect id="t"/></svg>)"
                                            << "x"
                                            << "0";
    QTest::newRow("unknown attribute has no value") << R"(<svg><rect id="t"/></svg>)"
                                                    << "data-x"
                                                    << "";
}

void tst_SmilProperties::baseValue()
{
    QFETCH(QString, svg);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QDomDocument dom = TestSupport::parsed(svg);
    const QDomElement target = TestSupport::elementById(dom, QStringLiteral("t"));
    QVERIFY(!target.isNull());
    QCOMPARE(SmilProperties::baseValue(target, name), expected);
}

void tst_SmilProperties::styleProperty_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("found");

    QTest::newRow("one declaration") << "fill:red"
                                     << "fill"
                                     << "red" << true;
    QTest::newRow("spaces and trailing semicolon") << " stroke : blue ; fill : red ; "
                                                   << "fill"
                                                   << "red" << true;
    QTest::newRow("the later declaration wins") << "fill:red;fill:blue"
                                                << "fill"
                                                << "blue" << true;
    QTest::newRow("a longer name is another property") << "fill-opacity:0.5"
                                                       << "fill"
                                                       << "" << false;
    QTest::newRow("no style") << ""
                              << "fill"
                              << "" << false;
}

void tst_SmilProperties::styleProperty()
{
    QFETCH(QString, style);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(bool, found);
    const QString value = SmilProperties::styleProperty(style, name);
    QCOMPARE(!value.isNull(), found);
    QCOMPARE(value, expected);
}

void tst_SmilProperties::withoutStyleProperty_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("only declaration") << "fill:red"
                                      << "fill"
                                      << "";
    QTest::newRow("others kept in order") << "stroke:blue; fill:red; opacity:0.5"
                                          << "fill"
                                          << "stroke:blue;opacity:0.5";
    QTest::newRow("every declaration of it") << "fill:red;stroke:none;fill:blue"
                                             << "fill"
                                             << "stroke:none";
    QTest::newRow("a longer name stays") << "fill-opacity:0.5"
                                         << "fill"
                                         << "fill-opacity:0.5";
}

void tst_SmilProperties::withoutStyleProperty()
{
    QFETCH(QString, style);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(SmilProperties::withoutStyleProperty(style, name), expected);
}

// The table is searched by halves: its first and last entries, names that
// begin another and names it lacks.
void tst_SmilProperties::properties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("property");
    QTest::addColumn<bool>("inherited");
    QTest::addColumn<QString>("initial");

    QTest::newRow("first") << "alignment-baseline" << true << false << "auto";
    QTest::newRow("last") << "writing-mode" << true << true << "lr-tb";
    QTest::newRow("begins another") << "fill" << true << true << "#000000";
    QTest::newRow("longer") << "fill-opacity" << true << true << "1";
    QTest::newRow("a prefix only") << "fil" << false << false << "";
    QTest::newRow("before the first") << "a" << false << false << "";
    QTest::newRow("after the last") << "zoom" << false << false << "";
    QTest::newRow("geometry") << "x" << false << false << "0";
    QTest::newRow("letter case counts") << "Fill" << false << false << "";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("f\u0131ll") << false << false << "";
}

void tst_SmilProperties::properties()
{
    QFETCH(QString, name);
    QFETCH(bool, property);
    QFETCH(bool, inherited);
    QFETCH(QString, initial);
    QCOMPARE(SmilProperties::isPresentationAttribute(name), property);
    QCOMPARE(SmilProperties::isInherited(name), inherited);
    QCOMPARE(SmilProperties::initialValue(name), initial);
}

QTEST_GUILESS_MAIN(tst_SmilProperties)
#include "tst_smilproperties.moc"
