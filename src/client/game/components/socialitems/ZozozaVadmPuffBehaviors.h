#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class PetAvatar;
class SoundConfig;

/// A timed effect that now and then lets out a sound and a puff, behind the body (a fart) or in front of it (a
/// burp): at each turn of its rate it has an even chance. Sound group, rate and particle come from the first item.
class BaseZozozaVadmPuffBehavior : public ZozozaVadmTimedBehavior {
public:
    /// How far from the body the puff comes out, and how high, in world units.
    static constexpr double EMISSION_DISTANCE = 16;
    static constexpr double EMISSION_HEIGHT = 10;
    static constexpr double SOUND_RADIUS = 100;
    static constexpr int32_t SOUND_VARIANTS = 6;

    int32_t puffs() const { return mPuffs; }

protected:
    BaseZozozaVadmPuffBehavior(int32_t typeId, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                               double expiration, double direction);
    void OnInnerInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    virtual std::string GetParticleId() const { return mParticleId; }
    /// The shared sound list of the family.
    virtual std::vector<Ref<SoundConfig>>& Sounds() const = 0;
    /// Called after each puff, so that the family's hook runs.
    virtual void AfterPuff() = 0;

private:
    void puff();

    std::string mSoundGroup;
    double mRate = 0;
    std::string mParticleId;
    double mDirection;
    double mSinceLast = 0;
    int32_t mPuffs = 0;
};

/// Farts of a robot or a pet: behind the body.
class BaseZozozaVadmFartBehavior : public BaseZozozaVadmPuffBehavior {
protected:
    BaseZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
    std::vector<Ref<SoundConfig>>& Sounds() const override;
    /// After each fart; nothing here.
    virtual void OnFarted() {}

private:
    void AfterPuff() final { OnFarted(); }
};

/// Burps of a robot or a pet: in front of the body.
class BaseZozozaVadmBurpBehavior : public BaseZozozaVadmPuffBehavior {
protected:
    BaseZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
    std::vector<Ref<SoundConfig>>& Sounds() const override;
    /// After each burp; nothing here.
    virtual void OnBurped() {}

private:
    void AfterPuff() final { OnBurped(); }
};

class ZozozaVadmFartBehavior final : public BaseZozozaVadmFartBehavior {
public:
    ZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
};

class ZozozaVadmBurpBehavior final : public BaseZozozaVadmBurpBehavior {
public:
    ZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
};

/// A pet's farts; under water they come out as bubbles.
class PetZozozaVadmFartBehavior final : public BaseZozozaVadmFartBehavior {
public:
    PetZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    std::string GetParticleId() const override;
};

/// A pet's burps; under water they come out as bubbles.
class PetZozozaVadmBurpBehavior final : public BaseZozozaVadmBurpBehavior {
public:
    PetZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    std::string GetParticleId() const override;
};

}  // namespace tl
