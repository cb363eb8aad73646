// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"
#include "nestedsvgpictures.h"
#include "qtsvgsupport.h"
#include "svgdocument.h"
#include "svgdocumenttestaccess.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using TestSupport::paintDocument;

namespace {

// A 10x10 square that an animateTransform moves from x = 0 to x = 80 over 2 s.
const char *movingSquare = R"(<svg viewBox="0 0 100 20">
 <rect id="square" width="10" height="10" fill="#0000ff">
  <animateTransform attributeName="transform" type="translate" from="0 0" to="80 0"
                    begin="0s" dur="2s" fill="freeze"/>
 </rect>
</svg>)";

// Left edge of the first blue run on the row y.
int blueStart(const QImage &image, int y)
{
    // Scans from the left and stops at the first strong blue. The alpha test is needed because
    // pixel() gives unpremultiplied colour: a barely covered edge pixel can still read as full
    // blue.
    for (int x = 0; x < image.width(); ++x) {
        if (qBlue(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200)
            return x;
    }
    // -1 means the row has no blue at all.
    return -1;
}

bool hasRed(const QImage &image)
{
    // The limit on green keeps white and yellow from counting as red, and the limit on alpha
    // leaves out faint edge pixels. One matching pixel anywhere is enough.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qAlpha(pixel) > 200)
                return true;
        }
    }
    return false;
}

QByteArray pngOf(const QColor &color)
{
    // A small opaque square; the pictures that show it stretch it to 10x10, so its own size does
    // not matter.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // save() needs a device that is open for writing; what it writes lands directly in the byte
    // array that is returned.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Tests what a document draws: each test builds one from SVG text, has paintDocument() render it
// at a time in milliseconds into an image of a given size, and looks at chosen pixels. Image sizes
// mostly equal the viewBox, so that a pixel coordinate is also a coordinate of the picture, and
// the pixels looked at keep clear of edges. The last test compares text and trees instead, with
// writes between the frames.
class tst_SvgDocumentPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void animateTransformFollowsTime_data();
    void animateTransformFollowsTime();
    void clockIsSetAbsolutely();
    void drawsIntoFractionalBounds();
    void rejectedTextDrawsNothing();
    void noFileIsRead_data();
    void noFileIsRead();
    void dataImagesStillDraw();
    void sizeWithoutViewBox_data();
    void sizeWithoutViewBox();
    void animatedDefinitionShowsThroughUse_data();
    void animatedDefinitionShowsThroughUse();
    void contentAfterNestedSvgIsDrawn_data();
    void contentAfterNestedSvgIsDrawn();
    void syncbaseBeginPlaysAfterItsReference_data();
    void syncbaseBeginPlaysAfterItsReference();
    void animatedValuesDraw_data();
    void animatedValuesDraw();
    void writesBetweenFramesAreSeen_data();
    void writesBetweenFramesAreSeen();
};

void tst_SvgDocumentPaint::animateTransformFollowsTime_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("left");

    // The square covers 80 units in 2000 ms, so at 1000 it stands at 80 * 1000 / 2000 = 40. At
    // 4000 the animation is long over, and fill="freeze" keeps it at 80.
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("half way") << 1000 << 40;
    QTest::newRow("end") << 2000 << 80;
    QTest::newRow("held after the end") << 4000 << 80;
}

void tst_SvgDocumentPaint::animateTransformFollowsTime()
{
    QFETCH(int, time);
    QFETCH(int, left);
    SvgDocument document(QString::fromUtf8(movingSquare));
    // isAnimated() does not count this animateTransform, yet a painted frame must still show the
    // square moved.
    QVERIFY(!document.isAnimated());
    // Row 5 runs through the middle of the 10 high square, and the image has the size of the
    // viewBox, so the column found is the translation itself.
    const int start = blueStart(paintDocument(document, time, QSize(100, 20)), 5);
    // The renderer reads its clock a moment after it is set.
    QVERIFY2(qAbs(start - left) <= 1, qPrintable(QString::number(start)));
}

