/*
 * Turns an area of the world into a temporary user prefab by exporting it to bytes and reading
 * those bytes back into a composition. The prefab keeps both forms, together with the version they
 * were written in. A failure at either step gives null.
 */
#include <memory>

#include "base/Log.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

constexpr std::string_view EXTRACTED_PREFAB_NAME = "SelectPrefabTool Prefab";

}  // namespace

Ref<UserPrefabValueObject> ChunkManager::ExtractAsPrefab(const PrefabAreaConfig& prefabConfig,
                                                         const std::string& layoutId, int32_t contentGroup) {
    const auto bytes = PrefabParser::Export(*this, prefabConfig);
    if (!bytes.ok()) {
        LogWarn("prefab: {}", bytes.error());
        return nullptr;
    }
    // An export without data is not an error, so it ends without a warning.
    if (bytes.value().empty()) {
        return nullptr;
    }
    auto composition = std::make_shared<PrefabComposition>();
    // Only the unturned variant is built here; PrefabComposition::FinishCreation can add the
    // turned ones later.
    if (!composition->LoadFromByteArray(PrefabParser::CurrentVersion(), bytes.value(), true).ok()) {
        return nullptr;
    }
    auto prefab = New<UserPrefabValueObject>();
    prefab->ChunkData = bytes.value();
    prefab->ChunkDataVersion = PrefabParser::CurrentVersion();
    prefab->PrefabVoxelComposition = composition;
    prefab->LayoutId = layoutId;
    prefab->ContentName = std::string(EXTRACTED_PREFAB_NAME);
    prefab->ActualContentGroup = contentGroup;
    prefab->pTemporary = true;
    return prefab;
}

}  // namespace tl
