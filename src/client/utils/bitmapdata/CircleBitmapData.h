#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "platform/image/Bitmap.h"

namespace tl {

/// One dot of the dot filter: a transparent square on which a filled circle with a black outline is drawn.
class CircleBitmapData final : public virtual Object {
public:
    static constexpr double OUTLINE_WIDTH = 2;

    explicit CircleBitmapData(int32_t diameter);

    /// Redraws the dot in the colour (0xRRGGBB), fully opaque.
    void DrawWithColor(uint32_t color);
    const Ref<Bitmap>& bitmap() const { return mBitmap; }

private:
    int32_t mRadius;
    Ref<Bitmap> mBitmap;
};

}  // namespace tl
