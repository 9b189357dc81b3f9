#pragma once

#include "fingrelcustom/core/IGestureTargetAdapter.h"

namespace tl {

/// The display-list adapter of the runtime's own display objects. The runtime draws nothing of its own but its
/// stage, so a native hierarchy is the stage alone.
class NativeDisplayListAdapter final : public IDisplayListAdapter {
public:
    explicit NativeDisplayListAdapter(const Ref<Object>& target) : mTarget(target) {}

    Ref<Object> target() const override { return mTarget.lock(); }
    bool contains(const Ref<Object>& object) const override;
    std::vector<Ref<Object>>& getHierarchy(const Ref<Object>& target, std::vector<Ref<Object>>& list) override;
    Ref<IDisplayListAdapter> reflect(const Ref<Object>& target) const override;
    bool serves(const Object& object) const override;
    bool isStage(const Object& object) const override;

private:
    Weak<Object> mTarget;
};

}  // namespace tl
