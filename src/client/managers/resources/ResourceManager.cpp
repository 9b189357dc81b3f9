/*
 * Keeps the registry that turns a resource id into a shared handle. A manifest is stored as
 * compact, sorted entries, and a handle is made from its entry when it is first asked for; ids
 * outside the manifest are resolved through rules that derive a path from the id's dotted parts.
 * Init must have sorted the entries before lookups can search them, and it picks the texture
 * suffix that RegisterRules passes on to the rules. Handles share their dependencies through the
 * same registry, so one id leads to one handle until a new manifest replaces it or a reset clears
 * everything.
 */
#include "client/managers/resources/ResourceManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceRule.h"
#include "client/managers/resources/types/ResourceDocuments.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/managers/resources/types/ResourceTextures.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr std::string_view TEXTURE_FOLDER = "assets/textures/";

// The type strings that `CreateResource` makes a handle of; a manifest entry of another type is not listed.
constexpr std::array<std::string_view, 18> HANDLE_TYPES = {"plovette-texture",
                                                           "plovette-texture-atlas",
                                                           "bitmap-font",
                                                           "korvane-texture",
                                                           "shared-texture",
                                                           "korvane-mesh",
                                                           "korvane-particle",
                                                           "skeleton",
                                                           "json",
                                                           "jsonC",
                                                           "xml",
                                                           "byte-array",
                                                           "locale",
                                                           "particle-2d",
                                                           "sound",
                                                           "mvf-sound",
                                                           "bitmap",
                                                           "text"};

// These bits are packed into the single flags byte of a listed entry; an always-loaded entry with
// a path is 1 + 2 = 3. LISTED_HAS_PATH keeps a missing path apart from an empty one, as both have
// length 0.
constexpr uint8_t LISTED_HAS_PATH = 1 << 0;
constexpr uint8_t LISTED_ALWAYS_LOADED = 1 << 1;
constexpr uint8_t LISTED_TEXTURE_REPEAT = 1 << 2;
constexpr uint8_t LISTED_IN_SPRITESHEET = 1 << 3;
constexpr uint8_t LISTED_IS_POT = 1 << 4;
constexpr uint8_t LISTED_IMAGE_C = 1 << 5;

std::optional<uint8_t> HandleTypeIndex(std::string_view type) {
    const auto found = std::find(HANDLE_TYPES.begin(), HANDLE_TYPES.end(), type);
    if (found == HANDLE_TYPES.end()) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(found - HANDLE_TYPES.begin());
}

bool IsTextureKind(std::string_view type) {
    return type == "plovette-texture" || type == "korvane-texture" || type == "shared-texture";
}

bool IsModelKind(std::string_view type) {
    return type == "korvane-mesh" || type == "korvane-particle";
}

// The result includes the dot: "a/b.tar.gz" gives ".gz". A path without a dot gives an empty text.
std::string ExtensionOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

// The first of ".png", ".jpeg" or ".jpg" that stands first in the path becomes ".imageC".
void RewriteManifestImage(std::string& path) {
    size_t best = std::string::npos;
    std::string_view found;
    // All three endings are searched and the earliest position wins, so "a.jpg.png" becomes
    // "a.imageC.png", not "a.jpg.imageC". One occurrence is replaced; a path with none of them
    // stays as it is.
    for (std::string_view extension : {".png", ".jpeg", ".jpg"}) {
        const size_t at = path.find(extension);
        if (at != std::string::npos && (best == std::string::npos || at < best)) {
            best = at;
            found = extension;
        }
    }
    if (best != std::string::npos) {
        path.replace(best, found.size(), ".imageC");
    }
}

// The last resort for an id found by a rule when neither the caller nor the rule names a type. The
// comparison is case-sensitive, and image endings are absent, so a rule for pictures has to bring
// its type.
std::optional<std::string> TypeOfExtension(const std::string& extension) {
    if (extension == ".json") {
        return "json";
    }
    if (extension == ".zkm3" || extension == ".km3" || extension == ".3d") {
        return "korvane-mesh";
    }
    if (extension == ".jsonC") {
        return "jsonC";
    }
    if (extension == ".mp3") {
        return "sound";
    }
    if (extension == ".txt") {
        return "text";
    }
    return std::nullopt;
}

