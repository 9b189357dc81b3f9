#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class AnimatedMesh;
class CollectibleHalo;
class IParticleRenderer;
class Pivot3D;
class RobotAvatar;
class Sound3D;

/// The mine's extractor, where the bots empty their canisters. The room announces each claim: the claiming
/// player's bot flies in and docks, and for the own player the carried crystals turn into tokens. In the training,
/// where no room runs, walking the robot up to it is the claim. A halo marks it while the own canister is full.
class MiningExtractorBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t ACTION_ID_CLAIM = 0;
    static constexpr const char* BONES_NAME = "extractor_bones";
    static constexpr int32_t BONES_LAYER = 12;
    static constexpr const char* ANIMATION_GROUP = "mining_collector";
    static constexpr const char* MODEL = "mesh.mining.mine_collector";
    /// The node of the model where the visiting bots dock.
    static constexpr const char* BOT_POINT = "bit_dummy";
    static constexpr const char* OPEN_CLIP = "open";
    static constexpr const char* CLOSE_CLIP = "close";
    static constexpr const char* COLLECTOR_PARTICLE = "mining_collector_effect";
    static constexpr uint32_t HALO_COLOR = 0xFFF200;
    static constexpr double SOUND_RADIUS = 160;
    /// How near, squared, the training's robot comes to claim.
    static constexpr double TRAINING_CLAIM_SQUARED_DISTANCE = 4096;

    MiningExtractorBehavior();

    /// The extractor's part of a room update: a claim names the claiming player by their room user id.
    void ApplyAction(ByteArray& bytes) override;
    /// Shows the halo round the extractor; made on first use.
    void ActivateHalo();
    /// Hides the halo; it stays for the next time.
    void RemoveHalo();
    /// A bot has docked: the extractor opens for the first one.
    void RequestOpen();
    /// A bot has left: the extractor closes after the last one.
    void RequestClose();

    int32_t botCount() const { return mBotCount; }
    bool haloShown() const { return mHaloShown; }
    bool processSoundPlaying() const { return static_cast<bool>(mProcessSound); }

    /// Where the visiting bots dock: the bones mesh until its model has loaded, then its docking node.
    Ref<Pivot3D> pBotPoint;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    /// Empties the claiming robot's canister: for the own robot into tokens, and in every case the bot flies in.
    void Claim(const Ref<RobotAvatar>& robot, bool awardCrystals);
    void createBonesMesh();
    void onBonesLoaded();
    void onOpened();
    void turnBonesToItem();
    void stopProcessSound();
    /// Whether the training's robot stands near enough, with something in its canister, to claim.
    bool trainingClaimDue() const;

    Ref<AnimatedMesh> mBones;
    Ref<CollectibleHalo> mHalo;
    Ref<IParticleRenderer> mCollectorParticle;
    Ref<Sound3D> mProcessSound;
    Weak<RobotAvatar> mTrainingRobot;
    int32_t mBotCount = 0;
    bool mHaloShown = false;
    bool mListeningForOpen = false;
};

}  // namespace tl
