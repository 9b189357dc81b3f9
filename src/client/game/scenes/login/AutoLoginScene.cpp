/*
 * Clears whatever an earlier session left behind, then queues a short wait and the login chain,
 * fed with the values that LoginHelper holds. Control leaves by one of two exits: OnInitialized
 * moves to the scene that NextSceneAfterLogin picks, and onLoginFailed, bound to the chain, moves
 * to the login scene. The clearing has to come before the chain, because the choice of the next
 * scene reads the same GameModels and UserSessionHelper that the clearing resets.
 */
#include "client/game/scenes/login/AutoLoginScene.h"

#include <utility>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "client/app/GlobalData.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/LevelUpStatusDisplayer.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/game/scenes/login/processes/ProcessLoginAccount.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/BaseTextModerationProcess.h"
#include "client/utils/process/ProcessDelayWithEnterFrame.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

AutoLoginScene::AutoLoginScene(Value params) : BaseScene(std::move(params)) {
    // The loading screen stays up until the next scene has been prepared.
    pHideBlocker = false;
}

Ref<AutoLoginScene> AutoLoginScene::current() {
    return As<AutoLoginScene>(BaseScene::current());
}

void AutoLoginScene::OnPreInitialization() {
    if (ApplicationStateHandler::app) {
        ApplicationStateHandler::app->keepRunning = false;
    }
    endPreviousSession();
    pInitializationProcessQueue->Register(New<ProcessDelayWithEnterFrame>(START_DELAY_MS));
    // An absent name, password or site goes in as an empty string, while the profile id and the
    // refresh token are handed over as they are held.
    pInitializationProcessQueue->Register(New<ProcessLoginAccount>(
        LoginHelper::pUserName.value_or(""), LoginHelper::pUserPassword.value_or(""), LoginHelper::pSite.value_or(""),
        LoginHelper::pProfileId, LoginHelper::pRefreshToken, false, Bind(this, &AutoLoginScene::onLoginFailed)));
}

// Runs whether or not a session came before, so the parts that may not exist (the social service,
// the root, its two displayers, the cross-product model) are tested before use.
void AutoLoginScene::endPreviousSession() {
    if (const Ref<SocialService>& social = ServiceManager::pSocialService) {
        social->Logout();
    }
    UserSessionHelper::Reset();
    GameModels::Clean();
    BaseTextModerationProcess::ClearCache();
    UserSessionHelper::pBrowser->pLast = nullptr;
    ConnectionController::GetInstance()->DisposeAll();
    PopupManager::GetInstance()->RemoveAll(true);
    // The activity bar and both displayers belong to the root that GlobalData holds, not to this
    // scene, so they are put away by hand.
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
        if (root->pQuestStatusDisplayer) {
            root->pQuestStatusDisplayer->Hide(true);
        }
        if (root->pLevelUpStatusDisplayer) {
            root->pLevelUpStatusDisplayer->Hide(true);
        }
    }
    if (const Ref<CrossProductDataModel>& known = CrossProductController::pCrossProductDataModel) {
        known->FetchData();
    }
}

void AutoLoginScene::OnInitialized() {
    SceneManager::GetInstance()->ChangeScene(NextSceneAfterLogin());
}

int32_t AutoLoginScene::NextSceneAfterLogin() {
    // Every scene after the login drives the player's robot, so a player without one shapes it first, whether or
    // not the session is the first; the first-robot creation goes on to the lobby outside a first session.
    const Ref<UserModel>& user = GameModels::pUser;
    // Tested link by link: a user without content, or content without a vehicle collection, counts
    // as having no robot, just as an empty collection does.
    const bool hasRobot = user && user->Content && user->Content->Vehicles && !user->Content->Vehicles->IsEmpty();
    if (!hasRobot) {
        return SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE;
    }
    // Reached only with a robot. A first session without one has already gone to the robot creator
    // above, whatever this flag says.
    if (UserSessionHelper::pSession->pIsFirstSession) {
        return SceneManager::SCENE_ID_INTRO_SCENE;
    }
    return SceneManager::SCENE_ID_LOBBY;
}

void AutoLoginScene::onLoginFailed(const Ref<ServerError>& error) {
    // A refusal that comes without an error object is logged as -1.
    LogInfo("automatic login: refused ({}); the login scene offers the remembered login", error ? error->value : -1);
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
}

}  // namespace tl