std::vector<std::string> TextList(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& entry : list.asList()) {
        // Entries that are not text are left out without a message.
        if (entry.isText()) {
            texts.push_back(entry.asText());
        }
    }
    return texts;
}

// The entries of a manifest or rules record: a list, or a map of entries.
std::vector<Value> EntriesOf(const Value& data) {
    std::vector<Value> entries;
    if (data.isList()) {
        entries.assign(data.asList().begin(), data.asList().end());
    } else if (data.isMap()) {
        for (const auto& entry : data.asMap()) {
            entries.push_back(entry.second);
        }
    }
    return entries;
}

}  // namespace

const Ref<ResourceManager>& ResourceManager::GetInstance() {
    // The instance is created on first use and never destroyed, so it can still be reached while
    // other static objects are being torn down at exit.
    static auto* instance = new Ref<ResourceManager>(New<ResourceManager>());
    return *instance;
}

std::string ResourceManager::ChooseTextureSuffix() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Without a screen state the small textures are chosen. A smaller scale factor of exactly 1
    // also gives SUFFIX_SD, since the test asks for more than 1.
    if (!screen || screen->forceHalfResolutionTextures) {
        return SUFFIX_SD;
    }
    return screen->scale.min > 1 ? SUFFIX_HD : SUFFIX_SD;
}

