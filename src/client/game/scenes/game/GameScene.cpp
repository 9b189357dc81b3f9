#include "client/game/scenes/game/GameScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

GameScene::GameScene(Value params) : BaseScene(std::move(params)) {}

Ref<GameScene> GameScene::current() {
    return As<GameScene>(BaseScene::current());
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
