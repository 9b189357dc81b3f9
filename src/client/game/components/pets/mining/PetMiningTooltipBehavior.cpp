#include "client/game/components/pets/mining/PetMiningTooltipBehavior.h"

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/mining/PetMiningBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* FETCH_TEXT = "KT_MINING_PET_SEARCH";

}  // namespace

MiningPetFetchTooltip::MiningPetFetchTooltip(const Ref<PetAvatar>& pet, const Ref<Pivot3D>& anchor,
                                             const Ref<PetMiningTooltipBehavior>& behavior)
    : LobbyTriggerTooltip(pet, anchor), mBehavior(behavior) {}

void MiningPetFetchTooltip::OnClick(const Ref<Object>&) {
    if (const Ref<PetMiningTooltipBehavior> behavior = mBehavior.lock()) {
        behavior->SendPetSearching();
    }
}

PetMiningTooltipBehavior::PetMiningTooltipBehavior() : Behavior(BehaviorType::PET_MINING_TOOLTIP) {}

void PetMiningTooltipBehavior::OnInitialize() {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject());
    mPet = pet;
    if (!pet || !pet->pToolTipPivot) {
        return;
    }
    mAnchor = New<Pivot3D>(ANCHOR);
    mAnchor->setPosition(0, BUTTON_HEIGHT, 0);
    pet->pToolTipPivot->addChild(mAnchor);
    mTooltip = New<MiningPetFetchTooltip>(pet, mAnchor, Ref<PetMiningTooltipBehavior>(this));
    mTooltip->setText(localize(FETCH_TEXT));
    TooltipManager::GetInstance()->AddTooltip(mTooltip);
    mTooltip->HideNow();
}

void PetMiningTooltipBehavior::OnPetReturned() {
    mRequested = false;
}

void PetMiningTooltipBehavior::Reset() {
    mRequested = false;
    showOffer(false);
}

void PetMiningTooltipBehavior::SendPetSearching() {
    const Ref<PetAvatar> pet = mPet.lock();
    if (!pet || !pet->pPetVO || mRequested) {
        return;
    }
    mRequested = true;
    showOffer(false);
    LogInfo("mining: sending the own pet {} searching", pet->pPetVO->ContentId);
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnly(SFSCommand::MINING_PET_SEARCH, Value(pet->pPetVO->ContentId));
    }
}

bool PetMiningTooltipBehavior::offerable() const {
    const Ref<PetAvatar> pet = mPet.lock();
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    const Ref<PetMiningBehavior> mining =
        pet ? As<PetMiningBehavior>(pet->GetBehaviorByType(BehaviorType::PET_MINING)) : nullptr;
    if (mRequested || !robot || !mining || !mining->atHome()) {
        return false;
    }
    const double dx = robot->x() - pet->x();
    const double dy = robot->y() - pet->y();
    const double dz = robot->z() - pet->z();
    return dx * dx + dy * dy + dz * dz <= OFFER_DISTANCE * OFFER_DISTANCE;
}

void PetMiningTooltipBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    showOffer(offerable());
}

void PetMiningTooltipBehavior::showOffer(bool shown) {
    if (!mTooltip || shown == mOffered) {
        return;
    }
    mOffered = shown;
    if (shown) {
        LogInfo("mining: the own pet may go searching");
        mTooltip->Enable();
    } else {
        mTooltip->HideNow();
    }
}

void PetMiningTooltipBehavior::OnDeactivated() {
    showOffer(false);
}

void PetMiningTooltipBehavior::OnDispose() {
    if (Ref<MiningPetFetchTooltip> tooltip = std::move(mTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    if (Ref<Pivot3D> anchor = std::move(mAnchor)) {
        anchor->removeFromParent();
    }
}

}  // namespace tl
