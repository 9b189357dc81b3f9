#include "client/managers/usercontent/UserContentBackupRecovery.h"

#include "base/NotBuiltYet.h"
#include "client/config/OSConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/StorageActionHandler.h"

namespace tl {

std::string UserContentBackupRecovery::GetKeyFor() {
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string player = (user ? std::to_string(user->ActorId) : std::string("0")) + "_" +
                               (user && user->Country ? *user->Country : std::string()) + "_" + RECORD_NAME;
    if (OSConfig::IsRunningAmbrel()) {
        return ContentStorage::GetLocalContentURL() + RECORD_FOLDER + player + RECORD_EXTENSION;
    }
    return player;
}

bool UserContentBackupRecovery::HasAnyUserContentBackup() {
    if (OSConfig::IsRunningAmbrel()) {
        return ContentStorage::HasFile(GetKeyFor());
    }
    return !SmartSharedObject::GetObject(GetKeyFor()).isNull();
}

void UserContentBackupRecovery::ProcessBackup() {
    NotBuiltYet("the editors, which recover an autosaved creation");
}

void UserContentBackupRecovery::Clean() {
    DeleteRecoveryFile();
}

void UserContentBackupRecovery::DeleteRecoveryFile() {
    if (OSConfig::IsRunningAmbrel()) {
        StorageActionHandler::Erase(GetKeyFor());
    } else {
        SmartSharedObject::CleanByKey(GetKeyFor());
    }
}

}  // namespace tl
