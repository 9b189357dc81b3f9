#pragma once

#include "fingrelcustom/core/IGestureTargetAdapter.h"

namespace tl {

/// The display-list adapter of the 2D nodes: a node's hierarchy runs through its parents up to the 2D stage.
class PlovetteDisplayListAdapter final : public IDisplayListAdapter {
public:
    explicit PlovetteDisplayListAdapter(const Ref<Object>& target) : mTarget(target) {}

    /// Registers the adapter and the 2D hit tester with the gesture library, once.
    static void Install();

    Ref<Object> target() const override { return mTarget.lock(); }
    bool contains(const Ref<Object>& object) const override;
    std::vector<Ref<Object>>& getHierarchy(const Ref<Object>& target, std::vector<Ref<Object>>& list) override;
    Ref<IDisplayListAdapter> reflect(const Ref<Object>& target) const override;
    bool serves(const Object& object) const override;
    bool isStage(const Object& object) const override;

private:
    Weak<Object> mTarget;
};

/// Finds the topmost touchable 2D node under a stage point through the 2D stage's touch hit test, which answers the
/// 2D stage itself where no node is hit; nothing without a running 2D layer.
class PlovetteTouchHitTester final : public ITouchHitTester {
public:
    /// Ahead of the native tester, so that a node under the point wins over the runtime's stage.
    static constexpr int32_t PRIORITY = 1;

    Ref<Object> hitTest(const Point& point, const Ref<Object>& possibleTarget) override;
};

}  // namespace tl
