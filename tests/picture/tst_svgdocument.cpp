// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "documentlimits.h"
#include "imagesupport.h"
#include "nestedsvgpictures.h"
#include "qtsvgsupport.h"
#include "svgdocument.h"
#include "svgdocumenttestaccess.h"

#include <QPainter>
#include <QtTest>

class tst_SvgDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pipelineFlags_data();
    void pipelineFlags();
    void animateTransformDurationComesFromQtSvg();
    void animationsAfterNestedSvgCount();
    void plainWordsGiveEmptyDocument();
    void viewBox_data();
    void viewBox();
    void setBoundsReplacesBounds();
    void writeBackReplacesWholeText();
    void getAllNodesIsPreOrder();
    void restyleFindsWhatACallerWroteInTheTree();
    void restyleReachesAnAttributeThatLeftItsElement_data();
    void restyleReachesAnAttributeThatLeftItsElement();
    void styleWrittenWithTheDetectionYields_data();
    void styleWrittenWithTheDetectionYields();
    void defaultsHoldWhatTheTreeHolds();
    void hostileText_data();
    void hostileText();
    void status_data();
    void status();
    void documentTextKeepsImageReferences();
    void clippingDocument();
    void nonAsciiTextSurvives_data();
    void nonAsciiTextSurvives();
    void beginEndParams_data();
    void beginEndParams();
};

void tst_SvgDocument::pipelineFlags_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<bool>("clipping");

    QTest::newRow("no clip path")
        << R"(<svg viewBox="0 0 10 10"><rect width="5" height="5"/></svg>)" << false;
    QTest::newRow("clip path element")
        << R"(<svg viewBox="0 0 10 10"><clipPath id="c"><rect width="5" height="5"/></clipPath></svg>)"
        << true;
    QTest::newRow("clip path in a comment")
        << R"(<svg viewBox="0 0 10 10"><!-- <clipPath> --><rect width="5" height="5"/></svg>)"
        << true;
    QTest::newRow("clipPathUnits is no clip path")
        << R"(<svg viewBox="0 0 10 10"><clipPathX/><rect width="5" height="5"/></svg>)" << false;
    // Only ASCII letters, digits and the underscore go on a name here; the
    // search reads UTF-8 bytes and must answer as it did on characters.
    const QString beyondAscii = QString::fromUtf8(
        R"(<svg viewBox="0 0 10 10"><clipPathé/><rect width="5" height="5"/></svg>)");
    QTest::newRow("a name going on beyond ASCII") << beyondAscii << true;
}

void tst_SvgDocument::pipelineFlags()
{
    QFETCH(QString, svg);
    QFETCH(bool, clipping);
    const SvgDocument document(svg);
    QCOMPARE(document.hasClipping(), clipping);
    QCOMPARE(document.bounds(), QRectF(0, 0, 10, 10));
}

