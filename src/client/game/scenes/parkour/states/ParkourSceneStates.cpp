/*
 * Drives a parkour round through its phases: limbo, countdown, run and end. Each state holds the
 * scene weakly and locks it when it needs it, and the scene's input scheme, HUD and robot are
 * where one state leaves its effects for the next. The countdown freezes the robot and shows the
 * time to go on from; its Exit lifts the freeze, and the run's Enter then allows movement and
 * starts the clock from that same time. The end state stops the controls again.
 */
#include "client/game/scenes/parkour/states/ParkourSceneStates.h"

#include "client/app/GlobalData.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

/// The behaviours that move the own robot, which the countdown holds.
constexpr int32_t FROZEN_BEHAVIORS[] = {BehaviorType::BEHAVIOR_SPEED_BUNDLE, BehaviorType::BEHAVIOR_GRAVITY,
                                        BehaviorType::BEHAVIOR_VOXEL_JUMP};

// Sets the three permissions together, so the countdown and the run cannot differ in which of them
// they change. Looking around is not among them.
void AllowMoving(InputScheme& input, bool allowed) {
    input.SetMovementAllowed(allowed);
    input.SetStrafeAllowed(allowed);
    input.SetJumpAllowed(allowed);
}

// Gives 0 without an own participant. Countdown and run both take their time from here, so the
// clock does not jump at the start as long as the value stays the same.
double RespawnTimeOf(const ParkourScene& scene) {
    const Ref<GameModeUserData> own = scene.ownParticipant();
    return own ? own->Parkour->RespawnTime : 0;
}

}  // namespace

// Limbo.

void ParkourSceneLimboState::Enter() {
    const Ref<ParkourScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pInputScheme) {
        scene->pInputScheme->Deactivate();
    }
    if (scene->pHud) {
        scene->pHud->ResetTime(0);
    }
}

// The countdown.

void ParkourSceneCountDownState::Enter() {
    const Ref<ParkourScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        // Replaces the post-game music that the end state of an earlier round may have started.
        music->Play(scene->GetMusicForScene());
    }
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Camera popups and the camera behaviour are removed so that the player does not enter the
    // countdown in camera mode.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<PictureFilterEffectsPopup>());
    popups->RemoveByClass(ClassOf<BasePopup>::Of<CameraModePicturePopup>());
    const Ref<RobotAvatar>& robot = scene->pMainUserRobot;
    if (robot) {
        robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    }
    if (const Ref<InputScheme>& input = scene->pInputScheme) {
        // Movement is forbidden before the scheme is activated, so there is no moment in which
        // active input could move the robot.
        AllowMoving(*input, false);
        input->Activate();
    }
    scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    const Ref<GameModeUserData> own = scene->ownParticipant();
    // Only a countdown that resumes from a checkpoint counts as a use; one from the start has no
    // respawn data and skips this.
    if (own && own->Parkour->HasRespawnData() && GameModels::pUser && GameModels::pUser->ParkourData) {
        GameModels::pUser->ParkourData->OnCheckpointUsed();
    }
    if (scene->pHud) {
        scene->pHud->ResetTime(RespawnTimeOf(*scene));
        scene->pHud->StartCountDown();
    }
    if (robot) {
        if (const Ref<Behavior> speed = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BUNDLE)) {
            // The speed bundle is reset before it is held below, so effects of the last attempt do
            // not carry over into the run.
            speed->Reset();
        }
        for (const int32_t type : FROZEN_BEHAVIORS) {
            if (const Ref<Behavior> behavior = robot->GetBehaviorByType(type)) {
                behavior->Deactivate(FREEZE_REASON);
            }
        }
    }
    // The start item is only reset here; the run's Enter starts it.
    if (const Ref<Behavior> start = scene->startItemBehavior()) {
        start->Reset();
    }
}

// Undoes the freeze with the same list and the same reason as Enter, so a behaviour added to
// FROZEN_BEHAVIORS is both held and released. The robot is fetched again, as it may have been
// replaced during the countdown.
void ParkourSceneCountDownState::Exit() {
    const Ref<ParkourScene> scene = mScene.lock();
    if (!scene || !scene->pMainUserRobot) {
        return;
    }
    for (const int32_t type : FROZEN_BEHAVIORS) {
        if (const Ref<Behavior> behavior = scene->pMainUserRobot->GetBehaviorByType(type)) {
            behavior->Activate(FREEZE_REASON);
        }
    }
}

// The run.

void ParkourSceneInParkourState::Enter() {
    const Ref<ParkourScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    // Read again on each entry, so a time left from an earlier run is overwritten: a checkpoint at
    // 61000 ms starts the clock at 61000.
    mCurrentTime = RespawnTimeOf(*scene);
    if (scene->pInputScheme) {
        AllowMoving(*scene->pInputScheme, true);
    }
    if (scene->pHud) {
        scene->pHud->StartTimer();
    }
    if (const Ref<Behavior> start = scene->startItemBehavior()) {
        start->Start();
    }
}

void ParkourSceneInParkourState::Update(double /*time*/, double deltaTime) {
    // The clock advances even without a scene or HUD; from 61000, a frame of 16 ms gives 61016.
    mCurrentTime += deltaTime;
    if (const Ref<ParkourScene> scene = mScene.lock(); scene && scene->pHud) {
        scene->pHud->UpdateTime(mCurrentTime);
    }
}

// The end.

ParkourSceneEndParkourState::ParkourSceneEndParkourState(const Ref<ParkourScene>& scene,
                                                         ClassOf<BasePopup> postRoundPopup)
    : GameScenePostRoundState(scene), mParkourScene(scene), mPostRoundPopup(std::move(postRoundPopup)) {}

void ParkourSceneEndParkourState::OnEnter() {
    GameScenePostRoundState::OnEnter();
    // Sound and music do not depend on the scene, so they play even if it is already gone.
    Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_LAP_FINISHED());
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(SoundConfig::POST_GAME_MUSIC());
    }
    const Ref<ParkourScene> scene = mParkourScene.lock();
    if (scene && scene->pInputScheme) {
        scene->pInputScheme->Deactivate();
    }
    if (scene) {
        // Uses the same VISIBLE_BY_STATE flag with which the countdown showed the view, so the
        // next countdown can show it again.
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
}

}  // namespace tl
