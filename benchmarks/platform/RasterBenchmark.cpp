#include <benchmark/benchmark.h>

#include "platform/image/BitmapFilters.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayProgressBar.h"
#include "platform/overlay/OverlayText.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/TextRaster.h"

namespace tl {
namespace {

constexpr const char* BENCH_MESSAGE =
    "<font color=\"#ff0000\">RobotFan</font> blasted <b>Sparky</b> &amp; took the <i>lead</i>!<br>Next round in "
    "<font size=\"+4\">10</font> seconds.";

void BM_MarkupParse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextMarkup::Parse(BENCH_MESSAGE, 16));
    }
}
BENCHMARK(BM_MarkupParse);

// A centre-banner message laid out and drawn into a fresh bitmap, as a native text field redraw does.
void BM_TextRasterRender(benchmark::State& state) {
    Ref<TextRaster> raster = New<TextRaster>();
    TextFormat format;
    format.size = 22;
    raster->setFormat(format);
    raster->setSize(400, 80);
    for (auto _ : state) {
        raster->setHtmlText(BENCH_MESSAGE);
        benchmark::DoNotOptimize(raster->render());
    }
}
BENCHMARK(BM_TextRasterRender)->Unit(benchmark::kMicrosecond);

// The outline glow of native text on a 400 x 80 field.
void BM_GlowFilter(benchmark::State& state) {
    Ref<Bitmap> bitmap = New<Bitmap>(400, 80);
    bitmap->fillRect({50, 20, 300, 40}, 0xFFFFFFFFu);
    const BitmapGlow glow{0x000000, 0.75, 2, 2, 4, 1, false, false};
    for (auto _ : state) {
        glow.applyTo(*bitmap);
    }
}
BENCHMARK(BM_GlowFilter)->Unit(benchmark::kMicrosecond);

// A full-HD overlay redrawn after its progress bar moved: what a loading screen costs per changed frame.
void BM_OverlayRedraw(benchmark::State& state) {
    Ref<Overlay> overlay = New<Overlay>(1920, 1080);
    Ref<OverlayProgressBar> bar = New<OverlayProgressBar>();
    bar->setPosition(660, 900);
    bar->setSize(600, 30);
    Ref<OverlayText> label = New<OverlayText>();
    label->setPosition(20, 1040);
    label->setSize(400, 30);
    label->setHtmlText("<b>Tessaloom</b> 0.1.0");
    overlay->add(bar);
    overlay->add(label);
    double progress = 0;
    for (auto _ : state) {
        progress = progress >= 1 ? 0 : progress + 0.01;
        bar->setProgress(progress);
        overlay->update();
    }
}
BENCHMARK(BM_OverlayRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