Ref<Resource> ResourceManager::CreateResource(const std::string& id, const std::string& type,
                                              const std::optional<std::string>& path,
                                              std::vector<std::string> dependencies, bool alwaysLoaded,
                                              bool textureRepeat, bool inSpritesheet, bool isPot,
                                              bool imageCTexture) const {
    // The class follows from the type, and for 2D textures also from the path's ending. An unknown
    // type gives null, which callers have to expect.
    const std::string extension = path ? ExtensionOf(*path) : std::string();
    if (type == "plovette-texture") {
        // Scaling applies to textures outside TEXTURE_FOLDER; a texture without a path gets none.
        const bool applyScale = path && path->find(TEXTURE_FOLDER) == std::string::npos;
        // The imageCTexture mark outranks the ending, so with it set even an ".atf" path is given
        // the compressed-image class.
        if (!imageCTexture && extension == Resource::FILE_EXTENSION_ATF) {
            return New<ResourcePlovetteATFTexture>(id, path, std::move(dependencies), alwaysLoaded, textureRepeat,
                                                   inSpritesheet, isPot, applyScale);
        }
        if (imageCTexture || extension == ".imageC") {
            return New<ResourcePlovetteImageCTexture>(id, path, std::move(dependencies), alwaysLoaded, textureRepeat,
                                                      inSpritesheet, isPot, applyScale);
        }
        return New<ResourcePlovetteTexture>(id, path, std::move(dependencies), alwaysLoaded, textureRepeat,
                                            inSpritesheet, isPot, applyScale);
    }
    if (type == "plovette-texture-atlas") {
        return New<ResourcePlovetteTextureAtlas>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "bitmap-font") {
        return New<ResourceBitmapFont>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "korvane-texture") {
        return New<ResourceKorvaneTexture>(id, path, std::move(dependencies), alwaysLoaded, textureRepeat,
                                           inSpritesheet, isPot);
    }
    if (type == "shared-texture") {
        return New<ResourceSharedTexture>(id, path, std::move(dependencies), alwaysLoaded, textureRepeat, inSpritesheet,
                                          isPot);
    }
    if (IsModelKind(type)) {
        return New<ResourceKorvanePivot3D>(id, type, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "skeleton") {
        return New<ResourceSkeletonZKM3>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "json") {
        return New<ResourceNativeJSON>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "jsonC") {
        return New<ResourceNativeJSONCompiled>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "xml") {
        return New<ResourceNativeXML>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "byte-array") {
        return New<ResourceNativeBytearray>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "locale") {
        return New<ResourceLocale>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "particle-2d") {
        return New<ResourceParticle2DConfig>(id, path, std::move(dependencies), alwaysLoaded);
    }
    if (type == "sound" || type == "mvf-sound" || type == "bitmap" || type == "text") {
        return New<ResourceBasic>(id, type, path, std::move(dependencies), alwaysLoaded);
    }
    return nullptr;
}

// Adds a manifest to the entries already listed: ids that it repeats are replaced, the others
// stay. No handle is made until the entries are sorted, because MakeListed finds them by binary
// search.
void ResourceManager::Init(const Value& jsonData, std::optional<std::string> timeString) {
    mDataVersion = std::move(timeString);
    mTextureSuffix = ChooseTextureSuffix();
    std::vector<std::string> alwaysLoadedIds;
    for (const Value& entry : EntriesOf(jsonData)) {
        const std::string& id = entry["Id"].asText();
        std::string type = entry["Type"].asText();
        std::optional<std::string> path;
        if (entry["Path"].isText()) {
            path = entry["Path"].asText();
        }
        if (path) {
            std::string& text = *path;
            const bool uiFile = type == "plovette-texture" || type == "json" || type == "jsonC" || type == "xml";
            // The suffix goes in front of the ending: "assets/ui/btn.png" becomes "assets/ui/btn",
            // the suffix, then ".png". Without a dot it goes to the end of the path.
            if (uiFile && text.find("/ui/") != std::string::npos) {
                const size_t dot = text.rfind('.');
                text.insert(dot == std::string::npos ? text.size() : dot, mTextureSuffix);
            }
            // Here the type changes together with the path, so this must come before the type is
            // checked and stored. "assets/jsonsprite/hud.json" becomes
            // "assets/jsonspritec/hud.jsonC" and is from then on a "jsonC" resource.
            if (USE_JSON_COMPILED_FORMAT && type == "json" && text.find("/jsonsprite") != std::string::npos) {
                type = "jsonC";
                text = Text::ReplaceFirst(text, ".json", ".jsonC");
                text = Text::ReplaceFirst(text, "/jsonsprite", "/jsonspritec");
            }
            if (USE_IMAGE_C_FORMAT && IsTextureKind(type)) {
                RewriteManifestImage(text);
            }
            if (USE_3D_FORMAT && IsModelKind(type)) {
                text = Text::ReplaceFirst(text, ".zkm3", ".3d");
            }
        }
        if (!HandleTypeIndex(type)) {
            continue;
        }
        const bool inSpritesheet = entry["InSpritesheet"].asBool();
        const bool always = entry["AlwaysLoaded"].asBool();
        // A manifest's 2D texture is always read as a compressed image, whatever its path ends in.
        const bool imageCTexture = USE_IMAGE_C_FORMAT && type == "plovette-texture";
        uint8_t flags = 0;
        flags |= path ? LISTED_HAS_PATH : 0;
        flags |= always ? LISTED_ALWAYS_LOADED : 0;
        flags |= entry["TextureRepeat"].asBool() ? LISTED_TEXTURE_REPEAT : 0;
        flags |= inSpritesheet ? LISTED_IN_SPRITESHEET : 0;
        flags |= entry["IsPot"].asBool() ? LISTED_IS_POT : 0;
        flags |= imageCTexture ? LISTED_IMAGE_C : 0;
        ListEntry(id, type, path, TextList(entry["Dependencies"]), flags);
        // A handle made before from an earlier manifest gives way to this entry's, as a new handle.
        mResources.erase(id);
        // A 2D texture inside an atlas is not made in advance, even if marked as always loaded,
        // because its content comes from the atlas.
        if (always && !(type == "plovette-texture" && inSpritesheet)) {
            alwaysLoadedIds.push_back(id);
        }
    }
    SortListedEntries();
    // This counter rises when the set of ids that can be resolved may have changed: here, with new
    // rules, with a dynamic resource and on a reset. Making the handle of an id already listed
    // does not raise it.
    ++mEntriesVersion;
    std::vector<Ref<Resource>> alwaysLoaded;
    alwaysLoaded.reserve(alwaysLoadedIds.size());
    for (const std::string& id : alwaysLoadedIds) {
        alwaysLoaded.push_back(FindOrMakeListed(id));
    }
    mAlwaysLoaded = std::move(alwaysLoaded);
    // The handles made before this manifest find their dependencies among its entries too.
    std::vector<Ref<Resource>> made;
    for (const auto& [id, resource] : mResources) {
        made.push_back(resource);
    }
    for (const Ref<Resource>& resource : made) {
        ResolveDependencies(*resource);
    }
    // Registers once for all manifests. If the configuration or the 2D layer is not there yet, the
    // flag stays false and the next Init tries again.
    if (!mRegisteredForContextLoss && OSConfig::IsInitialized() && OSConfig::ShouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            mRegisteredForContextLoss = true;
        }
    }
}

