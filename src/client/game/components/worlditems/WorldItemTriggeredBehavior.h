#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class EntityMesh;
class MeshBatchesCollection;
class RobotAvatar;

/// A world item that triggers once when the own robot comes within its range of the item's centre and untriggers
/// once when it leaves, unless it is latched.
class WorldItemTriggeredBehavior : public WorldItemBehavior {
public:
    /// The range of an item whose catalogue property "range" is missing or not positive.
    static constexpr int32_t DEFAULT_RANGE = 90;
    /// The wireframe ball of unit radius that shows an item's range in the editors' test play.
    static constexpr const char* RANGE_SPHERE_MESH = "mesh.debug_sphere_wireframe";

    explicit WorldItemTriggeredBehavior(int32_t uniqueId) : WorldItemBehavior(uniqueId) {}

    bool triggered() const { return mTriggered; }
    int32_t range() const { return mRange; }

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    void StartClientTestMode() override;
    void StopClientTestMode() override;
    /// The own robot came within range.
    virtual void OnTrigger() {}
    /// The own robot left the range.
    virtual void OnUntriggered() {}

    /// The item's range from the catalogue, unless a subclass set its own first.
    void settleRange();
    /// The nearness rule: one trigger on entering the range, one untrigger on leaving it.
    void checkNearness();

    Weak<RobotAvatar> mMainUserRobot;
    int32_t mRange = 0;
    double mRangeSquared = 0;
    std::string mTriggerId;
    bool mTriggered = false;
    /// Latched: the item never untriggers by itself.
    bool mTriggeredOnly = false;

private:
    void showRangeSphere();
    void hideRangeSphere();

    Ref<EntityMesh> mRangeSphere;
    Weak<MeshBatchesCollection> mRangeSphereBatch;
};

}  // namespace tl
