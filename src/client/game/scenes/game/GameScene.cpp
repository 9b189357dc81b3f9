#include "client/game/scenes/game/GameScene.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

GameScene::GameScene(Value params) : BaseScene(std::move(params)) {}

Ref<GameScene> GameScene::current() {
    return As<GameScene>(BaseScene::current());
}

bool GameScene::IsCameraUnderWater() const {
    if (!pCameraController) {
        return false;
    }
    auto water = As<CameraWaterBehavior>(pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER));
    return water && water->isUnderWater();
}

Ref<GameObject> GameScene::GetUserControlledGameObject() {
    NotBuiltYet("play scenes");
    return nullptr;
}

void GameScene::UpdateCredentials(int32_t) {
    NotBuiltYet("play scenes");
}

void GameScene::Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                          const Callback<void()>& fail) {
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    if (!room || !room->HasRoomInformation()) {
        success();
        return;
    }
    if (room->gameMode() != gameMode()) {
        fail();
        return;
    }
    if (ConnectionController::GetInstance()->IsGameConnectionReady(gameMode())) {
        success();
        return;
    }
    start();
    NotBuiltYet("play scenes");  // the remote players and the session's items are cleared here
    sceneContext()->CreateOrConnectToRoom(success, fail);
}

void GameScene::HideInputSchemeView(int32_t reason) {
    NotBuiltYet("play scenes");
}

void GameScene::ShowInputSchemeView(int32_t reason) {
    NotBuiltYet("play scenes");
}

bool GameScene::HasCameraModeBehavior() const {
    NotBuiltYet("play scenes");
    return false;
}

void GameScene::SetCameraModeActive(bool active) {
    NotBuiltYet("play scenes");
}

void GameScene::StartCameraModeBehavior() {
    NotBuiltYet("play scenes");
}

void GameScene::StopCameraModeBehavior() {
    NotBuiltYet("play scenes");
}

bool GameScene::HasProfileInRoster(const std::string& profileId) const {
    NotBuiltYet("play scenes");
    return false;
}

bool GameScene::HasPetInRoster(int32_t contentId) const {
    NotBuiltYet("play scenes");
    return false;
}

void GameScene::RemovePetFromRoster(int32_t contentId) {
    NotBuiltYet("play scenes");
}

void GameScene::AddPetToRoster(const Ref<UserPetValueObject>& pet) {
    NotBuiltYet("play scenes");
}

void GameScene::CloseSocialItemsHud() {
    NotBuiltYet("play scenes");
}

}  // namespace tl
