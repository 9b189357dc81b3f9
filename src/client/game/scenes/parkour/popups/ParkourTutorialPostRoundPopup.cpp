/*
 * Shows the result of a practice run and handles the player's choice of what comes next. Enter
 * reads the current ParkourTutorialScene, raises the saved course progress, writes the time found
 * in the main robot's data and starts the badge timeline, while OnUpdate turns the lights behind
 * the badge. The scene is looked up again wherever it is needed and may be null. Play again and
 * next course share mExiting, so whichever is accepted first shuts out the other.
 */
#include "client/game/scenes/parkour/popups/ParkourTutorialPostRoundPopup.h"

#include <utility>

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* TRAINING_NO_TIME = "--:--:--";

// Null when the current scene is no training, when its robot is not there, or when the robot
// carries no mode data; Enter then shows the placeholder time.
Ref<GameModeUserData> TrainingRunner() {
    const Ref<ParkourTutorialScene> scene = ParkourTutorialScene::current();
    return scene && scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
}

}  // namespace

const std::vector<std::string>& ParkourTutorialPostRoundPopup::RESOURCES_DEPENDENCIES() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> dependencies = {LAYOUT, "game_post_round_screen_json_sprite"};
    return dependencies;
}

void ParkourTutorialPostRoundPopup::OnComponentsCreated() {
    GamePostRoundPopup::OnComponentsCreated();
    // A layout may lack any of these parts, so each later use checks its pointer first.
    mPlayAgain = GetComponentByName<BaseButton>("play_again_button");
    if (mPlayAgain) {
        mPlayAgain->triggeredSignal()->add(Bind(this, &ParkourTutorialPostRoundPopup::OnPlayAgain));
    }
    mNextCourse = GetComponentByName<BaseButton>(NEXT_COURSE_BUTTON);
    if (mNextCourse) {
        mNextCourse->triggeredSignal()->add(Bind(this, &ParkourTutorialPostRoundPopup::OnNextCourse));
    }
    mLastRound = GetComponentByName<TextField>("last_round_text");
    mBadge = GetComponentByName<DisplayObject>("record_badge_container");
    mBadgeData = GetComponentByName<DisplayObject>("record_badge_data");
    mBadgeLights = GetComponentByName<DisplayObject>("record_badge_lights");
}

bool ParkourTutorialPostRoundPopup::nextCourseOffered() const {
    const Ref<ParkourTutorialScene> scene = ParkourTutorialScene::current();
    // The comparison is strict: with a total of 3, courses 1 and 2 offer a next one and course 3
    // does not. Without a training scene nothing is offered.
    return scene &&
           scene->GetCurrentParkourTutorialLevel() < CatalogsModel::pGameParameters->pCurrentParkourTutorialTotal;
}

void ParkourTutorialPostRoundPopup::Enter() {
    GamePostRoundPopup::Enter();
    // The practice course is no world of anybody's: no card, likes or comments.
    if (mLevelDisplayerContainer) {
        mLevelDisplayerContainer->setVisible(false);
    }
    if (mNextCourse) {
        mNextCourse->setVisible(nextCourseOffered());
    }
    const Ref<ParkourTutorialScene> scene = ParkourTutorialScene::current();
    const Ref<UserModel>& user = GameModels::pUser;
    // Progress only goes up: with 2 stored, replaying course 1 or 2 writes nothing, while ending
    // course 3 stores 3.
    if (scene && user && user->ParkourData &&
        scene->GetCurrentParkourTutorialLevel() > user->ParkourData->GetParkourTutorialProgress()) {
        user->ParkourData->SetParkourTutorialProgress(scene->GetCurrentParkourTutorialLevel());
    }
    const Ref<GameModeUserData> runner = TrainingRunner();
    const double time = runner ? runner->Parkour->LastRoundTime : ParkourData::NO_TIME;
    if (mLastRound) {
        // Any negative time stands for no result and shows the dashes; 0 is still formatted as a
        // time.
        mLastRound->setText(time < 0 ? std::string(TRAINING_NO_TIME) : StringFormatter::FormatMillisecondsInMSM(time));
    }
    LogInfo("parkour: the training's result shows {:.0f} ms, next course {}", time,
            nextCourseOffered() ? "offered" : "none");
    startBadge();
    GameAction::END_PARKOUR->DispatchWithParams(Value(runner));
}

