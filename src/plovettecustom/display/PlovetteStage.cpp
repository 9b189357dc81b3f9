/*
 * Acts as the fixed root of the display tree, in stage units from (0, 0) to the stage size. A hit
 * test asks the children first and falls back to the stage. The field of view is the one stored
 * camera angle; focal length and camera position are worked out from it and the stage width. A
 * bitmap is made by rendering the tree once with a render support of its own and reading the
 * pixels back from the context.
 */
#include "plovettecustom/display/PlovetteStage.h"

#include <cmath>

#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

PlovetteStage::PlovetteStage(int32_t width, int32_t height, uint32_t color)
    : stageWidth(width), stageHeight(height), mColor(color) {
    name = STAGE_NAME;
}

Ref<DisplayObject> PlovetteStage::hitTest(const Point& localPoint, bool forTouch) {
    // Visibility and touchability count for touches alone; a plain hit test goes on with a hidden
    // stage.
    if (forTouch && (!pVisible || !touchable)) {
        return nullptr;
    }
    if (localPoint.x < 0 || localPoint.x > stageWidth || localPoint.y < 0 || localPoint.y > stageHeight) {
        return nullptr;
    }
    if (Ref<DisplayObject> hit = DisplayObjectContainer::hitTest(localPoint, forTouch)) {
        return hit;
    }
    return Ref<DisplayObject>(this);
}

// Half the width over the tangent of half the angle: a width of 800 at the default angle of 1
// radian gives about 732.
double PlovetteStage::focalLength() const {
    return stageWidth / (2 * std::tan(mFieldOfView / 2));
}

void PlovetteStage::setFocalLength(double value) {
    mFieldOfView = 2 * std::atan(stageWidth / (2 * value));
}

Vector3D PlovetteStage::getCameraPosition(DisplayObject* space) {
    const Matrix3D toSpace = getTransformationMatrix3D(space);
    return toSpace.transformVector(
        {stageWidth / 2.0 + mProjectionOffset.x, stageHeight / 2.0 + mProjectionOffset.y, -focalLength(), 1});
}

Ref<Bitmap> PlovetteStage::drawToBitmapData(const Ref<Bitmap>& destination, bool transparent) {
    const Ref<Plovette>& layer = Plovette::current();
    Ref<GpuContext> context = Plovette::context();
    if (!layer || !context) {
        throw MissingContextError();
    }
    Ref<RenderSupport> support = New<RenderSupport>();
    support->setRenderTarget(nullptr);
    support->setProjectionMatrix(0, 0, stageWidth, stageHeight, stageWidth, stageHeight, cameraPosition());
    // A transparent picture starts from alpha 0; otherwise the stage colour fills it opaquely.
    if (transparent) {
        RenderSupport::clear(0, 0);
    } else {
        RenderSupport::clear(mColor, 1);
    }
    render(*support, 1);
    // The last quads may still wait in the support's batch, so they are drawn before the pixels
    // are read.
    support->finishQuadBatch();
    support->dispose();
    Ref<Bitmap> pixels = context->drawToBitmap();
    if (!pixels) {
        // Without pixels the destination comes back untouched, which is null when none was given.
        return destination;
    }
    if (!destination) {
        // The size is in pixels, not points: 400 points at 2 pixels per point make a bitmap 800
        // wide.
        const int32_t width = layer->backBufferWidth() * layer->backBufferPixelsPerPoint();
        const int32_t height = layer->backBufferHeight() * layer->backBufferPixelsPerPoint();
        Ref<Bitmap> result = New<Bitmap>(width, height, transparent);
        result->copyPixels(*pixels, result->rect(), 0, 0);
        return result;
    }
    destination->copyPixels(*pixels, destination->rect(), 0, 0);
    return destination;
}

// This and the setters below throw because the hit test and the projection take the stage's area
// as starting at (0, 0) with its given size.
void PlovetteStage::setX(double) {
    throw IllegalOperationError("Cannot set x-coordinate of stage");
}

void PlovetteStage::setY(double) {
    throw IllegalOperationError("Cannot set y-coordinate of stage");
}

void PlovetteStage::setWidth(double) {
    throw IllegalOperationError("Cannot set width of stage");
}

void PlovetteStage::setHeight(double) {
    throw IllegalOperationError("Cannot set height of stage");
}

void PlovetteStage::setScaleX(double) {
    throw IllegalOperationError("Cannot scale stage");
}

void PlovetteStage::setScaleY(double) {
    throw IllegalOperationError("Cannot scale stage");
}

void PlovetteStage::setRotation(double) {
    throw IllegalOperationError("Cannot rotate stage");
}

void PlovetteStage::setSkewX(double) {
    throw IllegalOperationError("Cannot skew stage");
}

void PlovetteStage::setSkewY(double) {
    throw IllegalOperationError("Cannot skew stage");
}

}  // namespace tl
