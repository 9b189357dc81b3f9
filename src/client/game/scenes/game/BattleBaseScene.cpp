/*
 * Gives the battle scenes their shared start, leave dialogue and comic hit effects. OnInitUI ties
 * the HUD's lobby button to a yes or no question whose answer either changes to the lobby scene or
 * hands the controls back, and OnInitialized picks the aiming.
 */
#include "client/game/scenes/game/BattleBaseScene.h"

#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/config/OSConfig.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/input/InputScheme.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

Ref<BattleBaseScene> BattleBaseScene::current() {
    // The cast gives null when the running scene is of another kind, so callers have to check the
    // result.
    return As<BattleBaseScene>(BaseScene::current());
}

Ref<CustomComicMesh> BattleBaseScene::ShowComicEffect(const std::string& effect, const std::string& meshId, int32_t x,
                                                      int32_t y, int32_t z) {
    if (effect.empty() || meshId.empty()) {
        return nullptr;
    }
    Ref<CustomComicMesh> comic = CustomComicMesh::GetInstanceOf(effect);
    // The same id goes to the mesh and to the batch, and so must be built once: a mesh id of "pow"
    // becomes "mesh.comic.pow" in both.
    const std::string viewId = COMIC_MESH_PREFIX + meshId;
    comic->Init(x, y, z, viewId);
    comic->SetPosition(x, y, z);
    // Zeros with a W of 1 are the identity quaternion, so the effect starts unturned.
    comic->pRotX = 0;
    comic->pRotY = 0;
    comic->pRotZ = 0;
    comic->pRotW = 1;
    meshAlphaRenderBatch()->AddWithViewId(comic, viewId, MeshBatchConfiguration::DEFAULT());
    return comic;
}

void BattleBaseScene::OnInitUI() {
    if (pHud && pHud->pLobbyButton) {
        pHud->pLobbyButton->triggeredSignal()->add(Bind(this, &BattleBaseScene::OnLobbyButton));
    }
}

void BattleBaseScene::OnLobbyButton() {
    SimpleYesNoPopup::OpenWith(mLeaveMessage, mLeaveTitle, Bind(this, &BattleBaseScene::OnQuitResponse));
}

void BattleBaseScene::OnQuitResponse(int32_t response) {
    if (response == SimpleYesNoPopup::RESPONSE_YES) {
        QuitBattleNow();
        return;
    }
    // Declining turns the controls on again, and this branch also takes in a response that is
    // neither yes nor no.
    if (pInputScheme) {
        pInputScheme->Activate();
    }
}

void BattleBaseScene::QuitBattleNow() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void BattleBaseScene::OnInitialized() {
    // Crosshair aiming holds on desktop, and on mobile too while the user or the settings are
    // missing; otherwise the player's stored mobile choice replaces it.
    int32_t type = CROSSHAIR_CONTROLS;
    const Ref<UserModel>& user = GameModels::pUser;
    if (OSConfig::IsMobile() && user && user->Settings) {
        type = user->Settings->MobileControlsType;
    }
    SetControlsType(type);
}

}  // namespace tl
