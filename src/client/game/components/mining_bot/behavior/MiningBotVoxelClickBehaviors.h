#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CameraShakeBehavior;
class Gesture;
class GestureState;
class MiningBotLootFullBehavior;
class VoxelRayCastResult;

/// The own bot's mining by pointing: a press on a block of the mine asks the room to start the laser on it, the
/// held press goes on to the next block once one breaks, and letting go, walking away or being switched off stops
/// it. The room decides how long a block takes; the bot never breaks one by itself.
class MiningBotVoxelClickBehaviorBase : public Behavior {
public:
    /// A squared distance: 245 units from the block's corner.
    static constexpr double MINING_CANCEL_DISTANCE = 60025;
    static constexpr double SWIPE_TIMER = 75;
    static constexpr double CONTINUOS_TIMER = 350;
    static constexpr double RAY_LENGTH = 2925;
    static constexpr double SHAKE_AMOUNT = 1;
    static constexpr double SHAKE_DURATION = 30000;
    static constexpr int32_t GIB_AMOUNT = 16;
    /// Reasons that hold the mining off.
    static constexpr int32_t REASON_TRAINING = 64;
    static constexpr int32_t REASON_DEAD = 128;
    static constexpr int32_t REASON_MATCH_OVER = 256;
    static constexpr int32_t OFF = -1;

    MiningBotVoxelClickBehaviorBase();

    /// Finds the camera's shake and the bot's refusals again, after the camera or the mine was rebuilt.
    void ReInitialize();
    /// The room broke the target block: with `playSound` the own bot's crumbling shows.
    void OnBlockMined(bool playSound);
    /// Forgets the attempt without telling the room.
    void Reset() override;
    /// Ends the attempt, telling the room when one ran.
    void EndTouch();
    bool pressed() const { return mMouseDown; }

    bool pMining = false;
    int32_t pMiningTileX = -1;
    int32_t pMiningTileY = -1;
    int32_t pMiningTileZ = -1;
    int32_t pFace = 0;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDeactivated() override;
    void OnDispose() override;
    /// A press began at a point of the stage.
    void PressAt(double x, double y, double time);
    void MoveTo(double x, double y);
    void DropPendingStart() { mRequested = false; }
    /// The press is up: no further block follows the one being mined.
    void Release() { mMouseDown = false; }
    /// Runs after each delayed start.
    virtual void PrepareMining() {}
    virtual void OnStopped() {}

private:
    void StartAt(double x, double y);
    bool countsAsTarget(const VoxelRayCastResult& hit) const;
    void startShake();
    void stopShake();
    void spawnCrumbs() const;

    Ref<CameraShakeBehavior> mShake;
    Ref<MiningBotLootFullBehavior> mRefusals;
    double mMaxDistance = 0;
    double mPressTime = 0;
    double mContinueTime = OFF;
    double mPointerX = 0;
    double mPointerY = 0;
    int32_t mShakeId = OFF;
    int32_t mTileId = 0;
    int32_t mTileColor = -1;
    double mCellX = 0;
    double mCellY = 0;
    double mCellZ = 0;
    bool mMouseDown = false;
    bool mRequested = false;
    bool mInitialized = false;
};

/// Mining by the mouse: a press on the 3D view, held, mines; a drag of the view moves the point it aims at.
class MiningBotVoxelClickThirdPersonBehavior final : public MiningBotVoxelClickBehaviorBase {
public:
    MiningBotVoxelClickThirdPersonBehavior() = default;

protected:
    void OnInitialize() override;
    void OnDispose() override;
    void PrepareMining() override;
    void OnStopped() override;

private:
    void onTapStarted();
    void onTap(const Ref<Gesture>& gesture, const GestureState& state, const GestureState& oldState);
    void onDrag(const Ref<Gesture>& gesture, const GestureState& state, const GestureState& oldState);
    void listen(bool on);
    void hideMouse(bool hide) const;

    bool mListening = false;
};

/// Mining on a touch screen: while the hit button is held, the block under the crosshair in the middle is mined.
class MiningBotVoxelClickFirstPersonBehavior final : public MiningBotVoxelClickBehaviorBase {
public:
    MiningBotVoxelClickFirstPersonBehavior() = default;

protected:
    void OnUpdate(double time, double deltaTime) override;
};

}  // namespace tl