void tst_SvgDocument::animateTransformDurationComesFromQtSvg()
{
    const SvgDocument document(QStringLiteral(R"(<svg viewBox="0 0 10 10">
        <rect width="5" height="5">
         <animateTransform attributeName="transform" type="translate" from="0 0" to="5 0"
                           begin="1s" dur="2.5s"/>
        </rect></svg>)"));
    QVERIFY(!document.isAnimated());
    QCOMPARE(document.animationDurationTotal(), 3500);
}

void tst_SvgDocument::animationsAfterNestedSvgCount()
{
    SVGSTAGE_SKIP_UNLESS_QTSVG_READS_PAST_NESTED_SVG();
    // The animateTransform after the nested svg elements ends last, and only
    // QtSvg's trial load reports it.
    const SvgDocument document(QString::fromUtf8(TestSupport::TWO_NESTED_SVG_ANIMATED));
    QVERIFY(document.isAnimated());
    QCOMPARE(document.bounds(), QRectF(0, 0, 100, 100));
    QCOMPARE(document.animationDurationTotal(), 4000);
}

void tst_SvgDocument::plainWordsGiveEmptyDocument()
{
    SvgDocument document(QStringLiteral("just some plain words, no picture"));
    QVERIFY(document.bounds().isEmpty());
    QVERIFY(!document.isAnimated());
    QVERIFY(!document.hasClipping());
    QCOMPARE(document.animationDurationTotal(), 0);
    TestSupport::paintDocument(document, 0, QSize(10, 10));
}

void tst_SvgDocument::viewBox_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QRectF>("bounds");

    const auto root = [](const char *viewBox) {
        return QStringLiteral("<svg viewBox=\"%1\"><rect width=\"1\" height=\"1\"/></svg>")
            .arg(QLatin1String(viewBox));
    };
    QTest::newRow("spaces") << root("0 0 100 50") << QRectF(0, 0, 100, 50);
    QTest::newRow("origin dropped") << root("10 20 100 50") << QRectF(0, 0, 100, 50);
    QTest::newRow("commas") << root("0,0,100,50") << QRectF(0, 0, 100, 50);
    QTest::newRow("comma and space") << root("0, 0, 100, 50") << QRectF(0, 0, 100, 50);
    QTest::newRow("fractions") << root("0 0 100.5 50.25") << QRectF(0, 0, 100.5, 50.25);
    QTest::newRow("not a number") << root("0 0 abc 50") << QRectF(0, 0, 0, 50);
    QTest::newRow("three parts") << root("0 0 100") << QRectF(0, 0, 100, 0);
    // Only commas and spaces separate the parts. The tabs are character
    // references so that the attribute holds real tabs under both Qt versions:
    // Qt 6's XML reader normalises a literal tab in an attribute value to a
    // space, as XML says, while Qt 5's keeps it, so a literal tab reads as a
    // separator under Qt 6 only.
    QTest::newRow("tabs are no separators") << root("0&#9;0&#9;100&#9;50") << QRectF();
    QTest::newRow("size without view box")
        << QStringLiteral(R"(<svg width="10" height="10"><rect width="1" height="1"/></svg>)")
        << QRectF(0, 0, 10, 10);
    QTest::newRow("size in inches without view box")
        << QStringLiteral(R"(<svg width="1in" height="0.5in"><rect width="1" height="1"/></svg>)")
        << QRectF(0, 0, 96, 48);
    QTest::newRow("percentage size without view box")
        << QStringLiteral(R"(<svg width="100%" height="10"><rect width="1" height="1"/></svg>)")
        << QRectF();
    QTest::newRow("prefixed root")
        << QStringLiteral(R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)"
                          R"(<svg:rect width="1" height="1"/></svg:svg>)")
        << QRectF();
    QTest::newRow("outermost svg wins")
        << QStringLiteral(R"(<svg viewBox="0 0 100 50"><svg viewBox="0 0 7 7">)"
                          R"(<rect width="1" height="1"/></svg></svg>)")
        << QRectF(0, 0, 100, 50);
}

void tst_SvgDocument::viewBox()
{
    QFETCH(QString, svg);
    QFETCH(QRectF, bounds);
    QCOMPARE(SvgDocument(svg).bounds(), bounds);
}

void tst_SvgDocument::setBoundsReplacesBounds()
{
    SvgDocument document(
        QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect width="1" height="1"/></svg>)"));
    document.setBounds(QRectF(0, 0, 200, 100));
    QCOMPARE(document.bounds(), QRectF(0, 0, 200, 100));
}

void tst_SvgDocument::writeBackReplacesWholeText()
{
    SvgDocument document(QStringLiteral(R"(<svg viewBox="0 0 10 10">
        <rect width="1" height="1"/>
        <!-- a long comment that makes the loaded text much longer than the DOM written back -->
        </svg>)"));
    // documentRoot() shares the document's DOM, so this shrinks what is written back.
    QDomNode root = document.documentRoot();
    root.removeChild(root.lastChild());
    document.saveToBuffer();
    const QByteArray text = document.svgData();
    QVERIFY2(text.trimmed().endsWith("</svg>"), text.constData());
    QVERIFY(!text.contains("comment"));
    QVERIFY(text.contains("<rect"));
}

void tst_SvgDocument::getAllNodesIsPreOrder()
{
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><g id="g"><text id="t">hello</text><!--c--></g><rect id="r"/></svg>)"));
    std::vector<QDomNode> nodes {QDomNode()};
    document.getAllNodes(document.documentRoot(), nodes);
    QStringList order;
    for (const QDomNode &node : nodes) {
        if (node.isNull())
            order << QStringLiteral("kept");
        else if (node.isElement())
            order << node.toElement().attribute(QStringLiteral("id"), node.nodeName());
        else
            order << node.nodeName();
    }
    QCOMPARE(order,
             (QStringList {QStringLiteral("kept"), QStringLiteral("svg"), QStringLiteral("g"),
                           QStringLiteral("t"), QStringLiteral("#text"), QStringLiteral("#comment"),
                           QStringLiteral("r")}));
}