void tst_SvgDocumentPaint::clockIsSetAbsolutely()
{
    SvgDocument document(QString::fromUtf8(movingSquare));
    // This frame lies beyond the end and leaves the square held at 80. The next one must show 40
    // again, which it would not if painting only ever moved the clock forward.
    paintDocument(document, 5000, QSize(100, 20));
    const QImage again = paintDocument(document, 1000, QSize(100, 20));
    QVERIFY(qAbs(blueStart(again, 5) - 40) <= 1);
}

void tst_SvgDocumentPaint::drawsIntoFractionalBounds()
{
    SvgDocument document(QStringLiteral(
        R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#0000ff"/></svg>)"));
    // Neither side is a whole number, and the square picture is stretched to a wide rectangle.
    // Pixel (99, 49) is blue only if the aspect ratio is not kept; the two transparent pixels lie
    // outside whether the edges are rounded up or down.
    document.setBounds(QRectF(0, 0, 100.9, 50.2));
    const QImage image = paintDocument(document, 0, QSize(120, 60));
    QCOMPARE(qBlue(image.pixel(99, 49)), 255);
    QCOMPARE(qAlpha(image.pixel(102, 25)), 0);
    QCOMPARE(qAlpha(image.pixel(50, 52)), 0);
}

void tst_SvgDocumentPaint::rejectedTextDrawsNothing()
{
    // The text ends inside a tag, so it is not well-formed.
    SvgDocument document(QStringLiteral("<svg><rect"));
    // With bounds set explicitly, an empty image cannot be explained by a document that has no
    // area to draw in.
    document.setBounds(QRectF(0, 0, 10, 10));
    const QImage image = paintDocument(document, 0, QSize(10, 10));
    QCOMPARE(image, TestSupport::transparentImage(QSize(10, 10)));
    // Refusing to draw must not throw the text away; the caller can still get it back.
    QVERIFY(document.svgData().startsWith("<svg"));
}

void tst_SvgDocumentPaint::noFileIsRead_data()
{
    QTest::addColumn<QString>("svg");

    const QString head = QStringLiteral(R"(<svg viewBox="0 0 10 10">)");
    // The word CANARY stands for the directory of the file, which does not exist until the test
    // runs; the test puts the real path in.
    QTest::newRow("absolute image path")
        << head
            + QStringLiteral(
                R"(<image xlink:href="CANARY/canary.png" width="10" height="10"/></svg>)");
    // A relative name is looked up from the current directory, which the test moves to where the
    // file lies, so a load would succeed if one were tried.
    QTest::newRow("relative image path") << head
            + QStringLiteral(R"(<image xlink:href="canary.png" width="10" height="10"/></svg>)");
    QTest::newRow("plain href") << head
            + QStringLiteral(R"(<image href="canary.png" width="10" height="10"/></svg>)");
    // The image element exists only inside the entity declaration, so a search for image tags in
    // the body of the text would not see it.
    QTest::newRow("image spelled by an entity")
        << QStringLiteral(
               R"(<!DOCTYPE svg [<!ENTITY i "<image xlink:href='canary.png' width='10' height='10'/>">]>)")
            + head + QStringLiteral("&i;</svg>");
    // The rect has no fill of its own and would be black; red could only come from the style sheet
    // file.
    QTest::newRow("style sheet") << QStringLiteral(
                                        R"(<?xml-stylesheet type="text/css" href="canary.css"?>)")
            + head + QStringLiteral(R"(<rect class="c" width="10" height="10"/></svg>)");
}

// Puts a red image and a style sheet with a red rule within reach of the document, then checks
// that no red is drawn. Red comes from nowhere else in these pictures, so a single red pixel means
// a file was read.
void tst_SvgDocumentPaint::noFileIsRead()
{
    QFETCH(QString, svg);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile png(dir.filePath(QStringLiteral("canary.png")));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write(pngOf(Qt::red));
    // Closed, and so flushed, before the document exists; a half-written file would not draw and
    // the test would prove nothing.
    png.close();
    QFile css(dir.filePath(QStringLiteral("canary.css")));
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write(".c { fill: #ff0000 }");
    css.close();

    // The current directory belongs to the whole process, so it is remembered here and put back
    // below.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The replacement is case-sensitive, so the lower-case file names stay as they are, and rows
    // without the placeholder pass through unchanged.
    SvgDocument document(svg.replace(QStringLiteral("CANARY"), dir.path()));
    const QImage image = paintDocument(document, 0, QSize(10, 10));
    // Restored before the check, because a failing QVERIFY returns at once and would leave later
    // tests in a directory that is deleted with dir.
    QDir::setCurrent(previous);
    QVERIFY(!hasRed(image));
}

void tst_SvgDocumentPaint::dataImagesStillDraw()
{
    // The counterpart of noFileIsRead(): the same red PNG, carried in the text itself, must be
    // drawn. It also shows that hasRed() finds such an image when there is one.
    const QString svg =
        QStringLiteral(
            R"(<svg viewBox="0 0 10 10">)"
            R"(<image xlink:href="data:image/png;base64,%1" width="10" height="10"/></svg>)")
            .arg(QString::fromLatin1(pngOf(Qt::red).toBase64()));
    SvgDocument document(svg);
    QVERIFY(hasRed(paintDocument(document, 0, QSize(10, 10))));
}

void tst_SvgDocumentPaint::sizeWithoutViewBox_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("image");

    // The right half of each picture is blue, in its own user units.
    QTest::newRow("user units") << R"(width="96" height="48")" << QSize(96, 48);
    // CSS units count 96 pixels to the inch: 1in is 96 and 0.5in is 48. In the next row 72pt is
    // one inch, 96 again, and 3pc is 3 * 16 = 48.
    QTest::newRow("inches") << R"(width="1in" height="0.5in")" << QSize(96, 48);
    QTest::newRow("points and picas") << R"(width="72pt" height="3pc")" << QSize(96, 48);
}

void tst_SvgDocumentPaint::sizeWithoutViewBox()
{
    QFETCH(QString, size);
    QFETCH(QSize, image);
    SvgDocument document(
        QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" %1>)"
                       R"(<rect x="48" width="48" height="48" fill="#0000ff"/></svg>)")
            .arg(size));
    // Without a viewBox the bounds come from width and height alone and start at the origin.
    QCOMPARE(document.bounds(), QRectF(QPointF(0, 0), QSizeF(image)));
    const QImage painted = paintDocument(document, 0, image);
    // The blue half begins at x = 48. Pixels 49 and 95 lie inside it and 46 outside, each at least
    // one pixel away from that edge.
    QCOMPARE(painted.pixelColor(49, 24), QColor(0, 0, 255));
    QCOMPARE(painted.pixelColor(95, 47), QColor(0, 0, 255));
    QCOMPARE(qAlpha(painted.pixel(46, 24)), 0);
}

void tst_SvgDocumentPaint::animatedDefinitionShowsThroughUse_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("visible");
    // The animation runs from 1000 to 2000 with the same value throughout, so the definition is
    // either hidden or shown, with nothing in between.
    QTest::newRow("before the animation") << 500 << false;
    QTest::newRow("while it runs") << 1500 << true;
    QTest::newRow("frozen after it") << 2500 << true;
    QTest::newRow("back before it") << 0 << false;
}

