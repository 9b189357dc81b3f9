/*
 * Eases robots and pets to an item's size and back to normal. A timed effect finds or adds a size
 * behaviour on its body and gives it a target; that behaviour then moves the shown scale a little
 * at each update and writes it to the body's scale data. The size behaviour stays on the body when
 * the effect ends, because the way back to normal also needs its updates. Robots are handled at
 * once, whereas pets are handled through a readiness callback that may find the effect already
 * disposed.
 */
#include "client/game/components/socialitems/ZozozaVadmRescaleBehaviors.h"

#include <algorithm>

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/data/RobotAvatarScaleData.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {

double RescaleOf(const Ref<ZozozaVadmCatalogItemValueObject>& item) {
    return item ? item->GetPropertyAsNumber("scale") : 1;
}

// Size behaviours.

ChangeSizeBaseBehavior::ChangeSizeBaseBehavior(double scale)
    : Behavior(BehaviorType::BEHAVIOR_CHANGE_SIZE), mTarget(scale) {
    // The field starts out as a finished change, so it has to be reset here for the first change
    // to run.
    mElapsed = 0;
}

void ChangeSizeBaseBehavior::SetNewScale(double scale) {
    // Starts from the size shown now, not from the old target, so a change in mid-course does not
    // jump. Interrupted at 1.75 on the way to 2, a restore shrinks from 1.75.
    mFrom = mCurrent;
    mTarget = scale;
    mElapsed = 0;
}

void ChangeSizeBaseBehavior::OnUpdate(double, double deltaTime) {
    // A finished change writes nothing more to the scale data until a new target resets the timer.
    if (mElapsed >= CHANGE_MS) {
        return;
    }
    // Capped so that a long update ends on the target instead of passing it: after 250 ms, an
    // update of 100 gives 300, not 350.
    mElapsed = std::min(CHANGE_MS, mElapsed + deltaTime);
    const double share = mElapsed / CHANGE_MS;
    // Eased out, so that the change starts quickly and settles.
    const double eased = 1 - (1 - share) * (1 - share);
    // From 1 to 2 after 150 of 300 ms, the share is 0.5, the eased share 0.75 and the scale 1.75.
    mCurrent = mFrom + (mTarget - mFrom) * eased;
    Apply(mCurrent);
}

void RobotAvatarChangeSizeBehavior::Apply(double scale) {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot) {
        return;
    }
    // Normal size is the absence of an entry, so the gadget's scale is removed rather than stored
    // as 1.
    if (scale == 1) {
        robot->pScaleData.RemoveConstantScale(RobotAvatarScaleData::CONSTANT_SIZE_GADGET_SCALE);
    } else {
        robot->pScaleData.ChangeConstantScale(RobotAvatarScaleData::CONSTANT_SIZE_GADGET_SCALE, scale, scale, scale);
    }
}

void PetChangeSizeBehavior::Apply(double scale) {
    const auto pet = As<PetAvatar>(gameObject());
    if (!pet || !pet->pScaleData) {
        return;
    }
    if (scale == 1) {
        pet->pScaleData->RemoveScale(PetAvatarScaleData::SIZE_GADGET);
    } else {
        pet->pScaleData->ChangeScale(PetAvatarScaleData::SIZE_GADGET, scale, scale, scale);
    }
}

// The robot's rescale.

ZozozaVadmRescaleBehavior::ZozozaVadmRescaleBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                     double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_RESCALE, catalogItem, expiration) {}

void ZozozaVadmRescaleBehavior::OnInnerInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot || !robot->pGameModeData) {
        return;
    }
    const double scale = RescaleOf(mCatalogItem);
    // A size behaviour left by an earlier effect is given the new target. A second one would write
    // to the same scale entry, and the two would overwrite each other.
    if (const auto size = As<ChangeSizeBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHANGE_SIZE))) {
        size->SetNewScale(scale);
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    // The actor id tells the own robot from another player's; without a user model the robot
    // counts as another's.
    const bool own = user && robot->pGameModeData->ActorId == user->ActorId;
    LogInfo("social items: {} rescales a robot to {}", mCatalogItem ? mCatalogItem->Id : std::string(), scale);
    robot->AddBehavior(own ? Ref<Behavior>(New<RobotAvatarChangeSizeBehavior>(scale))
                           : Ref<Behavior>(New<RobotAvatarChangeSizeInterpolatedBehavior>(scale)));
}

void ZozozaVadmRescaleBehavior::Renew(double newExpiration, const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) {
    // The base handles the renewal first, and the scale is read from mCatalogItem after that. A
    // robot without a size behaviour gets none here.
    ZozozaVadmTimedBehavior::Renew(newExpiration, catalogItem);
    const auto robot = As<RobotAvatar>(gameObject());
    if (const auto size = robot
                              ? As<ChangeSizeBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHANGE_SIZE))
                              : nullptr) {
        size->SetNewScale(RescaleOf(mCatalogItem));
    }
}

// Only logs; the size is restored in OnDispose.
void ZozozaVadmRescaleBehavior::OnExpired() {
    LogInfo("social items: {} ends and a robot goes back to its size", mCatalogItem ? mCatalogItem->Id : std::string());
}

void ZozozaVadmRescaleBehavior::OnDispose() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (const auto size = robot
                              ? As<ChangeSizeBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHANGE_SIZE))
                              : nullptr) {
        size->Restore();
    }
    ZozozaVadmTimedBehavior::OnDispose();
}

// The pet's rescale.

PetZozozaVadmRescaleBehavior::PetZozozaVadmRescaleBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                           double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_RESCALE, catalogItem, expiration) {}

void PetZozozaVadmRescaleBehavior::OnInnerInitialize() {
    mPet = As<PetAvatar>(gameObject());
    applyWhenReady();
}

void PetZozozaVadmRescaleBehavior::Renew(double newExpiration,
                                         const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) {
    ZozozaVadmTimedBehavior::Renew(newExpiration, catalogItem);
    if (mPet.lock()) {
        applyWhenReady();
    }
}

void PetZozozaVadmRescaleBehavior::applyWhenReady() {
    // The pet is held weakly, so the effect does not keep it alive while waiting.
    if (const Ref<PetAvatar> pet = mPet.lock()) {
        pet->WhenReady(Bind(this, &PetZozozaVadmRescaleBehavior::onPetReady));
    }
}

void PetZozozaVadmRescaleBehavior::onPetReady(const Ref<GameObject>&) {
    const Ref<PetAvatar> pet = mPet.lock();
    // The callback can come after the pet has gone or the effect was disposed; growing the pet
    // then would leave nobody to restore it.
    if (!pet || isDisposed()) {
        return;
    }
    mSize = As<ChangeSizeBaseBehavior>(pet->GetBehaviorByType(BehaviorType::BEHAVIOR_CHANGE_SIZE));
    if (!mSize) {
        // Created at normal size, so that a new behaviour and one already present both get their
        // target from the call below.
        const Ref<PetChangeSizeBehavior> size = New<PetChangeSizeBehavior>(1);
        pet->AddBehavior(size);
        mSize = size;
    }
    mSize->SetNewScale(RescaleOf(mCatalogItem));
}

void PetZozozaVadmRescaleBehavior::OnExpired() {
    if (mSize) {
        mSize->Restore();
        // Cleared so that OnDispose does not restore a second time, which would restart the
        // easing.
        mSize = nullptr;
    }
}

void PetZozozaVadmRescaleBehavior::OnDispose() {
    if (mSize) {
        mSize->Restore();
        mSize = nullptr;
    }
    mPet.reset();
    ZozozaVadmTimedBehavior::OnDispose();
}

}  // namespace tl
