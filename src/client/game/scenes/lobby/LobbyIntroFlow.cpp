#include "client/game/scenes/lobby/LobbyIntroFlow.h"

#include <string>
#include <utility>

#include "base/NotBuiltYet.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessAlphaDisplayObject.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessTeleportEffectOnRobot.h"
#include "client/utils/string/StringFormatter.h"

namespace tl {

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
    return localizeWithUsername("KT_LOBBY_INTRO_WELCOME_01", StringFormatter::EscapeString(userName));
}

void LobbyIntroFlow::Execute(const Callback<void()>& callback) {
    mCallback = callback;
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
        scene->HideInputSchemeView(HIDDEN_BY_INTRO);
    }
    TooltipManager::GetInstance()->HideTooltips();
    KorvaneHolderGestureController::GetInstance()->setEnabled(false);
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->touchable = false;
    }
    if (scene && scene->pHud) {
        if (const Ref<DisplayObject>& main = scene->pHud->mainUIContainer()) {
            main->setVisible(false);
        }
        if (const Ref<DynamicImage>& title = scene->pHud->title()) {
            title->setAlpha(0);
            title->setVisible(true);
        }
    }
    if (mGuide) {
        mGuide->Deactivate(HIDDEN_BY_INTRO);
    }
}

void LobbyIntroFlow::buildSteps() {
    const Ref<LobbyScene> scene = mScene.lock();
    const Ref<LobbyHUD> hud = scene ? scene->pHud : nullptr;
    Ref<LobbyIntroFlow> self(this);
    mQueue = New<ProcessQueue>();
    auto step = [&](Callback<void()> work) {
        mQueue->Register(New<ProcessCallback>(std::move(work)));
    };
    step([] { NotBuiltYet("the lobby intro's camera flight over the plaza"); });
    step([hud] {
        if (hud) {
            hud->ShowBlackBars(0);
        }
    });
    step([self] { self->showOwnRobot(false); });
    if (hud && hud->title()) {
        mQueue->Register(New<ProcessAlphaDisplayObject>(hud->title(), 0, 1, TITLE_FADE_IN_MS, TITLE_FADE_IN_DELAY_MS));
        mQueue->Register(New<ProcessDelay>(CAMERA_FLIGHT_MS - TITLE_FADE_IN_MS - TITLE_FADE_IN_DELAY_MS));
        mQueue->Register(New<ProcessAlphaDisplayObject>(hud->title(), 1, 0, TITLE_FADE_OUT_MS));
        mQueue->Register(New<ProcessDelay>(CAMERA_RETURN_MS - TITLE_FADE_OUT_MS));
    }
    step([] { TooltipManager::GetInstance()->ShowTooltips(); });
    step([self] { self->showOwnRobot(true); });
    if (mRobot) {
        mQueue->Register(New<ProcessTeleportEffectOnRobot>(mRobot));
    }
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    step([self, name] { self->say(FirstGreeting(name)); });
    mQueue->Register(New<ProcessDelay>(GREETING_HOLD_MS + BETWEEN_GREETINGS_MS));
    step([self] { self->say(localize("KT_LOBBY_INTRO_WELCOME_02")); });
    mQueue->Register(New<ProcessDelay>(GREETING_HOLD_MS + BETWEEN_GREETINGS_MS));
    step([hud] {
        if (hud) {
            hud->HideBlackBars(BARS_FADE_MS);
        }
    });
    mQueue->Register(New<ProcessDelay>(BARS_FADE_MS));
    mQueue->Start(Bind(this, &LobbyIntroFlow::onEnded));
}

void LobbyIntroFlow::say(const std::string& text) {
    if (mGuide) {
        mGuide->SayMessage(text);
    }
}

void LobbyIntroFlow::showOwnRobot(bool visible) {
    if (mRobot) {
        mRobot->SetRenderingState(visible);
    }
    const Ref<LobbyScene> scene = mScene.lock();
    if (scene && mRobot && mRobot->pGameModeData) {
        if (auto tag = scene->pNameTagsTooltips.find(mRobot->pGameModeData->SmartfoxUserId);
            tag != scene->pNameTagsTooltips.end()) {
            tag->second->setVisible(visible);
        }
    }
}

void LobbyIntroFlow::onEnded() {
    Ref<LobbyIntroFlow> self(this);
    mRunning = false;
    mQueue = nullptr;
    if (mGuide) {
        mGuide->Activate(HIDDEN_BY_INTRO);
    }
    const Ref<LobbyScene> scene = mScene.lock();
    if (scene && scene->pHud) {
        if (const Ref<DisplayObject>& main = scene->pHud->mainUIContainer()) {
            main->setVisible(true);
            main->setAlpha(0);
        }
        scene->pHud->Show(SHOW_HUD_MS);
    }
    KorvaneHolderGestureController::GetInstance()->setEnabled(true);
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->touchable = true;
    }
    if (mInputScheme) {
        mInputScheme->Activate();
    }
    if (scene) {
        scene->ShowInputSchemeView(HIDDEN_BY_INTRO);
        scene->ConnectToChatServer();
    }
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
    Dispose();
}

void LobbyIntroFlow::Update(double time, double deltaTime) {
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
