// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "adjustableattribute.h"
#include "attributedetector.h"
#include "svgdocument.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

namespace {

const QString MARKER = QStringLiteral("#123456");

// Every element below and including \a node, in document order.
void collectElements(const QDomNode &node, QList<QDomElement> &elements)
{
    if (node.isElement())
        elements.append(node.toElement());
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        collectElements(child, elements);
}

QList<QDomElement> elementsOf(const QDomDocument &dom)
{
    QList<QDomElement> elements;
    collectElements(dom.documentElement(), elements);
    return elements;
}

// The ids, in document order, of the elements whose attribute \a name holds
// \a value in \a text; an element without id gives an empty entry.
QStringList idsWithValue(const QByteArray &text, const QString &name, const QString &value)
{
    QDomDocument dom;
    dom.setContent(text);
    QStringList ids;
    for (const QDomElement &element : elementsOf(dom)) {
        if (element.hasAttribute(name) && element.attribute(name) == value)
            ids.append(element.attribute(QStringLiteral("id")));
    }
    return ids;
}

// The ids of the elements whose attribute \a name is adjusted when the host
// sets it for every element.
// The ids of the elements whose attribute \a name setters write, with
// \a prepared (by default \a name alone) detected in one walk.
QStringList adjustedIds(const QString &svg, const QString &name, QStringList prepared = {})
{
    SvgDocument document(svg);
    document.prepareAdjustedAttibutes(prepared.isEmpty() ? QStringList {name} : prepared);
    document.adjustAttribute(name, MARKER, QString());
    return idsWithValue(document.svgData(), name, MARKER);
}

const char *const RETAIN_FIXTURE = R"svg(<svg viewBox="0 0 10 10">
 <rect id="RetainFill2" fill="red" stroke="blue"/>
 <rect id="xretainfill-opacity" fill="red" fill-opacity="1"/>
 <rect id="retainstroke-width" stroke="blue" stroke-width="1"/>
 <rect id="plain" fill="red" stroke="blue" fill-opacity="1" stroke-width="1"/>
</svg>)svg";

const char *const SPECIAL_FIXTURE = R"svg(<svg viewBox="0 0 10 10">
 <rect id="none" fill="none" stroke="none" fill-opacity="inherit"/>
 <rect id="inherit" fill="inherit" stroke="inherit"/>
 <rect id="current" fill="currentColor" stroke="currentColor"/>
 <rect id="url" fill="url(#g)" stroke="url(#g)"/>
 <rect id="capital" fill="None" stroke="None"/>
 <rect id="blank" fill=" none" stroke=" none"/>
 <rect id="colour" fill="red" stroke="blue" Fill-opacity="1"/>
</svg>)svg";

const char *const ANIMATION_FIXTURE = R"svg(<svg viewBox="0 0 10 10">
 <rect id="shape" width="5" height="5" fill="red">
  <animate id="a" attributeName="x" from="0" to="5" dur="1s" fill="freeze"/>
  <animateMotion id="m" path="M0 0L5 5" dur="1s" fill="freeze"/>
  <animateColor id="c" attributeName="stroke" from="red" to="blue" dur="1s" fill="freeze"/>
  <animateTransform id="t" attributeName="transform" type="rotate" from="0" to="90" dur="1s"
                    fill="freeze"/>
 </rect>
</svg>)svg";

// The group's and the path's styles belong to the clip path at two depths.
const char *const CLIP_FIXTURE = R"svg(<svg viewBox="0 0 10 10">
 <defs><clipPath id="clip"><g id="group" fill="red" stroke-width="1">
  <path id="deep" d="M0 0h5v5z" fill="red" stroke="red" stroke-width="1" fill-opacity="1"
        stroke-opacity="1" posX="1"/>
 </g></clipPath></defs>
 <path id="outside" d="M0 0h5v5z" fill="red" stroke="red" stroke-width="1" fill-opacity="1"
       stroke-opacity="1" posX="2"/>
</svg>)svg";

