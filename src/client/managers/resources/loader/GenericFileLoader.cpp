/*
 * Turns a resource's type and extension into a loader and runs it for one file. A static table
 * gives each registered pair a loader kind, and a loader set turns that kind into a class to
 * create. The constructor decides between downloading and storing the file, reading its local copy
 * and fetching it from its external address; `Start`, `Stop` and `Unload` then pass on to the
 * loader it made. The table and the sets are shared by all instances, so changing them affects
 * files constructed later, not loaders already made.
 */
#include "client/managers/resources/loader/GenericFileLoader.h"

#include <array>
#include <string_view>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/loader/LoaderContentDecoder.h"
#include "client/managers/resources/loader/plexo/ExternalFileLoader.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl {
namespace {

bool IsTextureType(std::string_view type) {
    return type == "korvane-texture" || type == "plovette-texture" || type == "shared-texture";
}

}  // namespace

// The constructor calls this each time, and the flag lets the work happen once. The static lookups
// do not call it, so before the first call they find none of these rows.
void GenericFileLoader::GlobalInit() {
    if (sInitialized) {
        return;
    }
    sInitialized = true;
    const std::string& compressed = Resource::FILE_EXTENSION_ATF;
    for (const char* type : {"korvane-particle", "korvane-mesh", "skeleton"}) {
        RegisterTypeAndExtension(type, ".zkm3", LoaderTypeEntry::ZKM3, false);
        RegisterTypeAndExtension(type, ".km3", LoaderTypeEntry::KM3, false);
        RegisterTypeAndExtension(type, ".3d", LoaderTypeEntry::COMPILED_3D, false);
    }
    // An exact row wins over the catch-all: a "bitmap" with ".imageC" is decoded as kind 2, with
    // the compressed extension it stays raw bytes, and with ".png" it goes to the picture loader.
    for (const char* type : {"bitmap", "korvane-texture", "shared-texture"}) {
        RegisterTypeAndExtension(type, LoaderTypeEntry::ANY_EXTENSION, LoaderTypeEntry::LOADER, false);
        RegisterTypeAndExtension(type, ".imageC", LoaderTypeEntry::IMAGE_C, false);
        RegisterTypeAndExtension(type, compressed, LoaderTypeEntry::URL_LOADER, true);
    }
    RegisterTypeAndExtension("plovette-texture", LoaderTypeEntry::ANY_EXTENSION, LoaderTypeEntry::LOADER, false);
    RegisterTypeAndExtension("plovette-texture", ".imageC", LoaderTypeEntry::URL_LOADER, true);
    RegisterTypeAndExtension("plovette-texture", compressed, LoaderTypeEntry::URL_LOADER, true);
    RegisterTypeAndExtension("text", LoaderTypeEntry::ANY_EXTENSION, LoaderTypeEntry::URL_LOADER, false);
    for (const char* type : {"xml", "particle-2d", "json", "byte-array"}) {
        RegisterTypeAndExtension(type, LoaderTypeEntry::ANY_EXTENSION, LoaderTypeEntry::URL_LOADER, true);
    }
    RegisterTypeAndExtension("jsonC", ".jsonC", LoaderTypeEntry::URL_LOADER, true);
    RegisterTypeAndExtension("zip", ".zip", LoaderTypeEntry::URL_LOADER, true);
    RegisterTypeAndExtension("locale", ".locale", LoaderTypeEntry::URL_LOADER, true);
    RegisterTypeAndExtension("sound", ".mp3", LoaderTypeEntry::SOUND, false);
    RegisterTypeAndExtension("sound", ".wav", LoaderTypeEntry::SOUND, false);
    RegisterTypeAndExtension("mvf-sound", ".mvf", LoaderTypeEntry::SOUND_MVF, false);

    LOADER_SET_PLEXO = New<LoaderSetPlexo>();
    if (OSConfig::IsRunningAmbrel()) {
        LOADER_SET_AMB = New<LoaderSetAMB>();
    }
    // Must follow the creation of the sets, since it copies one of their references into the
    // default.
    InitializeLoaderSet();
}

// The choice is kept until the next call, while the constructor asks for the permission anew each
// time. After a permission change this must run again, or a local path could be given to the set
// that fetches by address.
void GenericFileLoader::InitializeLoaderSet() {
    const bool installed = OSConfig::IsRunningAmbrel() && !OSConfig::IsWeb();
    LOADER_SET_DEFAULT = installed && ApplicationStateHandler::StoragePermissionGranted() && LOADER_SET_AMB
                             ? LOADER_SET_AMB
                             : LOADER_SET_PLEXO;
}