void tst_SvgDocumentPaint::animatedDefinitionShowsThroughUse()
{
    QFETCH(int, time);
    QFETCH(bool, visible);
    // A hidden definition that an animation shows, drawn by two use elements.
    SvgDocument document(QStringLiteral(R"(<svg viewBox="0 0 100 50">
 <defs>
  <g id="d" visibility="hidden">
   <rect width="40" height="40" fill="#0000ff"/>
   <animate attributeName="visibility" values="visible;visible" begin="1s" dur="1s" fill="freeze"/>
  </g>
 </defs>
 <use xlink:href="#d" y="5"/>
 <use xlink:href="#d" x="50" y="5"/>
</svg>)"));
    // Frames in an order that also takes the picture back.
    paintDocument(document, 2000, QSize(100, 50));
    // The frame at 2000 showed the definition, so the rows at 0 and 500 also check that it is
    // hidden again and not left as the last frame had it.
    const QImage image = paintDocument(document, time, QSize(100, 50));
    // For a hidden definition the expected pixel is fully transparent, not merely a colour other
    // than blue.
    const QColor expected = visible ? QColor(0, 0, 255) : QColor(Qt::transparent);
    // The first use covers x 0 to 40 and the second 50 to 90, both y 5 to 45; the two points are
    // their centres. Both are checked, since each use has to follow the one animated definition.
    QCOMPARE(image.pixelColor(20, 25), expected);
    QCOMPARE(image.pixelColor(70, 25), expected);
}

void tst_SvgDocumentPaint::contentAfterNestedSvgIsDrawn_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<bool>("clipping");
    QTest::addColumn<int>("time");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");

    const QString nested = QString::fromUtf8(TestSupport::NESTED_SVG);
    const QString animated = QString::fromUtf8(TestSupport::TWO_NESTED_SVG_ANIMATED);
    QTest::newRow("square after a nested svg")
        << nested << false << 0 << QPoint(75, 75) << QColor(0x00, 0x66, 0xcc);
    QTest::newRow("the library's animation after nested svg")
        << animated << false << 2000 << QPoint(75, 75) << QColor(0, 0, 255);
    // The same pixel as in the row above at an earlier time: red before the animation begins and
    // blue later, so the change itself is seen and not only a final colour.
    QTest::newRow("the library's animation before it begins")
        << animated << false << 500 << QPoint(75, 75) << QColor(255, 0, 0);
    // A different pixel at the same time as the blue row, so both animations are checked within
    // one frame.
    QTest::newRow("QtSvg's animation after nested svg")
        << animated << false << 2000 << QPoint(15, 45) << QColor(0, 255, 0);
    // The clipping document is a picture of its own, with the nested svg in it.
    QTest::newRow("clip path content after a nested svg")
        << QStringLiteral(R"(<svg viewBox="0 0 100 100"><clipPath id="c">
             <svg width="50" height="50"><rect width="10" height="10"/></svg>
             <rect x="60" y="60" width="30" height="30" fill="#0000ff"/>
           </clipPath></svg>)")
        << true << 0 << QPoint(75, 75) << QColor(0, 0, 255);
}

