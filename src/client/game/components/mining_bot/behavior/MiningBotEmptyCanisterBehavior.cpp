/*
 * Runs a bot's visit to an extractor on two countdowns, one for the flight and one for the docked
 * stay. OnInitialize hands the docking point to the bot's follow behaviour, which does the moving,
 * while OnUpdate watches the distance, docks, drains the canister and finally leaves. The
 * extractor is held weakly, and if it goes away the next update ends the visit.
 */
#include "client/game/components/mining_bot/behavior/MiningBotEmptyCanisterBehavior.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/mining/MiningExtractorBehavior.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/utils/Utils.h"
#include "engine3d/Pivot3D.h"

namespace tl {

MiningBotEmptyCanisterBehavior::MiningBotEmptyCanisterBehavior(const Ref<GameObject>& extractorObject,
                                                               const Ref<MiningExtractorBehavior>& extractor, bool own)
    : Behavior(BehaviorType::MINING_BOT_EXTRACTING), mExtractorObject(extractorObject), mExtractor(extractor),
      mOwn(own) {}

void MiningBotEmptyCanisterBehavior::OnInitialize() {
    // Without its extractor the bot leaves on its first update.
    const Ref<MiningExtractorBehavior> extractor = mExtractor.lock();
    if (!extractor || !extractor->pBotPoint) {
        return;
    }
    flyTo(extractor->pBotPoint->getPosition(HELPER_POS, false));
    if (const auto bot = As<MiningBot>(gameObject())) {
        bot->pStatus = MiningBot::STATUS_EXTRACTING;
    }
}

void MiningBotEmptyCanisterBehavior::flyTo(const Vec3& point) {
    const Ref<GameObject> bot = gameObject();
    const auto follow =
        bot ? As<MiningBotFollowRobotBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_FOLLOW)) : nullptr;
    if (follow) {
        // A point left over from LookAt would keep the bot turned to it during the flight.
        follow->ClearLookAt();
        follow->SetOverridePoint(point);
    }
}

void MiningBotEmptyCanisterBehavior::OnUpdate(double, double deltaTime) {
    const Ref<GameObject> bot = gameObject();
    const Ref<MiningExtractorBehavior> extractor = mExtractor.lock();
    if (!bot || !extractor || !extractor->pBotPoint) {
        leave();
        return;
    }
    if (!mDocked) {
        mFlightLeft = ToInt32(mFlightLeft - deltaTime);
        extractor->pBotPoint->getPosition(HELPER_POS, false);
        bot->getPosition(HELPER_POS_2, false);
        if (mFlightLeft <= 0 || Utils::DistanceBetweenVector3D(HELPER_POS, HELPER_POS_2) <= DOCKED_SQUARED_DISTANCE) {
            dock();
        }
        return;
    }
    mDockedLeft = ToInt32(mDockedLeft - deltaTime);
    // The canister drains while the bot is docked.
    if (const auto canister =
            As<MiningBotCanisterBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_CANISTER))) {
        // With 750 of the 1500 ms left, a canister that held 40 at docking shows 20. The clamp
        // keeps the last step, where the time left may fall below zero, from giving a negative
        // amount.
        const double part = std::clamp(static_cast<double>(mDockedLeft) / DOCKED_MS, 0.0, 1.0);
        canister->pCurrentAmount = ToInt32(mStartAmount * part);
    }
    if (mDockedLeft <= 0) {
        leave();
    }
}

void MiningBotEmptyCanisterBehavior::dock() {
    mDocked = true;
    const Ref<GameObject> bot = gameObject();
    if (const auto canister =
            bot ? As<MiningBotCanisterBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_CANISTER)) : nullptr) {
        // The drain is scaled from the amount at docking; scaling the current amount would
        // compound the loss from update to update.
        mStartAmount = canister->pCurrentAmount;
    }
    if (const Ref<MiningExtractorBehavior> extractor = mExtractor.lock()) {
        extractor->RequestOpen();
    }
}

void MiningBotEmptyCanisterBehavior::leave() {
    if (mLeft) {
        return;
    }
    // Set before RemoveMe, so that a disposal that follows sends no second close request.
    mLeft = true;
    const Ref<GameObject> bot = gameObject();
    // A close request answers the open request made in dock, so a bot that never docked sends
    // none.
    if (mDocked) {
        if (const Ref<MiningExtractorBehavior> extractor = mExtractor.lock()) {
            extractor->RequestClose();
        }
    }
    if (bot) {
        if (const auto canister =
                As<MiningBotCanisterBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_CANISTER))) {
            // Set outright, so that a visit cut short also ends with an empty canister.
            canister->pCurrentAmount = 0;
        }
        if (const auto follow =
                As<MiningBotFollowRobotBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_FOLLOW))) {
            follow->ClearOverridePoint();
        }
        // A status that something else has set in the meantime is kept.
        if (const auto miningBot = As<MiningBot>(bot);
            miningBot && miningBot->pStatus == MiningBot::STATUS_EXTRACTING) {
            miningBot->pStatus = MiningBot::STATUS_IDLE;
        }
    }
    RemoveMe();
}

void MiningBotEmptyCanisterBehavior::OnDispose() {
    // A behaviour disposed of while docked still owes the extractor its close request.
    if (!mLeft && mDocked) {
        mLeft = true;
        if (const Ref<MiningExtractorBehavior> extractor = mExtractor.lock()) {
            extractor->RequestClose();
        }
    }
    mExtractor.reset();
    mExtractorObject.reset();
}

}  // namespace tl
