#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class BoxCollider;
class ChunkManager;
class RobotAvatar;

/// Finds the catalogue block under five points of a robot (the four bottom corners of its box and its centre)
/// and answers questions about them by block-type code. A robot without a box samples its centre alone.
class RobotAvatarCheckVoxelBelowBehavior final : public Behavior {
public:
    static constexpr int32_t INDEX_VERTEX_1 = 0;
    static constexpr int32_t INDEX_VERTEX_2 = 1;
    static constexpr int32_t INDEX_VERTEX_3 = 2;
    static constexpr int32_t INDEX_VERTEX_4 = 3;
    static constexpr int32_t INDEX_CENTER = 4;
    static constexpr int32_t SLOTS = 5;
    static constexpr int32_t UNINITIALIZED_VALUE = -999;

    RobotAvatarCheckVoxelBelowBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK) {}

    bool IsTouchingGround() const;
    bool IsTouchingType(std::string_view type) const;
    /// The first slot, centre last, whose block has the type; -999 when none.
    int32_t GetIndexTouchingType(std::string_view type) const;
    bool IsMiddleTouchingType(std::string_view type) const;
    /// The first corner slot whose block has the type; -1 when none.
    int32_t GetFirstIndexTouchingType(std::string_view type) const;
    Ref<BaseBlockCatalogItemValueObject> GetFirstTileByType(std::string_view type) const;
    bool IsTouchingTileId(int32_t tileId) const;
    Ref<BaseBlockCatalogItemValueObject> GetBlockUnder(int32_t index) const;
    Ref<BaseBlockCatalogItemValueObject> GetBlockBelowCenter() const { return GetBlockUnder(INDEX_CENTER); }
    int32_t GetShapeUnder(int32_t index);
    int32_t GetRotationUnder(int32_t index);
    int32_t GetShapeUnderCenter() { return GetShapeUnder(INDEX_CENTER); }
    int32_t GetRotationUnderCenter() { return GetRotationUnder(INDEX_CENTER); }
    /// The remembered cell of the first slot holding a block (centre first), or (0, 0, 0).
    Vec3& GetFirstGridPositionTouched(Vec3& out) const;
    /// The centre slot's remembered cell, in one vector shared by all callers.
    const Vec3& GetLastCenterPosition() const;
    /// Samples at once, without asking the contacts whether the robot stands on something. The sample holds until
    /// the robot moves when the robot rests on what it found; a robot placed above the ground is sampled again with
    /// its contacts at the next update, so that it falls onto the ground.
    void ForceTouchBelowBlock();
    /// Forgets every remembered cell and the robot's contacts; the blocks found stay until the next sampling.
    void Reset() override;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    struct Slot {
        int32_t cellX = UNINITIALIZED_VALUE;
        int32_t cellY = UNINITIALIZED_VALUE;
        int32_t cellZ = UNINITIALIZED_VALUE;
        Ref<BaseBlockCatalogItemValueObject> block;
        int32_t shape = UNINITIALIZED_VALUE;
        int32_t rotation = UNINITIALIZED_VALUE;
    };

    /// The point followed: the centre of the robot's box, else the robot's position.
    Vec3 trackedPoint() const;
    bool touchesFloorFace(const BoxCollider& collider) const;
    void sampleAll(const BoxCollider& collider);
    void sampleCentreOnly();
    void clearSlots();
    void sample(int32_t index, const Vec3& point);
    void readShapeAndRotation(Slot& slot);
    bool holdsType(int32_t index, std::string_view type) const;
    /// Whether the box's bottom lies on the top of a block that the slots found.
    bool restsOnSampledBlock(const BoxCollider& collider) const;

    Weak<RobotAvatar> mRobot;
    std::array<Slot, SLOTS> mSlots;
    Vec3 mLastSeen{UNINITIALIZED_VALUE, UNINITIALIZED_VALUE, UNINITIALIZED_VALUE};
};

}  // namespace tl
