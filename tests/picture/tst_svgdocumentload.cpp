// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
//
// The load parses the text once and lets every step work on that tree; the
// document must be exactly the one a load that parses the text again before
// every step gives. Both run over every picture the tests and examples have,
// and over pictures that reach every step, and are then driven alike.
#include "domsupport.h"
#include "svgdocument.h"
#include "svgdocumenttestaccess.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

using TestSupport::canonical;

// Loads each picture twice, once with the ordinary constructor and once through
// SvgDocumentTestAccess::loadStepByStep(), and expects no difference in text, tree or registries.
// The _data slots supply the SVG text and the timing model; sameAsStepByStep() builds the
// documents and drive() sends each through the same writes and frames, returning a list of texts
// that can be compared whole. The comparisons run before the driving and again after it, so a
// difference made by the load shows up before one made by later writes. The other two tests cover
// one document each: that source bytes survive writes and frames, and that text nested too deeply
// is kept although no tree is made from it.
class tst_SvgDocumentLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row that
    // one adds, so the two names must change together.
    void sameAsStepByStep_data();
    void sameAsStepByStep();
    void textKeepsTheSourceBytes_data();
    void textKeepsTheSourceBytes();
    void guardRefusalKeepsTheText();
};

namespace {

// Milliseconds in ascending order, from before time zero to after the last animation of the "every
// step" picture, which ends at 3s + 1s = 4000. 999 and 1000 lie on either side of a one-second
// boundary, where a begin or an end takes effect.
const QVector<int> TIMES = {-100, 0, 250, 999, 1000, 1500, 2500, 4000, 10000};

// A function, not a constant: the names of the document are constants of
// another translation unit, initialised in an order of their own.
QStringList itemAttributes()
{
    // styleWrites() is matched to this list by position, so an entry added, removed or moved here
    // needs the same change there.
    return {QStringLiteral("fill"),
            QStringLiteral("fill-opacity"),
            QStringLiteral("stroke"),
            QStringLiteral("stroke-width"),
            QStringLiteral("stroke-opacity"),
            SvgDocument::POS_X,
            SvgDocument::POS_Y};
}

// Every row in both timing models.
void addRow(const QString &name, const QString &svg)
{
    // The model travels as an int, which a test data column takes without a metatype declaration;
    // the tests turn it back with TimingModel(model).
    QTest::newRow(qPrintable(name + QLatin1String(" compatible")))
        << svg << int(TimingModel::Compatible);
    QTest::newRow(qPrintable(name + QLatin1String(" smil"))) << svg << int(TimingModel::Smil);
}

void addFolder(const QString &folder)
{
    // Folders below the given one are searched too, so a picture in a new subfolder gets its rows
    // without a change here.
    QDirIterator files(folder, {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    // QDirIterator promises no order; sorting gives the rows the same order on every machine.
    paths.sort();
    for (const QString &path : qAsConst(paths)) {
        QFile file(path);
        // A failing QVERIFY returns from this helper only: the remaining files of the folder are
        // passed over, while the calling _data slot goes on.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The name is relative to the folder, so it does not depend on where the sources are and
        // still tells files in different subfolders apart.
        addRow(QDir(folder).relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
}

// The fill and the stroke width drive() writes, as firstWrites of an item.
QStringList styleWrites()
{
    // Entry 0 belongs to fill and entry 3 to stroke-width, the two attributes drive() sets without
    // an id. Both values must equal the ones drive() sets, or the styled document could not match
    // the others.
    return {QStringLiteral("#123456"),
            QString(),
            QString(),
            QStringLiteral("3"),
            QString(),
            QString(),
            QString()};
}

// Drives a document the way an item does; returns the text after each step.
// \a styledWithDetection: the detection writes the style the setters write
// after it, as an item's construction has it, and the text in between is
// not taken.
QStringList drive(SvgDocument &document, bool styledWithDetection = false)
{
    QStringList texts;
    // The step's name goes on the first line of each entry, so that a mismatch between two lists
    // shows at which step the documents parted.
    const auto step = [&](const QString &what) {
        texts << what + QLatin1Char('\n') + QString::fromUtf8(document.svgData());
    };
    // The two branches differ only in when the style is first given. The setters below run in both
    // cases, so a styled document gets the same values a second time and must not change by it.
    if (styledWithDetection)
        document.prepareAdjustedAttibutes(itemAttributes(), styleWrites());
    else
        document.prepareAdjustedAttibutes(itemAttributes());
    document.prepareAdjustedGradients();
    // A styled document already carries its style here, so it has no text to match "prepared". Its
    // list is one entry shorter for that reason, and the caller drops the first entry of the other
    // list.
    if (!styledWithDetection)
        step(QStringLiteral("prepared"));
    document.adjustAttribute(QStringLiteral("fill"), QStringLiteral("#123456"), QString());
    document.adjustGradients(QColor(10, 200, 30));
    document.adjustAttribute(QStringLiteral("stroke-width"), QStringLiteral("3"), QString());
    step(QStringLiteral("styled"));
    // A document without a tree has a null root here; its list of points is empty and the loop
    // does nothing, so refused text can be driven as well.
    for (const QDomNode &node : {document.documentRoot()}) {
        const QDomNodeList points =
            node.toElement().elementsByTagName(SvgDocument::ADJUSTABLE_POINT);
        for (int i = 0; i < points.count(); ++i) {
            const QString id = points.item(i).toElement().attribute(QStringLiteral("id"));
            // Each point gets values of its own: the first goes to 12, 0 and the second to 13, 7.
            // A write that reached the wrong point would change the text.
            document.adjustAttribute(SvgDocument::POS_X, QString::number(12 + i), id);
            document.adjustAttribute(SvgDocument::POS_Y, QString::number(7 * i), id);
        }
    }
    step(QStringLiteral("points moved"));
    // The times rise to 10000 here and start again at -100 in the painting loop below, so the
    // first painted frame also takes the document back from its end.
    for (const int time : TIMES) {
        document.applyAnimation(time);
        step(QStringLiteral("frame %1").arg(time));
    }
    // Painted, a frame is played by whichever playback the model has.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (const int time : TIMES) {
        // The pixels are not compared; painting matters here for what it does to the text that the
        // next step takes.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        document.paint(&painter, time);
        painter.end();
        step(QStringLiteral("painted %1").arg(time));
    }
    // With the nine times this makes 3 + 9 + 9 = 21 entries, or 20 for a document styled with the
    // detection.
    return texts;
}

} // namespace

void tst_SvgDocumentLoad::sameAsStepByStep_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("model");
    addFolder(QFINDTESTDATA("../data"));
    addFolder(QFINDTESTDATA("../fidelity/cases"));
    addFolder(QFINDTESTDATA("../../examples"));

    // Definition d waits for animation a, which comes later in the text: a runs from 500 to 1500,
    // so the visibility animation begins at 1500, and the fill animation at 500 + 250 = 750. Two
    // use elements share d, and adjustable points feed a clip rectangle, a path, the values of a
    // path animation and those of a radius animation.
    addRow(QStringLiteral("every step"),
           QStringLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 100 100" fill="#ff0000">
  <defs>
    <g id="d" visibility="hidden"><rect width="5" height="5" fill="#00ff00"/>
      <animate attributeName="visibility" values="visible;hidden" begin="a.end" dur="1s"/></g>
    <linearGradient id="lg"><stop offset="0" stop-color="#0000ff"/><stop offset="1" stop-color="#ff0000"/></linearGradient>
    <clipPath id="c"><rect x="p1.posX" y="5" width="50" height="50" fill="#000"/></clipPath>
  </defs>
  <adjustablePoint id="p1" posX="10.00" posY="20.00"/>
  <adjustablePoint id="p2" posX="30" posY="40"/>
  <use xlink:href="#d" x="10"/><use xlink:href="#d" x="20"/>
  <rect id="r" x="1" y="2" width="10" height="10" stroke="#000000" stroke-width="1" style="fill:#00ff00; opacity:0.5">
    <animate id="a" attributeName="x" from="1" to="50" begin="0.5s" dur="1s" fill="freeze"/>
    <animate attributeName="fill" values="#ff0000;#0000ff" begin="a.begin+250ms" dur="2s"/>
  </rect>
  <path d="M p1.posX p1.posY L p2.posX p2.posY" stroke="#333333">
    <animate attributeName="d" values="M p1.posX p1.posY L 0 0;M p2.posX p2.posY L 9 9" dur="2s"/>
  </path>
  <circle id="k" cx="50" cy="50" r="5" fill="url(#lg)" clip-path="url(#c)">
    <animate attributeName="r" values="p1.posX;p2.posX" begin="1s" dur="1s" repeatCount="2"/>
    <animate id="CONCLUSION" attributeName="opacity" from="1" to="0" begin="3s" dur="1s"/>
  </circle>
  <text xml:space="preserve"> <tspan fill="#ff0000">Hel</tspan><tspan>lo</tspan> &amp; <![CDATA[<b>]]></text>
</svg>)svg"));
    // The text reaches the document as a QString, whatever its declaration says, and drive() reads
    // the result as UTF-8. The accented letter must come out the same from both loads, as must the
    // fill whose # is written as the reference &#x23;.
    addRow(
        QStringLiteral("declared in another encoding"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                       "<svg viewBox=\"0 0 10 10\" fill=\"red\"><text>Caf\u00e9</text>"
                       "<rect fill=\"&#x23;00ff00\" width=\"1\" height=\"1\">"
                       "<animate attributeName=\"fill\" to=\"#0000ff\" dur=\"1s\"/></rect></svg>"));
    // The repeated attribute b is a well-formedness error that stands between two use elements, so
    // the parser meets it after it has already taken in usable content. Both loads must end up
    // with the same result.
    addRow(
        QStringLiteral("error after content"),
        QStringLiteral(R"(<svg viewBox="0 0 10 10"><defs><g id="d" visibility="visible"/></defs>)"
                       R"(<use xlink:href="#d"/><a b="" b=""/><use xlink:href="#d"/></svg>)"));
    // No element at all: neither load has a root to work on, and both must still hand back the
    // same text.
    addRow(QStringLiteral("not svg"), QStringLiteral("plain words"));
    addRow(QStringLiteral("skipped elements"),
           QStringLiteral(R"svg(<svg viewBox="0 0 10 10"><pattern id="p"/><filter id="f">)svg"
                          R"svg(<feImage/></filter><rect width="5" height="5" filter="url(#f)">)svg"
                          R"svg(<animate attributeName="x" to="5" dur="1s"/></rect></svg>)svg"));

    // Pictures whose animation elements the Smil load must read from the
    // whole tree, not leave out of its parse: the tree without them differs,
    // or a reference would find another element.
    const QString head = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                        R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
                                        R"(viewBox="0 0 20 20">)");
    // A and B are two text nodes only because the set element stands between them; a parse that
    // left it out would join them into one node, AB. The rect at the end has an ordinary
    // animation, so the picture holds both kinds.
    addRow(QStringLiteral("animation between character data"),
           head
               + QStringLiteral(R"(<text x="1" y="9">A<set attributeName="fill" to="red"/>B)"
                                R"(<tspan fill="#00ff00">C<animate attributeName="opacity")"
                                R"( to="0" dur="1s"/></tspan></text>)"
                                R"(<rect id="r" width="2" height="2"><animate attributeName="x")"
                                R"( to="5" dur="1s"/></rect></svg>)"));
    // The set element follows text that ends in an escaped > and a space, and another space comes
    // after it, so whitespace on both sides has to be kept as it is.
    addRow(QStringLiteral("animation after character data"),
           head
               + QStringLiteral(R"(<text x="1" y="9">a &gt; <set attributeName="fill" to="red"/>)"
                                R"( <tspan id="t">C</tspan></text></svg>)"));
    // The first rect has no animation tag of its own: the animate element comes from the entity.
    // The second rect has a plain one, which must be treated the same beside it.
    addRow(QStringLiteral("entity declaration"),
           QStringLiteral(R"(<!DOCTYPE svg [<!ENTITY move "<animate attributeName='x' )"
                          R"(to='5' dur='1s'/>">]>)")
               + head
               + QStringLiteral(R"(<rect width="2" height="2">&move;</rect><rect width="3")"
                                R"( height="3"><set attributeName="y" to="4"/></rect></svg>)"));
    // The animate tag does not mention fill; freeze comes from the declaration alone. Whether x
    // stays at 5 after the first second depends on that default, and the loads must agree on it.
    addRow(QStringLiteral("attribute list default"),
           QStringLiteral(R"(<!DOCTYPE svg [<!ATTLIST animate fill CDATA "freeze">]>)") + head
               + QStringLiteral(R"(<rect width="2" height="2"><animate attributeName="x")"
                                R"( to="5" dur="1s"/></rect></svg>)"));
    // Qt 6's QDom makes a raw tab a space, Qt 5's keeps it.
    addRow(QStringLiteral("tab in an animation value"),
           head
               + QStringLiteral("<g font-family=\"x\"><set attributeName=\"font-family\" "
                                "to=\"a\tb\"/><text>T</text></g></svg>"));
    // The id r stands on the animate element first and on the second rect after it. With the
    // animations in the tree, the first r in document order is the animate; without them it is the
    // rect, and the set would gain a target.
    addRow(QStringLiteral("reference to an id an animation carries"),
           head
               + QStringLiteral(R"(<rect width="2" height="2"><animate id="r" attributeName="x")"
                                R"( to="5" dur="1s"/></rect><rect id="r" width="3" height="3"/>)"
                                R"(<set href="#r" attributeName="y" to="4"/></svg>)"));
    // The same clash for a motion path: p names the animateMotion and, further on, the path, so
    // leaving the animation out would change which element the mpath finds.
    addRow(QStringLiteral("motion path of an id an animation carries"),
           head
               + QStringLiteral(R"(<rect width="2" height="2"><animateMotion id="p" dur="1s">)"
                                R"(<mpath xlink:href="#p"/></animateMotion></rect>)"
                                R"(<path id="p" d="M0 0L9 9"/></svg>)"));
    // Bases the Smil load reads from the text, where it tells them.
    addRow(QStringLiteral("bases absent, written and styled"),
           head
               + QStringLiteral(R"(<g fill="#0000ff" opacity="0.5"><rect width="2" height="2">)"
                                R"(<animate attributeName="fill" to="#ff0000" dur="1s"/>)"
                                R"(<animate attributeName="opacity" to="1" dur="1s"/></rect>)"
                                R"(<rect width="3" height="3" x="&#49;" style="opacity:0.2">)"
                                R"(<animate attributeName="x" to="5" dur="1s"/>)"
                                R"(<animate attributeName="opacity" to="1" dur="1s"/></rect></g>)"
                                R"~(<rect width="2" height="2" transform="translate(1 1)">)~"
                                R"(<animateMotion path="M0 0L5 5" dur="1s"/></rect>)"
                                R"~(<rect id="t" width="2" height="2" transform="scale(2)">)~"
                                R"(<animateMotion path="M0 0L5 5" dur="1s"/><animateTransform)"
                                R"( attributeName="transform" type="rotate" to="90" dur="1s")"
                                R"( additive="sum"/></rect></svg>)"));
    // One animation has another as its child, one holds an mpath, and a third stands outside the
    // rect and names it by reference, so parent, child and target are found in three different
    // ways.
    addRow(
        QStringLiteral("animations held by animations"),
        head
            + QStringLiteral(R"(<rect id="r" width="2" height="2"><animate attributeName="x")"
                             R"( to="5" dur="1s"><set attributeName="y" to="4"/></animate>)"
                             R"(<animateMotion dur="2s"><mpath xlink:href="#m"/></animateMotion>)"
                             R"(</rect><path id="m" d="M0 0L9 9"/>)"
                             R"(<set xlink:href="#r" attributeName="width" to="7" begin="1s"/>)"
                             R"(</svg>)"));
}

void tst_SvgDocumentLoad::sameAsStepByStep()
{
    QFETCH(QString, svg);
    QFETCH(int, model);
    SvgDocument shared(svg, TimingModel(model));
    // The yardstick: built from the same text and model, it is compared before anything is
    // written, so a difference at this point can only come from the load.
    const std::unique_ptr<SvgDocument> stepByStep =
        SvgDocumentTestAccess::loadStepByStep(svg, TimingModel(model));
    QCOMPARE(shared.svgData(), stepByStep->svgData());
    // The load writes back what it changed alone; the text holds the tree.
    const QDomNode tree = SvgDocumentTestAccess::tree(shared);
    // Where no tree was made there is nothing to compare the text with; the text itself has been
    // compared above.
    if (!tree.isNull())
        QCOMPARE(canonical(QString::fromUtf8(shared.svgData())), canonical(tree));
    // The registries are compared at each of the times, because two documents with equal text
    // could still have recorded their animations differently.
    QCOMPARE(SvgDocumentTestAccess::registries(shared, TIMES),
             SvgDocumentTestAccess::registries(*stepByStep, TIMES));

    // The list is kept because it serves twice: against the step-by-step document, and without its
    // first entry against the styled one.
    const QStringList texts = drive(shared);
    QCOMPARE(texts, drive(*stepByStep));
    // Styled with the detection, the document goes on as styled after it.
    SvgDocument styled(svg, TimingModel(model));
    // mid(1) drops the "prepared" entry, which drive() does not record for a styled document.
    QCOMPARE(drive(styled, true), texts.mid(1));
    const QDomNode styledTree = SvgDocumentTestAccess::tree(styled);
    if (!styledTree.isNull())
        QCOMPARE(canonical(QString::fromUtf8(styled.svgData())), canonical(styledTree));
    // Both documents have been driven to the same last frame by now, so even what the driving
    // changed in the registries has to agree.
    QCOMPARE(SvgDocumentTestAccess::registries(styled, TIMES),
             SvgDocumentTestAccess::registries(shared, TIMES));
    // After all that, the registries (bound animations follow the points).
    QCOMPARE(SvgDocumentTestAccess::registries(shared, TIMES),
             SvgDocumentTestAccess::registries(*stepByStep, TIMES));
    // And the text says what the DOM holds.
    if (!tree.isNull())
        QCOMPARE(canonical(QString::fromUtf8(shared.svgData())), canonical(tree));
}

// What each step writes back changes values only: the rest of the text is
// the normalised source, byte for byte, including what QtSvg reads as text.
void tst_SvgDocumentLoad::textKeepsTheSourceBytes_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("model");
    // The rect's fill is in single quotes and the tspans stand without a space between them;
    // writing the tree out afresh could change either, so the comparison notices it.
    const QString spans = QStringLiteral(R"(<svg viewBox="0 0 10 10" fill="#ff0000">
 <text id="t"><tspan fill="#ff0000">Hel</tspan><tspan>lo</tspan></text>
 <rect fill='#00ff00' width="1" height="1"><animate attributeName="x" from="0" to="5" dur="1s"/></rect>
</svg>)");
    // Only the tspan that had a fill gets the new one; its neighbour must not gain the attribute.
    const QString keptSpans =
        QStringLiteral(R"(<text id="t"><tspan fill="#abcdef">Hel</tspan><tspan>lo</tspan></text>)");
    // The tspan holds a single space and the text has double spaces around its letter, which a
    // parser or writer that drops or joins whitespace would lose.
    const QString spaces = QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><text xml:space="preserve" fill="#ff0000">  a  <tspan> </tspan>  </text>)"
        R"(<g><animate attributeName="opacity" from="0" to="1" dur="1s"/></g></svg>)");
    const QString keptSpaces = QStringLiteral(
        R"(<text xml:space="preserve" fill="#abcdef">  a  <tspan> </tspan>  </text>)");
    for (const TimingModel model : {TimingModel::Compatible, TimingModel::Smil}) {
        const QString suffix =
            model == TimingModel::Smil ? QStringLiteral(" smil") : QStringLiteral(" compatible");
        QTest::newRow(qPrintable(QStringLiteral("spans") + suffix))
            << spans << keptSpans << int(model);
        QTest::newRow(qPrintable(QStringLiteral("preserved spaces") + suffix))
            << spaces << keptSpaces << int(model);
    }
}

void tst_SvgDocumentLoad::textKeepsTheSourceBytes()
{
    QFETCH(QString, svg);
    QFETCH(QString, kept);
    QFETCH(int, model);
    SvgDocument document(svg, TimingModel(model));
    // The Smil model plays the animation elements itself: they leave the
    // text, and nothing else does.
    QString source = svg;
    // The pattern takes an animate element up to the first >, which is enough because those in
    // both pictures close themselves and have no > in their values.
    if (TimingModel(model) == TimingModel::Smil)
        source.remove(QRegularExpression(QStringLiteral("<animate [^>]*/>")));
    // Checked before any write: loading alone must not alter the text, apart from the animation
    // elements taken out above.
    QCOMPARE(QString::fromUtf8(document.svgData()), source);
    document.prepareAdjustedAttibutes(itemAttributes());
    document.adjustAttribute(QStringLiteral("fill"), QStringLiteral("#abcdef"), QString());
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&](int time) {
        QPainter painter(&image);
        document.paint(&painter, time);
    };
    // Each frame may write animated values elsewhere in the text, but the kept piece has to stay
    // whole through all of them.
    for (const int time : TIMES) {
        frame(time);
        const QString text = QString::fromUtf8(document.svgData());
        QVERIFY2(text.contains(kept), qPrintable(text));
    }
    // The last frame was at 10000. Going back to before the animations begin at 0 must take their
    // values out again, so that the whole text can be compared and not just a piece of it.
    frame(-1);
    // Replacing every #ff0000 is right here because neither picture uses that colour in an
    // animation value. The second replacement finds something in the spans picture only.
    QCOMPARE(QString::fromUtf8(document.svgData()),
             QString(source)
                 .replace(QStringLiteral("#ff0000"), QStringLiteral("#abcdef"))
                 .replace(QStringLiteral("'#00ff00'"), QStringLiteral("'#abcdef'")));
}

void tst_SvgDocumentLoad::guardRefusalKeepsTheText()
{
    // 5000 groups inside the svg element make 5001 levels, enough for the load to refuse a tree.
    // The text is built as bytes so that it can be compared without a conversion.
    QByteArray deep = "<svg viewBox=\"0 0 10 10\">";
    for (int i = 0; i < 5000; ++i)
        deep += "<g>";
    for (int i = 0; i < 5000; ++i)
        deep += "</g>";
    deep += "</svg>";
    SvgDocument document(QString::fromUtf8(deep));
    QVERIFY(document.documentRoot().isNull());
    QCOMPARE(document.svgData(), deep);
    // With no tree to write out, saveToBuffer() must leave the buffer alone rather than empty it,
    // and a frame must not touch it either.
    document.saveToBuffer();
    document.applyAnimation(100);
    QCOMPARE(document.svgData(), deep);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(tst_SvgDocumentLoad)
#include "tst_svgdocumentload.moc"
