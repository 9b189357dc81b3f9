#pragma once

#include <functional>
#include <vector>

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

/// A node with an ordered list of children, bottom (index 0) to top: it keeps their parent links, fires their
/// lifecycle signals, measures their union, hit-tests them from the top and draws them from the bottom.
class DisplayObjectContainer : public DisplayObject {
public:
    /// Returns a number: 0 or less keeps the first argument before the second.
    using CompareFunction = std::function<double(const Ref<DisplayObject>&, const Ref<DisplayObject>&)>;

    /// The children, bottom first; hot paths walk it directly up to `pNumChildren`.
    std::vector<Ref<DisplayObject>> pChildren;
    int32_t pNumChildren = 0;

    const Ref<DisplayObject>& addChild(const Ref<DisplayObject>& child);
    /// The index is clamped into 0..pNumChildren; null for a null child or a disposed container.
    Ref<DisplayObject> addChildAt(const Ref<DisplayObject>& child, int32_t index);
    const Ref<DisplayObject>& removeChild(const Ref<DisplayObject>& child, bool dispose = false);
    Ref<DisplayObject> removeChildAt(int32_t index, bool dispose = false);
    void removeChildren(int32_t beginIndex = 0, int32_t endIndex = -1, bool dispose = false);
    const Ref<DisplayObject>& getChildAt(int32_t index) const;
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    int32_t getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int32_t index);
    void swapChildren(const Ref<DisplayObject>& child1, const Ref<DisplayObject>& child2);
    void swapChildrenAt(int32_t index1, int32_t index2);
    /// A stable merge sort.
    void sortChildren(const CompareFunction& compareFunction);
    /// True only for a direct child.
    bool contains(const DisplayObject* child) const;

    const Ref<Signal>& flattenSignal();
    bool hasFlattenSignal() const { return static_cast<bool>(mFlattenSignal); }
    const Ref<Signal>& positionChangedSignal();
    bool hasPositionChanged() const { return static_cast<bool>(mPositionChanged); }
    const Ref<Signal>& visibilityChanged();
    bool hasVisibilityChangedSignal() const { return static_cast<bool>(mVisibilityChanged); }

    void broadcastFlatten();
    void broadcastAddedToStage();
    void broadcastRemovedFromStage();

    void setX(double value) override;
    void setY(double value) override;
    /// Dispatches `visibilityChanged` on every assignment.
    void setVisible(bool value) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, double parentAlpha) override;
    void dispose() override;
    /// Told when a node below changed what it draws (`noteDrawingChanged`).
    virtual void onDescendantChanged() {}

protected:
    /// Hook of text fields, told before their container is compiled.
    virtual void onFlatten() {}

private:
    enum class Broadcast { AddedToStage, RemovedFromStage, Flatten };
    void broadcast(Broadcast kind);

    Ref<Signal> mFlattenSignal;
    Ref<Signal> mPositionChanged;
    Ref<Signal> mVisibilityChanged;
};

}  // namespace tl