const char *const ROOT_FIXTURE = R"svg(<svg id="root" viewBox="0 0 10 10" fill="black">
 <!-- the comment and the text count as nodes -->
 <g id="group">text<rect id="shape" fill="red"/></g>
</svg>)svg";

const char *const SHARED_ID_FIXTURE = R"svg(<svg viewBox="0 0 10 10">
 <rect id="a" fill="red"/>
 <rect id="b" fill="red"/>
 <rect id="a" fill="red"/>
 <rect fill="red"/>
</svg>)svg";

} // namespace

class tst_AttributeDetector : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void specialColorValue_data();
    void specialColorValue();
    void keysAndTags();
    void nodeIdSelects_data();
    void nodeIdSelects();
    void writesNothing_data();
    void writesNothing();
    void prepareReadsCurrentText();
};

void tst_AttributeDetector::detection_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("adjusted");

    const QString retain = QString::fromUtf8(RETAIN_FIXTURE);
    QTest::newRow("retain ignores case") << retain << "fill" << QStringList {"plain"};
    // retainstroke-width holds retainstroke as well.
    QTest::newRow("retain names its attribute")
        << retain << "stroke" << QStringList {"RetainFill2", "plain"};
    QTest::newRow("retain is a substring test, fill-opacity")
        << retain << "fill-opacity" << QStringList {"plain"};
    QTest::newRow("retain is a substring test, stroke-width")
        << retain << "stroke-width" << QStringList {"plain"};

    const QString special = QString::fromUtf8(SPECIAL_FIXTURE);
    QTest::newRow("special fill values")
        << special << "fill" << QStringList {"capital", "blank", "colour"};
    QTest::newRow("special stroke values")
        << special << "stroke" << QStringList {"capital", "blank", "colour"};
    // Only colours are tested for special values, and names are case-sensitive.
    QTest::newRow("opacity is not colour-tested")
        << special << "fill-opacity" << QStringList {"none"};

    QTest::newRow("timing fill of animations")
        << QString::fromUtf8(ANIMATION_FIXTURE) << "fill" << QStringList {"shape"};

    const QString clip = QString::fromUtf8(CLIP_FIXTURE);
    for (const char *name : {"fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity"})
        QTest::addRow("%s inside clip path", name) << clip << name << QStringList {"outside"};
    QTest::newRow("posX inside clip path") << clip << "posX" << QStringList {"deep", "outside"};

    QTest::newRow("document element")
        << QString::fromUtf8(ROOT_FIXTURE) << "fill" << QStringList {"root", "shape"};
}

void tst_AttributeDetector::detection()
{
    QFETCH(QString, svg);
    QFETCH(QString, name);
    QFETCH(QStringList, adjusted);

    QCOMPARE(adjustedIds(svg, name), adjusted);
    // Detected along with the other names, one element at a time for all.
    const QStringList all {"posY",         "stroke-opacity", "fill", "stroke",
                           "fill-opacity", "stroke-width",   "posX"};
    QCOMPARE(adjustedIds(svg, name, all), adjusted);
}

void tst_AttributeDetector::specialColorValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("special");

    QTest::newRow("none") << "none" << true;
    QTest::newRow("currentColor") << "currentColor" << true;
    QTest::newRow("inherit") << "inherit" << true;
    QTest::newRow("url reference") << "url(#g)" << true;
    QTest::newRow("anything starting with url") << "urlish" << true;
    QTest::newRow("capital None") << "None" << false;
    QTest::newRow("leading blank") << " none" << false;
    QTest::newRow("capital URL") << "URL(#g)" << false;
    QTest::newRow("lower-case currentcolor") << "currentcolor" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("colour") << "#ff0000" << false;
}

void tst_AttributeDetector::specialColorValue()
{
    QFETCH(QString, value);
    QFETCH(bool, special);

    QCOMPARE(AttributeDetector::isSpecialColorValue(value), special);
    QCOMPARE(SvgDocument::isSpecialColorValue(value), special);
}

