/*
 * Runs the training steps that wait for the player: hints on the tutorial overlay and the guide's
 * cheers. A hint ends by whichever comes first, its action or its timer, and both go through
 * end(), which hides the overlay and finishes. The cheer step counts deaths reported by the NPC
 * handler. Subscriptions made in onExecute are removed in dispose and not at the finish, so the
 * handlers check mDone and mDisposed before they act on a late event.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialHintProcesses.h"

#include <utility>

#include "base/Numbers.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

constexpr const char* CENTRED = "center";
constexpr const char* FOLLOWING = "follow";
// Indexed by mComments, so it needs at least COMMENTS entries; raising that constant alone would
// read past the end.
constexpr const char* BLAST_COMMENTS[] = {"KT_BATTLE_TRAINING_VUVE_04_NICE_SHOT",
                                          "KT_BATTLE_TRAINING_VUVE_05_KEEP_GOING",
                                          "KT_BATTLE_TRAINING_VUVE_06_WELL_DONE"};

}  // namespace

// Hints.

BattleTutorialProcessShowHint::BattleTutorialProcessShowHint(const Ref<GameAction>& doneAction, std::string desktopText,
                                                             std::string desktopPointer, std::string mobileText,
                                                             std::string mobileTarget)
    : mDoneAction(doneAction), mDesktopText(std::move(desktopText)), mDesktopPointer(std::move(desktopPointer)),
      mMobileText(std::move(mobileText)), mMobileTarget(std::move(mobileTarget)) {}

// Without a displayer nothing is shown, but the step still waits for its action or its timer, so
// the script keeps its pace.
void BattleTutorialProcessShowHint::onExecute() {
    const Ref<TutorialDisplayer>& displayer = TutorialManager::GetInstance()->displayer();
    if (displayer) {
        if (OSConfig::IsMobile()) {
            // The mobile hint names an on-screen target and uses the follow mode. The desktop hint
            // is about keys, so it passes no target, is centred and gives its pointer last.
            displayer->ShowManually(mMobileText, SENDER, PLACEMENT, mMobileTarget, std::string(FOLLOWING));
        } else {
            displayer->ShowManually(mDesktopText, SENDER, PLACEMENT, std::nullopt, std::string(CENTRED),
                                    mDesktopPointer);
        }
    }
    // With no action the timer alone ends the hint.
    if (mDoneAction) {
        mDoneAction->Register(Bind(this, &BattleTutorialProcessShowHint::onAction));
    }
}

void BattleTutorialProcessShowHint::onAction(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    end();
}

void BattleTutorialProcessShowHint::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    // The timer holds whole milliseconds, so the fraction of a frame is lost: 6000 less 16.5
    // leaves 5983.
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer <= 0) {
        end();
    }
}

void BattleTutorialProcessShowHint::end() {
    // The action can arrive after the timer has run out, or more than once. A second pass would
    // hide whatever the overlay shows by then and finish the step twice.
    if (mDone || mDisposed) {
        return;
    }
    if (const Ref<TutorialDisplayer>& displayer = TutorialManager::GetInstance()->displayer()) {
        displayer->Hide();
    }
    Finish();
}

void BattleTutorialProcessShowHint::dispose() {
    if (mDoneAction) {
        // The binding is built anew from the same object and method as in onExecute; the two must
        // stay the same pair for the removal to match.
        mDoneAction->Unregister(Bind(this, &BattleTutorialProcessShowHint::onAction));
        mDoneAction = nullptr;
    }
    BaseEnqueableProcess::dispose();
}

BattleTutorialProcessShowShootTutorial::BattleTutorialProcessShowShootTutorial()
    : BattleTutorialProcessShowHint(GameAction::INPUT_SCHEME_HIT, "KT_BATTLE_TRAINING_HINT_SHOOT_WEB", "e_key",
                                    "KT_BATTLE_TRAINING_HINT_SHOOT_MOBILE", "input_scheme_shoot_button") {}

BattleTutorialProcessShowMoveTutorial::BattleTutorialProcessShowMoveTutorial()
    : BattleTutorialProcessShowHint(GameAction::INPUT_SCHEME_MOVE, "KT_BATTLE_TRAINING_HINT_MOVE_WEB", "awsd_keys",
                                    "KT_BATTLE_TRAINING_HINT_MOVE_MOBILE", "input_scheme_joystick") {}

// The guide's cheers.

BattleTutorialProcessCommentOnBlasts::BattleTutorialProcessCommentOnBlasts(const Ref<RobotAvatar>& guide)
    : mGuide(guide) {}

// Without an NPC handler no death could be counted, so the step finishes at once. A missing guide
// only makes it silent: deaths still count towards the end.
void BattleTutorialProcessCommentOnBlasts::onExecute() {
    const Ref<BattleTutorialScene> scene = BattleTutorialScene::current();
    mNpcHandler = scene ? scene->pNpcHandler : nullptr;
    mSpeech =
        mGuide ? As<RobotAvatarActivityBehavior>(mGuide->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY)) : nullptr;
    if (!mNpcHandler || !mNpcHandler->pOnNpcDeath) {
        Finish();
        return;
    }
    mNpcHandler->pOnNpcDeath->add(Bind(this, &BattleTutorialProcessCommentOnBlasts::onNpcDeath));
}

void BattleTutorialProcessCommentOnBlasts::onNpcDeath(Ref<RobotAvatar> /*npc*/) {
    if (mDone || mDisposed) {
        return;
    }
    if (mSpeech) {
        mSpeech->ShowMessage(localize(BLAST_COMMENTS[mComments]), LAUGHING_EXPRESSION);
    }
    // The line is picked before the count rises: the first death uses index 0, the third uses
    // index 2, then the count becomes 3 and the step finishes.
    if (++mComments >= COMMENTS) {
        Finish();
    }
}

void BattleTutorialProcessCommentOnBlasts::dispose() {
    // The handler is needed to unsubscribe, so its reference is dropped only afterwards.
    if (mNpcHandler && mNpcHandler->pOnNpcDeath) {
        mNpcHandler->pOnNpcDeath->remove(Bind(this, &BattleTutorialProcessCommentOnBlasts::onNpcDeath));
    }
    mNpcHandler = nullptr;
    mSpeech = nullptr;
    mGuide = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
