/*
 * Holds the signed-in player's models in static references: Create fills them, Clean resets the
 * models without replacing them, and PlayerOwns reads the inventory through them. References taken
 * elsewhere thus still point at the current models after a logout.
 */
#include "client/online/models/GameModels.h"

#include "client/managers/quest/QuestManager.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"

namespace tl {

Ref<UserModel> GameModels::pUser;
Ref<SocialModel> GameModels::pSocialModel;
Ref<TovrinCategorisationModel> GameModels::pTovrinCategorisation;
Ref<UserGamePermissionsModel> GameModels::pPermissions;

void GameModels::Create() {
    // Each model has its own test, so a repeated call fills gaps and keeps existing state.
    if (!pUser) {
        pUser = New<UserModel>();
    }
    if (!pSocialModel) {
        pSocialModel = New<SocialModel>();
    }
    if (!pTovrinCategorisation) {
        pTovrinCategorisation = New<TovrinCategorisationModel>();
    }
    if (!pPermissions) {
        pPermissions = New<UserGamePermissionsModel>();
    }
}

void GameModels::Clean() {
    if (pUser) {
        pUser->Clean();
    }
    if (pSocialModel) {
        pSocialModel->Dispose();
    }
    if (pTovrinCategorisation) {
        pTovrinCategorisation->Clean();
    }
    if (pPermissions) {
        pPermissions->Clean();
    }
    // Unlike the models above, the managers are reset even if Create has not run.
    QuestManager::GetInstance()->Clean();
    EventManager::GetInstance()->OnLogout();
}

// The tests run left to right, so a missing player or inventory gives false.
bool GameModels::PlayerOwns(std::string_view id) {
    return pUser && pUser->Inventory && pUser->Inventory->HasKey(id);
}

}  // namespace tl
