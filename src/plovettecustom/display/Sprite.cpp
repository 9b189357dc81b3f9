/*
 * Draws a subtree either by walking it or from quad batches compiled from it, optionally clipped
 * to a rectangle. Everything turns on a request flag and the stored batches: `flatten` only raises
 * the flag, and the compiling happens in the next `render` or `batchAsLeaf` that gets that far.
 * The batches are then drawn with a call each, or handed to the batch in force if leaves mode,
 * blend modes and filters allow it.
 */
#include "plovettecustom/display/Sprite.h"

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/BlendMode.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/RenderStateName.h"
#include "plovettecustom/utils/RectangleUtil.h"

namespace tl {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::flatten() {
    mFlattenRequested = true;
    broadcastFlatten();
}

void Sprite::unflatten() {
    // Both parts have to be cleared, since a pending request alone still makes `isFlattened` true.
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
    // The point and the clip rectangle are both in local coordinates, so no conversion is needed.
    if (mClipRect && !mClipRect->contains(localPoint.x, localPoint.y)) {
        return nullptr;
    }
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(RenderSupport& support, double parentAlpha) {
    if (mClipRect) {
        const Rectangle& clip = support.pushClipRect(*getClipRect(stage()));
        // Nothing would show, so the subtree is skipped, but the push still needs its pop. A
        // pending flatten request stays pending until the sprite is drawn again.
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

namespace {

// Searches the object itself and then its whole subtree, stopping at the first filter found.
bool HoldsAFilter(DisplayObject& object) {
    if (object.filter()) {
        return true;
    }
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (container == nullptr) {
        return false;
    }
    for (int32_t index = 0; index < container->pNumChildren; ++index) {
        if (HoldsAFilter(*container->pChildren[static_cast<size_t>(index)])) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Sprite::compileIfRequested(RenderSupport& support) {
    if (!mFlattenRequested) {
        return;
    }
    // Cleared first: a text field that cannot draw yet asks again while it is told of the compile.
    mFlattenRequested = false;
    if (!mFlattenedAsLeaves) {
        QuadBatch::compile(*this, mFlattenedContents);
        support.applyClipRect();
        return;
    }
    // A compile asked for by `onDescendantChanged` has not passed through `flatten`, so the
    // subtree is told here.
    broadcastFlatten();
    // A filter draws its picture into a texture of its own while it compiles, leaving the batch in force: such a
    // group draws on its own, as any flattened sprite does.
    const bool filtered = HoldsAFilter(*this);
    QuadBatch::compile(*this, mFlattenedContents);
    if (filtered) {
        support.applyClipRect();
    }
    static const std::string& automatic = RenderStateName::Held(BlendMode::AUTO);
    mJoinsAsLeaves = !filtered;
    for (const Ref<QuadBatch>& batch : mFlattenedContents) {
        batch->pBatchable = true;
        // Compares addresses, not letters: a batch counts as automatic only if its mode is the
        // held copy itself. One batch of another mode keeps the whole group from joining.
        mJoinsAsLeaves = mJoinsAsLeaves && &batch->blendMode() == &automatic;
    }
}

// False tells the caller that nothing was batched. A clip rectangle rules joining out, as it has
// to be pushed around the sprite's own drawing.
bool Sprite::batchAsLeaf(RenderSupport& support, double parentAlpha) {
    if (!mFlattenedAsLeaves || mClipRect || !isFlattened()) {
        return false;
    }
    compileIfRequested(support);
    if (!mJoinsAsLeaves) {
        return false;
    }
    // Alphas multiply down the tree: 0.5 from the parent and 0.5 here give 0.25.
    const double alpha = parentAlpha * pAlpha;
    const Matrix& modelView = support.modelViewOf(*this);
    for (const Ref<QuadBatch>& batch : mFlattenedContents) {
        support.batchQuadBatch(*batch, alpha, &modelView);
    }
    return true;
}

void Sprite::onDescendantChanged() {
    // Without compiled batches there is nothing out of date to replace.
    if (mFlattenedAsLeaves && !mFlattenedContents.empty()) {
        mFlattenRequested = true;
    }
}

void Sprite::renderFlattened(RenderSupport& support, double parentAlpha) {
    compileIfRequested(support);
    const double alpha = parentAlpha * pAlpha;
    // What has been gathered so far is drawn first, so that it stays beneath this sprite.
    support.finishQuadBatch();
    const Matrix3D& mvp = support.mvpMatrix3D();
    for (const Ref<QuadBatch>& batch : mFlattenedContents) {
        // An automatic batch takes the blend mode in force around the sprite.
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
