/*
 * Drives the training's objectives, from the line on the HUD to the guide's remarks. The base step
 * counts deaths in an event handler, while its Update waits out the hold time and finishes. The
 * two derived steps need a single blast and also listen to projectile events to make the guide
 * speak. Their overrides call the base method as well, because the counting, the HUD line and the
 * finish live there. What onExecute subscribes to, dispose must remove.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialObjectiveProcesses.h"

#include <utility>

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/room/GameModeUserData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr int32_t CHAT_EXPRESSION = 0;
constexpr double QUARTER = 0.25;
constexpr double HALF = 0.5;

// Gives null for a null robot, so callers test the result before they speak.
Ref<RobotAvatarActivityBehavior> SpeechOf(const Ref<RobotAvatar>& robot) {
    return robot ? As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY)) : nullptr;
}

}  // namespace

// Counting blasts.

BattleTutorialProcessContinueOnBlastedTargets::BattleTutorialProcessContinueOnBlastedTargets(int32_t targetCount,
                                                                                             const std::string& locale,
                                                                                             int32_t holdTime)
    : mTotal(targetCount), mObjective(localize(locale)), mHoldTime(holdTime) {}

// A missing HUD costs only the text, as the deaths are still counted. The line is made visible
// here because the objective before this one hid it when it ended.
void BattleTutorialProcessContinueOnBlastedTargets::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    if (scene) {
        mNpcHandler = scene->pNpcHandler;
        mHud = As<BattleTutorialHUD>(scene->pHud);
    }
    if (mNpcHandler && mNpcHandler->pOnNpcDeath) {
        mNpcHandler->pOnNpcDeath->add(Bind(this, &BattleTutorialProcessContinueOnBlastedTargets::onNpcDeath));
    }
    if (mHud && mHud->pObjectiveText) {
        mHud->pObjectiveText->setVisible(true);
    }
    writeText(COLOR_RUNNING);
}

// With the count shown, two blasts of five give the objective followed by "2/5"; otherwise the
// text stands alone and only its colour tells of progress.
std::string BattleTutorialProcessContinueOnBlastedTargets::text() const {
    if (!showsCount()) {
        return mObjective;
    }
    return mObjective + " " + std::to_string(mCount) + "/" + std::to_string(mTotal);
}

void BattleTutorialProcessContinueOnBlastedTargets::writeText(uint32_t color) {
    if (!mHud || !mHud->pObjectiveText) {
        return;
    }
    mHud->pObjectiveText->setText(text());
    mHud->pObjectiveText->setColor(color);
}

// Only counts and repaints. Finishing is left to Update, so that the reached colour stays up for
// the hold time.
void BattleTutorialProcessContinueOnBlastedTargets::onNpcDeath(Ref<RobotAvatar> /*npc*/) {
    ++mCount;
    writeText(mCount >= mTotal ? COLOR_REACHED : COLOR_RUNNING);
}

void BattleTutorialProcessContinueOnBlastedTargets::Update(double /*time*/, double deltaTime) {
    // The hold time does not run until the total is reached. From then on a hold of 1500 with
    // frames of 100 ms lasts 15 updates; a hold of 0 ends at the next update.
    if (mDone || mDisposed || mCount < mTotal) {
        return;
    }
    mHoldTime = ToInt32(mHoldTime - deltaTime);
    if (mHoldTime > 0) {
        return;
    }
    // Hidden before the finish, so that no old objective stays on the screen while steps without
    // one run.
    if (mHud && mHud->pObjectiveText) {
        mHud->pObjectiveText->setVisible(false);
    }
    Finish();
}

// The base reference is released after the removal, and derived classes call this last, once their
// own listeners are gone.
void BattleTutorialProcessContinueOnBlastedTargets::dispose() {
    if (mNpcHandler && mNpcHandler->pOnNpcDeath) {
        mNpcHandler->pOnNpcDeath->remove(Bind(this, &BattleTutorialProcessContinueOnBlastedTargets::onNpcDeath));
    }
    mNpcHandler = nullptr;
    mHud = nullptr;
    BaseEnqueableProcess::dispose();
}

// Duckie.

BattleTutorialProcessContinueOnBlastedDuckie::BattleTutorialProcessContinueOnBlastedDuckie()
    : BattleTutorialProcessContinueOnBlastedTargets(1, OBJECTIVE), mLine(localize(SHOT_LINE)) {}

void BattleTutorialProcessContinueOnBlastedDuckie::onExecute() {
    // The base sets up the HUD line and the death count; without this call the objective could
    // never be reached.
    BattleTutorialProcessContinueOnBlastedTargets::onExecute();
    if (const Ref<BattleTutorialScene> scene = BattleTutorialScene::current()) {
        mProjectiles = scene->pFakeProjectiles;
        mSpeech = SpeechOf(scene->pAnchorCharacter);
    }
    if (mProjectiles && mProjectiles->pOnMainRobotShot) {
        mProjectiles->pOnMainRobotShot->add(Bind(this, &BattleTutorialProcessContinueOnBlastedDuckie::onMainRobotShot));
    }
}

