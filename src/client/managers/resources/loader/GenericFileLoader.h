#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Result.h"
#include "client/managers/resources/loader/ILoader.h"
#include "client/managers/resources/loader/LoaderSets.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"

namespace tl {

/// Loads the file of one resource: picks the loader kind for its type and extension, and where the bytes come
/// from: a download that is stored locally first, the current local copy, or the content server directly.
class GenericFileLoader final : public virtual Object {
public:
    using LoaderTable = std::map<std::string, std::map<std::string, LoaderTypeEntry>, std::less<>>;

    /// Builds the loader table and the loader sets; once per run, later calls do nothing.
    static void GlobalInit();
    /// Chooses the set for loads from the local copy, after the storage permission may have changed.
    static void InitializeLoaderSet();
    static void RegisterTypeAndExtension(const std::string& resourceType, const std::string& extension, int32_t kind,
                                         bool bytes);
    /// The table's row for the pair: the exact extension (case-sensitive), else the type's ".*" row.
    static std::optional<LoaderTypeEntry> GetLoaderType(const std::string& type, const std::string& extension);
    static LoaderClass GetLoaderClass(bool useAmb, const std::string& resourceType, const std::string& extension);

    /// Chooses the loader; `Start` starts it. `isExternal`: the local copy is missing or stale.
    GenericFileLoader(std::string id, std::string referencePath, std::string localStoragePath, std::string externalPath,
                      std::string type, std::string extension, bool inSpriteSheet, bool isExternal,
                      const ILoader::LoadedCallback& loadComplete, const ILoader::ErrorCallback& loadError);

    /// Starts the chosen loader; a failure found at once reaches the error callback inside this call.
    void Start();
    /// Whether the running loader is the download-and-store one.
    bool IsLoadingExternalSource() const { return mIsExternalLoader; }
    /// Where the file is read from: the server's address or the local copy's path.
    const std::string& source() const { return mSource; }
    /// Whether a loader was made at all.
    bool hasLoader() const { return static_cast<bool>(mLoader); }
    void Stop();
    void Unload();

    /// What the kind's loader makes of bytes that were downloaded and stored, so the copy is not read back.
    static Result<Value> DecodeDownloaded(const std::string& type, const std::string& extension, Bytes bytes,
                                          std::string_view address = {});

private:
    static bool CanUseLocal();

    std::string mReferencePath;
    std::string mSource;
    Ref<ILoader> mLoader;
    bool mIsExternalLoader = false;

    static inline LoaderTable LOADER_TYPE_PER_RESOURCE;
    static inline Ref<ILoaderSet> LOADER_SET_PLEXO;
    static inline Ref<ILoaderSet> LOADER_SET_AMB;
    static inline Ref<ILoaderSet> LOADER_SET_DEFAULT;
    static inline bool sInitialized = false;
};

}  // namespace tl
