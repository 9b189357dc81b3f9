/*
 * Turns the stage size and the runtime's description into a viewport, scale factors, an aspect
 * ratio and a texture scale. Init builds the viewport through a chain of limits and then calls
 * computeSizes, which derives the layout values from it. ApplyContext3DBufferLimits shrinks that
 * viewport and derives them again, so it belongs after Init, which would overwrite its caps.
 */
#include "client/app/state/ScreenState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "client/config/OSConfig.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

constexpr double IPAD_RETINA_DPI = 320;
constexpr double IPAD_DPI = 160;
constexpr int32_t IPAD_RETINA_MIN_RESOLUTION = 2000;

}  // namespace

void ScreenState::Init() {
    const PlatformDescription& runtime = PlatformDescription::Current();
    const Ref<StageController>& controller = StageController::getInstance();
    // The runtime names no density in a server string of its own, so the reported density is unknown.
    DPI_reported = std::numeric_limits<double>::quiet_NaN();
    DPI_screen = runtime.screenDpi;
    if (runtime.os.find("iPad") == std::string::npos) {
        DPI_default = DPI_screen;
    } else {
        // One side above 2000 pixels is enough: 2048 x 1536 gives 320, while 1024 x 768 gives 160.
        const bool retina = runtime.screenResolutionX > IPAD_RETINA_MIN_RESOLUTION ||
                            runtime.screenResolutionY > IPAD_RETINA_MIN_RESOLUTION;
        DPI_default = retina ? IPAD_RETINA_DPI : IPAD_DPI;
    }
    const Ref<Stage>& stage = controller->stage();
    viewport = {0, 0, stage ? double(stage->stageWidth()) : 0, stage ? double(stage->stageHeight()) : 0};
    if (OSConfig::IsRunningAmbrel() && OSConfig::IsRealMobile() && stage) {
        viewport.width = std::min(viewport.width, double(stage->fullScreenWidth()));
        viewport.height = std::min(viewport.height, double(stage->fullScreenHeight()));
    }
    viewport.width = std::min(viewport.width, MAX_VIEWPORT_WIDTH);
    viewport.height = std::min(viewport.height, MAX_VIEWPORT_HEIGHT);
    viewportOffsets = {};
    // The insets come after the caps. Their width and height are negative, so adding them shrinks
    // the viewport: 2400 x 1080 becomes 2200 x 1000, starting at x = 100.
    if (OSConfig::HasNotch()) {
        viewportOffsets = NOTCH_OFFSETS;
        viewport.x += viewportOffsets.x;
        viewport.y += viewportOffsets.y;
        viewport.width += viewportOffsets.width;
        viewport.height += viewportOffsets.height;
    }
    rotated = false;  // the desktop stage has no orientation
    computeSizes();
}

void ScreenState::computeSizes() {
    if (rotated) {
        stageWidth = std::max(viewport.width, viewport.height);
        stageHeight = std::min(viewport.width, viewport.height);
    } else {
        stageWidth = viewport.width;
        stageHeight = viewport.height;
    }
    // A 1920 x 1080 stage gives current 2.5, width 1.875 and height 1.40625, so min is 1.40625 and
    // max 1.875.
    scale.current = std::max(stageWidth, stageHeight) / REFERENCE_HEIGHT;
    scale.width = stageWidth / REFERENCE_WIDTH;
    scale.height = stageHeight / REFERENCE_HEIGHT;
    scale.min = std::min(scale.width, scale.height);
    scale.max = std::max(scale.width, scale.height);
    const double heightForWidth = viewport.width / REFERENCE_WIDTH * REFERENCE_HEIGHT;
    const double widthForHeight = viewport.height / REFERENCE_HEIGHT * REFERENCE_WIDTH;
    // The smaller candidate becomes fixedWidth and the larger fixedHeight. A 2048 x 768 viewport
    // yields 1536 and 1024, hence 1 and 1.5.
    if (widthForHeight < heightForWidth) {
        scale.fixedWidth = widthForHeight / REFERENCE_WIDTH;
        scale.fixedHeight = heightForWidth / REFERENCE_WIDTH;
    } else {
        scale.fixedWidth = heightForWidth / REFERENCE_WIDTH;
        scale.fixedHeight = widthForHeight / REFERENCE_WIDTH;
    }
    isSmallDevice = scale.min < 1;
    const auto width = static_cast<int64_t>(stageWidth);
    const auto height = static_cast<int64_t>(stageHeight);
    const int64_t divisor = std::gcd(width, height);
    // For 1920 x 1080 the divisor is 120 and the text "16:9". The divisor is 0 only when both
    // sides are 0, and dividing by it must be avoided.
    aspectRatioString = divisor == 0 ? std::to_string(width) + ":" + std::to_string(height)
                                     : std::to_string(width / divisor) + ":" + std::to_string(height / divisor);
    textureScale = (scale.min > 1 ? 2.0 : 1.0) / scale.min;
}

void ScreenState::SetHalfResolutionTextures() {
    forceHalfResolutionTextures = true;
    // Above 1 this replaces the numerator 2 of computeSizes with 1, halving the value; at 1 or
    // below the numerator is 1 already.
    if (scale.min > 1) {
        textureScale = 1 / scale.min;
    }
}

void ScreenState::ApplyContext3DBufferLimits(int maxWidth, int maxHeight) {
    if (maxWidth == -1 || maxHeight == -1) {
        return;
    }
    viewport.width = std::min(viewport.width, double(maxWidth));
    viewport.height = std::min(viewport.height, double(maxHeight));
    computeSizes();
}

}  // namespace tl
