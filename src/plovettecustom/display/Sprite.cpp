#include "plovettecustom/display/Sprite.h"

#include <algorithm>

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/utils/RectangleUtil.h"

namespace tl {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::flatten() {
    mFlattenRequested = true;
    broadcastFlatten();
}

void Sprite::unflatten() {
    mFlattenRequested = false;
    disposeFlattenedContents();
}

void Sprite::disposeFlattenedContents() {
    for (const Ref<QuadBatch>& batch : mFlattenedContents) {
        batch->dispose();
    }
    mFlattenedContents.clear();
}

std::optional<Rectangle> Sprite::getClipRect(DisplayObject* targetSpace) {
    if (!mClipRect) {
        return std::nullopt;
    }
    return RectangleUtil::getPlacedBounds(*mClipRect, getTransformationMatrix(targetSpace));
}

Rectangle Sprite::getRawBounds(DisplayObject* targetSpace) {
    return DisplayObjectContainer::getBounds(targetSpace);
}

Rectangle Sprite::getBounds(DisplayObject* targetSpace) {
    const Rectangle raw = DisplayObjectContainer::getBounds(targetSpace);
    if (!mClipRect) {
        return raw;
    }
    const Rectangle clipped = RectangleUtil::intersect(raw, *getClipRect(targetSpace));
    return clipped.isEmpty() ? Rectangle() : clipped;
}

Ref<DisplayObject> Sprite::hitTest(const Point& localPoint, bool forTouch) {
    if (mClipRect && !mClipRect->contains(localPoint.x, localPoint.y)) {
        return nullptr;
    }
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(RenderSupport& support, double parentAlpha) {
    if (mClipRect) {
        const Rectangle& clip = support.pushClipRect(*getClipRect(stage()));
        if (clip.isEmpty()) {
            support.popClipRect();
            return;
        }
    }
    if (mFlattenedContents.empty() && !mFlattenRequested) {
        DisplayObjectContainer::render(support, parentAlpha);
    } else {
        renderFlattened(support, parentAlpha);
    }
    if (mClipRect) {
        support.popClipRect();
    }
}

void Sprite::renderFlattened(RenderSupport& support, double parentAlpha) {
    if (mFlattenRequested) {
        QuadBatch::compile(*this, mFlattenedContents);
        support.applyClipRect();
        mFlattenRequested = false;
    }
    const double alpha = parentAlpha * pAlpha;
    support.finishQuadBatch();
    const Matrix3D& mvp = support.mvpMatrix3D();
    for (const Ref<QuadBatch>& batch : mFlattenedContents) {
        const std::string& mode = batch->blendMode() == "auto" ? support.blendMode() : batch->blendMode();
        batch->renderCustom(mvp, alpha, mode);
        ++support.drawCount;
    }
}

void Sprite::dispose() {
    disposeFlattenedContents();
    DisplayObjectContainer::dispose();
}

}  // namespace tl
