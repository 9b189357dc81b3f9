#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/GenericPool.h"
#include "base/math/Vec3.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class BaseRemotePetController;
class RobotAvatar;
class Sound3D;

/// A bolt of lightning from a tower to its target, a model 50 units long on its z axis stretched to the distance.
/// Bolts are pooled: a strike takes one, its expiry gives it back.
class LightningBolt final : public DynamicMesh, public IPoolable {
public:
    static constexpr const char* MODEL_ID = "mesh.lightning_bolt";
    static constexpr int32_t KORVANE_LAYER_ALPHA_OBJECT = 9999;
    /// The model's length along z is 50 units; the bolt is scaled by this much per unit of distance.
    static constexpr double Z_SCALE_PER_UNIT = 0.04 * 0.5;

    LightningBolt();
    void OnConstructed() override;

    /// Stretches the bolt from `from` to `to`, rolled about its length at random, and stamps it with `time`.
    void Generate(double time, const Vec3& from, const Vec3& to);

    void initialize() override {}
    void release() override {}
    std::string_view getClass() const override { return "LightningBolt"; }
    void Dispose() override;

    /// The time stamp of the latest strike.
    double pStartTime = 0;
    /// Whether a frame has shown the bolt since its strike: a bolt always lasts at least one.
    bool pShown = false;
};

/// A tower that strikes robots with lightning. In a room the server charges it and names whom it strikes; in test
/// play it is fully charged and strikes every robot in range and in sight, then rests "firedelay" ms. Between
/// strikes it throws idle sparks around its top, more often the higher its charge.
class TeslaTowerWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t ACTION_ID_CHARGE_LEVEL = 0;
    static constexpr int32_t ACTION_ID_FIRING = 1;
    static constexpr double BOLT_LIFE_MS = 100;
    /// The bolt starts this far from the tower's top, towards its target.
    static constexpr double BOLT_START_OFFSET = 7;
    static constexpr double BLAST_SOUND_RADIUS = 400;
    static constexpr double AMBIENT_SOUND_RADIUS = 150;
    static constexpr const char* LIGHTNING_POINT = "point_lighting";

    TeslaTowerWorldItemBehavior();

    /// Disposes the pool of bolts that every tower of a scene shares; the scene change calls it.
    static void DisposePool();

    void ApplyAction(ByteArray& bytes) override;
    /// Takes every bolt off the screen.
    void Reset() override;

    /// The interval between idle sparks in ms, -1 for none.
    double lightTime() const { return mLightTime; }
    double delayTime() const { return mDelayTime; }
    const std::vector<Ref<LightningBolt>>& activeLightning() const { return mActiveLightning; }

protected:
    void OnInitialize() override;
    void StartClientTestMode() override;
    void StopClientTestMode() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void SetChargeLevel(int32_t level);
    /// A strike at a robot, with its sound and its pet's fright.
    void Fire(const Ref<RobotAvatar>& target);
    /// A strike at a point, silent.
    void FireAt(const Vec3& point);
    void LaunchBolt(const Vec3& target);
    /// The top of the tower: the model's lightning point once found, else the top centre of the origin cell.
    Vec3 Origin();
    Vec3 FallbackOrigin() const;
    void ExpireBolts(double time);
    void IdleSpark(double time);
    void StrikeInTestPlay(double deltaTime);
    /// Whether nothing solid stands between a robot and the tower.
    bool InSight(const Vec3& robot, const Vec3& tower) const;
    void ReleaseAllBolts();

    static inline std::unique_ptr<GenericPool<LightningBolt>> mLightningBoltPool;

    double mLightTime = -1;
    double mFireDelay = 0;
    double mFireRange = 0;
    int32_t mMaxCharges = 0;
    double mDelayTime = 0;
    bool mFirstRun = true;
    Ref<Sound3D> mAmbientSound;
    Weak<BaseRemotePetController> mRemotePetController;
    double mLastUpdateTime = 0;
    Ref<Pivot3D> mLightningPoint;
    double mIdleLightningLastTime = -1;
    std::vector<Ref<LightningBolt>> mActiveLightning;
};

}  // namespace tl
