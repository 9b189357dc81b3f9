#pragma once

#include <cstdint>
#include <string>

#include "base/ClassOf.h"
#include "base/GenericPool.h"
#include "base/math/Vec3.h"

namespace tl {

class AnimatedMesh;
class BaseInteractionTooltip;
class IParticleRenderer;
class MiningChestBeacon;
class MiningScene;
class Pivot3D;
class Sound3D;
class VoxelComposition;

/// A treasure chest of the mine, at a cell. Players open it by mining it together; the room says when it opens
/// ("mcs") and hands out its loot ("mcr"). The chest shows its model and clips, a beacon while it is mined, a hum
/// near it, loot particles and a claim button once open, and goes when its time after opening has run out.
class MiningChest : public IDisposable {
public:
    static constexpr const char* MODEL_NAME = "mining_chest";
    static constexpr int32_t MODEL_LAYER = 12;
    static constexpr const char* ANIMATION_GROUP = "mining_chest";
    /// The chests' models by kind, from 1 up; a kind beyond them shows the richest.
    static constexpr const char* MODELS[] = {"mesh.mining.mining_treasure_01", "mesh.mining.mining_treasure_02",
                                             "mesh.mining.mining_treasure_03", "mesh.mining.mining_treasure_04"};
    static constexpr const char* PREVIEW_PREFIX = "mining.preview.chest_";
    static constexpr const char* OPEN_CLIP = "open";
    static constexpr const char* OPENING_CLIP = "opening";
    static constexpr const char* MINED_CLIP = "mined";
    static constexpr const char* IDLE_CLIP = "idle";
    static constexpr const char* LOOT_PARTICLE = "mining_collector_effect";
    static constexpr const char* TOOLTIP_PIVOT = "_fake_tooltip_pivot";
    static constexpr double TOOLTIP_PIVOT_HEIGHT = 16;
    static constexpr const char* CLAIM_TEXT = "NC_CLAIM_BUTTON";
    static constexpr const char* OPENED_TITLE = "KT_MINING_EVENT_TREASURE_OPEN";
    static constexpr const char* OPENED_TEXT = "KT_MINING_EVENT_TREASURE_OPEN_SUB";
    static constexpr double OPENED_MESSAGE_MS = 2000;
    /// Squared distances from the own robot: the claim button shows nearer than the first, the hum plays nearer than
    /// the second.
    static constexpr double CHEST_TOOLTIP_DISTANCE = 10000;
    static constexpr double SOUND_HINT_DISTANCE = 25600;
    static constexpr double SOUND_HINT_RADIUS = 160;

    MiningChest(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z);

    /// Makes the model at the world position and starts loading it.
    void AddChestAt(const Vec3& position, int32_t type, int32_t minAmount,
                    ClassOf<BaseInteractionTooltip> tooltipClass);
    void Update(double time, double deltaTime);
    /// Opens the chest, once: its clip, its loot particles and its claim button.
    void Open();
    /// A state from the room: 0 closed, 1 opening for `duration` ms, 2 opened with `duration` ms left.
    virtual void SetOpeningState(int32_t state, int32_t duration);
    /// The ms left before an opened chest goes.
    void OverwriteDespawnTime(int32_t time);
    /// The loot is taken: the button, the particles, the beacon and the hum go, and no hum comes again.
    void OnLootClaimed();
    /// Ms until the chest opens; negative while it is not opening.
    int32_t GetTimeToOpen() const;
    void AddMiningUser();
    void RemoveMiningUser();
    /// Turns the model as the placed chest item is turned.
    void CopyRotationFrom(const Ref<VoxelComposition>& composition);
    virtual bool IsAtPosition(int32_t x, int32_t y, int32_t z) const;
    /// The model of a kind of chest.
    static const char* ModelOf(int32_t type);
    /// Gives everything back; a second call does nothing.
    void Dispose() override;

    int32_t state() const { return mState; }
    int32_t despawnLeft() const { return mDespawnLeft; }
    int32_t miners() const { return mMiners; }
    bool humming() const { return static_cast<bool>(mHum); }
    bool beaconShown() const { return mBeaconShown; }
    bool tooltipShown() const { return mTooltipVisible; }
    int32_t cellX() const { return mX; }
    int32_t cellY() const { return mY; }
    int32_t cellZ() const { return mZ; }
    const Ref<AnimatedMesh>& model() const { return mModel; }

    bool pOpening = false;
    int32_t pMinAmount = 0;
    std::string pPreviewId;
    int32_t pType = 0;
    Ref<BaseInteractionTooltip> pTitleTooltip;
    bool pIsOpened = false;

protected:
    virtual void LoadAnimations();
    virtual void LoadMesh(int32_t type);
    /// Makes the claim button over the opened chest.
    virtual void OnChestOpened();
    /// Plays a clip when the model can.
    void play(const char* clip, bool looped);
    bool animated() const;

    int32_t mX;
    int32_t mY;
    int32_t mZ;
    Ref<AnimatedMesh> mModel;
    int32_t mMiners = 0;
    Weak<MiningScene> mScene;

private:
    void onModelLoaded();
    void updateTooltip(double squaredDistance);
    void updateHum(double squaredDistance);
    void showBeacon();
    void hideBeacon();
    void stopHum();
    void removeLootParticles();
    void removeTooltip();
    /// Squared distance from the own robot, or none without one.
    bool squaredDistanceToOwnRobot(double& out) const;

    Weak<Pivot3D> mParent;
    int32_t mState = 0;
    double mOpeningEnd = -1;
    int32_t mDespawnLeft = -1;
    Ref<MiningChestBeacon> mBeacon;
    bool mBeaconShown = false;
    Vec3 mWorldPosition;
    Ref<Pivot3D> mTooltipPivot;
    Ref<IParticleRenderer> mLootParticles;
    Ref<Sound3D> mHum;
    bool mLootClaimed = false;
    bool mTooltipVisible = false;
    bool mDisposed = false;
    ClassOf<BaseInteractionTooltip> mTooltipClass;
};

}  // namespace tl
