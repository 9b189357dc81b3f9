#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class BulletManager;
class FireworksRocket;
class ITweenable;
class Pivot3D;

/// A fireworks battery: each use that the room announces launches one rocket, which rises high over the battery
/// and bursts; the next rocket stands on the launcher a while later, and the last use leaves the tubes empty.
class ZozozaVadmFireworksBehavior final : public ZozozaVadmStateModifierBehavior {
public:
    static constexpr const char* EMPTY_VIEW = "social_item.social_item_fireworks_empty";
    static constexpr const char* LAUNCH_POINT = "launch_point";
    /// The rocket models, of which each rocket takes one at random.
    static constexpr std::array<const char*, 3> ROCKET_VIEWS = {"mesh.fireworks.rocket1", "mesh.fireworks.rocket2",
                                                                "mesh.fireworks.rocket3"};
    /// Ms after a launch before the next rocket stands on the launcher.
    static constexpr int32_t NEXT_ROCKET_MS = 3000;
    /// A rocket flies this high over the launcher, scattered by up to half the spread along each axis.
    static constexpr double TARGET_RISE = 512;
    static constexpr double TARGET_SPREAD = 32;

    explicit ZozozaVadmFireworksBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void ModifiedBy(const Ref<RobotAvatar>& robot) override;

    int32_t nextRocket() const { return mNextRocket; }
    const Ref<FireworksRocket>& waitingRocket() const { return mWaiting; }
    int32_t waitMs() const { return mWait; }
    const Vec3& launchPoint() const { return mLaunchPoint; }

protected:
    void OnInnerInitialize() override;
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    bool spent() const { return mNextRocket >= mRockets; }
    /// Stands a new rocket on the launcher, in the bullet manager's batch of a model drawn at random.
    void makeRocket();
    void showEmpty();

    int32_t mRockets;
    int32_t mNextRocket = 0;
    Vec3 mLaunchPoint;
    Weak<BulletManager> mBulletManager;
    Ref<FireworksRocket> mWaiting;
    /// Ms until the next rocket is made; -1 when none is awaited.
    int32_t mWait = -1;
};

/// A spray can of a few charges that shrinks or grows whoever uses it: each use squeezes its nozzle with a puff,
/// shows its effect on the user, and empties the can a little; the can's top and bottom halves show how much is
/// left. The level counts the uses this game has seen, so a can met part-used shows full.
class ZozozaVadmSprayBehavior final : public ZozozaVadmStateModifierBehavior {
public:
    static constexpr const char* TOP_PART = "top_scale";
    static constexpr const char* BOTTOM_PART = "bottom_scale";
    static constexpr const char* SQUEEZE_PART = "squeeze_scale";
    static constexpr const char* SHOT_POINT = "shot_point";
    static constexpr const char* NOZZLE_PROPERTY = "nozzleEffect";
    static constexpr const char* PLAYER_PROPERTY = "playerEffect";
    /// The halves' heights: the top grows from its least as the bottom shrinks from its most.
    static constexpr double LEAST_SCALE = 0.05;
    static constexpr double SCALE_RANGE = 1.9;
    /// The squeeze: down to this height and back, twice, in these ms.
    static constexpr double SQUEEZED = 0.2;
    static constexpr double SQUEEZE_MS = 150;
    static constexpr double RELEASE_MS = 200;

    explicit ZozozaVadmSprayBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void ModifiedBy(const Ref<RobotAvatar>& robot) override;

    int32_t chargesUsed() const { return mChargesUsed; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void updateState();
    void squeeze();
    void stopSqueeze();

    int32_t mFullCharges;
    int32_t mChargesUsed = 0;
    std::string mNozzleEffect;
    std::string mPlayerEffect;
    Ref<Pivot3D> mTop;
    Ref<Pivot3D> mBottom;
    Ref<Pivot3D> mSqueeze;
    Ref<Pivot3D> mShotPoint;
    Ref<ITweenable> mSqueezeTween;
};

}  // namespace tl
