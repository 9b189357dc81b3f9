#pragma once

#include <array>
#include <cstdint>

#include "base/Ref.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class DynamicImage;

/// The frame round the whole screen while the world editor's test mode runs: four strips of a tiled tape along the
/// edges, whose pattern runs round the screen. Built hidden and not touchable.
class RotationBlockForeground final : public Sprite {
public:
    static constexpr const char* TEXTURE_ID = "frame_creator";
    /// One texture length a second of frame time.
    static constexpr double SCROLL_PER_MS = 0.001;
    /// How far the frame reaches into the screen at the screen's scale of 1.
    static constexpr double BORDER = 9;
    static constexpr int32_t LEFT = 0;
    static constexpr int32_t RIGHT = 1;
    static constexpr int32_t BOTTOM = 2;
    static constexpr int32_t TOP = 3;

    RotationBlockForeground(double width, double height);
    void OnConstructed() override;

    /// Scrolls the pattern while the frame shows.
    void Update(double time, double deltaTime);
    void Dispose();

    double offset() const { return mOffset; }
    /// The texture's repeats along the left and right strips, and along the top and bottom ones.
    double yTiles() const { return mYTiles; }
    double xTiles() const { return mXTiles; }
    const Ref<DynamicImage>& strip(int32_t side) const { return mStrips[static_cast<size_t>(side)]; }

private:
    void onStripLoaded(const Ref<DynamicImage>& strip);
    void placeStrip(int32_t side, double thickness);
    void applyOffset(int32_t side);

    double mWidth;
    double mHeight;
    double mBorder = 0;
    double mXTiles = 0;
    double mYTiles = 0;
    double mOffset = 0;
    std::array<Ref<DynamicImage>, 4> mStrips;
    bool mDisposed = false;
};

}  // namespace tl