void tst_SvgDocument::restyleFindsWhatACallerWroteInTheTree()
{
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><rect fill="#ff0000" width="5" height="5"/><circle r="2"/></svg>)"));
    // Written through a handle and not saved: the text knows nothing of it.
    QDomElement circle = document.documentRoot().firstChildElement(QStringLiteral("circle"));
    circle.setAttribute(QStringLiteral("fill"), QStringLiteral("#00ff00"));
    document.prepareAdjustedAttibutes({QStringLiteral("fill")});
    document.adjustAttribute(QStringLiteral("fill"), QStringLiteral("#abcdef"), QString());
    QCOMPARE(circle.attribute(QStringLiteral("fill")), QStringLiteral("#abcdef"));
    document.saveToBuffer();
    QCOMPARE(document.svgData().count("#abcdef"), 2);
}

void tst_SvgDocument::restyleReachesAnAttributeThatLeftItsElement_data()
{
    QTest::addColumn<bool>("callerRemoves");
    QTest::newRow("a frame took it out") << false;
    QTest::newRow("a caller took it out") << true;
}

// A write through the node of an attribute taken out of its element reaches
// nobody: the restyle must give the element the attribute again.
void tst_SvgDocument::restyleReachesAnAttributeThatLeftItsElement()
{
    QFETCH(bool, callerRemoves);
    const QString fill = QStringLiteral("fill");
    // The end of the animation takes out the attribute, which was empty.
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><rect fill="" width="5" height="5">)"
        R"(<animate attributeName="fill" from="#ff0000" to="#0000ff" dur="1s"/></rect></svg>)"));
    document.prepareAdjustedAttibutes({fill});
    if (callerRemoves) {
        document.documentRoot().firstChildElement(QStringLiteral("rect")).removeAttribute(fill);
    } else {
        document.applyAnimation(500);
        document.applyAnimation(2000);
    }
    QVERIFY(!SvgDocumentTestAccess::tree(document)
                 .firstChildElement(QStringLiteral("rect"))
                 .hasAttribute(fill));
    document.adjustAttribute(fill, QStringLiteral("#abcdef"), QString());
    const QDomElement rect =
        SvgDocumentTestAccess::tree(document).firstChildElement(QStringLiteral("rect"));
    QCOMPARE(rect.attribute(fill), QStringLiteral("#abcdef"));
    document.saveToBuffer();
    QVERIFY(document.svgData().contains(R"(fill="#abcdef")"));
}

// A style written as the detection finds the attributes spares the next
// setter of that value its writes, but only while nothing else wrote them.
void tst_SvgDocument::styleWrittenWithTheDetectionYields_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("model");
    const int compatible = int(TimingModel::Compatible);
    QTest::newRow("a frame") << QStringLiteral("frame") << compatible;
    QTest::newRow("a painted frame, smil") << QStringLiteral("paint") << int(TimingModel::Smil);
    QTest::newRow("a caller holding the tree") << QStringLiteral("caller") << compatible;
    QTest::newRow("a setter of one element") << QStringLiteral("node id") << compatible;
    QTest::newRow("a setter of another value") << QStringLiteral("value") << compatible;
}

