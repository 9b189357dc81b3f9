/*
 * Keeps two matrices for a container that can leave its plane: a full 3D one, and a 2D one that
 * carries the placement only while the sprite is flat. The setters here store a value and raise
 * pOrientationChanged, and the next read of either matrix rebuilds both through updateMatrices().
 * Rendering and hit testing ask isFlat() first and hand a flat sprite to the container's own code;
 * a tilted one puts its 3D matrix on the render stack and projects touch points onto its plane.
 */
#include "plovettecustom/display/Sprite3D.h"

#include <cmath>
#include <numbers>

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/MathUtil.h"
#include "plovettecustom/utils/MatrixUtil.h"

namespace tl {

namespace {

// A scale of 0 would collapse an axis and leave a matrix that hitTest() cannot invert, so 0 and
// NaN become MIN_SCALE. Negative scales pass through.
double Sprite3DScale(double scale) {
    return scale == 0 || std::isnan(scale) ? Sprite3D::MIN_SCALE : scale;
}

Matrix3D Sprite3DRows(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                      double m22) {
    Matrix3D matrix;
    matrix.m = {m00, m01, m02, 0, m10, m11, m12, 0, m20, m21, m22, 0, 0, 0, 0, 1};
    return matrix;
}

Matrix3D Sprite3DTranslation(double x, double y, double z) {
    Matrix3D matrix;
    matrix.at(0, 3) = x;
    matrix.at(1, 3) = y;
    matrix.at(2, 3) = z;
    return matrix;
}

// Both bounds are exclusive. NaN fails the comparisons, so a NaN z or angle counts as tilted.
bool NearlyZero3D(double value) {
    return value > -Sprite3D::FLAT_TOLERANCE && value < Sprite3D::FLAT_TOLERANCE;
}

}  // namespace

Sprite3D::Sprite3D() {
    setIs3D(true);
}

bool Sprite3D::isFlat() const {
    return NearlyZero3D(pZ) && NearlyZero3D(mRotationX) && NearlyZero3D(mRotationY) && NearlyZero3D(mPivotZ);
}

void Sprite3D::setZ(double value) {
    pZ = value;
    pOrientationChanged = true;
}

void Sprite3D::setScaleZ(double value) {
    mScaleZ = value;
    pOrientationChanged = true;
}

void Sprite3D::setRotationX(double value) {
    mRotationX = MathUtil::normalizeAngle(value);
    pOrientationChanged = true;
}

void Sprite3D::setRotationY(double value) {
    mRotationY = MathUtil::normalizeAngle(value);
    pOrientationChanged = true;
}

void Sprite3D::setSkewX(double) {
    throw ProgramError("3D objects do not support skewing");
}

void Sprite3D::setSkewY(double) {
    throw ProgramError("3D objects do not support skewing");
}

double Sprite3D::rad2deg(double rad) {
    return rad / std::numbers::pi * 180;
}

void Sprite3D::updateMatrices() {
    if (!pOrientationChanged) {
        return;
    }
    pOrientationChanged = false;
    Matrix3D& matrix = mMatrix3D;
    // Each appended step acts after the earlier ones: a point is scaled, turned about x, y and z,
    // then moved. Changing the order changes the result.
    matrix.identity();
    if (pScaleX != 1 || pScaleY != 1 || mScaleZ != 1) {
        matrix.append(
            Sprite3DRows(Sprite3DScale(pScaleX), 0, 0, 0, Sprite3DScale(pScaleY), 0, 0, 0, Sprite3DScale(mScaleZ)));
    }
    if (mRotationX != 0) {
        const double c = std::cos(mRotationX);
        const double s = std::sin(mRotationX);
        matrix.append(Sprite3DRows(1, 0, 0, 0, c, -s, 0, s, c));
    }
    if (mRotationY != 0) {
        const double c = std::cos(mRotationY);
        const double s = std::sin(mRotationY);
        matrix.append(Sprite3DRows(c, 0, s, 0, 1, 0, -s, 0, c));
    }
    if (rotation() != 0) {
        const double c = std::cos(rotation());
        const double s = std::sin(rotation());
        matrix.append(Sprite3DRows(c, -s, 0, s, c, 0, 0, 0, 1));
    }
    if (pX != 0 || pY != 0 || pZ != 0) {
        matrix.append(Sprite3DTranslation(pX, pY, pZ));
    }
    if (pivotX() != 0 || pivotY() != 0 || mPivotZ != 0) {
        // Prepended so that the pivot is subtracted before everything else: with pivotX 10, scaleX
        // 2 and x 100, a point at 15 becomes 5, then 10, then 110.
        matrix.prepend(Sprite3DTranslation(-pivotX(), -pivotY(), -mPivotZ));
    }
    if (isFlat()) {
        MatrixUtil::convertTo2D(matrix, mMatrix2D);
    } else {
        // The 3D matrix already holds position and scale, so the 2D one must not add them again.
        mMatrix2D.identity();
    }
}

const Matrix& Sprite3D::transformationMatrix() {
    updateMatrices();
    return mMatrix2D;
}

void Sprite3D::setTransformationMatrix(const Matrix& matrix) {
    DisplayObjectContainer::setTransformationMatrix(matrix);
    // A 2D matrix has no place for these values, and a leftover one could keep isFlat() false.
    pZ = 0;
    mRotationX = 0;
    mRotationY = 0;
    mPivotZ = 0;
    pOrientationChanged = true;
}

const Matrix3D& Sprite3D::transformationMatrix3D() {
    updateMatrices();
    return mMatrix3D;
}

void Sprite3D::render(RenderSupport& support, double parentAlpha) {
    if (isFlat()) {
        DisplayObjectContainer::render(support, parentAlpha);
        return;
    }
    // Quads collected so far belong to the outer 3D matrix and have to be drawn before it changes;
    // the second call does the same for the children before the matrix is popped.
    support.finishQuadBatch();
    support.pushMatrix3D();
    support.transformMatrix3D(*this);
    DisplayObjectContainer::render(support, parentAlpha);
    support.finishQuadBatch();
    support.popMatrix3D();
}

Ref<DisplayObject> Sprite3D::hitTest(const Point& localPoint, bool forTouch) {
    if (isFlat()) {
        return DisplayObjectContainer::hitTest(localPoint, forTouch);
    }
    if (forTouch && (!visible() || !touchable)) {
        return nullptr;
    }
    PlovetteStage* onStage = stage();
    // The projection needs the stage's camera, so a tilted sprite off the stage is never hit.
    if (onStage == nullptr) {
        return nullptr;
    }
    Matrix3D inverse = transformationMatrix3D();
    inverse.invert();
    const Vector3D camera = onStage->getCameraPosition(this);
    // The point is taken to lie at z = 0 outside the sprite; the inverse brings it into the
    // sprite's space, where the line from the camera through it meets the content's plane.
    const Vector3D point = MatrixUtil::transformCoords3D(inverse, localPoint.x, localPoint.y, 0);
    const Point onPlane = MathUtil::intersectLineWithXYPlane(camera, point);
    return DisplayObjectContainer::hitTest(onPlane, forTouch);
}

}  // namespace tl
