#pragma once

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

/// A container whose content can move along z and tilt about x and y, drawn and hit-tested in perspective through
/// the stage's camera. While flat it is an ordinary container and costs nothing extra.
class Sprite3D : public DisplayObjectContainer {
public:
    static constexpr double MIN_SCALE = 0.00001;
    static constexpr double FLAT_TOLERANCE = 0.00001;

    Sprite3D();

    double pZ = 0;

    double z() const { return pZ; }
    void setZ(double value);
    double pivotZ() const { return mPivotZ; }
    double scaleZ() const { return mScaleZ; }
    void setScaleZ(double value);
    double rotationX() const { return mRotationX; }
    void setRotationX(double value);
    double rotationY() const { return mRotationY; }
    void setRotationY(double value);
    double rotationZ() const { return rotation(); }
    /// Skews have no meaning in perspective: always an error.
    void setSkewX(double value) override;
    void setSkewY(double value) override;
    static double rad2deg(double rad);

    bool isFlat() const;
    /// The 2D part of the 3D matrix while flat, the identity while tilted.
    const Matrix& transformationMatrix() override;
    /// Takes position, scale and rotation from the matrix; the sprite is flat afterwards.
    void setTransformationMatrix(const Matrix& matrix) override;
    const Matrix3D& transformationMatrix3D() override;

    void render(RenderSupport& support, double parentAlpha) override;
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;

private:
    void updateMatrices();

    double mPivotZ = 0;
    double mScaleZ = 1;
    double mRotationX = 0;
    double mRotationY = 0;
    Matrix mMatrix2D;
    Matrix3D mMatrix3D;
};

}  // namespace tl
