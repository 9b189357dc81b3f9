#include <fmt/format.h>

#include <cctype>

#include "base/Log.h"

#include "base/Numbers.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CdnSettings.h"
#include "client/online/services/snapshot/SnapshotContent.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/net/HttpTransfer.h"

namespace tl {
namespace {

// "cdn_url" followed directly by "cdn_game"; empty before the application settings are loaded.
std::string ContentDeliveryRoot() {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    Ref<CdnSettings> settings = config ? config->GetSnapshotSettings() : nullptr;
    return settings ? settings->pUrl + settings->pGame : std::string();
}

// The addresses of private creations are served to their owner alone: the player's token goes with every request
// to the content delivery, and is renewed whenever an address is made, so that it is the current one.
std::string ContentDeliveryRootWithToken() {
    std::string root = ContentDeliveryRoot();
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string token = user && user->Halvane ? user->Halvane->AccessToken : std::string();
    HttpTransfer::SetAuthorizationFor(root, token.empty() ? std::string() : "Bearer " + token);
    return root;
}

constexpr size_t MAX_REGION_LENGTH = 16;
// The content group of prefabs made for worlds; any other prefab is a robot part.
constexpr int32_t WORLD_PREFAB_GROUP = 2;

// Regions come from the server's records and become part of an address: only a plain code is taken.
bool IsPlainRegion(std::string_view region) {
    if (region.empty() || region.size() > MAX_REGION_LENGTH) {
        return false;
    }
    for (unsigned char c : region) {
        if (!std::isalnum(c) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// Whether an address can be made from a record's region. A record without one names nothing stored on the content
// delivery (the mine's world, made anew for each round; a creation not saved yet): it has no address, as expected.
// Any other region that is no plain code came damaged or hostile, which is worth a warning.
bool IsAddressableRegion(std::string_view region, int64_t contentId, std::string_view addressKind) {
    if (region.empty()) {
        LogDebug("content {} has no {} address: it is not stored on the content delivery", contentId, addressKind);
        return false;
    }
    if (!IsPlainRegion(region)) {
        LogWarn("no {} address for content {}: its region is not a plain code", addressKind, contentId);
        return false;
    }
    return true;
}

// Whole milliseconds, written without a fraction; a record that never had one writes 0.
int64_t WholeMilliseconds(double time) {
    return ToInt64(time);
}

}  // namespace

SnapshotContent::SnapshotContent(std::string_view region, int64_t contentId, int64_t contentVersion,
                                 std::string_view snapshotType, double modifiedOn) {
    if (!IsAddressableRegion(region, contentId, "snapshot")) {
        return;
    }
    std::string_view extension = snapshotType == LEVEL || snapshotType == VEHICLE ? "jpg" : "png";
    mAddress = fmt::format("{}/{}/snapshot/{}/{}.{}?Version={}&modifiedOn={}", ContentDeliveryRootWithToken(), region,
                           snapshotType, contentId, extension, contentVersion, WholeMilliseconds(modifiedOn));
}

std::string_view SnapshotContent::GetContentTypeByContentGroup(int32_t group) {
    switch (group) {
    case 1:
    case 2:
        return PREFAB;
    case 3:
        return LEVEL;
    case 4:
        return VEHICLE;
    case 5:
        return PHOTO;
    case 6:
        return PET;
    case 7:
        return HOME;
    case 8:
        return BLOCKPAINTING;
    case -1:
        return USER_REPORT;
    default:
        return NOT_FOUND;
    }
}

std::optional<SnapshotContent> SnapshotContent::FromContent(const Ref<UserContentValueObject>& record) {
    if (!record) {
        return std::nullopt;
    }
    // Homes are worlds too, so they are told apart first.
    std::string_view type = As<UserHomeValueObject>(record)            ? HOME
                            : As<UserArenaValueObject>(record)         ? LEVEL
                            : As<UserVehicleValueObject>(record)       ? VEHICLE
                            : As<UserPrefabValueObject>(record)        ? PREFAB
                            : As<UserPetValueObject>(record)           ? PET
                            : As<UserPhotoValueObject>(record)         ? PHOTO
                            : As<UserBlockPaintingValueObject>(record) ? BLOCKPAINTING
                                                                       : std::string_view();
    if (type.empty()) {
        return std::nullopt;
    }
    return SnapshotContent(record->ContentSocialRegion, record->ContentId, record->ContentVersion, type,
                           record->ModifiedOn);
}

std::optional<SnapshotContent> SnapshotContent::ReportFromContent(const Ref<UserContentValueObject>& record) {
    if (!record) {
        return std::nullopt;
    }
    std::string_view type;
    if (As<UserArenaValueObject>(record)) {
        type = LEVEL_REPORT;
    } else if (As<UserVehicleValueObject>(record)) {
        type = VEHICLE_REPORT;
    } else if (Ref<UserPrefabValueObject> prefab = As<UserPrefabValueObject>(record)) {
        type = prefab->ActualContentGroup == WORLD_PREFAB_GROUP ? PREFAB_REPORT : ROBOTPART_REPORT;
    } else if (As<UserPetValueObject>(record)) {
        type = PET_REPORT;
    } else if (As<UserPhotoValueObject>(record)) {
        type = PHOTO_REPORT;
    } else {
        return std::nullopt;
    }
    return SnapshotContent(record->ContentSocialRegion, record->ContentId, record->ContentVersion, type,
                           record->ModifiedOn);
}

std::optional<BlobContent> BlobContent::FromContent(const Ref<UserContentValueObject>& record) {
    if (!record) {
        return std::nullopt;
    }
    std::string_view type;
    if (!record->ContentSocialRegion.empty()) {
        type = As<UserHomeValueObject>(record)      ? HOME
               : As<UserArenaValueObject>(record)   ? LEVEL
               : As<UserVehicleValueObject>(record) ? VEHICLE
               : As<UserPrefabValueObject>(record)  ? PREFAB
               : As<UserPetValueObject>(record)     ? PET
               : As<UserPhotoValueObject>(record)   ? PHOTO
                                                    : std::string_view();
    }
    if (type.empty()) {
        ClientLogData::SendInfo(fmt::format("Missing information for content: null - {} - {} - {}", record->ContentId,
                                            record->ContentSocialRegion, record->OwnerId));
        return std::nullopt;
    }
    BlobContent blob(record->ContentSocialRegion, record->ContentId, record->ContentVersion, type, record->ModifiedOn);
    if (blob.toString().empty()) {
        return std::nullopt;
    }
    return blob;
}

BlobContent::BlobContent(std::string_view region, int64_t contentId, int64_t, std::string_view blobType,
                         double modifiedOn) {
    if (!IsAddressableRegion(region, contentId, "blob")) {
        return;
    }
    mAddress = fmt::format("{}/{}/blob/{}/{}.{}?v=modifiedOn={}", ContentDeliveryRootWithToken(), region, blobType,
                           contentId, ExtensionOf(blobType), WholeMilliseconds(modifiedOn));
}

std::string_view BlobContent::ExtensionOf(std::string_view blobType) {
    return blobType == LEVEL || blobType == HOME ? "arena" : blobType;
}

}  // namespace tl