void tst_AttributeDetector::keysAndTags()
{
    QDomDocument dom;
    QVERIFY(dom.setContent(QString::fromUtf8(ROOT_FIXTURE)));
    const QDomElement root = dom.documentElement();
    std::vector<QDomNode> nodes;
    for (const QDomElement &element : elementsOf(dom))
        nodes.push_back(element);
    // Non-element nodes are passed over.
    nodes.push_back(root.firstChild());

    const auto attributes = AttributeDetector::detect(QStringLiteral("fill"), nodes, root);
    QCOMPARE(int(attributes.size()), 2);

    // The document element has the empty location: its key is the bare name.
    QVERIFY(attributes[0]->element().id().isEmpty());
    QCOMPARE(attributes[0]->id(), QStringLiteral("fill"));
    QCOMPARE(attributes[0]->nodeId(), QStringLiteral("root"));
    QCOMPARE(attributes[0]->defaultValue(), QStringLiteral("black"));

    QCOMPARE(attributes[1]->id(), QStringLiteral("11fill"));
    QCOMPARE(attributes[1]->nodeId(), QStringLiteral("shape"));
    QCOMPARE(attributes[1]->defaultValue(), QStringLiteral("red"));
}

void tst_AttributeDetector::nodeIdSelects_data()
{
    QTest::addColumn<QString>("nodeId");
    QTest::addColumn<QStringList>("adjusted");

    QTest::newRow("empty selects all") << "" << QStringList {"a", "b", "a", ""};
    QTest::newRow("every element of a shared id") << "a" << QStringList {"a", "a"};
    QTest::newRow("one id") << "b" << QStringList {"b"};
}

void tst_AttributeDetector::nodeIdSelects()
{
    QFETCH(QString, nodeId);
    QFETCH(QStringList, adjusted);

    SvgDocument document(QString::fromUtf8(SHARED_ID_FIXTURE));
    document.prepareAdjustedAttibutes({QStringLiteral("fill")});
    document.adjustAttribute(QStringLiteral("fill"), MARKER, nodeId);
    QCOMPARE(idsWithValue(document.svgData(), QStringLiteral("fill"), MARKER), adjusted);
    // The others keep their colour.
    QCOMPARE(idsWithValue(document.svgData(), QStringLiteral("fill"), QStringLiteral("red")).size(),
             4 - adjusted.size());
}

void tst_AttributeDetector::writesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nodeId");

    QTest::newRow("name without elements") << "stroke"
                                           << "";
    QTest::newRow("name without elements, with id") << "stroke"
                                                    << "a";
    QTest::newRow("id matches nothing") << "fill"
                                        << "c";
    QTest::newRow("ids are case-sensitive") << "fill"
                                            << "A";
    QTest::newRow("name never prepared") << "posX"
                                         << "";
}

void tst_AttributeDetector::writesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, nodeId);

    SvgDocument document(QString::fromUtf8(SHARED_ID_FIXTURE));
    document.prepareAdjustedAttibutes({QStringLiteral("fill"), QStringLiteral("stroke")});
    const QByteArray before = document.svgData();
    document.adjustAttribute(name, MARKER, nodeId);
    QCOMPARE(document.svgData(), before);
}

void tst_AttributeDetector::prepareReadsCurrentText()
{
    SvgDocument document(QString::fromUtf8(SHARED_ID_FIXTURE));
    const QString fill = QStringLiteral("fill");
    document.prepareAdjustedAttibutes({fill});
    document.adjustAttribute(fill, QStringLiteral("none"), QStringLiteral("b"));

    // Detected again from the text, b's fill is now a special value.
    document.prepareAdjustedAttibutes({fill});
    document.adjustAttribute(fill, MARKER, QString());
    QCOMPARE(idsWithValue(document.svgData(), fill, MARKER), QStringList({"a", "a", ""}));
    QCOMPARE(idsWithValue(document.svgData(), fill, QStringLiteral("none")), QStringList {"b"});
}

QTEST_GUILESS_MAIN(tst_AttributeDetector)
#include "tst_attributedetector.moc"
