#pragma once

#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class IParticleRenderer;
class PetAvatar;
class Pivot3D;

/// A timed effect that shows a particle effect on a body while it lasts, where its catalogue item places it: at the
/// feet ("bottom"), at the middle of the body, which it follows, or over the head.
class BaseZozozaVadmParticlesBehavior : public ZozozaVadmTimedBehavior {
public:
    static constexpr const char* PARTICLE_PROPERTY = "particleId";
    static constexpr const char* PLACEMENT_PROPERTY = "placement";
    static constexpr const char* PLACEMENT_BOTTOM = "bottom";
    static constexpr const char* PLACEMENT_MIDDLE = "middle";

    const Ref<IParticleRenderer>& effect() const { return mEffect; }
    bool following() const { return mFollowing; }

protected:
    BaseZozozaVadmParticlesBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

    void OnInnerInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnCatalogChanged() override;
    void OnDispose() override;
    /// The point over the head where the effect sits by default; none here.
    virtual Ref<Pivot3D> GetDefaultParticlePivot() const { return nullptr; }
    /// The middle of the body; nothing here.
    virtual void GetMiddlePosition(Vec3& /*out*/) const {}

private:
    void readCatalogue();
    void start();
    void removeEffect();

    std::string mParticleId;
    std::string mPlacement;
    Ref<IParticleRenderer> mEffect;
    bool mFollowing = false;
    double mMiddleHeight = 0;
};

/// The particle effect of a robot.
class ZozozaVadmParticlesBehavior final : public BaseZozozaVadmParticlesBehavior {
public:
    ZozozaVadmParticlesBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    Ref<Pivot3D> GetDefaultParticlePivot() const override;
    void GetMiddlePosition(Vec3& out) const override;
};

/// The particle effect of a pet.
class PetZozozaVadmParticlesBehavior final : public BaseZozozaVadmParticlesBehavior {
public:
    PetZozozaVadmParticlesBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    Ref<Pivot3D> GetDefaultParticlePivot() const override;
    void GetMiddlePosition(Vec3& out) const override;
};

}  // namespace tl
