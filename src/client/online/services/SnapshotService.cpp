/*
 * Encodes copies of pictures and uploads them as exchanges over the persistent connection, then
 * brings the client's own view of those pictures up to date. A creation's caches are refreshed
 * right after sending, without waiting for the reply, while the player's own pictures change only
 * when OnUserSnapshot receives a valid reply. A missing picture or an empty encoding ends an
 * upload before anything is sent, and the caller's callback is then not run.
 */
#include "client/online/services/SnapshotService.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/extension/lobby/SnapshotsRequests.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/utils/Utils.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/storage/cache/LocalFileCache.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// An empty callback stays empty instead of being wrapped, since a wrapper would look set and then
// call nothing. The wrapper holds its own copy, so the caller's may be gone by the time the reply
// arrives.
Callback<void(const Value&)> WithBool(const Callback<void(bool)>& callback) {
    if (!callback) {
        return nullptr;
    }
    return Callback<void(const Value&)>([callback](const Value& stored) { callback(stored.asBool()); });
}

}  // namespace

const char* SnapshotService::GetExtensionByContent(const Ref<UserContentValueObject>& content) {
    return As<UserVehicleValueObject>(content) || As<UserArenaValueObject>(content) ? FORMAT_JPG : FORMAT_PNG;
}

void SnapshotService::SaveContentSnapshot(const Ref<UserContentValueObject>& content, const Ref<Bitmap>& picture,
                                          const Callback<void(bool)>& callback, bool reduce) {
    if (!content || !picture) {
        return;
    }
    // One variable feeds both the encoder and the message, so the declared format cannot drift
    // from the bytes.
    const char* format = GetExtensionByContent(content);
    const Bytes encoded = Utils::BitmapDataToByteArray(*picture->clone(), reduce, format);
    if (encoded.empty()) {
        return;
    }
    persistentConnection()->SendExchange(SFSCommand::UPDATE_CONTENT_SNAPSHOT, WithBool(callback), nullptr,
                                         Value::MakeList({Value(content), Value(encoded), Value(format)}));
    // The caches get the caller's picture, not the encoded bytes, under the address the creation
    // already has.
    RefreshCachedContentPicture(content->SnapshotURL(), picture);
}

void SnapshotService::RefreshCachedContentPicture(const std::string& url, const Ref<Bitmap>& picture) {
    // The loader hears of the address even when it holds nothing for it, but a picture is put in
    // only where an entry exists, so an upload does not fill the cache with new entries.
    if (const Ref<SnapshotLoader>& loader = SnapshotLoader::Content) {
        loader->WillNotFail(url);
        if (loader->IsCached(url)) {
            loader->AddOrUpdateCacheFromUrl(url, picture);
        }
    }
    // Asked separately from the loader, because either cache can hold the address without the
    // other.
    if (LocalFileCache::IsCached(url)) {
        LocalFileCache::UpdateCache(url, picture);
    }
}

void SnapshotService::SaveUserSnapshot(const Ref<Bitmap>& face, const Ref<Bitmap>& body, int32_t contentId, bool reduce,
                                       bool existingSnapshot) {
    if (!face) {
        return;
    }
    // Kept in a variable, unlike the body's copy, because the bitmap itself also travels as the
    // last value of the message.
    Ref<Bitmap> faceCopy = face->clone();
    const Bytes faceBytes = Utils::BitmapDataToByteArray(*faceCopy, reduce, FORMAT_PNG);
    // The body is optional and goes out as empty bytes when missing, whereas a missing or
    // unencodable face stops the upload.
    const Bytes bodyBytes = body ? Utils::BitmapDataToByteArray(*body->clone(), reduce, FORMAT_PNG) : Bytes();
    if (faceBytes.empty()) {
        return;
    }
    persistentConnection()->SendExchange(SFSCommand::UPDATE_USER_SNAPSHOT,
                                         Callback<void(const Value&)>(&SnapshotService::OnUserSnapshot), nullptr,
                                         Value::MakeList({Value(faceBytes), Value(bodyBytes), Value(FORMAT_PNG),
                                                          Value(contentId), Value(existingSnapshot), Value(faceCopy)}));
}

// Static, so it works on whatever player and configuration are current when the reply comes. If
// either is gone, the reply is dropped.
void SnapshotService::OnUserSnapshot(const Value& value) {
    Ref<UpdateSnapshotResponse> response = value.asObjectOf<UpdateSnapshotResponse>();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!response || !response->valid || !user || !ServiceManager::pConfigService) {
        return;
    }
    Ref<CountrySettings> country = ServiceManager::pConfigService->GetCountrySettings(user->Country.value_or(""));
    const std::string root = country ? country->pHalvaneCdnUrl : std::string();
    // Copied before SetSnapshotURL overwrites it, because the loader below needs the old address
    // to find the entries to replace.
    const std::string oldFaceUrl = user->GetSnapshotURL();
    // The paths follow the platform's address directly, with nothing put between them.
    const std::string faceUrl = root + response->faceUrl;
    user->SetSnapshotURL(faceUrl, root + response->fullUrl);
    if (const Ref<SnapshotLoader>& loader = SnapshotLoader::Avatar) {
        loader->WillNotFail(faceUrl);
        loader->ReplaceEntries(oldFaceUrl, faceUrl, response->data);
    }
    const Ref<PlovetteRoot>& layers = GlobalData::GetInstance()->plovetteRoot();
    // Comes last, so that the bar loads with the player's new address and the replaced loader
    // entries already in place.
    if (layers && layers->pActivityBar) {
        layers->pActivityBar->LoadUserSnapshot();
    }
}

void SnapshotService::SaveReportSnapshot(const Ref<Bitmap>& picture, const std::string& entityType, int32_t reporterId,
                                         int32_t reportedId, const Callback<void(bool)>& callback, bool reduce) {
    if (!picture) {
        return;
    }
    const Bytes encoded = Utils::BitmapDataToByteArray(*picture->clone(), reduce, FORMAT_PNG);
    if (encoded.empty()) {
        return;
    }
    persistentConnection()->SendExchange(
        SFSCommand::UPDATE_REPORT_SNAPSHOT, WithBool(callback), nullptr,
        Value::MakeList({Value(reporterId), Value(reportedId), Value(entityType), Value(encoded), Value(FORMAT_PNG)}));
}

}  // namespace tl