void tst_SvgDocumentPaint::contentAfterNestedSvgIsDrawn()
{
    QFETCH(QString, svg);
    QFETCH(bool, clipping);
    QFETCH(int, time);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    // Nested svg elements are placed by the library before QtSvg reads the
    // frame, so this holds also where QtSvg itself would stop at their end.
    const auto picture = std::make_unique<SvgDocument>(svg);
    std::unique_ptr<SvgDocument> clippingDocument;
    if (clipping) {
        // makeClippingDocument() returns a plain pointer that the test takes over, so the
        // unique_ptr deletes it even when a check below fails.
        clippingDocument.reset(picture->makeClippingDocument());
        // Stops here on null, because the reference below dereferences the pointer.
        QVERIFY(clippingDocument);
    }
    SvgDocument &document = clipping ? *clippingDocument : *picture;
    // The clipping document must have the bounds of the whole picture too, or its contents would
    // not line up with what they clip.
    QCOMPARE(document.bounds(), QRectF(0, 0, 100, 100));
    QCOMPARE(paintDocument(document, time, QSize(100, 100)).pixelColor(pixel), color);
}

void tst_SvgDocumentPaint::syncbaseBeginPlaysAfterItsReference_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<QColor>("color");

    // Animation a runs from 0 to 1000 and leaves the width at 10, so it shows nothing; it is there
    // for its end. One millisecond before that, b has not begun and the rect still has its own
    // red.
    QTest::newRow("while a runs") << 999 << QColor(255, 0, 0);
    QTest::newRow("a ends, b begins") << 1000 << QColor(0, 0, 255);
    // Half way from (0, 0, 255) to (0, 255, 0) is 127.5 in both channels, expected here as 127.
    // This comparison is exact, unlike those in animatedValuesDraw().
    QTest::newRow("b half way") << 1500 << QColor(0, 127, 127);
    QTest::newRow("b held") << 2500 << QColor(0, 255, 0);
}