// Appends the entry's texts to one shared buffer and stores their place and lengths instead of
// separate strings. The order is id, path, then each dependency followed by a zero character: id
// "a.b", path "x/y.png" and dependencies "c" and "dd" take 3 + 7 + 5 = 15 characters.
void ResourceManager::ListEntry(const std::string& id, std::string_view type, const std::optional<std::string>& path,
                                const std::vector<std::string>& dependencies, uint8_t flags) {
    size_t dependenciesLength = 0;
    for (const std::string& dependency : dependencies) {
        dependenciesLength += dependency.size() + 1;
    }
    const size_t pathLength = path ? path->size() : 0;
    const size_t end = mListedTexts.size() + id.size() + pathLength + dependenciesLength;
    // Offsets and lengths are kept in 32 bits, so the end of the new texts is checked before
    // anything is appended; an entry that does not fit leaves the buffer untouched.
    if (end > std::numeric_limits<uint32_t>::max()) {
        LogError("resources: the manifest's texts pass 4 GB; \"{}\" and the entries after it are left out", id);
        return;
    }
    ListedEntry entry;
    entry.textsAt = static_cast<uint32_t>(mListedTexts.size());
    entry.idLength = static_cast<uint32_t>(id.size());
    entry.pathLength = static_cast<uint32_t>(pathLength);
    entry.dependenciesLength = static_cast<uint32_t>(dependenciesLength);
    // The type must be one of HANDLE_TYPES, or this reads an empty optional. Init has skipped the
    // other types before it calls.
    entry.type = *HandleTypeIndex(type);
    entry.flags = flags;
    mListedTexts += id;
    if (path) {
        mListedTexts += *path;
    }
    for (const std::string& dependency : dependencies) {
        mListedTexts += dependency;
        mListedTexts += '\0';
    }
    mListed.push_back(entry);
}

void ResourceManager::SortListedEntries() {
    // Stable, so that of the entries of one id the last listed comes last and is the one kept.
    std::stable_sort(mListed.begin(), mListed.end(),
                     [this](const ListedEntry& a, const ListedEntry& b) { return ListedId(a) < ListedId(b); });
    // Working from the back, unique keeps the first it meets of each id, which is the last one
    // listed, and gathers the kept entries at the end of the vector. From a(1), a(2), b the result
    // is a(2), b: kept.base() points at the second slot and the erase removes what lies before it.
    const auto kept = std::unique(mListed.rbegin(), mListed.rend(), [this](const ListedEntry& a, const ListedEntry& b) {
        return ListedId(a) == ListedId(b);
    });
    mListed.erase(mListed.begin(), kept.base());
    mListed.shrink_to_fit();
    CompactListedTexts();
}

