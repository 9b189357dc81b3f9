/*
 * Carries a request for versioning data from download to callback, and forwards path questions to
 * the edition's storage. A good body is parsed, stale copies are deleted and external sources
 * refreshed, and only then do the queued callbacks run. A failure either waits for the network and
 * downloads again or shows the maintenance screen; the callbacks stay queued in both cases. The
 * state is static and shared by all callers, and Initialize must create the storage before a
 * download is started.
 */
#include "client/utils/storage/ContentStorage.h"

#include <fmt/format.h>

#include <algorithm>

#include <utility>

#include "base/ByteArray.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/app/state/StorageHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CdnSettings.h"
#include "client/utils/storage/ContentStorageServerData.h"
#include "client/utils/storage/LocalContentStorage.h"

namespace tl {
namespace {

constexpr const char* ALL_FILES = ".*";

std::string WithTrailingSlash(std::string address) {
    if (!address.ends_with('/')) {
        address += '/';
    }
    return address;
}

// Without a config service or snapshot settings the result is empty, and the request address then
// begins with the versioning path itself.
std::string ContentCdn() {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    Ref<CdnSettings> settings = config ? config->GetSnapshotSettings() : nullptr;
    return settings ? settings->pContentCdn : std::string();
}

}  // namespace

void ContentStorage::Initialize() {
    if (OSConfig::IsWeb()) {
        sStorage = New<WebContentStorage>();
    } else {
        sStorage = New<LocalContentStorage>();
    }
    sStorage->Initialize();
}

void ContentStorage::Reset() {
    if (sLoader) {
        sLoader->Stop();
    }
    sLoader = nullptr;
    sStorage = nullptr;
    sCallbacks.clear();
    sRequestAddress.clear();
    // The listener is registered only while the waiting flag is set, so the flag decides whether
    // there is one to remove.
    if (sWaitingForNetwork && ApplicationStateHandler::network) {
        ApplicationStateHandler::network->connection_changed->remove(&ContentStorage::OnNetworkChanged);
    }
    sWaitingForNetwork = false;
}

void ContentStorage::RequestContentDataFromServer(const Callback<void()>& callback) {
    // Queued before the download starts, so the callback is in place however soon the download
    // ends. A null one is left out, which lets the final loop call every entry unchecked.
    if (callback) {
        sCallbacks.push_back(callback);
    }
    LoadContentFromServer();
}

void ContentStorage::LoadContentFromServer() {
    // At most one download is kept. Two requests in a row stop the first loader, and the second
    // one's result serves both queued callbacks.
    if (sLoader) {
        sLoader->Stop();
        sLoader = nullptr;
    }
    // The device time as the query makes requests sent at different times differ in address. The
    // address is kept in a field because Fail logs it.
    sRequestAddress = fmt::format("{}{}{}", ContentCdn(), VERSIONING_DATA_PATH, OSConfig::GetDeviceTime());
    sLoader = New<CustomURLLoader>(LOADER_ID, sRequestAddress, &ContentStorage::UpdateServerContentData,
                                   &ContentStorage::OnDownloadFailed, true, false);
    sLoader->doNotCache();
    sLoader->Start();
}

void ContentStorage::UpdateServerContentData(const std::string&, const Value& data) {
    sLoader = nullptr;
    if (data.asBytes().empty()) {
        Fail(EMPTY_BODY_ERROR);
        return;
    }
    ByteArray bytes(data.asBytes());
    bytes.setEndian(Endian::Little);
    // A refused body leaves the earlier listing and address in use.
    if (!sStorage->SetContentData(bytes)) {
        Fail(NO_ERROR_CODE);
        return;
    }
    UnderMaintenanceScreen::Hide();
    sStorage->DeleteOldContent(&ContentStorage::OnOldContentDeleted);
}

void ContentStorage::OnOldContentDeleted() {
    // The sources are refreshed first, so the callbacks already see the addresses of the new
    // listing.
    ResourceManager::GetInstance()->RefreshExternalSources();
    // The queue is swapped for an empty one before the loop, so a callback that requests the data
    // again adds to the new queue, not to the vector being walked, and no callback runs twice for
    // one request.
    for (const Callback<void()>& callback : std::exchange(sCallbacks, {})) {
        callback();
    }
}

void ContentStorage::OnDownloadFailed() {
    sLoader = nullptr;
    Fail(NO_ERROR_CODE);
}

void ContentStorage::Fail(int32_t code) {
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    // Being offline is not treated as maintenance: the download is tried again when the connection
    // returns. The flag keeps repeated failures from adding the listener twice.
    if (network && !network->available) {
        if (!sWaitingForNetwork) {
            sWaitingForNetwork = true;
            network->connection_changed->add(&ContentStorage::OnNetworkChanged);
        }
        return;
    }
    ClientLogData::LogExternally(
        fmt::format("[UnderMaintenance] because ContentStorage. Error: {}. URL: {}", code, sRequestAddress));
    UnderMaintenanceScreen::ShowForContentMissing();
}

void ContentStorage::OnNetworkChanged(bool available) {
    if (!available) {
        return;
    }
    // The flag and the listener are cleared before the download restarts, so that another failure
    // while offline can register again.
    sWaitingForNetwork = false;
    ApplicationStateHandler::network->connection_changed->remove(&ContentStorage::OnNetworkChanged);
    LoadContentFromServer();
}

std::string ContentStorage::GetActiveServerContentURL() {
    return sStorage->GetActiveServerContentURL();
}

std::string ContentStorage::GetServerContentURL() {
    return sStorage->GetServerContentURL();
}

std::string ContentStorage::GetLocalContentURL() {
    return sStorage ? sStorage->GetLocalContentURL() : std::string();
}

// With the server address "h/5/", "h/5/a/b.png?v=1" becomes "a/b.png". An address that lacks this
// prefix loses only its query.
std::string ContentStorage::CleanURL(const std::string& url) {
    std::string cleaned = url;
    if (sStorage) {
        std::string prefix = WithTrailingSlash(sStorage->GetActiveServerContentURL());
        if (size_t found = cleaned.find(prefix); found != std::string::npos) {
            cleaned.erase(found, prefix.size());
        }
    }
    if (size_t query = cleaned.find('?'); query != std::string::npos) {
        cleaned.erase(query);
    }
    return cleaned;
}

bool ContentStorage::IsSafeVideoId(std::string_view videoId) {
    if (videoId.empty() || videoId.front() == '/' || videoId.find("..") != std::string_view::npos) {
        return false;
    }
    // The accepted characters leave out ".", "?", "#", "%" and ":", so an id cannot add a query, a
    // fragment, an escape or a scheme. "intro/part_1" passes and "a?b" does not.
    return std::all_of(videoId.begin(), videoId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '/';
    });
}