void tst_SvgDocumentPaint::syncbaseBeginPlaysAfterItsReference()
{
    QFETCH(int, time);
    QFETCH(QColor, color);
    SvgDocument document(QStringLiteral(R"(<svg viewBox="0 0 10 10">
 <rect width="10" height="10" fill="#ff0000">
  <animate id="a" attributeName="width" from="10" to="10" begin="0s" dur="1s"/>
  <animate attributeName="fill" from="#0000ff" to="#00ff00" begin="a.end" dur="1s" fill="freeze"/>
 </rect></svg>)"));
    const QImage image = paintDocument(document, time, QSize(10, 10));
    QCOMPARE(image.pixelColor(5, 5), color);
}

void tst_SvgDocumentPaint::animatedValuesDraw_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("time");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color"); // alpha 0: nothing drawn there

    const QSize small(10, 10);
    const QString rgbColour = QStringLiteral(R"~(<svg viewBox="0 0 10 10">
 <rect width="10" height="10" fill="#ccc">
  <animate attributeName="fill" from="rgb(204,0,102)" to="#ccc" dur="2s" fill="freeze"/>
 </rect></svg>)~");
    // At 0 the colour already comes from the animation, not from the #ccc the rect itself carries.
    QTest::newRow("rgb() colour, start")
        << rgbColour << small << 0 << QPoint(5, 5) << QColor(204, 0, 102);
    // Each channel is blended on its own: red stays at 204, green is (0 + 204) / 2 = 102 and blue
    // (102 + 204) / 2 = 153.
    QTest::newRow("rgb() colour, half way")
        << rgbColour << small << 1000 << QPoint(5, 5) << QColor(204, 102, 153);
    QTest::newRow("rgb() colour, after the end")
        << rgbColour << small << 3000 << QPoint(5, 5) << QColor(204, 204, 204);
    QTest::newRow("rgb() percentages") << QStringLiteral(R"~(<svg viewBox="0 0 10 10">
 <rect width="10" height="10"><animate attributeName="fill"
  values="rgb(100%,0%,0%);rgb(0%,0%,100%)" dur="2s"/></rect></svg>)~")
                                       << small << 0 << QPoint(5, 5) << QColor(255, 0, 0);

    // %1 is the rect's fill attribute or nothing, %2 the colour to reach. Both are given to a
    // single arg() call, which fills them together.
    const QString toColour = QStringLiteral(R"(<svg viewBox="0 0 10 10">
 <rect width="10" height="10" %1><animate attributeName="fill" to="%2" dur="2s"/></rect></svg>)");
    // Without a from value the blend starts at the rect's own red, so half way to blue both
    // channels stand at about 127.
    QTest::newRow("to-only colour from the attribute")
        << toColour.arg(R"(fill="#ff0000")", "#0000ff") << small << 1000 << QPoint(5, 5)
        << QColor(127, 0, 127);
    // With no fill attribute either, the start is black, the initial value of fill, and half way
    // to white is a middle grey.
    QTest::newRow("to-only colour from the initial black")
        << toColour.arg("", "#ffffff") << small << 1000 << QPoint(5, 5) << QColor(127, 127, 127);
    QTest::newRow("to-only colour, start") << toColour.arg(R"(fill="#ff0000")", "#0000ff") << small
                                           << 0 << QPoint(5, 5) << QColor(255, 0, 0);
    const QString toWidth = QStringLiteral(R"(<svg viewBox="0 0 10 10">
 <rect width="2" height="10" fill="#0000ff"><animate attributeName="width" to="10" dur="2s"/></rect></svg>)");
    // The width runs from 2 to 10: 4 at a quarter, 6 half way.
    QTest::newRow("to-only number, a quarter in")
        << toWidth << small << 500 << QPoint(3, 5) << QColor(0, 0, 255);
    // Pixel 8 is outside 6 and inside the final 10, so blue there would mean the width had run
    // ahead.
    QTest::newRow("to-only number, half way")
        << toWidth << small << 1000 << QPoint(8, 5) << QColor(0, 0, 0, 0);

    // The relative square is 40 wide; blending its numbers into the absolute
    // template drew a slanted shape reaching left of x = 10.
    const QString square = QStringLiteral(R"(<svg viewBox="0 0 100 100">
 <path d="M10 10 L90 10 V90 H10 Z" fill="#0000ff">
  <animate attributeName="d" from="M10 10 L90 10 V90 H10 Z" to="M10 10 l40 0 v40 h-40 Z"
           dur="1s" fill="freeze"/></path></svg>)");
    const QSize large(100, 100);
    // The right edge goes from 90 to 10 + 40 = 50 and stands at 70 half way. Pixel 65 is inside
    // then, and would be outside if the shape had already jumped to its end.
    QTest::newRow("mixed path, half way, inside")
        << square << large << 500 << QPoint(65, 20) << QColor(0, 0, 255);
    QTest::newRow("mixed path, half way, outside")
        << square << large << 500 << QPoint(5, 40) << QColor(0, 0, 0, 0);
    QTest::newRow("mixed path, frozen, inside")
        << square << large << 2000 << QPoint(45, 45) << QColor(0, 0, 255);
    // Frozen, the square ends at x = 50 and 60 lies beyond it, so the wide starting shape must be
    // gone.
    QTest::newRow("mixed path, frozen, outside right")
        << square << large << 2000 << QPoint(60, 30) << QColor(0, 0, 0, 0);
    QTest::newRow("mixed path, frozen, outside left")
        << square << large << 2000 << QPoint(5, 35) << QColor(0, 0, 0, 0);
}

void tst_SvgDocumentPaint::animatedValuesDraw()
{
    QFETCH(QString, svg);
    QFETCH(QSize, size);
    QFETCH(int, time);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);
    SvgDocument document(svg);
    const QRgb pixel = paintDocument(document, time, size).pixel(point);
    // The four channels go into the failure message, since QVERIFY2 by itself would not say what
    // was drawn.
    const QString found = QStringLiteral("%1,%2,%3,%4")
                              .arg(qRed(pixel))
                              .arg(qGreen(pixel))
                              .arg(qBlue(pixel))
                              .arg(qAlpha(pixel));
    // The colour under a transparent pixel means nothing, so only alpha is tested for these rows
    // and the colour check is left out.
    if (color.alpha() == 0) {
        QVERIFY2(qAlpha(pixel) == 0, qPrintable(found));
        return;
    }
    // The colour must be fully opaque, and each channel may be off by up to 3, which allows for
    // rounding: a half-way value of 127.5 may come out as 127 or 128.
    QVERIFY2(qAlpha(pixel) == 255 && qAbs(qRed(pixel) - color.red()) <= 3
                 && qAbs(qGreen(pixel) - color.green()) <= 3
                 && qAbs(qBlue(pixel) - color.blue()) <= 3,
             qPrintable(found));
}

// A frame takes what the playbacks wrote last from what they remember, unless
// someone else may have written since: a setter, or a write through a handle
// on the tree. A frame at the time of the last one works out only what was
// written since. Each frame must then give the text of a document that has
// read every attribute again at that time (applyAnimation() takes nothing for
// granted); in the Smil model the written value is the base from then on.
void tst_SvgDocumentPaint::writesBetweenFramesAreSeen_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("throughHandle");

    // Each model is tested with both ways of writing, four rows in all, because the two ways reach
    // the document by different calls.
    for (const TimingModel model : {TimingModel::Compatible, TimingModel::Smil}) {
        const char *name = model == TimingModel::Smil ? "smil" : "compatible";
        QTest::addRow("%s, setter", name) << int(model) << false;
        QTest::addRow("%s, handle", name) << int(model) << true;
    }
}

