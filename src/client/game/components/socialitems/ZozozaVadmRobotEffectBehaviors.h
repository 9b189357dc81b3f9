#pragma once

#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class IParticleRenderer;
class RobotAvatarFlyingBaseBehavior;

/// A flying disc that a player rides while the effect lasts: the robot gets its disc (and its light gravity) and
/// loses it at the end. A robot that already rides a disc of its own keeps that one.
class ZozozaVadmFlyingDiscBehavior final : public ZozozaVadmTimedBehavior {
public:
    ZozozaVadmFlyingDiscBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

    const Ref<RobotAvatarFlyingBaseBehavior>& flight() const { return mFlight; }

protected:
    void OnInnerInitialize() override;
    void OnDispose() override;

private:
    Ref<RobotAvatarFlyingBaseBehavior> mFlight;
};

/// Speed boots: the robot runs half as fast again while the effect lasts, and leaves a trail of dust.
class ZozozaVadmSpeedBehavior final : public ZozozaVadmTimedBehavior {
public:
    static constexpr double SPEED_MULTIPLIER = 1.5;
    static constexpr const char* TRAIL_PARTICLE = "trail_smoke";

    ZozozaVadmSpeedBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    void OnInnerInitialize() override;
    void OnDispose() override;

private:
    Ref<IParticleRenderer> mTrail;
};

/// A smoke bomb: the robot vanishes in a cartoon puff, a little cloud of smoke drifts where it goes while the effect
/// lasts, and it comes back in another puff.
class ZozozaVadmSmokeBombBehavior final : public ZozozaVadmTimedBehavior {
public:
    static constexpr const char* BANG_PARTICLE = "cartoon_smoke_effect";
    static constexpr const char* CLOUD_PARTICLE = "smoke_puff";
    /// A new wisp of the cloud this often, in ms.
    static constexpr int32_t CLOUD_INTERVAL_MS = 350;

    ZozozaVadmSmokeBombBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

    bool hidden() const { return mHidden; }

protected:
    void OnInnerInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void bang();
    void showRobot(bool visible);

    int32_t mUntilWisp = 0;
    bool mHidden = false;
};

}  // namespace tl
