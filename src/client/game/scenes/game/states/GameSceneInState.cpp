/*
 * Brings the scene into a running round on entry and stops the own robot's engine sound on exit.
 * Entry readies the robots first, then clears the old music and camera behaviours before the play
 * ones are added, and ends with the controls and the start sound a mode may supply. Both steps do
 * nothing when the scene is gone.
 */
#include "client/game/scenes/game/states/GameSceneInState.h"

#include <vector>

#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

void GameSceneInState::OnEnter() {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    owner->ShowSocialItemsHud();
    if (const Ref<BaseRemoteRobotController>& roster = owner->pRemoteRobotController) {
        // The loop runs over a copy, so a change to the roster's list during activation or reset
        // can't invalidate it.
        for (const Ref<RobotAvatar>& robot : std::vector<Ref<RobotAvatar>>(roster->pAvatarList)) {
            robot->setActive(true);
            robot->Reset();
        }
    }
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
    }
    // Cleared before the play behaviours are added, so that none left from an earlier state goes
    // on steering the camera beside them.
    if (owner->pCameraController) {
        owner->pCameraController->RemoveAllBehaviors();
    }
    owner->AddCameraBehaviors(true);
    if (const Ref<InputScheme>& input = owner->pInputScheme) {
        owner->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        input->Activate();
    }
    if (const Ref<SoundConfig> sound = startSound()) {
        Soma::GetInstance()->PlaySound(sound);
    }
}

void GameSceneInState::OnExit() {
    const Ref<GameScene> owner = scene();
    if (owner && owner->pMainUserRobot) {
        if (const auto engine = As<RobotAvatarEngineSoundBehavior>(
                owner->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND))) {
            engine->Stop();
        }
    }
}

}  // namespace tl
