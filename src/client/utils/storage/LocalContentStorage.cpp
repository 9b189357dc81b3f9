/*
 * Keeps downloaded files on disk beside two tables: the etag each copy was stored under and the
 * time it expires. A copy counts as current when its recorded etag equals the listed one and its
 * file exists. Writes and erases go through StorageActionHandler; DeleteOldContent and Clear
 * finish when its queue reports done, or immediately when it is idle. Initialize loads the tables
 * and so comes before the other calls.
 */
#include "client/utils/storage/LocalContentStorage.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/loader/amb/CustomAMBURLLoader.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

Value StoredTable(std::string_view key) {
    // Anything stored that is not a map is replaced by an empty one, so the other methods can
    // index and walk the tables unchecked.
    Value table = SmartSharedObject::GetObject(std::string(key));
    return table.isMap() ? table : Value(Value::Map());
}

}  // namespace

bool LocalContentStorage::IsSafeContentPath(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Each part between slashes is examined by itself: "a/b.png" passes, while "/a", "a//b", "a/"
    // and "a/../b" fail.
    for (size_t start = 0;;) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

void LocalContentStorage::Initialize() {
    // The desktop's private folder has no backup flag to set, and the local folder lies at a fixed place in it.
    mETags = StoredTable(ETAGS_KEY);
    mExpiration = StoredTable(EXPIRATION_KEY);
}

bool LocalContentStorage::HasFile(const std::string& path) const {
    Ref<PrivateFiles> files = PrivateFiles::Application();
    return files && files->Exists(path);
}

bool LocalContentStorage::IsContentUpdated(const std::string& path) {
    std::string local = mETags[path].asText(NO_LOCAL_ETAG);
    // A differing etag leaves the record in place, because DeleteOldContent finds old copies
    // through the etag table.
    if (local != GetETag(path)) {
        return false;
    }
    if (IsSafeContentPath(path) && HasFile(LocalPathOf(path))) {
        return true;
    }
    // The etag matches but there is no usable file, so the record is dropped. This changes the
    // tables in memory; SaveTables is what passes them on for storing.
    Forget(path);
    return false;
}

void LocalContentStorage::Forget(const std::string& path) {
    mETags.mutableMap().erase(path);
    mExpiration.mutableMap().erase(path);
}

void LocalContentStorage::SaveTables() {
    SmartSharedObject::SetObjectDelayed(std::string(EXPIRATION_KEY), mExpiration);
    SmartSharedObject::SetObjectDelayed(std::string(ETAGS_KEY), mETags);
}

void LocalContentStorage::UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback) {
    // The etag is the one listed when the write is requested, even if a new listing arrives before
    // the bytes land.
    UpdateContentWithEtagReference(path, std::move(content), GetETag(path), callback);
}

void LocalContentStorage::UpdateContentWithEtagReference(const std::string& path, Bytes content,
                                                         const std::string& eTag, const Callback<void()>& callback) {
    if (!IsSafeContentPath(path)) {
        LogWarn("no local copy of the content path {}: it is not a plain relative path", path);
        if (callback) {
            callback();
        }
        return;
    }
    // The etag is recorded once the bytes have landed: a copy that could not be written is fetched again next
    // time instead of being trusted, and the caller goes on with the downloaded bytes either way.
    Ref<LocalContentStorage> self(this);
    // The write may report back after this method has returned, so the lambda holds a reference
    // that keeps the storage alive, and its own copies of the path, etag and callback.
    auto written = [self, path, eTag, callback](bool landed) {
        if (landed) {
            self->mETags.set(path, eTag);
            // Comes after the etag is set, because it also saves both tables.
            self->UpdateExpiration(path);
        }
        if (callback) {
            callback();
        }
    };
    StorageActionHandler::Write(LocalPathOf(path), std::move(content), written);
}

void LocalContentStorage::UpdateExpiration(const std::string& path) {
    mExpiration.set(path, static_cast<double>(OSConfig::GetDeviceTime() + EXPIRY_PERIOD_MS));
    SaveTables();
}

void LocalContentStorage::DeleteOldContent(const Callback<void()>& callback) {
    mDeleteCallback = callback;
    StorageActionHandler::pDone().add(Bind(this, &LocalContentStorage::OnQueueDone));
    int64_t now = OSConfig::GetDeviceTime();
    std::vector<std::string> stale;
    for (const auto& [path, etag] : mETags.asMap()) {
        const Value& expiry = mExpiration[path];
        // Stale means no longer listed, listed under another etag, or expired: an expiry of 5000
        // is already stale at 5000. A record without a numeric expiry does not age.
        if (!contentData()->Haskey(path) || etag.asText() != GetETag(path) ||
            (expiry.isNumber() && static_cast<double>(now) >= expiry.asNumber())) {
            stale.push_back(path);
        }
    }
    // Erased in a second pass, since Forget removes entries from the map that the loop above
    // walks.
    for (const std::string& path : stale) {
        if (IsSafeContentPath(path)) {
            StorageActionHandler::Erase(LocalPathOf(path));
        }
        Forget(path);
    }
    // With an idle queue there is no pending work whose end would call OnQueueDone, so the finish
    // happens here.
    if (!StorageActionHandler::IsBusy()) {
        FinishDeleting();
    }
}

void LocalContentStorage::OnQueueDone() {
    // The queue also carries ordinary writes, so a done signal matters only while a callback is
    // waiting.
    if (mDeleteCallback || mClearCallback) {
        FinishDeleting();
    }
}

void LocalContentStorage::FinishDeleting() {
    // The listener goes before the callbacks run, so one registered by a callback is not removed
    // here. Each callback is moved out of its field first, so it cannot run a second time.
    StorageActionHandler::pDone().remove(Bind(this, &LocalContentStorage::OnQueueDone));
    if (Callback<void()> callback = std::exchange(mDeleteCallback, nullptr)) {
        callback();
    }
    if (Callback<void()> callback = std::exchange(mClearCallback, nullptr)) {
        callback();
    }
}

void LocalContentStorage::Clear(const Callback<void()>& callback) {
    ClearCaches();
    // The records go before the files: an interrupted clear leaves files without records, not
    // records without files.
    SmartSharedObject::CleanByKey(std::string(ETAGS_KEY));
    SmartSharedObject::CleanByKey(std::string(EXPIRATION_KEY));
    mETags = Value(Value::Map());
    mExpiration = Value(Value::Map());
    Ref<PrivateFiles> files = PrivateFiles::Application();
    // Nothing can be erased without the permission or the folder, but the tables are already
    // empty, so the caller is answered at once.
    if (!ApplicationStateHandler::StoragePermissionGranted() || !files) {
        if (callback) {
            callback();
        }
        return;
    }
    mClearCallback = callback;
    StorageActionHandler::pDone().add(Bind(this, &LocalContentStorage::OnQueueDone));
    std::string folder(LOCAL_FOLDER);
    // The folder is listed without its closing separator, while the erase below needs that
    // separator between folder and entry.
    for (const std::string& entry : files->List(folder.substr(0, folder.size() - 1))) {
        StorageActionHandler::Erase(folder + entry);
    }
    if (!StorageActionHandler::IsBusy()) {
        FinishDeleting();
    }
}

void LocalContentStorage::ClearCaches() {
    CustomAMBURLLoader::Clear();
}

}  // namespace tl
