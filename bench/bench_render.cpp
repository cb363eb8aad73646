// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
//
// Per-frame cost of SvgDocument::paint beside QtSvg's own renderer on the same
// text: the ratio of BM_DocumentPaint to BM_QSvgRendererLoadAndRender is what
// drawing a frame through the library costs over loading it with QtSvg.
#include "benchmarkapplication.h"

#include <svgstage/svgdocument.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// A grid of shapes with an animateTransform, so both renderers animate.
QByteArray picture(int shapes)
{
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\">";
    for (int i = 0; i < shapes; ++i) {
        const int x = (i * 7) % 240;
        const int y = (i * 13) % 240;
        text += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y)
            + "\" width=\"12\" height=\"12\" fill=\"#"
            + QByteArray::number(0x204080 + i * 97, 16).right(6) + "\" stroke=\"#000000\"/>";
    }
    text += "<circle cx=\"128\" cy=\"128\" r=\"20\" fill=\"#ff0000\"><animateTransform "
            "attributeName=\"transform\" type=\"translate\" from=\"0 0\" to=\"50 0\" dur=\"2s\"/>"
            "</circle></svg>";
    return text;
}

QImage target()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void BM_DocumentPaint(benchmark::State &state)
{
    SvgDocument document(QString::fromUtf8(picture(int(state.range(0)))));
    QImage image = target();
    QPainter painter(&image);
    int time = 0;
    for (auto _ : state) {
        document.paint(&painter, time);
        time = (time + 40) % 2000;
    }
}

void BM_QSvgRendererLoadAndRender(benchmark::State &state)
{
    const QByteArray text = picture(int(state.range(0)));
    QImage image = target();
    QPainter painter(&image);
    for (auto _ : state) {
        QSvgRenderer renderer(text);
        renderer.render(&painter);
    }
}

void BM_QSvgRendererRenderLoaded(benchmark::State &state)
{
    QSvgRenderer renderer(picture(int(state.range(0))));
    QImage image = target();
    QPainter painter(&image);
    for (auto _ : state)
        renderer.render(&painter);
}

void BM_DocumentLoad(benchmark::State &state)
{
    const QString text = QString::fromUtf8(picture(int(state.range(0))));
    for (auto _ : state) {
        SvgDocument document(text);
        benchmark::DoNotOptimize(document.bounds());
    }
}

} // namespace

BENCHMARK(BM_DocumentPaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSvgRendererLoadAndRender)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSvgRendererRenderLoaded)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentLoad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

SVGSTAGE_BENCHMARK_MAIN()