void GenericFileLoader::RegisterTypeAndExtension(const std::string& resourceType, const std::string& extension,
                                                 int32_t kind, bool bytes) {
    LOADER_TYPE_PER_RESOURCE[resourceType][extension] = LoaderTypeEntry{extension, kind, bytes};
}

// For example, "text" with ".txt" has no exact row and gets the ".*" one, whereas "sound" with
// ".ogg" has neither and yields nothing. A catch-all match carries ".*" as its extension, not the
// one asked for.
std::optional<LoaderTypeEntry> GenericFileLoader::GetLoaderType(const std::string& type, const std::string& extension) {
    auto rows = LOADER_TYPE_PER_RESOURCE.find(type);
    if (rows == LOADER_TYPE_PER_RESOURCE.end()) {
        return std::nullopt;
    }
    if (auto exact = rows->second.find(extension); exact != rows->second.end()) {
        return exact->second;
    }
    if (auto any = rows->second.find(LoaderTypeEntry::ANY_EXTENSION); any != rows->second.end()) {
        return any->second;
    }
    return std::nullopt;
}

LoaderClass GenericFileLoader::GetLoaderClass(bool useAmb, const std::string& resourceType,
                                              const std::string& extension) {
    std::optional<LoaderTypeEntry> entry = GetLoaderType(resourceType, extension);
    const Ref<ILoaderSet>& set = useAmb && LOADER_SET_AMB ? LOADER_SET_AMB : LOADER_SET_PLEXO;
    if (!entry || !set) {
        return {};
    }
    return set->GetLoader(entry->pType);
}

bool GenericFileLoader::CanUseLocal() {
    return OSConfig::IsRunningAmbrel() && !OSConfig::IsWeb() && ApplicationStateHandler::StoragePermissionGranted();
}

GenericFileLoader::GenericFileLoader(std::string id, std::string referencePath, std::string localStoragePath,
                                     std::string externalPath, std::string type, std::string extension,
                                     bool inSpriteSheet, bool isExternal, const ILoader::LoadedCallback& loadComplete,
                                     const ILoader::ErrorCallback& loadError)
    : mReferencePath(std::move(referencePath)) {
    GlobalInit();
    // Leaves the loader null and the source empty, so `Start` does nothing and neither callback
    // runs.
    if (inSpriteSheet && IsTextureType(type)) {
        return;  // an atlas region gets its texture from its atlas
    }
    const bool canUseLocal = CanUseLocal();
    const bool canWrite = ContentStorage::CanWriteToDisk(mReferencePath);
    // The download-and-store loader is used only where the file can also be kept; otherwise an
    // external file falls through to the direct fetch below.
    if (isExternal && canUseLocal && canWrite) {
        mSource = externalPath;
        mLoader = New<ExternalFileLoader>(id, mReferencePath, localStoragePath, externalPath, loadComplete, loadError);
        mIsExternalLoader = true;
        return;
    }
    std::string path;
    Ref<ILoaderSet> set;
    if (canUseLocal && canWrite) {
        path = std::move(localStoragePath);
        set = LOADER_SET_DEFAULT;
        ContentStorage::UpdateExpiration(mReferencePath);
    } else {
        path = std::move(externalPath);
        // The path is an external address here, so the address set is named outright instead of
        // the default, which may read local files.
        set = LOADER_SET_PLEXO;
    }
    mSource = path;
    std::optional<LoaderTypeEntry> entry = GetLoaderType(type, extension);
    LoaderClass loaderClass = entry && set ? set->GetLoader(entry->pType) : LoaderClass{};
    if (loaderClass) {
        mLoader = loaderClass.create(id, path, loadComplete, loadError, entry->pBinary);
    }
}

void GenericFileLoader::Start() {
    // The local reference keeps the loader alive if a callback that runs inside `Start` calls
    // `Stop` or `Unload` and clears the member. The reference path has to be set first, because
    // the local reader checks the file size through it.
    if (Ref<ILoader> loader = mLoader) {
        loader->SetContentPath(mReferencePath);
        loader->Start();
    }
}

// Clears the member before the call, so a second or nested `Stop` finds nothing, and a later
// `Start` or `Unload` has no loader to reach.
void GenericFileLoader::Stop() {
    if (Ref<ILoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Stop();
    }
}

void GenericFileLoader::Unload() {
    if (Ref<ILoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Unload();
    }
}

Result<Value> GenericFileLoader::DecodeDownloaded(const std::string& type, const std::string& extension, Bytes bytes,
                                                  std::string_view address) {
    std::optional<LoaderTypeEntry> entry = GetLoaderType(type, extension);
    if (!entry) {
        return Result<Value>::Fail("no loader for type \"" + type + "\" and extension \"" + extension + "\"");
    }
    return LoaderContentDecoder::Decode(entry->pType, std::move(bytes), entry->pBinary, address);
}

}  // namespace tl
