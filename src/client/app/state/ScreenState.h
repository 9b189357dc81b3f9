#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

/// A rectangle in stage pixels.
struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Scale factors of the layout size against the reference size of 1024 x 768.
struct ScreenScaleValues {
    double current = 1;
    double width = 1;
    double height = 1;
    double min = 1;
    double max = 1;
    double fixedWidth = 1;
    double fixedHeight = 1;
};

/// Where the client renders and by how much its interface scales, computed once from the stage.
class ScreenState final : public virtual Object {
public:
    static constexpr double REFERENCE_WIDTH = 1024;
    static constexpr double REFERENCE_HEIGHT = 768;
    static constexpr double MAX_VIEWPORT_WIDTH = 3840;
    static constexpr double MAX_VIEWPORT_HEIGHT = 2160;
    static constexpr ScreenRect NOTCH_OFFSETS = {100, 0, -200, -80};

    ScreenRect viewport;
    ScreenRect viewportOffsets;
    double stageWidth = 0;
    double stageHeight = 0;
    ScreenScaleValues scale;
    bool isSmallDevice = false;
    double textureScale = 1;
    bool forceHalfResolutionTextures = false;
    std::string aspectRatioString;
    double DPI_default = -1;
    double DPI_reported = -1;
    double DPI_screen = -1;
    bool rotated = false;

    /// Computes everything from the stage and the runtime's description.
    void Init();
    void SetHalfResolutionTextures();
    /// Caps the viewport at the GPU's largest back buffer; -1 for either means no limit was reported.
    void ApplyContext3DBufferLimits(int maxWidth, int maxHeight);

private:
    void computeSizes();
};

}  // namespace tl
