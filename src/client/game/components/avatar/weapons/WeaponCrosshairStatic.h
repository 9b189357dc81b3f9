#pragma once

#include <array>
#include <cstdint>

#include "base/GenericPool.h"
#include "base/math/Vec3.h"

namespace tl {

class BattleBaseScene;
class BulletManager;
class ChunkManager;
class DisplayObject;
class DynamicImage;
class GameModeUserData;
class InputScheme;
class Pivot3D;
class Sprite;
class WeaponBehavior;
class WeaponFireRateController;

/// The base of the aiming marks of the own robot's weapon: what it aims with and where the camera looks.
class BaseWeaponCrosshair : public IDisposable {
public:
    BaseWeaponCrosshair(const Ref<WeaponBehavior>& weapon, const Ref<BattleBaseScene>& scene,
                        const Ref<InputScheme>& inputScheme);

    /// The camera's forward direction as of the latest late update.
    virtual const Vec3& dir() const { return sAimDirection; }
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void PostUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void Reset(bool /*instant*/) {}
    void Dispose() override;

protected:
    Weak<WeaponBehavior> mWeaponBehavior;
    Weak<BattleBaseScene> mScene;
    Ref<InputScheme> mInputScheme;

    static inline Vec3 sAimDirection = Vec3(0, 0, 1);
    static inline Vec3 sScratchPoint;
};

/// The crosshair of the own robot's aimed or homing weapon in a battle: a cross of four arms around a centre, four
/// corner brackets that spread after each shot and four hit marks that flash in the colour of the damage dealt. It
/// turns the weapon's turret to the aimed point, goes green over an enemy and spins blue while an own homing shot
/// flies. Hits are written into it by whoever learns of them: the room's damage message, or a simulation.
class WeaponCrosshairStatic final : public BaseWeaponCrosshair {
public:
    static constexpr const char* PITCH_NODE = "Pitch_01_dummy";
    static constexpr const char* YAW_NODE = "Yaw_02_dummy";
    static constexpr double SHOOT_ANIMATION_DURATION = 150;
    static constexpr double SHOOT_ANIMATION_FACTOR = 0.3;
    static constexpr double SHOOT_ANIMATION_OFFSET = 0.3;
    static constexpr double SPREAD_RATIO_X = 1.2;
    /// Further offsets of the pivots, all zero in this crosshair.
    static constexpr double SPREAD_RATIO_Y = 0;
    static constexpr double SPREAD_CORNER_RATIO_X = 0;
    static constexpr double SPREAD_CORNER_RATIO_Y = 0;
    static constexpr double SPREAD_HIT_MARK_RATIO_X = 0;
    static constexpr double SPREAD_HIT_MARK_RATIO_Y = 0;
    static constexpr uint32_t CROSSHAIR_DEFAULT_COLOR = 0xFFFFFF;
    static constexpr uint32_t CROSSHAIR_HOMING_COLOR = 0x4077FF;
    static constexpr uint32_t CROSSHAIR_ON_TARGET_COLOR = 0x70FF10;
    static constexpr double HIT_ANIMATION_DURATION = 205;
    static constexpr double HOMING_ANIMATION_DURATION = 500;
    static constexpr double HOMING_ANIMATION_SPEED = 0.38;

    WeaponCrosshairStatic(const Ref<WeaponBehavior>& weapon, const Ref<BattleBaseScene>& scene,
                          const Ref<InputScheme>& inputScheme);
    void OnConstructed() override;

    void PostUpdate(double time, double deltaTime) override;
    /// Shows or hides the four hit marks; only once all four exist and only on a change.
    void SetHitMarkVisibility(bool state);
    void Dispose() override;

    /// The corner brackets' spread at `elapsed` ms after a shot, as a share of their size.
    static double SpreadAt(double elapsed);
    /// The hit marks' colour for a hit that dealt this share of the weapon's damage.
    static uint32_t HitMarkColor(double damageRatio);

    /// The frame time of the latest own shot.
    double pLastShootTime = 0;
    /// The frame time of the own robot's latest hit, and its damage as a share of the weapon's.
    double pLastHitTime = 0;
    double pLastHitDamageRatio = 1;

    double crosshairAngle() const { return mLastCrosshairAngle; }
    uint32_t crosshairColor() const { return static_cast<uint32_t>(mCurrentCroshairColor); }
    uint32_t hitMarkColor() const { return static_cast<uint32_t>(mCurrentCrosshairHitMarkColor); }
    bool hitMarksVisible() const { return mCurrentMarkVisibility; }
    const Ref<Sprite>& origin() const { return mOrigin; }
    const Ref<Pivot3D> rotationPivot() const { return mRotationPivot.lock(); }

private:
    static constexpr int32_t ARMS = 4;

    void findRotationPivot();
    void buildDisplay();
    Ref<DynamicImage> addImage(const char* resourceId, double quarterTurns, const char* smoothing);
    void onImageLoaded(const Ref<DynamicImage>& image);
    void onBulletFired();
    void turnTurret(const Vec3& aimedPoint);
    void spreadCorners(double time);
    void showHitMarks(double time);
    bool ownHomingShotInFlight() const;
    void setCrosshairAngle(double degrees);
    void setCrosshairColor(uint32_t color);
    void setHitMarkColor(uint32_t color);

    Weak<Pivot3D> mRotationPivot;
    Weak<ChunkManager> mVoxels;
    Weak<BulletManager> mBulletManager;
    Weak<WeaponFireRateController> mFireRateController;
    Weak<DisplayObject> mContainer;
    Ref<GameModeUserData> mUserModel;
    Ref<Sprite> mOrigin;
    std::array<Ref<DynamicImage>, ARMS> mArms;
    Ref<DynamicImage> mCentre;
    std::array<Ref<DynamicImage>, ARMS> mCorners;
    std::array<Ref<DynamicImage>, ARMS> mHitMarks;
    double mLastHomingTime = 0;
    double mLastCrosshairAngle = 0;
    double mInitOffsetCornerX = 0;
    double mInitOffsetCornerY = 0;
    int64_t mCurrentCroshairColor = -1;
    int64_t mCurrentCrosshairHitMarkColor = -1;
    bool mCurrentMarkVisibility = true;
    bool mDisposed = false;
};

}  // namespace tl