void tst_SvgDocument::styleWrittenWithTheDetectionYields()
{
    QFETCH(QString, between);
    QFETCH(int, model);
    const QString fill = QStringLiteral("fill");
    const QString styled = QStringLiteral("#123456");
    const QString other = QStringLiteral("#abcdef");
    SvgDocument document(
        QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect id="a" fill="#ff0000" width="5")"
                       R"( height="5"><animate attributeName="fill" values="#00ff00;#0000ff")"
                       R"( dur="1s" fill="freeze"/></rect>)"
                       R"(<rect id="b" fill="#ff0000" x="5" width="5" height="5"/></svg>)"),
        TimingModel(model));
    document.prepareAdjustedAttibutes({fill}, {styled});
    const auto rects = [&document] {
        const QDomElement root = SvgDocumentTestAccess::tree(document).toElement();
        return root.elementsByTagName(QStringLiteral("rect"));
    };
    QCOMPARE(rects().item(1).toElement().attribute(fill), styled);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    if (between == QLatin1String("frame"))
        document.applyAnimation(500);
    else if (between == QLatin1String("paint"))
        document.paint(&painter, 500);
    else if (between == QLatin1String("caller"))
        document.documentRoot().lastChildElement().setAttribute(fill, other);
    else
        document.adjustAttribute(
            fill, other, between == QLatin1String("node id") ? QStringLiteral("b") : QString());
    QVERIFY(rects().item(0).toElement().attribute(fill) != styled
            || rects().item(1).toElement().attribute(fill) != styled);

    document.adjustAttribute(fill, styled, QString());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(rects().item(i).toElement().attribute(fill), styled);
    document.saveToBuffer();
    QCOMPARE(document.svgData().count(QByteArray(R"(fill="#123456")")), 2);
}

// A default that holds a copy of its text instead of the tree's string lets
// the first write to the attribute free the tree's, and a large picture's
// memory then fills with holes that slow down every frame.
void tst_SvgDocument::defaultsHoldWhatTheTreeHolds()
{
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><rect fill="#ff0000" width="5" height="5">)"
        R"(<animate attributeName="width" from="5" to="9" dur="1s"/></rect></svg>)"));
    document.prepareAdjustedAttibutes({QStringLiteral("fill")});
    const QStringList defaults = SvgDocumentTestAccess::defaults(document);
    QCOMPARE(defaults, (QStringList {QStringLiteral("#ff0000"), QStringLiteral("5")}));
    const QDomElement rect =
        SvgDocumentTestAccess::tree(document).firstChildElement(QStringLiteral("rect"));
    // The restyle's default keeps the tree's string; the animation's is
    // read from the text, which spares a look-up in the tree.
    QVERIFY(defaults.at(0).isSharedWith(rect.attribute(QStringLiteral("fill"))));
    QCOMPARE(defaults.at(1), rect.attribute(QStringLiteral("width")));
}

void tst_SvgDocument::hostileText_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<DocumentLimit>("limit");

    const auto nested = [](int depth) {
        QByteArray text = "<svg viewBox=\"0 0 10 10\">";
        for (int i = 1; i < depth; ++i)
            text += "<g>";
        for (int i = 1; i < depth; ++i)
            text += "</g>";
        return text + "</svg>";
    };
    QTest::newRow("nested deeper than the limit") << nested(2049) << DocumentLimit::Depth;
    QTest::newRow("nested far deeper") << nested(30000) << DocumentLimit::Depth;

    // Errors that stop a strict reader but not QDom, before the nesting.
    const QByteArray deep = QByteArray("<g>").repeated(30000) + QByteArray("</g>").repeated(30000);
    QTest::newRow("deep after a repeated attribute")
        << "<svg viewBox=\"0 0 9 9\"><a b=\"\" b=\"\"/>" + deep + "</svg>" << DocumentLimit::Depth;
    QTest::newRow("deep after a control character")
        << "<svg viewBox=\"0 0 9 9\"><a b=\"\x01\"/>" + deep + "</svg>" << DocumentLimit::Depth;
    QTest::newRow("deep after a character reference")
        << "<svg viewBox=\"0 0 9 9\"><a b=\"&#1;\"/>" + deep + "</svg>" << DocumentLimit::Depth;
    QTest::newRow("deep definition shown through use")
        << "<svg viewBox=\"0 0 9 9\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"><a b=\"\" "
           "b=\"\"/><defs><g id=\"d\">"
            + QByteArray("<g>").repeated(8000) + QByteArray("</g>").repeated(8000)
            + "</g></defs><use xlink:href=\"#d\"/></svg>"
        << DocumentLimit::Depth;

    QByteArray bomb = "<!DOCTYPE svg [<!ENTITY e \"" + QByteArray(100000, 'x')
        + "\">]><svg viewBox=\"0 0 10 10\"><text>";
    for (int i = 0; i < 10000; ++i)
        bomb += "&e;";
    QTest::newRow("entity expansion") << bomb + "</text></svg>" << DocumentLimit::EntityExpansion;

    QByteArray laughs = "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    QByteArray previous = "a";
    for (const char *name : {"b", "c", "d", "e", "f", "g"}) {
        laughs += "<!ENTITY " + QByteArray(name) + " \""
            + QByteArray("&" + previous + ";").repeated(10) + "\">";
        previous = name;
    }
    QTest::newRow("nested entities")
        << laughs + "]><svg viewBox=\"0 0 10 10\"><text>&g;</text></svg>"
        << DocumentLimit::EntityExpansion;
    QTest::newRow("self reference")
        << QByteArray("<!DOCTYPE svg [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>"
                      "<svg viewBox=\"0 0 10 10\"><text>&a;</text></svg>")
        << DocumentLimit::EntityExpansion;
}

