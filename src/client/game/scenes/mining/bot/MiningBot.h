#pragma once

#include <array>
#include <cstdint>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

class AnimatedColorizableMesh;
class MeshAnimationController;
class Pivot3D;

/// A player's mining bot: a little drone that hovers beside its owner's robot, digs with its laser and carries the
/// crystals it finds, in its owner's laser, storage and canister colours. Its behaviours do the work; the bot only
/// loads its model the first time it comes into view and wears its colours.
class MiningBot final : public GameObject {
public:
    static constexpr const char* NAME = "mining_bot";
    static constexpr int32_t STATUS_IDLE = 0;
    static constexpr int32_t STATUS_MINING = 1;
    static constexpr int32_t STATUS_EXTRACTING = 2;
    static constexpr int32_t STATUS_CANNOT_MINE = 3;
    static constexpr size_t STORAGE_COLOR_INDEX = 0;
    static constexpr size_t LASER_COLOR_INDEX = 1;
    static constexpr size_t CANISTER_COLOR_INDEX = 2;
    static constexpr const char* MODEL = "mesh.mining.mining_bot";
    static constexpr const char* ANIMATION_GROUP = "mining_bot";
    static constexpr const char* MESH_NAME = "bot_mesh";
    static constexpr int32_t LAYER = 901;
    static constexpr const char* SHOT_POINT = "shot_point";
    static constexpr const char* IDLE_CLIP = "idle";

    explicit MiningBot(const Ref<RobotAvatar>& owner);
    void OnConstructed() override;

    /// Keeps the colours and shows them at once when the model is there, else when it has loaded.
    void SetColors(uint32_t laserColor, uint32_t storageColor, uint32_t canisterColor);
    uint32_t color(size_t index) const { return mColors[index]; }
    /// Where the laser leaves the bot, in world space; the bot's own position before the model has loaded.
    Vec3& shotPointPosition(Vec3& out) const;
    Ref<RobotAvatar> owner() const { return pOwner.lock(); }

    int32_t pStatus = STATUS_IDLE;
    Ref<AnimatedColorizableMesh> pMesh;
    Ref<Pivot3D> pShotPoint;
    Ref<MeshAnimationController> pAnimationController;
    Weak<RobotAvatar> pOwner;

protected:
    void OnFirstTimeVisible() override;
    void OnDispose() override;

private:
    void onModelLoaded();
    void applyColors();

    std::array<uint32_t, 3> mColors{};
    bool mLoading = false;
};

}  // namespace tl
