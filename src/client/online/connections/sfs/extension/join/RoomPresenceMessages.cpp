#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl {

void LeaveGameSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void CharacterPositionSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void ChangeVehicleSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void PlayerTeleportConfirmationRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("room presence messages");
}

void ServerToClientActionReceive::Apply(const std::string& command, const WireObject& params) {
    if (const std::optional<std::string> catalogue = params.getOptionalText("catalogName")) {
        RefreshCatalogue(*catalogue);
    }
    if (params.containsKey("messageId") && !params.get("messageId").isNull()) {
        ShowWarning(params.getText("messageId"));
    }
    RefreshData(params.getInt("refreshData"));
    BaseReceiver::Apply(command, params);
}

void ServerToClientActionReceive::RefreshCatalogue(const std::string& fileName) {
    if (fileName.empty()) {
        return;
    }
    ILoadeableCatalog* catalogue = CatalogsModel::GetCatalogByFileName(fileName);
    if (!catalogue) {
        return;
    }
    catalogue->MarkToRefresh();
    if (ServiceManager::pCatalogService) {
        ServiceManager::pCatalogService->GetAllCatalogs(nullptr);
    }
}

void ServerToClientActionReceive::ShowWarning(const std::string& messageId) {
    const bool known = messageId == MESSAGE_ID_5_MINUTES_WARNING ||
                       messageId == MESSAGE_ID_UNDER_MAINTENANCE_KICK_OUT || messageId == MESSAGE_ID_GAME_UPDATED;
    if (known) {
        NotBuiltYet("server warning popups");
    }
}

void ServerToClientActionReceive::RefreshData(int32_t flags) {
    if (flags == REFRESH_NONE) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if ((flags & REFRESH_CONFIG) != 0 && user && user->Country && ServiceManager::pConfigService) {
        ServiceManager::pConfigService->GetConfigData();
    }
    if ((flags & REFRESH_AMAZON_DATA) != 0) {
        ContentStorage::RequestContentDataFromServer(nullptr);
    }
}

void CharacterPositionReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void LeaveGameReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void OtherEnterGameReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void OtherChangeVehicleReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void PlayerPropertyReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void WorldItemUpdateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void BaseGameInitialReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

void DeathmatchInitialReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("room presence messages");
}

}  // namespace tl
