/*
 * Plays the welcome a newcomer gets in the lobby, as one queue of camera moves, title fades and
 * guide messages. Execute takes the controls away and builds the queue, Update and LateUpdate
 * drive it, and onEnded gives the controls back, calls the caller's callback and disposes the
 * flow. What takeControlsAway switches off therefore needs a counterpart in onEnded or in a queue
 * step. The scene is held weakly, while the robot, camera, input scheme and guide are held
 * strongly until Dispose.
 */
#include "client/game/scenes/lobby/LobbyIntroFlow.h"

#include <string>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/process/ProcessMoveForwardCamera.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessAlphaDisplayObject.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessTeleportEffectOnRobot.h"
#include "client/utils/string/StringFormatter.h"

namespace tl {

// Collects the lobby's parts once. Without a running lobby they stay null. An arena without the
// guide's item leaves only mGuide null, and the steps are then built without a guide.
LobbyIntroFlow::LobbyIntroFlow() {
    const Ref<LobbyScene> scene = LobbyScene::current();
    mScene = scene;
    if (!scene) {
        return;
    }
    mInputScheme = scene->pInputScheme;
    mCamera = scene->pCameraController;
    mRobot = scene->pMainUserRobot;
    if (scene->pArena) {
        mGuide = As<LobbyRobotBaseNPCBehavior>(scene->pArena->GetWorldItemBehaviorByUniqueId(GUIDE_UNIQUE_ID));
    }
}

std::string LobbyIntroFlow::FirstGreeting(const std::string& userName) {
    // The name is the player's own text, so it is escaped before it goes into the localized
    // message, where its characters could otherwise be read as formatting.
    return localizeWithUsername("KT_LOBBY_INTRO_WELCOME_01", StringFormatter::EscapeString(userName));
}

void LobbyIntroFlow::Execute(const Callback<void()>& callback) {
    mCallback = callback;
    // Set before the tutorials are held, because Dispose relies on this flag to know that a hold
    // has to be released.
    mRunning = true;
    takeControlsAway();
    buildSteps();
}

void LobbyIntroFlow::takeControlsAway() {
    const Ref<LobbyScene> scene = mScene.lock();
    if (mInputScheme) {
        mInputScheme->Deactivate();
    }
    if (scene) {
        // The same key is used for hiding here and for showing in onEnded; with a different key
        // the two calls would not match.
        scene->HideInputSchemeView(HIDDEN_BY_INTRO);
    }
    TooltipManager::GetInstance()->HideTooltips();
    TutorialManager::GetInstance()->SetHeld(true);
    KorvaneHolderGestureController::GetInstance()->setEnabled(false);
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->touchable = false;
        root->HideActivityBar();
    }
    if (scene && scene->pHud) {
        if (const Ref<DisplayObject>& main = scene->pHud->mainUIContainer()) {
            main->setVisible(false);
        }
        if (const Ref<DynamicImage>& title = scene->pHud->title()) {
            // The title is made visible but fully transparent, so the fade during the camera
            // flight has only its alpha to change.
            title->setAlpha(0);
            title->set_inner_visibility(true);
            title->setVisible(true);
        }
    }
    if (mRobot) {
        // The camera must stop following the robot, or it would compete with the camera steps of
        // the queue.
        if (auto camera = As<RobotAvatarDynamicCameraBehavior>(
                mRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
            camera->RemoveCameraBehavior();
        }
    }
    setGuideActive(false);
}

// Switches the guide's item and its robot's look-at behavior together, both under the intro's key,
// so that the guide neither acts nor turns by itself during the welcome. A guide without a robot,
// or a robot without that behavior, has only the item switched.
void LobbyIntroFlow::setGuideActive(bool active) {
    if (!mGuide) {
        return;
    }
    const Ref<RobotAvatar>& guide = mGuide->robot();
    const Ref<Behavior> lookAt = guide ? guide->GetBehaviorByType(BehaviorType::BEHAVIOR_LOOK_AT_BY_DISTANCE) : nullptr;
    if (active) {
        if (lookAt) {
            lookAt->Activate(HIDDEN_BY_INTRO);
        }
        mGuide->Activate(HIDDEN_BY_INTRO);
    } else {
        if (lookAt) {
            lookAt->Deactivate(HIDDEN_BY_INTRO);
        }
        mGuide->Deactivate(HIDDEN_BY_INTRO);
    }
}

void LobbyIntroFlow::buildSteps() {
    const Ref<LobbyScene> scene = mScene.lock();
    const Ref<LobbyHUD> hud = scene ? scene->pHud : nullptr;
    const Ref<RobotAvatar> guide = mGuide ? mGuide->robot() : nullptr;
    if (guide) {
        // Both positions are read once, before the queue starts, and the camera setup works with
        // these values.
        guide->getPosition(mGuidePosition, false);
    }
    if (mRobot) {
        mRobot->getPosition(mOwnPosition, false);
    }
    mQueue = New<ProcessQueue>();
    mQueue->Register(
        New<IntroProcessCameraSetup>(mGuidePosition, mOwnPosition, ORBIT_YAW, ORBIT_PITCH, ORBIT_DISTANCE, 0, 0));
    mQueue->Register(New<IntroProcessBlackBars>(true, 0));
    mQueue->Register(New<IntroProcessRenderAvatar>(mRobot, false));
    // The title's fade shares a bundle with each camera move: in with the flight, out with the
    // return. Without a title the bundles hold the camera work alone, so the sequence keeps its
    // shape.
    Ref<ProcessBundle> flight = New<ProcessBundle>();
    flight->Register(New<ProcessMoveForwardCamera>(CAMERA_FLIGHT_MS));
    Ref<ProcessBundle> back = New<ProcessBundle>();
    if (hud && hud->title()) {
        flight->Register(New<ProcessAlphaDisplayObject>(hud->title(), 0, 1, TITLE_FADE_IN_MS, TITLE_FADE_IN_DELAY_MS));
        back->Register(New<ProcessAlphaDisplayObject>(hud->title(), 1, 0, TITLE_FADE_OUT_MS));
    }
    back->Register(New<ProcessCallback>(
        Callback<void()>([] { Soma::GetInstance()->PlaySound(SoundConfig::INTRO_CAMERA_MOVEMENT_01()); })));
    back->Register(New<BaseProcessCameraReturn>(CAMERA_RETURN_MS));
    mQueue->Register(flight);
    mQueue->Register(back);
    // Tooltips come back here, once the camera has returned, and not in onEnded with the other
    // controls.
    mQueue->Register(New<ProcessCallback>(Callback<void()>([] { TooltipManager::GetInstance()->ShowTooltips(); })));
    // The robot was hidden at the start, and its reappearance is covered by the teleport effect
    // registered next.
    mQueue->Register(New<IntroProcessRenderAvatar>(mRobot, true));
    if (mRobot) {
        mQueue->Register(New<ProcessTeleportEffectOnRobot>(mRobot));
    }
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    mQueue->Register(New<IntroProcessShowMessage>(guide, FirstGreeting(name)));
    mQueue->Register(New<ProcessDelay>(BETWEEN_GREETINGS_MS));
    mQueue->Register(New<IntroProcessShowMessage>(guide, localize("KT_LOBBY_INTRO_WELCOME_02")));
    mQueue->Register(New<ProcessDelay>(BETWEEN_GREETINGS_MS));
    mQueue->Register(New<IntroProcessBlackBars>(false, BARS_FADE_MS));
    // The wait equals the bars' fade time, so onEnded brings the HUD back only after the bars have
    // had time to leave.
    mQueue->Register(New<ProcessDelay>(BARS_FADE_MS));
    mQueue->Start(Bind(this, &LobbyIntroFlow::onEnded));
}

void LobbyIntroFlow::onEnded() {
    // Keeps the flow alive to the end of this method, since the callback may drop the owner's last
    // reference to it.
    Ref<LobbyIntroFlow> self(this);
    mRunning = false;
    // This runs from inside the queue's own update, which holds a reference of its own. Clearing
    // the field here means the Dispose below does not dispose a queue that is still executing.
    mQueue = nullptr;
    setGuideActive(true);
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root) {
        root->ShowActivityBar();
    }
    const Ref<LobbyScene> scene = mScene.lock();
    if (scene && scene->pHud) {
        if (const Ref<DynamicImage>& title = scene->pHud->title()) {
            // Nothing shows the title after the welcome: its picture goes with it.
            title->set_inner_visibility(false);
            title->Clean();
        }
        if (const Ref<DisplayObject>& main = scene->pHud->mainUIContainer()) {
            main->setVisible(true);
            // The container is made visible but transparent first, so the HUD does not flash at
            // full strength before Show runs.
            main->setAlpha(0);
        }
        scene->pHud->Show(SHOW_HUD_MS);
    }
    KorvaneHolderGestureController::GetInstance()->setEnabled(true);
    TutorialManager::GetInstance()->SetHeld(false);
    if (root) {
        root->touchable = true;
    }
    if (mCamera) {
        mCamera->setActive(true);
    }
    if (mInputScheme) {
        mInputScheme->Activate();
    }
    if (scene) {
        scene->ShowInputSchemeView(HIDDEN_BY_INTRO);
        scene->ConnectToChatServer();
    }
    // The callback is taken out of the field before the call, so it runs at most once, even if it
    // disposes this flow.
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
    Dispose();
}

void LobbyIntroFlow::Update(double time, double deltaTime) {
    // The local reference keeps the queue alive during the call, because its last step leads to
    // onEnded, which clears mQueue. LateUpdate does the same.
    if (Ref<ProcessQueue> queue = mQueue) {
        queue->Update(time, deltaTime);
    }
}

void LobbyIntroFlow::LateUpdate(double time, double deltaTime) {
    if (Ref<ProcessQueue> queue = mQueue) {
        queue->LateUpdate(time, deltaTime);
    }
}

void LobbyIntroFlow::Dispose() {
    // If the flow is cut short, the tutorial manager, which is shared and outlives the flow, would
    // stay held. After a normal end the flag is already false and the hold has been released.
    if (mRunning) {
        TutorialManager::GetInstance()->SetHeld(false);
    }
    mCallback = nullptr;
    if (Ref<ProcessQueue> queue = std::exchange(mQueue, nullptr)) {
        queue->Dispose();
    }
    mInputScheme = nullptr;
    mCamera = nullptr;
    mRobot = nullptr;
    mGuide = nullptr;
    mRunning = false;
}

}  // namespace tl