void ParkourTutorialPostRoundPopup::startBadge() {
    // A timeline still under way would go on changing the same objects as the new one, so it is
    // disposed first.
    if (Ref<TweenTimeline> old = std::move(mBadgeAnimation)) {
        old->Dispose();
    }
    if (mBadge) {
        mBadge->setVisible(true);
    }
    // The popup owns the timeline and the timeline owns its callbacks, so a strong reference in
    // them would form a cycle and keep the popup alive.
    Weak<ParkourTutorialPostRoundPopup> weak(Ref<ParkourTutorialPostRoundPopup>(this));
    mBadgeAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    mBadgeAnimation->Append(Ref<ITweenable>(TweenTimeline::Create()->Wait(BADGE_WAIT_MS)));
    // The start pose is set by a step of its own after the wait, so until then the badge keeps the
    // scale and the lights keep the alpha they had.
    mBadgeAnimation->Append(Ref<ITweenable>(TweenCallback::Create()->Call(TweenCallback::Function([weak](const Value&) {
        const Ref<ParkourTutorialPostRoundPopup> popup = weak.lock();
        if (popup && popup->mBadgeData) {
            popup->mBadgeData->setScaleX(BADGE_START_SCALE);
            popup->mBadgeData->setScaleY(BADGE_START_SCALE);
        }
        if (popup && popup->mBadgeLights) {
            popup->mBadgeLights->setAlpha(0);
        }
    }))));
    mBadgeAnimation->Append(Ref<ITweenable>(TweenPlaySound::Create()->Play(SoundConfig::PARKOUR_BADGE())));
    if (mBadgeData) {
        mBadgeAnimation->Append(Ref<ITweenable>(TweenScale::Create()->Tween(Ref<Object>(mBadgeData), BADGE_START_SCALE,
                                                                            1, BADGE_POP_MS, &EasingFunctionBack::In)));
    }
    if (mBadgeLights) {
        mBadgeAnimation->Append(Ref<ITweenable>(
            TweenAlpha::Create()->Tween(Ref<Object>(mBadgeLights), 0, 1, LIGHTS_FADE_MS, &EasingFunctionLinear::Lerp)));
    }
    // Dropping the finished timeline leaves nothing for a later startBadge or OnInnerDispose to
    // dispose.
    mBadgeAnimation->OnComplete(Callback<void(const Value&)>([weak](const Value&) {
        if (const Ref<ParkourTutorialPostRoundPopup> popup = weak.lock()) {
            popup->mBadgeAnimation = nullptr;
        }
    }));
    mBadgeAnimation->Start();
}

void ParkourTutorialPostRoundPopup::OnUpdate(double time, double deltaTime) {
    GamePostRoundPopup::OnUpdate(time, deltaTime);
    if (mBadge && mBadge->visible() && mBadgeLights) {
        // Scaling by deltaTime keeps the turning speed independent of the frame rate: 1000 ms add
        // 0.5 to the rotation, whether in 10 frames or 100.
        mBadgeLights->setRotation(mBadgeLights->rotation() + deltaTime * LIGHTS_SPIN);
    }
}

void ParkourTutorialPostRoundPopup::OnContinueButton(const Ref<BaseButton>& button) {
    // Hiding the badge also ends the turning, since OnUpdate tests its visibility.
    if (mBadge) {
        mBadge->setVisible(false);
    }
    GamePostRoundPopup::OnContinueButton(button);
}

void ParkourTutorialPostRoundPopup::OnPlayAgain(const Ref<BaseButton>& /*button*/) {
    if (mExiting) {
        return;
    }
    // Set before the scene is touched, so a second press, or one on the next course button,
    // returns early.
    mExiting = true;
    if (mPlayAgain) {
        mPlayAgain->setEnabled(false);
    }
    if (const Ref<ParkourTutorialScene> scene = ParkourTutorialScene::current()) {
        // The robot is spawned before the restart, so restart runs with the spawn request already
        // made.
        scene->SpawnRobotByRelatedGameMode();
        scene->restart();
    }
}

void ParkourTutorialPostRoundPopup::OnNextCourse(const Ref<BaseButton>& /*button*/) {
    const Ref<ParkourTutorialScene> scene = ParkourTutorialScene::current();
    // The scene is tested before mExiting is set, so a press without a scene does not lock the
    // other button.
    if (mExiting || !scene) {
        return;
    }
    mExiting = true;
    Value params = Value::MakeMap();
    // The new scene learns its course from this entry: from course 2 it is opened with 3.
    params.set(ParkourTutorialScene::TUTORIAL_LEVEL, scene->GetCurrentParkourTutorialLevel() + 1);
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_PARKOUR_TUTORIAL, params);
}

void ParkourTutorialPostRoundPopup::OnInnerDispose() {
    // The animation goes first, while the objects it changes are still held here; the base class
    // cleans up last.
    if (Ref<TweenTimeline> animation = std::move(mBadgeAnimation)) {
        animation->Dispose();
    }
    mPlayAgain = nullptr;
    mNextCourse = nullptr;
    mLastRound = nullptr;
    mBadge = nullptr;
    mBadgeData = nullptr;
    mBadgeLights = nullptr;
    GamePostRoundPopup::OnInnerDispose();
}

}  // namespace tl
