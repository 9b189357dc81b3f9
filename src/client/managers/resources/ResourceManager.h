#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "plovettecustom/IContext3DRestoredListener.h"

namespace tl {

class Resource;
class ResourceRuleCollection;
class Value;

/// Every asset by resource id: the handles of the manifest, the handles that the dynamic id rules make on first
/// request, the always-loaded list, and the disposal of unheld resources on scene change.
class ResourceManager final : public IContext3DRestoredListener {
public:
    static constexpr const char* SUFFIX_HD = "_hd";
    static constexpr const char* SUFFIX_SD = "_sd";
    static inline bool USE_JSON_COMPILED_FORMAT = true;
    static inline bool USE_IMAGE_C_FORMAT = true;
    static inline bool USE_3D_FORMAT = true;

    static const Ref<ResourceManager>& GetInstance();

    /// Builds the resource manifest from the "resources" record of the catalogue bundle.
    void Init(const Value& jsonData, std::optional<std::string> timeString);
    /// Builds the dynamic resource-id rules from the "resourcesRules" record; after `Init`.
    void RegisterRules(const Value& jsonData, std::optional<std::string> timeString);
    /// Finds or creates the handle; never starts a load. Null for an unknown id or a type without a class.
    Ref<Resource> GetResource(const std::string& id, const std::optional<std::string>& type = std::nullopt);
    /// Registers a handle with an explicit path and type, or returns the existing one.
    Ref<Resource> AddDynamicResource(const std::string& id, const std::optional<std::string>& url,
                                     const std::string& type, bool textureRepeat = false, bool alwaysLoaded = false,
                                     bool inSpriteSheet = false, bool isPot = false);
    Ref<Resource> GetResourceWithFallback(const std::string& id, const std::string& fallback,
                                          const std::optional<std::string>& type = std::nullopt);
    void AddDepencencyTo(const std::string& sourceId, const std::string& dependencyId);
    /// Asks every loaded resource that nobody holds to dispose itself.
    void DisposeLoadedResources();
    /// Has every resource recompute its download address, etag and local path, after new versioning data.
    void RefreshExternalSources();

    /// Whether the manifest has arrived.
    bool dataInitialized() const { return mDataVersion.has_value(); }
    /// Whether the rules have arrived.
    bool rulesInitialized() const { return mRulesVersion.has_value(); }
    bool IsResourcesDataUpdated(const std::optional<std::string>& version) const { return mDataVersion == version; }
    bool IsResourcesRulesUpdated(const std::optional<std::string>& version) const { return mRulesVersion == version; }

    /// The handles made so far: the manifest's are made when first asked for (or at `Init` when always loaded).
    const std::unordered_map<std::string, Ref<Resource>>& resources() const { return mResources; }
    /// Rises whenever a handle is added or replaced, or the rules change, so that the handle found for an id can be
    /// kept until then.
    uint64_t entriesVersion() const { return mEntriesVersion; }
    /// The bytes that the listed entries' ids, paths and dependencies take.
    size_t listedTextsBytes() const { return mListedTexts.size(); }
    /// The manifest's always-loaded resources; none before `Init`.
    const std::optional<std::vector<Ref<Resource>>>& alwaysLoaded() const { return mAlwaysLoaded; }
    const std::string& pTextureSuffix() const { return mTextureSuffix; }
    /// Dispatched whenever a resource finishes processing, fails or is disposed.
    const Ref<CustomSignal<>> pResourceStateChanged = New<CustomSignal<>>();

    /// After a lost GPU context: the loaded 2D textures that are not atlas regions read their files again; the
    /// loaded shared textures drop their 2D views.
    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override;

    /// Forgets every handle, rule and version, for tests that start from nothing.
    void Reset();

private:
    /// The handle of a type string's class; `imageCTexture` makes a 2D texture the imageC kind whatever its path.
    Ref<Resource> CreateResource(const std::string& id, const std::string& type, const std::optional<std::string>& path,
                                 std::vector<std::string> dependencies, bool alwaysLoaded, bool textureRepeat,
                                 bool inSpritesheet, bool isPot, bool imageCTexture = false) const;
    static std::string ChooseTextureSuffix();

    /// A manifest entry whose handle is made on its first request. Its id, its path and its dependencies, each
    /// dependency ended by a zero, lie one after the other in `mListedTexts` from `textsAt`.
    struct ListedEntry {
        uint32_t textsAt = 0;
        uint32_t idLength = 0;
        uint32_t pathLength = 0;
        uint32_t dependenciesLength = 0;
        uint8_t type = 0;  // in `HANDLE_TYPES`
        uint8_t flags = 0;
    };
    void ListEntry(const std::string& id, std::string_view type, const std::optional<std::string>& path,
                   const std::vector<std::string>& dependencies, uint8_t flags);
    /// Sorts the entries by id, the last listed of an id alone kept, and lets their spare room go.
    void SortListedEntries();
    /// Keeps in `mListedTexts` only the texts of the entries kept, so that those of entries that a later one of the
    /// same id replaced, in this manifest or an earlier one, go.
    void CompactListedTexts();
    std::string_view ListedId(const ListedEntry& entry) const;
    /// The handle of a listed id, made now and kept if it was not yet; null for an id that is not listed.
    Ref<Resource> MakeListed(std::string_view id);
    /// The made handle of an id, or the manifest's made now: what a dependency is resolved against.
    Ref<Resource> FindOrMakeListed(std::string_view id);
    void ResolveDependencies(Resource& resource);

    std::unordered_map<std::string, Ref<Resource>> mResources;
    std::vector<ListedEntry> mListed;
    std::string mListedTexts;
    uint64_t mEntriesVersion = 0;
    std::optional<std::vector<Ref<Resource>>> mAlwaysLoaded;
    std::map<int32_t, Ref<ResourceRuleCollection>> mRules;
    std::vector<std::string_view> mIdParts;  // the parts of the id being looked up, reused by every look-up
    std::string mTextureSuffix = SUFFIX_SD;
    std::optional<std::string> mDataVersion;
    std::optional<std::string> mRulesVersion;
    std::string mContextId;
    bool mRegisteredForContextLoss = false;
};

}  // namespace tl
