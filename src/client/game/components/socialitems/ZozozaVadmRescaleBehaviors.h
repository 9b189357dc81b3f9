#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class PetAvatar;

/// Changes the size of a robot or a pet to a multiple of its normal size, growing or shrinking smoothly, and back.
class ChangeSizeBaseBehavior : public Behavior {
public:
    /// How long a change of size takes.
    static constexpr double CHANGE_MS = 300;

    explicit ChangeSizeBaseBehavior(double scale);

    /// Grows or shrinks towards `scale` times the normal size.
    void SetNewScale(double scale);
    /// Goes back to the normal size.
    void Restore() { SetNewScale(1); }
    double currentScale() const { return mCurrent; }
    double targetScale() const { return mTarget; }

protected:
    /// Shows the size, a multiple of the normal one.
    virtual void Apply(double scale) = 0;

private:
    void OnUpdate(double time, double deltaTime) override;

    double mFrom = 1;
    double mCurrent = 1;
    double mTarget;
    double mElapsed = CHANGE_MS;
};

/// The own robot's size, by its constant scale of size gadgets.
class RobotAvatarChangeSizeBehavior : public ChangeSizeBaseBehavior {
public:
    using ChangeSizeBaseBehavior::ChangeSizeBaseBehavior;

protected:
    void Apply(double scale) override;
};

/// Another player's robot: the same, as it reaches this client.
class RobotAvatarChangeSizeInterpolatedBehavior final : public RobotAvatarChangeSizeBehavior {
public:
    using RobotAvatarChangeSizeBehavior::RobotAvatarChangeSizeBehavior;
};

/// A pet's size, by the size channel of its scale data.
class PetChangeSizeBehavior final : public ChangeSizeBaseBehavior {
public:
    using ChangeSizeBaseBehavior::ChangeSizeBaseBehavior;

protected:
    void Apply(double scale) override;
};

/// A grow or shrink spray on a robot: its size behaviour takes the item's "scale" while the effect runs.
class ZozozaVadmRescaleBehavior final : public ZozozaVadmTimedBehavior {
public:
    ZozozaVadmRescaleBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
    void Renew(double newExpiration, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) override;

protected:
    void OnInnerInitialize() override;
    void OnExpired() override;
    void OnDispose() override;
};

/// The same on a pet, once the pet is ready.
class PetZozozaVadmRescaleBehavior final : public ZozozaVadmTimedBehavior {
public:
    PetZozozaVadmRescaleBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
    void Renew(double newExpiration, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) override;

protected:
    void OnInnerInitialize() override;
    void OnExpired() override;
    void OnDispose() override;

private:
    void applyWhenReady();
    void onPetReady(const Ref<GameObject>& pet);

    Weak<PetAvatar> mPet;
    Ref<ChangeSizeBaseBehavior> mSize;
};

/// The scale that a rescale item gives: its "scale", 1 without an item.
double RescaleOf(const Ref<ZozozaVadmCatalogItemValueObject>& item);

}  // namespace tl
