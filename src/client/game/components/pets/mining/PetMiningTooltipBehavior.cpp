/*
 * Shows the player a button over the own pet in the mine and turns a click on it into one request
 * to the room. Each update works out in offerable whether the offer stands and hands the answer to
 * showOffer, which acts only on a change. A click sets mRequested, which keeps the offer down
 * until OnPetReturned or Reset clears it. Beside this, reportPlace follows the button on the stage
 * and logs when it appears, goes and comes to rest.
 */
#include "client/game/components/pets/mining/PetMiningTooltipBehavior.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/mining/PetMiningBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Pivot3D.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {
namespace {

constexpr const char* FETCH_TEXT = "KT_MINING_PET_SEARCH";

}  // namespace

MiningPetFetchTooltip::MiningPetFetchTooltip(const Ref<PetAvatar>& pet, const Ref<Pivot3D>& anchor,
                                             const Ref<PetMiningTooltipBehavior>& behavior)
    : LobbyTriggerTooltip(pet, anchor), mBehavior(behavior) {}

void MiningPetFetchTooltip::OnClick(const Ref<Object>&) {
    // The behavior owns this tooltip through mTooltip, so the way back is weak: a strong reference
    // would close a cycle and keep both alive. A click after the behavior is gone does nothing.
    if (const Ref<PetMiningTooltipBehavior> behavior = mBehavior.lock()) {
        behavior->SendPetSearching();
    }
}

PetMiningTooltipBehavior::PetMiningTooltipBehavior() : Behavior(BehaviorType::PET_MINING_TOOLTIP) {}

void PetMiningTooltipBehavior::OnInitialize() {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject());
    mPet = pet;
    // Without a pet or its pivot mTooltip stays null, and showOffer then returns early for good.
    if (!pet || !pet->pToolTipPivot) {
        return;
    }
    mAnchor = New<Pivot3D>(ANCHOR);
    mAnchor->setPosition(0, BUTTON_HEIGHT, 0);
    pet->pToolTipPivot->addChild(mAnchor);
    mTooltip = New<MiningPetFetchTooltip>(pet, mAnchor, Ref<PetMiningTooltipBehavior>(this));
    mTooltip->setText(localize(FETCH_TEXT));
    TooltipManager::GetInstance()->AddTooltip(mTooltip);
    // Hidden directly, to match mOffered, which starts false: showOffer(false) would see no change
    // and leave the tooltip as it is.
    mTooltip->HideNow();
}

void PetMiningTooltipBehavior::OnPetReturned() {
    // Only the request is cleared here; the next update brings the button back if the other
    // conditions hold.
    mRequested = false;
}

void PetMiningTooltipBehavior::Reset() {
    mRequested = false;
    showOffer(false);
}

void PetMiningTooltipBehavior::SendPetSearching() {
    const Ref<PetAvatar> pet = mPet.lock();
    // A second click before the pet is back ends here, so one search is asked for once.
    if (!pet || !pet->pPetVO || mRequested) {
        return;
    }
    // Set before the button is hidden, so that offerable answers false in the following updates
    // and the button does not come straight back.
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
    // A robot is found only through a scene, so once it is known to be there the scene can be read
    // without a check of its own.
    if (mRequested || !robot || !mining || !mining->atHome() || !scene->pArena || !scene->pArena->pChunkManager) {
        return false;
    }
    // The pet waits on the surface: from below the ground the button would show through it.
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // Rows count up from the bottom, and the surface is the top chunk's height of them. With 4
    // chunks of 16 rows the world has 64: a robot in row 48 is 16 below the top and gets the
    // button, one in row 47 does not. A grid size of zero or less counts as row 0 and avoids the
    // division.
    const int32_t worldRows = config.pHeight * config.pChunkSize;
    const int32_t robotRow =
        config.pGridSize > 0 ? ToInt32((robot->y() - config.pOffsetTileYInUnits) / config.pGridSize) : 0;
    return worldRows - robotRow <= config.pChunkSize;
}

void PetMiningTooltipBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // The offer is settled first, because reportPlace reads mOffered.
    showOffer(offerable());
    reportPlace();
}

void PetMiningTooltipBehavior::reportPlace() {
    const bool inView = mOffered && mTooltip && mTooltip->pShowingInView;
    if (inView != mInView) {
        // Coming into view or leaving it starts the count again and forgets the logged place, so a
        // button that returns to the same spot is logged again.
        mInView = inView;
        mStillFrames = 0;
        mReportedPlace.reset();
        if (inView) {
            LogInfo("mining: the own pet's button is in view");
        } else {
            LogInfo("mining: the own pet's button is out of view");
        }
    }
    if (!inView) {
        return;
    }
    // Where the middle of the button comes to rest on the stage, for whoever watches the log.
    std::pair<int32_t, int32_t> place{ToInt32(mTooltip->x()), ToInt32(mTooltip->y())};
    if (const Ref<DisplayObject>& content = mTooltip->content()) {
        const Rectangle bounds = content->getBounds(nullptr);
        place = {ToInt32(bounds.x + bounds.width / 2), ToInt32(bounds.y + bounds.height / 2)};
    }
    // A move by one whole unit restarts the count.
    if (place != mLastPlace) {
        mLastPlace = place;
        mStillFrames = 0;
        return;
    }
    // The count runs on past RESTING_FRAMES, so the equality holds once per rest. The second test
    // keeps a button that stirs and settles on the same spot from being logged twice in one
    // showing.
    if (++mStillFrames == RESTING_FRAMES && mReportedPlace != place) {
        mReportedPlace = place;
        LogInfo("mining: the own pet's button stands at {},{}", place.first, place.second);
    }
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
        // Called here as well as from OnUpdate, because no update need follow a deactivation. With
        // mOffered already false, it logs the loss of view at once.
        reportPlace();
    }
}

void PetMiningTooltipBehavior::OnDeactivated() {
    showOffer(false);
}

void PetMiningTooltipBehavior::OnDispose() {
    // The members are emptied before the calls, so that code reached from them finds no tooltip to
    // show or hide.
    if (Ref<MiningPetFetchTooltip> tooltip = std::move(mTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    if (Ref<Pivot3D> anchor = std::move(mAnchor)) {
        anchor->removeFromParent();
    }
}

}  // namespace tl
