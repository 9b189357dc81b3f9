/*
 * Keeps an ordered list of overlay items and draws them under one shared offset and scale. The
 * group holds strong references to its children while each child points back weakly, so the two
 * never keep each other alive. Both ways of adding go through takeIn, which takes the item out of
 * its old group first, so the list and the parent pointers change together.
 */
#include "platform/overlay/OverlayGroup.h"

#include <algorithm>

#include "platform/image/BitmapCanvas.h"

namespace tl {

void OverlayGroup::setScale(double scale) {
    if (scale != mScale) {
        mScale = scale;
        changed();
    }
}

void OverlayGroup::addChild(const Ref<OverlayItem>& child) {
    // For a child already here this index is one too high once takeIn has removed it; the clamp in
    // addChildAt brings it back to the end.
    addChildAt(child, numChildren());
}

void OverlayGroup::addChildAt(const Ref<OverlayItem>& child, int32_t index) {
    takeIn(child);
    // The limit is read after takeIn, so the index counts positions in the list without the child.
    // In A, B, C, moving A to index 1 gives B, A, C.
    const auto at = static_cast<size_t>(std::clamp(index, 0, numChildren()));
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(at), child);
    changed();
}

void OverlayGroup::takeIn(const Ref<OverlayItem>& child) {
    if (Ref<OverlayGroup> previous = child->mParent.lock()) {
        previous->removeChild(child);
    }
    child->mParent = Weak<OverlayGroup>(this);
}

void OverlayGroup::removeChild(const Ref<OverlayItem>& child) {
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found == mChildren.end()) {
        return;
    }
    (*found)->mParent = nullptr;
    mChildren.erase(found);
    changed();
}

void OverlayGroup::removeChildren() {
    for (const Ref<OverlayItem>& child : mChildren) {
        child->mParent = nullptr;
    }
    mChildren.clear();
    changed();
}

int32_t OverlayGroup::getChildIndex(const Ref<OverlayItem>& child) const {
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    return found == mChildren.end() ? -1 : static_cast<int32_t>(found - mChildren.begin());
}

Ref<OverlayItem> OverlayGroup::getChildByName(std::string_view name) const {
    const auto found = std::find_if(mChildren.begin(), mChildren.end(),
                                    [&](const Ref<OverlayItem>& child) { return child->name() == name; });
    return found == mChildren.end() ? nullptr : *found;
}

OverlayRect OverlayGroup::bounds() const {
    bool any = false;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    for (const Ref<OverlayItem>& child : mChildren) {
        if (!child->visible()) {
            continue;
        }
        // Child bounds are in this group's coordinates. With the group at x 10 and scale 2,
        // children spanning 5 to 15 and 20 to 30 give x 20 and width 50.
        const OverlayRect rect = child->bounds();
        // The first visible child sets the edges outright; otherwise the starting zeros would
        // stretch the box to the group's origin.
        left = any ? std::min(left, rect.x) : rect.x;
        top = any ? std::min(top, rect.y) : rect.y;
        right = any ? std::max(right, rect.x + rect.width) : rect.x + rect.width;
        bottom = any ? std::max(bottom, rect.y + rect.height) : rect.y + rect.height;
        any = true;
    }
    return {x() + left * mScale, y() + top * mScale, (right - left) * mScale, (bottom - top) * mScale};
}

Ref<OverlayItem> OverlayGroup::duplicate() const {
    auto copy = New<OverlayGroup>();
    copyItemInto(*copy);
    copy->mScale = mScale;
    copy->mMouseChildren = mMouseChildren;
    for (const Ref<OverlayItem>& child : mChildren) {
        copy->addChild(child->duplicate());
    }
    return copy;
}

void OverlayGroup::draw(BitmapCanvas& canvas) {
    canvas.pushTransform(x(), y(), mScale);
    // A child may take itself or others out while it draws; walk a copy.
    const std::vector<Ref<OverlayItem>> children = mChildren;
    for (const Ref<OverlayItem>& child : children) {
        if (child->visible()) {
            child->draw(canvas);
        }
    }
    canvas.popTransform();
}

}  // namespace tl
