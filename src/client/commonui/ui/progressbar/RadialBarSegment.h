#pragma once

#include "plovettecustom/display/graphics/Graphics.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class Texture;

/// One piece of a ring-shaped bar: a quadrilateral between an inner and an outer arc, filled from its start edge
/// towards its end edge, at once or by its own animation.
class RadialBarSegment final : public virtual Object {
public:
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_FILLING = 1;
    static constexpr int32_t STATE_COMPLETE = 2;
    /// How long the animation takes to fill one segment.
    static constexpr double FILL_MS = 40;

    RadialBarSegment(const Point& innerStart, const Point& innerEnd, const Point& outerStart, const Point& outerEnd,
                     const Ref<Texture>& texture);

    const Ref<Shape>& pSegment() const { return mShape; }
    int32_t state() const { return mState; }
    double progress() const { return mProgress; }

    /// Empty.
    void Reset();
    /// Whole.
    void Complete();
    /// The part from the start edge, 0 to 1.
    void SetProgress(double fraction);
    /// Starts filling; `Update` moves the fill on.
    void Start();
    /// The fill's colour, a tint over the texture when there is one.
    void setColor(uint32_t color);
    void Update(double time);
    void Dispose();

private:
    void draw();

    Point mInnerStart;
    Point mInnerEnd;
    Point mOuterStart;
    Point mOuterEnd;
    Ref<Texture> mTexture;
    Ref<Shape> mShape;
    int32_t mState = STATE_IDLE;
    double mProgress = 0;
    double mStartTime = -1;
    uint32_t mColor = 0xFFFFFF;
};

}  // namespace tl