void BattleTutorialProcessContinueOnBlastedDuckie::onMainRobotShot() {
    // The timer starts at 0, so the first hit is answered at once. Hits in the next 5000 ms are
    // ignored and not saved up, and they do not extend the wait.
    if (mTalkTimer > 0 || !mSpeech) {
        return;
    }
    mSpeech->ShowMessage(mLine, CHAT_EXPRESSION);
    mTalkTimer = TALK_INTERVAL;
}

void BattleTutorialProcessContinueOnBlastedDuckie::Update(double time, double deltaTime) {
    BattleTutorialProcessContinueOnBlastedTargets::Update(time, deltaTime);
    // The timer may run below zero; the test in onMainRobotShot treats that the same as zero.
    mTalkTimer = ToInt32(mTalkTimer - deltaTime);
}

void BattleTutorialProcessContinueOnBlastedDuckie::dispose() {
    if (mProjectiles && mProjectiles->pOnMainRobotShot) {
        mProjectiles->pOnMainRobotShot->remove(
            Bind(this, &BattleTutorialProcessContinueOnBlastedDuckie::onMainRobotShot));
    }
    mProjectiles = nullptr;
    mSpeech = nullptr;
    BattleTutorialProcessContinueOnBlastedTargets::dispose();
}

// The guide.

BattleTutorialProcessContinueOnBlastedVuve::BattleTutorialProcessContinueOnBlastedVuve()
    : BattleTutorialProcessContinueOnBlastedTargets(1, OBJECTIVE, 0) {}

// The constructor passes a hold of 0, so this objective ends at the first update after the blast,
// with no pause on the green line.
void BattleTutorialProcessContinueOnBlastedVuve::onExecute() {
    BattleTutorialProcessContinueOnBlastedTargets::onExecute();
    if (const Ref<BattleTutorialScene> scene = BattleTutorialScene::current()) {
        mProjectiles = scene->pFakeProjectiles;
        mGuide = scene->pAnchorCharacter;
        mSpeech = SpeechOf(mGuide);
    }
    if (mProjectiles && mProjectiles->pOnAnchorRobotShot) {
        mProjectiles->pOnAnchorRobotShot->add(Bind(this, &BattleTutorialProcessContinueOnBlastedVuve::onAnchorShot));
        mProjectiles->pOnShotMissed->add(Bind(this, &BattleTutorialProcessContinueOnBlastedVuve::onShotMissed));
    }
}

void BattleTutorialProcessContinueOnBlastedVuve::say(const char* key) {
    if (mSpeech) {
        mSpeech->ShowMessage(localize(key), CHAT_EXPRESSION);
    }
}

void BattleTutorialProcessContinueOnBlastedVuve::onShotMissed() {
    // Counts misses over the whole step, not in a row, as a hit does not reset it. The test for
    // equality makes the fifth miss speak and the sixth stay silent.
    ++mMissedShots;
    if (mMissedShots == MISSES_FOR_TAUNT) {
        say("KT_BATTLE_TRAINING_VUVE_14_TAUNT_MOVING");
    }
}

void BattleTutorialProcessContinueOnBlastedVuve::onAnchorShot() {
    // Keeps the division below from a maximum of zero, and leaves the guide silent when she has no
    // record.
    if (!mGuide || !mGuide->pGameModeData || mGuide->pGameModeData->MaxHealth <= 0) {
        return;
    }
    const double ratio = mGuide->pGameModeData->Health / mGuide->pGameModeData->MaxHealth;
    // The bands are tested from the lowest up, so each shot takes one branch: a ratio of 0.3 fails
    // the quarter test and lands in the half band. A hit that drops her from 0.9 to 0.2 skips the
    // half taunt. At zero her speech is cleared and no taunt is given.
    if (ratio <= 0) {
        if (mSpeech) {
            mSpeech->Clean();
        }
    } else if (ratio <= QUARTER) {
        // The exchange reads the flag and clears it in one go, so further hits in the same band
        // say nothing.
        if (std::exchange(mQuarterTaunt, false)) {
            say("KT_BATTLE_TRAINING_VUVE_14_TAUNT_04");
        }
    } else if (ratio <= HALF) {
        if (std::exchange(mHalfTaunt, false)) {
            say("KT_BATTLE_TRAINING_VUVE_14_TAUNT_03");
        }
    } else if (ratio <= 1) {
        if (std::exchange(mHurtTaunt, false)) {
            say("KT_BATTLE_TRAINING_VUVE_14_TAUNT_02");
        }
    }
}

// Both projectile listeners go before the references they are reached through, and the base then
// removes the death listener.
void BattleTutorialProcessContinueOnBlastedVuve::dispose() {
    if (mProjectiles && mProjectiles->pOnAnchorRobotShot) {
        mProjectiles->pOnAnchorRobotShot->remove(Bind(this, &BattleTutorialProcessContinueOnBlastedVuve::onAnchorShot));
        mProjectiles->pOnShotMissed->remove(Bind(this, &BattleTutorialProcessContinueOnBlastedVuve::onShotMissed));
    }
    mProjectiles = nullptr;
    mGuide = nullptr;
    mSpeech = nullptr;
    BattleTutorialProcessContinueOnBlastedTargets::dispose();
}

}  // namespace tl
