#pragma once

#include <map>
#include <optional>
#include <string>

#include "client/utils/storage/cache/LocalCache.h"

namespace tl {

class PrivateFiles;

/// The installed edition's snapshot cache: one PNG file per picture address in the "snapshots_temp" folder of the
/// application's private storage, named after the address without its scheme and query. A name that would lead
/// out of that folder is refused, so such an address is simply never cached.
class LocalFileCacheAMB final : public LocalCache {
public:
    static constexpr const char* FOLDER_NAME = "snapshots_temp";

    /// Forgets and deletes what an earlier `Init` kept, then opens the folder when the storage has room.
    void Init() override;
    bool IsCached(const std::string& url) override;
    std::optional<std::string> GetPath(const std::string& url) override;
    /// Encodes the picture as PNG and queues its writing; the existence answers are left as they are.
    void UpdateCache(const std::string& url, const Ref<Bitmap>& picture) override;
    void RemoveFromCache(const std::string& url) override;
    void Clean() override;

    /// The relative name of an address inside the folder, or nothing when it would leave the folder.
    static std::optional<std::string> FileNameOf(const std::string& url);

private:
    /// The path of an address relative to the application's private folder, or nothing.
    std::optional<std::string> relativePathOf(const std::string& url);

    Ref<PrivateFiles> mFiles;  // null until `Init` finds room
    std::map<std::string, bool> mExists;
    std::map<std::string, std::string> mPaths;
};

}  // namespace tl
