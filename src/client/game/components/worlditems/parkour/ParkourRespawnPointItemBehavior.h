#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class ColorFilter;
class HaloMesh;
class Mesh3D;
class TweenBase;

/// A checkpoint of a parkour course. While it is not the player's current checkpoint a diamond floats and spins
/// over a white base inside a halo; once it is, the base turns green and the diamond shrinks away. In a game room
/// only the server's checkpoint message lights it; in the local test play of a world it lights itself when the
/// own robot comes within its range.
class ParkourRespawnPointItemBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t STATE_NONE = -1;
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_ACTIVATION = 1;
    static constexpr int32_t STATE_ACTIVE = 2;
    static constexpr int32_t STATE_DEACTIVATION = 3;
    static constexpr uint32_t ACTIVE_COLOR = 0x44FF33;
    static constexpr uint32_t DEFAULT_COLOR = 0xFFFFFF;
    static constexpr const char* DIAMOND_NODE = "parkour_diamond_mesh";
    static constexpr const char* BASE_NODE = "parkour_base_mesh";
    static constexpr const char* HALO_MODEL = "world.item.parkour_respawn_point_halo";
    static constexpr const char* RANGE_PROPERTY = "range";
    static constexpr double DIAMOND_SMALL = 0.01;
    static constexpr double DIAMOND_TWEEN_MS = 250;
    static constexpr double DIAMOND_HEIGHT = 30;
    static constexpr double DIAMOND_BOB = 2;
    static constexpr double DIAMOND_BOB_SPEED = 0.0025;
    static constexpr double DIAMOND_SPIN = 1;
    static constexpr double MAX_START_YAW = 10;
    static constexpr double CHECK_INTERVAL_MS = 500;

    ParkourRespawnPointItemBehavior();

    /// Lights (true) or darkens the checkpoint; the current value changes nothing.
    void setToggled(bool value);
    bool toggled() const { return mToggled; }
    int32_t state() const { return mState; }
    const Ref<HaloMesh>& halo() const { return mHalo; }
    double rangeSquared() const { return mRangeSquared; }
    /// Whether the item stands on that grid cell.
    bool IsAtCell(int32_t x, int32_t y, int32_t z) const;

    /// Lights the one checkpoint of the world that `lit` names (none for null) and darkens the others.
    static void ToggleOnly(const Ref<GameObject>& world, const ParkourRespawnPointItemBehavior* lit);
    /// Lights the checkpoint on that cell and darkens the others.
    static void ToggleAtCell(const Ref<GameObject>& world, int32_t x, int32_t y, int32_t z);

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void enterState(int32_t state, bool force = false);
    void onTweenEnded();
    void showHalo();
    void removeHalo();
    void setBaseColor(uint32_t color);
    void scaleDiamond(double from, double to);
    void checkOwnRobotNearby(double deltaTime);
    void disposeTween();

    bool mToggled = false;
    bool mModelReady = false;
    double mRangeSquared = 0;
    double mCheckCountdown = 0;
    int32_t mState = STATE_NONE;
    int32_t mNextState = STATE_NONE;
    Ref<Mesh3D> mDiamond;
    Ref<ColorFilter> mBaseFilter;
    Ref<HaloMesh> mHalo;
    Ref<TweenBase> mTween;
    double mDiamondYaw = 0;
};

}  // namespace tl
