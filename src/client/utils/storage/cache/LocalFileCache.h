#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class LocalCache;

/// The entry point of the snapshot file cache, which exists only on Android and iOS once the storage permission is
/// granted; everywhere else every operation is inert.
class LocalFileCache final {
public:
    static void Init();
    /// The game parameters allow caching and a cache exists.
    static bool CanStoreFiles();
    static bool IsCached(const std::string& file);
    static void UpdateCache(const std::string& file, const Ref<Bitmap>& picture);
    static void RemoveFromCache(const std::string& file);
    static std::optional<std::string> GetPath(const std::string& file);
    static void Clean();

    /// Drops the cache object without touching its files, so that a test starts as a fresh run does.
    static void Reset();

private:
    static inline Ref<LocalCache> sCache;
};

}  // namespace tl