// Drops the texts of replaced entries, which would otherwise pile up with each manifest. It must
// run after duplicates have been erased, since it copies the texts of whatever is still in
// mListed.
void ResourceManager::CompactListedTexts() {
    size_t keptLength = 0;
    for (const ListedEntry& entry : mListed) {
        keptLength += entry.idLength + entry.pathLength + entry.dependenciesLength;
    }
    // Equal lengths mean that no entry was dropped, so the offsets are still right even though the
    // entries have been sorted into another order than their texts.
    if (keptLength == mListedTexts.size()) {
        mListedTexts.shrink_to_fit();
        return;
    }
    std::string texts;
    texts.reserve(keptLength);
    for (ListedEntry& entry : mListed) {
        const size_t length = entry.idLength + entry.pathLength + entry.dependenciesLength;
        const auto textsAt = static_cast<uint32_t>(texts.size());
        // An entry's id, path and dependencies lie next to each other, so one copy moves all three
        // and only the start offset has to be changed.
        texts.append(mListedTexts, entry.textsAt, length);
        entry.textsAt = textsAt;
    }
    mListedTexts = std::move(texts);
}

// The view points into mListedTexts and is good until that buffer is changed or replaced.
std::string_view ResourceManager::ListedId(const ListedEntry& entry) const {
    return std::string_view(mListedTexts).substr(entry.textsAt, entry.idLength);
}

