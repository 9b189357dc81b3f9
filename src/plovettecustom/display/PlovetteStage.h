#pragma once

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class Bitmap;

/// The root container of the 2D layer, sized to the viewport: it answers the touch system's hit tests, carries the
/// camera of the perspective projection and can draw itself into a bitmap. Its placement cannot be changed.
class PlovetteStage final : public DisplayObjectContainer {
public:
    static constexpr const char* STAGE_NAME = "PlovetteStage";
    static constexpr double DEFAULT_FIELD_OF_VIEW = 1.0;

    PlovetteStage(int32_t width, int32_t height, uint32_t color = 0);

    int32_t stageWidth;
    int32_t stageHeight;

    /// Within the stage's area (edges included) the hit node, or the stage itself when nothing else is hit.
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;
    /// Draws the stage into a bitmap (a new one of the back buffer's size when none is given).
    Ref<Bitmap> drawToBitmapData(const Ref<Bitmap>& destination = nullptr, bool transparent = true);

    /// The camera at (width / 2 + offset x, height / 2 + offset y, -focal length), in `space`'s coordinates.
    Vector3D getCameraPosition(DisplayObject* space = nullptr);
    Vector3D cameraPosition() { return getCameraPosition(nullptr); }
    double fieldOfView() const { return mFieldOfView; }
    void setFieldOfView(double value) { mFieldOfView = value; }
    double focalLength() const;
    void setFocalLength(double value);
    const Point& projectionOffset() const { return mProjectionOffset; }
    uint32_t color() const override { return mColor; }
    void setColor(uint32_t value) override { mColor = value; }

    void setX(double value) override;
    void setY(double value) override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    void setRotation(double value) override;
    void setSkewX(double value) override;
    void setSkewY(double value) override;

private:
    uint32_t mColor;
    double mFieldOfView = DEFAULT_FIELD_OF_VIEW;
    Point mProjectionOffset;
};

}  // namespace tl
