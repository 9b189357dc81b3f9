/*
 * Maps loader kinds to factories for two families of loader classes, one fetching by address and
 * one reading local files. Each family is a constant table indexed by the kind, and both sets
 * answer through the same bounds-checked lookup. A caller gets back a name and a function pointer,
 * and creates the loader itself.
 */
#include "client/managers/resources/loader/LoaderSets.h"

#include "client/managers/resources/loader/amb/CustomAMBURLLoader.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"

namespace tl {
namespace {

// Gives the constructors the one signature a plain function pointer needs. Only these five
// arguments pass through, so an extra parameter, such as the local picture loader's validation
// flag, keeps its default.
template <class T>
Ref<ILoader> MakeLoaderOfSet(const std::string& fileName, const std::string& path,
                             const ILoader::LoadedCallback& onLoaded, const ILoader::ErrorCallback& onError,
                             bool binary) {
    return New<T>(fileName, path, onLoaded, onError, binary);
}

template <class T>
constexpr LoaderClass LoaderClassOf(std::string_view name) {
    return LoaderClass{name, &MakeLoaderOfSet<T>};
}

// The position is the kind number: index 2 must hold the class for `IMAGE_C` and index 7 the one
// for `COMPILED_3D`. A swapped pair would still compile and create the wrong loader.
const std::array<LoaderClass, LoaderTypeEntry::KIND_COUNT> PLEXO_LOADER_CLASSES = {
    LoaderClassOf<CustomURLLoader>("CustomURLLoader"),           LoaderClassOf<CustomLoader>("CustomLoader"),
    LoaderClassOf<Custom_ImageC_Loader>("Custom_ImageC_Loader"), LoaderClassOf<CustomSoundLoader>("CustomSoundLoader"),
    LoaderClassOf<CustomZKM3Loader>("CustomZKM3Loader"),         LoaderClassOf<CustomKM3Loader>("CustomKM3Loader"),
    LoaderClassOf<CustomSoundMVFLoader>("CustomSoundMVFLoader"), LoaderClassOf<Custom3DLoader>("Custom3DLoader"),
};

const std::array<LoaderClass, LoaderTypeEntry::KIND_COUNT> AMB_LOADER_CLASSES = {
    LoaderClassOf<CustomAMBURLLoader>("CustomAMBURLLoader"),
    LoaderClassOf<CustomAMBLoader>("CustomAMBLoader"),
    LoaderClassOf<CustomAMB_ImageC_Loader>("CustomAMB_ImageC_Loader"),
    LoaderClassOf<CustomAMBSoundLoader>("CustomAMBSoundLoader"),
    LoaderClassOf<CustomAMBZKM3Loader>("CustomAMBZKM3Loader"),
    LoaderClassOf<CustomAMBKM3Loader>("CustomAMBKM3Loader"),
    LoaderClassOf<CustomAMBSoundMVFLoader>("CustomAMBSoundMVFLoader"),
    LoaderClassOf<CustomAMB3DLoader>("CustomAMB3DLoader"),
};

// Kind 7 yields the last entry, while -1 and 8 yield an empty class, which tests as false.
LoaderClass LoaderOfKind(const std::array<LoaderClass, LoaderTypeEntry::KIND_COUNT>& classes, int32_t kind) {
    if (kind < 0 || kind >= LoaderTypeEntry::KIND_COUNT) {
        return {};
    }
    return classes[static_cast<size_t>(kind)];
}

}  // namespace

LoaderClass LoaderSetPlexo::GetLoader(int32_t kind) const {
    return LoaderOfKind(PLEXO_LOADER_CLASSES, kind);
}

LoaderClass LoaderSetAMB::GetLoader(int32_t kind) const {
    return LoaderOfKind(AMB_LOADER_CLASSES, kind);
}

}  // namespace tl
