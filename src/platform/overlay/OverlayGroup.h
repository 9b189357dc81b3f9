#pragma once

#include <string_view>
#include <vector>

#include "platform/overlay/Overlay.h"

namespace tl {

/// A container of overlay items: its children draw in order, in its coordinates, moved by its position and scaled
/// by its scale. An item is in at most one group; adding it elsewhere takes it out of the first.
class OverlayGroup final : public OverlayItem {
public:
    const std::vector<Ref<OverlayItem>>& children() const { return mChildren; }
    int32_t numChildren() const { return static_cast<int32_t>(mChildren.size()); }
    double scale() const { return mScale; }
    /// Whether the children take part in pointer input (the group's own flag is `mouseEnabled`).
    bool mouseChildren() const { return mMouseChildren; }

    void setScale(double scale);
    void setMouseChildren(bool enabled) { mMouseChildren = enabled; }

    /// Puts the child on top; a child already in this group moves to the top.
    void addChild(const Ref<OverlayItem>& child);
    /// Puts the child at an index, clamped to the list; a child already here moves there.
    void addChildAt(const Ref<OverlayItem>& child, int32_t index);
    /// Takes the child out; nothing when it is not here.
    void removeChild(const Ref<OverlayItem>& child);
    void removeChildren();
    /// The index of the child, -1 when it is not here.
    int32_t getChildIndex(const Ref<OverlayItem>& child) const;
    /// The first child of that name, or null.
    Ref<OverlayItem> getChildByName(std::string_view name) const;

    /// The smallest rectangle holding the visible children, moved and scaled as the group draws them; at the
    /// group's position with no size when nothing shows.
    OverlayRect bounds() const override;
    void draw(BitmapCanvas& canvas) override;
    /// Copies the children too, recursively and in order.
    Ref<OverlayItem> duplicate() const override;

private:
    void takeIn(const Ref<OverlayItem>& child);

    std::vector<Ref<OverlayItem>> mChildren;
    double mScale = 1;
    bool mMouseChildren = true;
};

}  // namespace tl
