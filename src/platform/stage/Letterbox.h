#pragma once

#include <algorithm>
#include <cstdint>

namespace tl {

/// Where a fixed-size stage sits in a window of another size: scaled to fit whole, centred, with bars around it.
struct Letterbox {
    double scale = 1;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t width = 0;
    int32_t height = 0;

    static Letterbox Fit(int32_t stageWidth, int32_t stageHeight, int32_t windowWidth, int32_t windowHeight) {
        Letterbox box;
        if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
            return box;
        }
        box.scale = std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
        box.width = std::max(1, static_cast<int32_t>(stageWidth * box.scale + 0.5));
        box.height = std::max(1, static_cast<int32_t>(stageHeight * box.scale + 0.5));
        box.offsetX = (windowWidth - box.width) / 2;
        box.offsetY = (windowHeight - box.height) / 2;
        return box;
    }

    /// Whether the box leaves any of a window of that size to the black bars.
    bool hasBars(int32_t windowWidth, int32_t windowHeight) const {
        return offsetX > 0 || offsetY > 0 || width < windowWidth || height < windowHeight;
    }
    /// Whether the stage shows pixel for pixel, so that nothing needs filtering on its way to the window.
    bool isUnscaled(int32_t stageWidth, int32_t stageHeight) const {
        return width == stageWidth && height == stageHeight;
    }

    /// A window position in stage pixels; outside the stage when it is on a bar.
    double toStageX(double windowX) const { return (windowX - offsetX) / scale; }
    double toStageY(double windowY) const { return (windowY - offsetY) / scale; }
};

}  // namespace tl