// The id comes from server data and links: it is put into the address only when it cannot change what the
// address points at.
std::string ContentStorage::GetVideoUrlForStreaming(const std::string& videoId) {
    if (!IsSafeVideoId(videoId)) {
        return {};
    }
    // The id "intro/a" becomes "assets/videos/intro/a.videoC". The etag is looked up under this
    // full content path, and an unlisted video carries the missing marker after "?v=".
    std::string path = std::string(VIDEO_FOLDER) + videoId + VIDEO_EXTENSION;
    return WithTrailingSlash(GetServerContentURL()) + path + "?v=" + GetETag(path);
}

bool ContentStorage::IsContentUpdated(const std::string& path) {
    return sStorage->IsContentUpdated(path);
}

std::string ContentStorage::GetETag(const std::string& path) {
    // The marker is the one an unlisted path gets, so callers need to test for a single value.
    return sStorage ? sStorage->GetETag(path) : std::string(ContentStorageServerData::MISSING_ETAG);
}

bool ContentStorage::HasETag(const std::string& path) {
    return sStorage && sStorage->HasETag(path);
}

int32_t ContentStorage::GetSize(const std::string& path) {
    return sStorage ? sStorage->GetSize(path) : 0;
}

bool ContentStorage::HasFile(const std::string& path) {
    return sStorage && sStorage->HasFile(path);
}

void ContentStorage::UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback) {
    sStorage->UpdateContent(path, std::move(content), callback);
}

void ContentStorage::UpdateContentWithEtagReference(const std::string& path, Bytes content, const std::string& eTag,
                                                    const Callback<void()>& callback) {
    sStorage->UpdateContentWithEtagReference(path, std::move(content), eTag, callback);
}

void ContentStorage::UpdateExpiration(const std::string& path) {
    sStorage->UpdateExpiration(path);
}

void ContentStorage::ClearCaches() {
    sStorage->ClearCaches();
}

void ContentStorage::Clear(const Callback<void()>& callback) {
    sStorage->Clear(callback);
}

// An unlisted path has size 0, so for it the disk is asked about room for zero bytes.
bool ContentStorage::CanWriteToDisk(const std::string& path) {
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    return ApplicationStateHandler::StoragePermissionGranted() && storage->space &&
           storage->space->CanWrite(GetSize(path));
}

std::vector<std::string> ContentStorage::GetFilesByExtension(const std::string& extension) {
    std::vector<std::string> found;
    if (!sStorage) {
        return found;
    }
    std::string wanted = Text::ToLower(extension);
    for (const std::string_view path : sStorage->contentData()->paths()) {
        // The extension may occur anywhere in the path: ".png" also finds "a.png.bin". ".*" is
        // compared as a fixed marker, not used as a pattern.
        if (extension == ALL_FILES || Text::ToLower(path).find(wanted) != std::string::npos) {
            // Copied into a string of its own, because the view points into the listing's text and
            // would not outlast the next merge.
            found.emplace_back(path);
        }
    }
    return found;
}

}  // namespace tl
