#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class BaseVoxelMeshValueObject;
class LazyMeshBatchBehavior;

/// An arrow that slides back and forth along its way, about a unit each side of where it was placed.
class DirectionalArrowWorldItemBehavior final : public WorldItemBehavior {
public:
    /// Units per second.
    static constexpr double SPEED = 3;
    static constexpr double REACH = 1;

    DirectionalArrowWorldItemBehavior();

    double offset() const { return mOffset; }

protected:
    void OnLateInitialize() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    double mSpeed = SPEED;
    double mOffset = 0;
    Weak<LazyMeshBatchBehavior> mLazyBatch;
    Ref<BaseVoxelMeshValueObject> mVO;
};

}  // namespace tl
