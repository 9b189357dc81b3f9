/*
 * Holds the tree of drawn items and paints it into one bitmap on demand. A change to an item
 * climbs from group to group until the root, which alone points at the overlay, marks it dirty.
 * The next `update` then advances animations, repaints the whole tree, records the painted area
 * and raises the revision. Item lists live in the root group, so adding and removing pass straight
 * through to it.
 */
#include "platform/overlay/Overlay.h"

#include <algorithm>

#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/OverlayAnimation.h"
#include "platform/overlay/OverlayGroup.h"

namespace tl {

void OverlayItem::setPosition(double x, double y) {
    if (x != mX || y != mY) {
        mX = x;
        mY = y;
        changed();
    }
}

void OverlayItem::setSize(double width, double height) {
    if (width != mWidth || height != mHeight) {
        mWidth = width;
        mHeight = height;
        changed();
    }
}

void OverlayItem::setVisible(bool visible) {
    if (visible != mVisible) {
        mVisible = visible;
        changed();
    }
}

Ref<OverlayGroup> OverlayItem::parent() const {
    return mParent.lock();
}

void OverlayItem::copyItemInto(OverlayItem& copy) const {
    copy.mX = mX;
    copy.mY = mY;
    copy.mWidth = mWidth;
    copy.mHeight = mHeight;
    copy.mVisible = mVisible;
    copy.mName = mName;
    copy.mMouseEnabled = mMouseEnabled;
}

// Recurses upward, so a change deep in nested groups ends at the root's `mOverlay`. An item in no
// overlay's tree finds neither pointer, and the change goes unreported.
void OverlayItem::changed() {
    if (Ref<OverlayGroup> group = mParent.lock()) {
        static_cast<OverlayItem&>(*group).changed();
    } else if (Ref<Overlay> overlay = mOverlay.lock()) {
        overlay->markDirty();
    }
}

const Ref<Overlay>& Overlay::GetInstance() {
    static const Ref<Overlay> instance = New<Overlay>(1, 1);
    return instance;
}

Overlay::Overlay(int32_t width, int32_t height)
    : mWidth(std::clamp(width, 1, Bitmap::MAX_EDGE)), mHeight(std::clamp(height, 1, Bitmap::MAX_EDGE)) {}

void Overlay::OnConstructed() {
    mRoot = New<OverlayGroup>();
    // Weak, because the overlay already owns the root and a strong reference back would keep both
    // alive for ever.
    mRoot->mOverlay = Weak<Overlay>(this);
}

void Overlay::setSize(int32_t width, int32_t height) {
    mWidth = std::clamp(width, 1, Bitmap::MAX_EDGE);
    mHeight = std::clamp(height, 1, Bitmap::MAX_EDGE);
    mBitmap = nullptr;
    mDirty = true;
}

void Overlay::add(const Ref<OverlayItem>& item) {
    mRoot->addChild(item);
}

void Overlay::remove(const Ref<OverlayItem>& item) {
    mRoot->removeChild(item);
}

void Overlay::removeAll() {
    mRoot->removeChildren();
}

const std::vector<Ref<OverlayItem>>& Overlay::items() const {
    return mRoot->children();
}

bool Overlay::isEmpty() const {
    const auto& items = mRoot->children();
    return std::none_of(items.begin(), items.end(), [](const Ref<OverlayItem>& item) { return item->visible(); });
}

void Overlay::letPixelsGoWhileBlank() {
    // A dirty layer with a visible item is not blank even if the painted area is empty, since that
    // area dates from the previous redraw.
    const bool blank = isEmpty() || (!mDirty && mPaintedArea.isEmpty());
    if (!mBitmap || !blank) {
        return;
    }
    mBitmap = nullptr;
    mPaintedArea = {};
    mPixelsLetGo = true;
}

bool Overlay::update() {
    // Has to come before the dirty test: a play head that moves marks the layer dirty, and its new
    // frame is then painted in this same call.
    OverlayAnimation::AdvancePlaying(*mRoot);
    // Without `mPixelsLetGo`, a missing bitmap would force a redraw on the next call and undo the
    // release.
    if (!mDirty && (mBitmap || mPixelsLetGo)) {
        return false;
    }
    mPixelsLetGo = false;
    // A new bitmap is clear already, and its pages stay the system's where nothing paints: a layer whose one field
    // shows no text holds next to nothing.
    const bool fresh = !mBitmap;
    if (fresh) {
        mBitmap = New<Bitmap>(mWidth, mHeight, true);
    }
    {
        BitmapCanvas canvas(*mBitmap);
        if (!fresh) {
            canvas.clear();
        }
        mRoot->draw(canvas);
    }
    mPaintedArea = mBitmap->paintedArea();
    mDirty = false;
    ++mRevision;
    return true;
}

}  // namespace tl