void tst_SvgDocument::hostileText()
{
    QFETCH(QByteArray, svg);
    QFETCH(DocumentLimit, limit);
    SvgDocument document(QString::fromUtf8(svg));
    QVERIFY(document.bounds().isEmpty());
    QVERIFY(document.documentRoot().isNull());
    QVERIFY(!document.isAnimated());
    QCOMPARE(document.status(), DocumentStatus::LimitExceeded);
    QCOMPARE(document.exceededLimit(), limit);
    QVERIFY(!document.errorString().isEmpty());
    // Painting must not hand the text to QtSvg, whose drawing recurses too.
    QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    document.paint(&painter, 0);
}

void tst_SvgDocument::status_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<DocumentStatus>("status");
    QTest::addColumn<DocumentLimit>("limit");
    // A pattern; where the words are the XML reader's, only their place.
    QTest::addColumn<QString>("reason");

    QTest::newRow("ready") << QByteArray(
        R"(<svg viewBox="0 0 9 9"><rect width="9" height="9"/></svg>)")
                           << DocumentStatus::Ready << DocumentLimit::None << QStringLiteral("^$");
    QTest::newRow("not well-formed")
        << QByteArray("<svg viewBox=\"0 0 9 9\">\n<g></svg>") << DocumentStatus::NotWellFormed
        << DocumentLimit::None << QStringLiteral("^not well-formed XML at line 2, column \\d+: .+");
    QTest::newRow("not XML") << QByteArray("plain words") << DocumentStatus::NotWellFormed
                             << DocumentLimit::None
                             << QStringLiteral("^not well-formed XML at line 1, column 1: .+");
    QTest::newRow("no svg root") << QByteArray(
        "<html><body><svg viewBox=\"0 0 9 9\"/></body></html>")
                                 << DocumentStatus::NoSvgRoot << DocumentLimit::None
                                 << QStringLiteral("^the document element is <html>, not <svg>$");
    QTest::newRow("no size") << QByteArray("<svg><rect width=\"9\" height=\"9\"/></svg>")
                             << DocumentStatus::NoSize << DocumentLimit::None
                             << QStringLiteral("^the picture has no size: .+");
    QTest::newRow("too deep") << "<svg viewBox=\"0 0 9 9\">\n\n"
            + QByteArray("<g>").repeated(DocumentLimits::MaximumDepth)
            + QByteArray("</g>").repeated(DocumentLimits::MaximumDepth) + "</svg>"
                              << DocumentStatus::LimitExceeded << DocumentLimit::Depth
                              << QStringLiteral("^nesting deeper than %1 elements at line 3$")
                                     .arg(DocumentLimits::MaximumDepth);
    QTest::newRow("too large")
        << "<svg viewBox=\"0 0 9 9\"><!--" + QByteArray(int(DocumentLimits::MaximumTextSize), 'x')
            + "--></svg>"
        << DocumentStatus::LimitExceeded << DocumentLimit::TextSize
        << QStringLiteral("^text larger than %1 MiB$").arg(DocumentLimits::MaximumTextSize >> 20);
    // A long coordinate used by many tokens would multiply the text on every frame.
    QTest::newRow("point tokens grow the text")
        << "<svg viewBox=\"0 0 9 9\"><adjustablePoint id=\"p\" posX=\"" + QByteArray(100000, '1')
            + "\" posY=\"1\"/>"
            + QByteArray("<rect x=\"p.posX\" y=\"p.posY\" width=\"1\" height=\"1\"/>").repeated(50)
            + "</svg>"
        << DocumentStatus::LimitExceeded << DocumentLimit::ExpandedText
        << QStringLiteral("^adjustable point tokens that grow the text beyond %1 times its size$")
               .arg(DocumentLimits::MaximumExpansionFactor);
    QTest::newRow("point tokens within bounds")
        << "<svg viewBox=\"0 0 9 9\"><adjustablePoint id=\"p\" posX=\"" + QByteArray(1000, '1')
            + "\" posY=\"1\"/>"
            + QByteArray("<rect x=\"p.posX\" y=\"p.posY\" width=\"1\" height=\"1\"/>").repeated(50)
            + "</svg>"
        << DocumentStatus::Ready << DocumentLimit::None << QStringLiteral("^$");
}

