#pragma once

#include <cstdint>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class PetAvatar;
class Resource;
class UserPetValueObject;
class UserVehicleValueObject;

/// A costume that turns a robot into another robot, "vehicle." + the item's "view" and, with "postfix_random" above
/// 0, a variant number that every client draws alike. The robot gets its own vehicle back once, at the end or when
/// the costume goes, and wears no weapon meanwhile.
class ZozozaVadmTransformToRobotEffectBehavior final : public ZozozaVadmTimedBehavior, public IResourceListener {
public:
    static constexpr const char* VIEW_PROPERTY = "view";
    static constexpr const char* VARIANTS_PROPERTY = "postfix_random";
    /// The voice of the robot worn, as an expression of its speech.
    static constexpr const char* EXPRESSION_PROPERTY = "expression";
    static constexpr const char* SMOKE_PARTICLE = "cartoon_smoke_effect";

    ZozozaVadmTransformToRobotEffectBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                             double expiration);

    /// The costume's robot file for this robot, the same on every client.
    std::string CostumeResourceId() const;
    bool transformed() const;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    void OnInnerInitialize() override;
    void OnCatalogChanged() override;
    void OnExpired() override;
    void OnDispose() override;

private:
    void readProperties();
    void loadCostume();
    void releaseCostume();
    /// Rebuilds the robot from the record it had before its first transformation.
    void restore(bool withSmoke);
    /// The chassis and engine sound of the robot's current chassis, and its shadow again.
    void refreshBodyBehaviors();
    void puffSmoke();

    std::string mView;
    int32_t mVariants = 0;
    Ref<Resource> mCostume;
    Ref<UserVehicleValueObject> mOwnRecord;
    Ref<UserVehicleValueObject> mCostumeRecord;
};

/// A costume that turns a robot into a pet twice the pet's size: the kind of the pet that its player brought into
/// the room, or for a player without one a kind that every client draws alike. The robot's body and chassis hide
/// while the pet stands in their place, and show again when the costume goes.
class ZozozaVadmTransformToPetEffectBehavior final : public ZozozaVadmTimedBehavior {
public:
    static constexpr double COSTUME_SCALE = 2;
    static constexpr const char* SMOKE_PARTICLE = "cartoon_smoke_effect";

    ZozozaVadmTransformToPetEffectBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

    const Ref<PetAvatar>& costume() const { return mCostume; }

protected:
    void OnInnerInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<UserPetValueObject> costumeRecord() const;
    void showRobot(bool visible);
    /// The pet walks when the robot moves.
    void animate(double deltaTime);

    Ref<PetAvatar> mCostume;
    Vec3 mLastPosition;
    bool mHasLastPosition = false;
};

/// The seed that a costume draws its variant or kind with: the effect's end and the robot's ids wrapped to 32 bits,
/// the same on every client of the room.
int32_t CostumeSeedOf(double expiration, const Ref<GameObject>& robot);

}  // namespace tl
