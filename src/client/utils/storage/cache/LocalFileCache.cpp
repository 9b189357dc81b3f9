/*
 * Forwards snapshot requests to one shared cache object, which a successful `Init` creates on
 * first use. Until then, and after `Reset`, the lookups answer "not cached" and the writes and
 * removals do nothing, so callers need no platform check.
 */
#include "client/utils/storage/cache/LocalFileCache.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/cache/LocalFileCacheAMB.h"

namespace tl {
namespace {}  // namespace

void LocalFileCache::Init() {
    if (!OSConfig::IsMobile() || OSConfig::IsChromeBook() || !ApplicationStateHandler::StoragePermissionGranted()) {
        return;
    }
    // A repeated call keeps the object and only runs its `Init` again, which empties the store
    // first.
    if (!sCache) {
        sCache = New<LocalFileCacheAMB>();
    }
    sCache->Init();
}

// `UpdateCache` does not ask this, so a caller that must honour the game parameter has to check
// here first.
bool LocalFileCache::CanStoreFiles() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    return parameters && parameters->pEnableSnapshotCache && sCache;
}

bool LocalFileCache::IsCached(const std::string& file) {
    return !file.empty() && sCache && sCache->IsCached(file);
}

void LocalFileCache::UpdateCache(const std::string& file, const Ref<Bitmap>& picture) {
    if (!file.empty() && sCache) {
        sCache->UpdateCache(file, picture);
    }
}

void LocalFileCache::RemoveFromCache(const std::string& file) {
    if (sCache) {
        sCache->RemoveFromCache(file);
    }
}

std::optional<std::string> LocalFileCache::GetPath(const std::string& file) {
    return sCache ? sCache->GetPath(file) : std::nullopt;
}

void LocalFileCache::Clean() {
    if (sCache) {
        sCache->Clean();
    }
}

void LocalFileCache::Reset() {
    sCache = nullptr;
}

}  // namespace tl
