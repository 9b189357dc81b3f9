#include "platform/overlay/Overlay.h"

#include <algorithm>

#include "platform/image/BitmapCanvas.h"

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

void OverlayItem::changed() {
    if (Ref<Overlay> overlay = mOverlay.lock()) {
        overlay->markDirty();
    }
}

const Ref<Overlay>& Overlay::GetInstance() {
    static const Ref<Overlay> instance = New<Overlay>(1, 1);
    return instance;
}

Overlay::Overlay(int32_t width, int32_t height)
    : mWidth(std::clamp(width, 1, Bitmap::MAX_EDGE)), mHeight(std::clamp(height, 1, Bitmap::MAX_EDGE)) {}

void Overlay::setSize(int32_t width, int32_t height) {
    mWidth = std::clamp(width, 1, Bitmap::MAX_EDGE);
    mHeight = std::clamp(height, 1, Bitmap::MAX_EDGE);
    mBitmap = nullptr;
    mDirty = true;
}

void Overlay::add(const Ref<OverlayItem>& item) {
    if (Ref<Overlay> previous = item->mOverlay.lock()) {
        previous->remove(item);
    }
    item->mOverlay = Weak<Overlay>(this);
    mItems.push_back(item);
    mDirty = true;
}

void Overlay::remove(const Ref<OverlayItem>& item) {
    const auto found = std::find(mItems.begin(), mItems.end(), item);
    if (found != mItems.end()) {
        (*found)->mOverlay = nullptr;
        mItems.erase(found);
        mDirty = true;
    }
}

void Overlay::removeAll() {
    for (const Ref<OverlayItem>& item : mItems) {
        item->mOverlay = nullptr;
    }
    mItems.clear();
    mDirty = true;
}

bool Overlay::isEmpty() const {
    return std::none_of(mItems.begin(), mItems.end(), [](const Ref<OverlayItem>& item) { return item->visible(); });
}

bool Overlay::update() {
    if (!mDirty && mBitmap) {
        return false;
    }
    if (!mBitmap) {
        mBitmap = New<Bitmap>(mWidth, mHeight, true);
    }
    {
        BitmapCanvas canvas(*mBitmap);
        canvas.clear();
        // Items may be removed by what they call; walk a copy.
        const std::vector<Ref<OverlayItem>> items = mItems;
        for (const Ref<OverlayItem>& item : items) {
            if (item->visible()) {
                item->draw(canvas);
            }
        }
    }
    mDirty = false;
    ++mRevision;
    return true;
}

}  // namespace tl