void tst_SvgDocument::status()
{
    QFETCH(QByteArray, svg);
    QFETCH(DocumentStatus, status);
    QFETCH(DocumentLimit, limit);
    QFETCH(QString, reason);
    const SvgDocument document(QString::fromUtf8(svg));
    QCOMPARE(document.status(), status);
    QCOMPARE(document.exceededLimit(), limit);
    QVERIFY2(QRegularExpression(reason).match(document.errorString()).hasMatch(),
             qPrintable(document.errorString()));
    // Only what loaded has bounds.
    QCOMPARE(document.bounds().isEmpty(), status != DocumentStatus::Ready);
}

void tst_SvgDocument::documentTextKeepsImageReferences()
{
    SvgDocument document(
        QStringLiteral(R"(<svg viewBox="0 0 10 10">)"
                       R"(<image xlink:href="picture.png" width="5" height="5"/></svg>)"));
    QCOMPARE(document.bounds(), QRectF(0, 0, 10, 10));
    QVERIFY(document.svgData().contains("picture.png"));
}

void tst_SvgDocument::clippingDocument()
{
    const SvgDocument plain(
        QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect width="1" height="1"/></svg>)"));
    QCOMPARE(plain.makeClippingDocument(), nullptr);

    const SvgDocument picture(QStringLiteral(R"(<svg viewBox="0 0 100 100" fill="#ff0000" id="root">
 <defs><clipPath id="c"><rect id="cut" x="10" y="10" width="20" height="20"/></clipPath></defs>
 <circle id="elsewhere" cx="50" cy="50" r="10"/></svg>)"));
    const std::unique_ptr<SvgDocument> clipping(picture.makeClippingDocument());
    QVERIFY(clipping);
    QCOMPARE(clipping->bounds(), QRectF(0, 0, 100, 100));
    const QDomElement root = clipping->documentRoot().toElement();
    QVERIFY(!root.hasAttribute(QStringLiteral("fill")));
    QVERIFY(!root.hasAttribute(QStringLiteral("id")));
    QCOMPARE(root.childNodes().count(), 1);
    QCOMPARE(root.firstChildElement().attribute(QStringLiteral("id")), QStringLiteral("cut"));
}

void tst_SvgDocument::nonAsciiTextSurvives_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::newRow("none") << QString();
    QTest::newRow("utf-8") << QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>)");
    QTest::newRow("latin-1") << QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)");
    QTest::newRow("single quotes")
        << QStringLiteral("<?xml version='1.0' encoding='windows-1252'?>");
}

void tst_SvgDocument::nonAsciiTextSurvives()
{
    QFETCH(QString, declaration);
    const QString words = QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c");
    SvgDocument document(declaration + QStringLiteral(R"(<svg viewBox="0 0 10 10"><text id="t">)")
                         + words + QStringLiteral("</text></svg>"));
    QCOMPARE(document.documentRoot().firstChildElement().text(), words);
    document.saveToBuffer();
    QVERIFY(QString::fromUtf8(document.svgData()).contains(words));
    // Read back by QDom the way every load step does.
    QDomDocument again;
    again.setContent(document.svgData());
    QCOMPARE(again.documentElement().firstChildElement().text(), words);
}

void tst_SvgDocument::beginEndParams_data()
{
    QTest::addColumn<QString>("beginText");
    QTest::addColumn<QString>("durationText");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");

    QTest::newRow("both") << QStringLiteral("1s") << QStringLiteral("2s") << 1000 << 3000;
    QTest::newRow("no duration") << QStringLiteral("1s") << QString() << 1000 << 1000;
    QTest::newRow("no begin") << QString() << QStringLiteral("2s") << 0 << 2000;
    QTest::newRow("saturated sum")
        << QStringLiteral("1e400") << QStringLiteral("1e400") << std::numeric_limits<int>::max()
        << std::numeric_limits<int>::max();
}

void tst_SvgDocument::beginEndParams()
{
    QFETCH(QString, beginText);
    QFETCH(QString, durationText);
    QFETCH(int, begin);
    QFETCH(int, end);
    const SvgDocument document(QStringLiteral("<svg/>"));
    int actualBegin = -7;
    int actualEnd = -7;
    document.getBeginEndParams(beginText, durationText, actualBegin, actualEnd);
    QCOMPARE(actualBegin, begin);
    QCOMPARE(actualEnd, end);
    QCOMPARE(document.stringToTime(QStringLiteral("1.5ms")), 1);
}

QTEST_MAIN(tst_SvgDocument)
#include "tst_svgdocument.moc"