Ref<Resource> ResourceManager::MakeListed(std::string_view id) {
    const auto found =
        std::lower_bound(mListed.begin(), mListed.end(), id, [this](const ListedEntry& entry, std::string_view wanted) {
            return ListedId(entry) < wanted;
        });
    // lower_bound gives the first id that is not smaller than the wanted one, which may be a
    // different id, so equality has to be tested as well.
    if (found == mListed.end() || ListedId(*found) != id) {
        return nullptr;
    }
    const ListedEntry entry = *found;
    const std::string_view texts = std::string_view(mListedTexts).substr(entry.textsAt);
    std::optional<std::string> path;
    if (entry.flags & LISTED_HAS_PATH) {
        path = std::string(texts.substr(entry.idLength, entry.pathLength));
    }
    std::vector<std::string> dependencies;
    std::string_view rest = texts.substr(entry.idLength + entry.pathLength, entry.dependenciesLength);
    // ListEntry ends each dependency with a zero character, so the search finds one in every
    // round: "c", zero, "dd", zero yields "c" and then "dd" and leaves nothing.
    while (!rest.empty()) {
        const size_t end = rest.find('\0');
        dependencies.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    const std::string key(id);
    Ref<Resource> resource =
        CreateResource(key, std::string(HANDLE_TYPES[entry.type]), path, std::move(dependencies),
                       (entry.flags & LISTED_ALWAYS_LOADED) != 0, (entry.flags & LISTED_TEXTURE_REPEAT) != 0,
                       (entry.flags & LISTED_IN_SPRITESHEET) != 0, (entry.flags & LISTED_IS_POT) != 0,
                       (entry.flags & LISTED_IMAGE_C) != 0);
    if (!resource) {
        return nullptr;
    }
    // Kept before its dependencies are found, so that two that need each other find each other.
    mResources[key] = resource;
    ResolveDependencies(*resource);
    return resource;
}

// Looks at made handles and manifest entries but not at the rules. An entry's handle is thus made
// once, and later calls return the same one.
Ref<Resource> ResourceManager::FindOrMakeListed(std::string_view id) {
    if (auto found = mResources.find(std::string(id)); found != mResources.end()) {
        return found->second;
    }
    return MakeListed(id);
}

void ResourceManager::ResolveDependencies(Resource& resource) {
    if (resource.pDependenciesRaw.empty()) {
        return;
    }
    std::vector<Ref<Resource>> dependencies;
    for (const std::string& dependencyId : resource.pDependenciesRaw) {
        // Ids that are neither made nor listed are left out silently. Rules are not consulted
        // here, unlike in Resource::AppendDependencies, which goes through GetResource.
        if (Ref<Resource> dependency = FindOrMakeListed(dependencyId)) {
            dependencies.push_back(std::move(dependency));
        }
    }
    resource.SetDependencies(std::move(dependencies));
}

void ResourceManager::RegisterRules(const Value& jsonData, std::optional<std::string> timeString) {
    // The new rules replace the old ones entirely, but handles already made through an old rule
    // stay in mResources and are still found first. The suffix passed below is the one chosen by
    // the latest Init, so the manifest has to be registered before the rules for it to count.
    mRulesVersion = std::move(timeString);
    mRules.clear();
    ++mEntriesVersion;
    for (const Value& object : EntriesOf(jsonData)) {
        Ref<ResourceRule> rule = ResourceRule::CreateFromObject(object, mTextureSuffix);
        // Rules are grouped by pComplexity, and GetResource looks up the group whose number equals
        // the id's count of parts. Each group is sorted once, after all its rules are in.
        Ref<ResourceRuleCollection>& collection = mRules[rule->pComplexity];
        if (!collection) {
            collection = New<ResourceRuleCollection>();
        }
        collection->Add(rule);
    }
    for (auto& [complexity, collection] : mRules) {
        collection->Sort();
    }
}

// Made handles come first, then manifest entries, then rules. The type argument matters in the
// last case alone; an id that is already known keeps the type it was made or listed with.
Ref<Resource> ResourceManager::GetResource(const std::string& id, const std::optional<std::string>& type) {
    if (id.empty()) {
        return nullptr;
    }
    if (auto found = mResources.find(id); found != mResources.end()) {
        return found->second;
    }
    if (Ref<Resource> listed = MakeListed(id)) {
        return listed;
    }
    if (id.find('.') == std::string::npos) {
        return nullptr;
    }
    // Rules are kept by their count of parts: an id that no rule can match is refused before it is split, so that
    // asking again and again for an id that the pack lacks costs no allocation.
    const auto partCount = static_cast<int32_t>(std::count(id.begin(), id.end(), '.') + 1);
    auto collection = mRules.find(partCount);
    if (collection == mRules.end()) {
        return nullptr;
    }
    // The parts go into a member that is used again for each lookup, so its contents hold until
    // the next id is split.
    SplitResourceId(id, mIdParts);
    Ref<ResourceRule> rule = collection->second->FindMatch(mIdParts);
    if (!rule) {
        return nullptr;
    }
    const std::string path = rule->PathFor(mIdParts);
    std::optional<std::string> resolvedType = type;
    // The caller's type goes first, then the rule's unless it is empty, then the one that the
    // path's ending suggests. With none of them the id stays unresolved and no handle is kept.
    if (!resolvedType && rule->pType && !rule->pType->empty()) {
        resolvedType = rule->pType;
    }
    if (!resolvedType) {
        resolvedType = TypeOfExtension(ExtensionOf(path));
    }
    if (!resolvedType) {
        return nullptr;
    }
    return AddDynamicResource(id, path, *resolvedType, false, false, false, rule->pIsPot);
}

Ref<Resource> ResourceManager::AddDynamicResource(const std::string& id, const std::optional<std::string>& url,
                                                  const std::string& type, bool textureRepeat, bool alwaysLoaded,
                                                  bool inSpriteSheet, bool isPot) {
    // A known id wins: its handle is returned as it is, and the address, type and flags given here
    // are not applied to it.
    if (Ref<Resource> found = FindOrMakeListed(id)) {
        return found;
    }
    std::optional<std::string> path = url;
    if (path) {
        // The ending written here decides which texture class CreateResource picks, as no
        // imageCTexture mark is passed. With the compressed format on, "a/b.png" becomes
        // "a/b.imageC"; a 2D texture with isPot set gets "a/b.atf" instead.
        if (USE_IMAGE_C_FORMAT && IsTextureKind(type) && !isPot) {
            *path = Text::ReplaceFirst(*path, ".png", ".imageC");
            *path = Text::ReplaceFirst(*path, ".jpeg", ".imageC");
            *path = Text::ReplaceFirst(*path, ".jpg", ".imageC");
        } else if (type == "plovette-texture" && isPot) {
            *path = Text::ReplaceFirst(*path, ".png", Resource::FILE_EXTENSION_ATF);
        }
        if (USE_3D_FORMAT && IsModelKind(type)) {
            *path = Text::ReplaceFirst(*path, ".zkm3", ".3d");
        }
    }
    Ref<Resource> resource = CreateResource(id, type, path, {}, alwaysLoaded, textureRepeat, inSpriteSheet, isPot);
    if (resource) {
        mResources[id] = resource;
        ++mEntriesVersion;
    }
    return resource;
}

Ref<Resource> ResourceManager::GetResourceWithFallback(const std::string& id, const std::string& fallback,
                                                       const std::optional<std::string>& type) {
    Ref<Resource> resource = GetResource(id, type);
    // Resources that RefreshExternalSource skips, such as atlas regions, count as present. Before
    // the versioning data is there, the others count as missing and the fallback is taken. The
    // fallback itself is not checked and may be null.
    if (resource && resource->pExistInStorage) {
        return resource;
    }
    return GetResource(fallback, type);
}

void ResourceManager::AddDepencencyTo(const std::string& sourceId, const std::string& dependencyId) {
    // Adding a new dependency marks the source as not loaded, so it has to be requested again
    // before it is usable.
    if (Ref<Resource> source = GetResource(sourceId)) {
        source->AppendDependency(dependencyId);
    }
}

void ResourceManager::DisposeLoadedResources() {
    // Gathered first, because a disposal dispatches the state change and waiting resources may
    // then act on the registry. Dispose itself spares those that are held, always loaded or
    // non-disposable.
    std::vector<Ref<Resource>> loaded;
    for (const auto& [id, resource] : mResources) {
        if (resource->IsFullyLoaded()) {
            loaded.push_back(resource);
        }
    }
    for (const Ref<Resource>& resource : loaded) {
        resource->Dispose();
    }
}

void ResourceManager::RefreshExternalSources() {
    for (const auto& [id, resource] : mResources) {
        resource->RefreshExternalSource();
    }
}

void ResourceManager::onContextRestored(const Ref<GpuContext>&) {
    // The 2D textures keep no pixels once on the GPU: they read their files again. A shared texture's 2D view, made
    // over the lost GPU object, goes; its 3D texture is made again from its pixels where it still holds them, and
    // its file is read again where they went (the block atlas's, once uploaded).
    std::vector<Ref<Resource>> textures;
    for (const auto& [id, resource] : mResources) {
        const bool shared = resource->pType == "shared-texture";
        const bool plovette = resource->pType == "plovette-texture" && !resource->pInSpritesheet;
        if ((shared || plovette) && resource->IsFullyLoaded()) {
            textures.push_back(resource);
        }
    }
    for (const Ref<Resource>& texture : textures) {
        Ref<SharedTexture> shared = texture->content().asObjectOf<SharedTexture>();
        if (shared) {
            shared->reloaded();
        }
        // A 2D texture's content is not a SharedTexture, so it takes this branch and reads its
        // file again; a shared one does so when its pixels are gone.
        if (!shared || !shared->holdsPixels()) {
            texture->Reload();
        }
    }
}

const std::string& ResourceManager::getContextUniqueId() {
    // The id is taken on the first request and kept from then on, also across a reset.
    if (mContextId.empty()) {
        mContextId = DisplayObject::TakeContextId();
    }
    return mContextId;
}

void ResourceManager::Reset() {
    // Forget has to run before the map is cleared: handles that refer to each other as holder and
    // dependency would keep themselves alive after leaving the registry.
    for (const auto& [id, resource] : mResources) {
        resource->Forget();
    }
    mResources.clear();
    mListed = {};
    mListedTexts = {};
    ++mEntriesVersion;
    mAlwaysLoaded.reset();
    mRules.clear();
    mDataVersion.reset();
    mRulesVersion.reset();
    // Back to the small textures until the next Init chooses again; rules registered before that
    // are given this suffix.
    mTextureSuffix = SUFFIX_SD;
    // Drops the listeners that remain on the signal. The context-loss registration and its flag
    // are left alone, so a later Init does not register a second time.
    pResourceStateChanged->clean();
    Resource::CURRENT_DOWNLOAD_SPOTS.clear();
    Resource::LOG_ERROR = true;
}

}  // namespace tl
