#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"

namespace tl {

const char* ModerationContentDeletedReceive::MessageKeyOfGroup(int32_t group) {
    switch (group) {
    case 4:
        return "VIOLATED_RULES_ROBOT";
    case 3:
        return "VIOLATED_RULES_ARENA";
    case 2:
        return "VIOLATED_RULES_PREFAB";
    case 1:
        return "VIOLATED_RULES_ROBOTPART";
    default:
        return "VIOLATED_RULES_CONTENT";
    }
}

void ModerationContentDeletedReceive::Apply(const std::string& command, const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && params.getInt("ACTOR_ID") == user->ActorId) {
        SimpleTextPopup::OpenWith(MessageKeyOfGroup(params.getInt("TYPE")), "WARNING", Callback<void()>([] {
                                      SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
                                  }),
                                  SimpleTextPopup::POPUP_WARNING);
    }
    BaseReceiver::Apply(command, params);
}

void ModerationUserBehaviorChangedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

void UserGamePermissionsChangedReceive::Apply(const std::string& command, const WireObject& params) {
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
        permissions->FromSFSObject(params);
    }
    BaseReceiver::Apply(command, params);
}

void AsyncPurchaseReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("lobby pushes");
}

}  // namespace tl