void tst_SvgDocumentPaint::writesBetweenFramesAreSeen()
{
    QFETCH(int, model);
    QFETCH(bool, throughHandle);
    const QString svg = QStringLiteral(R"(<svg viewBox="0 0 10 10">
 <rect width="10" height="10" fill="#ff0000">
  <animate attributeName="fill" values="#ff0000;#0000ff" begin="1s" dur="1s" fill="freeze"/>
  <animate attributeName="x" from="0" to="5" begin="0s" dur="4s"/>
 </rect></svg>)");
    // These two get the same writes and frames. The first is only painted and may rely on what it
    // remembers; the second has applyAnimation() called before each frame and serves as the
    // reference.
    SvgDocument remembering(svg, TimingModel(model));
    SvgDocument reading(svg, TimingModel(model));
    // A caller holds its tree from the start, so every frame writes into it
    // at once; the others may keep values from their trees until read.
    SvgDocument watched(svg, TimingModel(model));
    // The handle has to live as long as the test, since holding it is what makes this document
    // differ from the other two.
    const QDomNode watchedTree = watched.documentRoot();
    // Written with no indentation, so two trees give the same string when their nodes and values
    // agree.
    const auto treeText = [](const QDomNode &root) {
        QString text;
        QTextStream stream(&text);
        root.save(stream, 0);
        return text;
    };
    // Both ways put the same colour on the rect. The write through the handle changes only the
    // tree, so saveToBuffer() has to follow it to bring the text into line; the setter needs no
    // such call.
    const auto write = [throughHandle](SvgDocument &document) {
        if (throughHandle) {
            document.documentRoot().firstChildElement().setAttribute(QStringLiteral("fill"),
                                                                     QStringLiteral("#00ff00"));
            document.saveToBuffer();
        } else {
            document.adjustAttribute(QStringLiteral("fill"), QStringLiteral("#00ff00"), QString());
        }
    };
    // All three are prepared in both kinds of row, so that the rows differ in nothing but the way
    // of writing.
    for (SvgDocument *document : {&remembering, &reading, &watched})
        document->prepareAdjustedAttibutes({QStringLiteral("fill")});

    // Writes before a frame at a new time and before one at the same time,
    // while the fill animation waits, plays and holds.
    const struct
    {
        // The fill animation waits until 1000, runs until 2000 and then holds. The second 300,
        // 1500 and 2500 write at the time just drawn, 700 and the first 2600 write before a new
        // time, and the last 2600 repeats a frame with no write.
        int time;
        bool writeFirst;
    } frames[] = {{100, false}, {300, false},  {300, true},  {700, true},  {1500, false},
                  {1500, true}, {2500, false}, {2500, true}, {2600, true}, {2600, false}};
    for (const auto &frame : frames) {
        if (frame.writeFirst) {
            write(remembering);
            write(reading);
            write(watched);
            // The tree as the write left it, and as the text has it.
            QCOMPARE(treeText(SvgDocumentTestAccess::tree(remembering)), treeText(watchedTree));
        }
        // Must come before the paint, so that this document has read its attributes again when the
        // frame is made. It is called on the reference alone; doing so for the others would hide
        // what the test looks for.
        reading.applyAnimation(frame.time);
        paintDocument(remembering, frame.time, QSize(10, 10));
        paintDocument(reading, frame.time, QSize(10, 10));
        paintDocument(watched, frame.time, QSize(10, 10));
        // Compared after each frame and not only at the end, because a later frame could cover up
        // a wrong value left by an earlier one.
        QCOMPARE(remembering.svgData(), reading.svgData());
        QCOMPARE(remembering.svgData(), watched.svgData());
        // One tree read after every frame, the other only after writes and
        // at the end, so that its values wait over several frames.
        QCOMPARE(treeText(SvgDocumentTestAccess::tree(reading)), treeText(watchedTree));
    }
    // The text made again from the tree has the last frame's values.
    paintDocument(remembering, 2700, QSize(10, 10));
    // No write and no comparison comes between this frame and the last one in the loop, so the
    // first document may still hold values that its tree has not received.
    paintDocument(watched, 2700, QSize(10, 10));
    // Making the text from the tree has to bring such waiting values in first; otherwise the text
    // would fall back to an earlier frame.
    remembering.saveToBuffer();
    QCOMPARE(remembering.svgData(), watched.svgData());
    QCOMPARE(treeText(SvgDocumentTestAccess::tree(remembering)), treeText(watchedTree));
    // Before its begin the Smil animation shows the base, which the write made.
    if (TimingModel(model) == TimingModel::Smil) {
        // 800 lies before the begin at 1000, so the frame goes back from the held blue to the
        // base. The base must be the green that was written, not the red of the source.
        paintDocument(remembering, 800, QSize(10, 10));
        QVERIFY(remembering.svgData().contains("fill=\"#00ff00\""));
    }
}

QTEST_MAIN(tst_SvgDocumentPaint)
#include "tst_svgdocumentpaint.moc"
