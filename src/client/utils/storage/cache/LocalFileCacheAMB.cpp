/*
 * Maps a picture address to a file name, checks that the name stays inside the cache folder, and
 * reads or changes that file through the private storage. `mFiles` is the switch for all of it:
 * while it is null, no address gets a path and nothing is written. Two maps remember resolved
 * paths and existence answers by full address until the address is removed or the cache is
 * cleaned.
 */
#include "client/utils/storage/cache/LocalFileCacheAMB.h"

#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/utils/string/StringFormatter.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

/// Whether every "/"-separated part of a name names something inside the folder: no "..", no ".", no empty part.
bool StaysInsideCacheFolder(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const std::string& part : Text::Split(name, "/")) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

bool StorageHasRoomForCache() {
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    return storage && storage->space && storage->space->HasMinimumCapacity();
}

}  // namespace

// The check runs on the cleaned name, because cleaning drops a "|" and can thereby form a new
// "..": ".|./a.png" becomes "../a.png" and is refused. Addresses that differ only in scheme or
// query share one file.
std::optional<std::string> LocalFileCacheAMB::FileNameOf(const std::string& url) {
    std::optional<std::string> name = StringFormatter::CleanFilePath(url);
    if (!name || !StaysInsideCacheFolder(*name)) {
        return std::nullopt;
    }
    return name;
}

void LocalFileCacheAMB::Init() {
    Clean();
    if (!StorageHasRoomForCache()) {
        return;
    }
    Ref<PrivateFiles> files = PrivateFiles::Application();
    if (!files) {
        return;
    }
    std::optional<std::filesystem::path> folder = files->Resolve(FOLDER_NAME);
    if (!folder) {
        return;
    }
    // The error code overload keeps a failed creation from throwing.
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    // The private storage is not part of any backup on this edition, so nothing further excludes the folder.
    mFiles = files;
}

std::optional<std::string> LocalFileCacheAMB::relativePathOf(const std::string& url) {
    if (!mFiles || url.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> name = FileNameOf(url);
    if (!name) {
        return std::nullopt;
    }
    return std::string(FOLDER_NAME) + "/" + *name;
}

// A path says nothing about whether the file exists; that is the business of `IsCached`.
std::optional<std::string> LocalFileCacheAMB::GetPath(const std::string& url) {
    if (!mFiles || url.empty()) {
        return std::nullopt;
    }
    if (auto known = mPaths.find(url); known != mPaths.end()) {
        return known->second;
    }
    std::optional<std::string> relative = relativePathOf(url);
    if (!relative) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> resolved = mFiles->Resolve(*relative);
    if (!resolved) {
        return std::nullopt;
    }
    std::string path = resolved->lexically_normal().string();
    mPaths[url] = path;
    return path;
}

bool LocalFileCacheAMB::IsCached(const std::string& url) {
    if (!mFiles || url.empty()) {
        return false;
    }
    // Only a remembered "yes" is final. A "no" is looked up again, since a write queued by
    // `UpdateCache` may have finished in the meantime.
    if (auto known = mExists.find(url); known != mExists.end() && known->second) {
        return true;
    }
    std::optional<std::string> relative = relativePathOf(url);
    if (!relative || !GetPath(url)) {
        return false;
    }
    const bool exists = mFiles->Exists(*relative);
    mExists[url] = exists;
    return exists;
}

void LocalFileCacheAMB::UpdateCache(const std::string& url, const Ref<Bitmap>& picture) {
    std::optional<std::string> relative = relativePathOf(url);
    if (!relative || !picture || !GetPath(url)) {
        return;
    }
    std::vector<uint8_t> png = ImageCodec::EncodePng(*picture);
    if (png.empty()) {
        return;
    }
    StorageActionHandler::Write(*relative, std::move(png));
}

// `relativePathOf` yields nothing while `mFiles` is null, which is what allows the plain
// dereference at the end.
void LocalFileCacheAMB::RemoveFromCache(const std::string& url) {
    std::optional<std::string> relative = relativePathOf(url);
    if (!relative || !GetPath(url)) {
        return;
    }
    // The erasing must follow the `GetPath` call above, which enters the address into `mPaths`
    // again.
    mExists.erase(url);
    mPaths.erase(url);
    // A file that cannot be deleted is left behind; the next run's start deletes the folder anyway.
    mFiles->Erase(*relative);
}

void LocalFileCacheAMB::Clean() {
    // The local reference keeps the storage object usable after the member is cleared, and from
    // that moment the cache counts as closed.
    if (Ref<PrivateFiles> files = mFiles) {
        mFiles = nullptr;
        StorageActionHandler::Erase(FOLDER_NAME);
        files->Erase(FOLDER_NAME);
    }
    mExists.clear();
    mPaths.clear();
}

}  // namespace tl
