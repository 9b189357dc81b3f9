#include "client/game/scenes/login/GameLoginScene.h"

#include <utility>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/math/Vec3.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraTweenToBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/login/states/LoginStateBase.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr const char* VOXELS_LOADING_MESSAGE = "KT_LOADING_STEP_PROCESSING_VOXELS";
/// How far ahead of the camera a flight's start look-at point lies.
constexpr double FLIGHT_LOOK_AHEAD = 100;

}  // namespace

GameLoginScene::GameLoginScene(Value params) : GameScene(std::move(params)) {}

Ref<GameLoginScene> GameLoginScene::current() {
    return As<GameLoginScene>(BaseScene::current());
}

// Preparation: the arena, its geometry and the states.

void GameLoginScene::OnPreInitialization() {
    NotBuiltYet("the known accounts of this device");
    PopupManager::GetInstance()->RemoveAll(true);
    LoginHelper::pCountryPossibility = Utils::GetCurrentCountry();
    PreloadResource(SeasonManager::GetInstance()->GetLoginArenaFile());
    Ref<GameLoginScene> self(this);
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] { self->createArena(); }), VOXELS_LOADING_MESSAGE));
    pInitializationProcessQueue->Register(New<ProcessCallback>(Callback<void()>([self] {
                                                                   self->buildStates();
                                                                   self->enterFirstState();
                                                                   self->prepareGeometry();
                                                               }),
                                                               VOXELS_LOADING_MESSAGE));
}

void GameLoginScene::prepareGeometry() {
    // The arena makes its chunk manager when it reads its world, so the geometry node is made after that.
    if (pArena->pChunkManager) {
        pInitializationProcessQueue->Register(New<ProcessChunksPrepare>(pArena->pChunkManager, VOXELS_LOADING_MESSAGE));
    }
}

void GameLoginScene::createArena() {
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(SeasonManager::GetInstance()->GetLoginArenaFile());
    const Value content = resource ? resource->content() : Value();
    if (!content.isBytes() || !pArena->InitFromBytearray(content.asBytes())) {
        // Without its world the scene still offers the login, over an empty view.
        LogWarn("login: the login arena {} did not load", SeasonManager::GetInstance()->GetLoginArenaFile());
        return;
    }
    pArena->setWorldClientTestMode(true);
    pKorvaneView->addChild(pArena);
}

void GameLoginScene::buildStates() {
    Ref<GameLoginScene> self(this);
    pStateManager->pSimultaneousUpdate = true;
    pStateManager->RegisterState(New<LoginStatePresentation>(self), STATE_PRESENTATION);
    pStateManager->RegisterState(New<LoginStateLogin>(self), STATE_LOGIN);
    pStateManager->RegisterState(New<LoginStateLoginWithUsers>(self), STATE_LOGIN_WITH_USERS);
    NotBuiltYet("the new-account, robot confirmation and new-player introduction states of the login");
}

void GameLoginScene::enterFirstState() {
    if (hasRememberedLogin()) {
        ToLogin();
    } else {
        ToPresentation();
    }
    pFirstSetup = false;
}

bool GameLoginScene::hasRememberedLogin() const {
    return LoginHelper::pIsValidData;
}

// Arrival: whatever session existed ends here.

void GameLoginScene::OnInitialized() {
    endPreviousSession();
    UserSessionHelper::pError->ShowPendingError();
}

void GameLoginScene::endPreviousSession() {
    UserSessionHelper::Reset();
    GameModels::Clean();
    if (ServiceManager::pSocialService) {
        ServiceManager::pSocialService->Logout();
    }
    ConnectionController::GetInstance()->DisposeAll();
}

// State changes.

void GameLoginScene::ToPresentation() {
    pStateManager->ChangeState(STATE_PRESENTATION);
}

void GameLoginScene::ToLogin() {
    pStateManager->ChangeState(loginStateId());
}

int32_t GameLoginScene::loginStateId() const {
    NotBuiltYet("the known accounts of this device");
    return STATE_LOGIN;
}

void GameLoginScene::ToNewAccount() {
    NotBuiltYet("the new-account state of the login");
}

void GameLoginScene::ToConfirmRobot() {
    NotBuiltYet("the robot confirmation state of the login");
    pAwaitingConfirmation = true;
}

void GameLoginScene::ToNewUserIntro() {
    NotBuiltYet("the new-player introduction state of the login");
}

// The camera.

void GameLoginScene::MoveCameraTo(const Vec3& position, const Vec3& lookAt, bool playSound) {
    if (!pCamera) {
        return;
    }
    if (pFirstSetup) {
        pCamera->setPosition(position.x, position.y, position.z);
        pCamera->lookAt(lookAt.x, lookAt.y, lookAt.z);
        return;
    }
    if (playSound) {
        Soma::GetInstance()->PlaySound(SoundConfig::INTRO_CAMERA_MOVEMENT_01());
    }
    StopCameraMovement();
    Vec3 from;
    Vec3 direction;
    pCameraController->GetCameraPosition(false, from);
    pCameraController->GetCameraDir(false, direction);
    const Vec3 fromLookAt(from.x + direction.x * FLIGHT_LOOK_AHEAD, from.y + direction.y * FLIGHT_LOOK_AHEAD,
                          from.z + direction.z * FLIGHT_LOOK_AHEAD);
    auto flight = New<CameraTweenToBehavior>();
    flight->From(from, fromLookAt)
        .To(position, lookAt)
        .SetTime(CAMERA_FLIGHT_TIME)
        .SetEasing(playSound ? &EasingFunctionQuintic::InOut : &EasingFunctionQuintic::Out);
    pCameraController->AddBehavior(flight);
}

void GameLoginScene::StopCameraMovement() {
    pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO);
}

}  // namespace tl
