/*
 * Holds the data of the ready-made prefabs in one buffer per key and fills the buffers as their
 * files arrive. The constructor makes them all empty; GetInstance then requests each file with the
 * collection as listener. A key serves as the resource's id too, which is how onResourceLoaded
 * finds the right buffer through Fill.
 */
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"

#include "base/Log.h"
#include "base/Value.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"

namespace tl {

// The array's size is PREFAB_COUNT. A name too many does not compile, but one too few would leave
// an empty name, and so a key made of the prefix alone.
const std::array<std::string_view, EmbeddedPrefabCollection::PREFAB_COUNT> EmbeddedPrefabCollection::NAMES = {
    "ktz_prefab_01",
    "ktz_prefab_02",
    "ktz_prefab_03",
    "ktz_prefab_04",
    "ktz_prefab_05",
    "ktz_prefab_06",
    "ktz_prefab_07",
    "ktz_prefab_08",
    "ktz_prefab_09",
    "ktz_prefab_canyon_bridge",
    "ktz_prefab_farm_fence",
    "ktz_prefab_farm_fence_big",
    "ktz_prefab_farm_bale_of_straw",
    "ktz_prefab_canyon_bones_small",
    "ktz_prefab_canyon_bones_big",
    "ktz_prefab_canyon_bush",
    "ktz_prefab_canyon_cactus_small",
    "ktz_prefab_canyon_cactus_big",
    "ktz_prefab_city_road_crossing",
    "ktz_prefab_island_palm_1",
    "ktz_prefab_island_palm_2",
    "ktz_prefab_island_palm_3",
    "ktz_prefab_island_bush",
    "ktz_prefab_parkour_platform_1",
    "ktz_prefab_parkour_platform_2",
    "ktz_prefab_parkour_platform_3",
    "ktz_prefab_parkour_platform_4",
    "ktz_prefab_city_sidewalk_small",
    "ktz_prefab_city_sidewalk_big",
    "ktz_prefab_city_tree",
    "ktz_prefab_city_palm",
    "ktz_prefab_city_road_corner",
    "ktz_prefab_city_wall",
    "ktz_prefab_city_road",
    "ktz_prefab_forest_fallen_tree_1",
    "ktz_prefab_forest_fallen_tree_2",
    "ktz_prefab_forest_tree_1",
    "ktz_prefab_forest_tree_2",
    "ktz_prefab_forest_tree_3",
    "ktz_prefab_forest_tree_4",
    "ktz_prefab_forest_tree_5",
};

EmbeddedPrefabCollection::EmbeddedPrefabCollection() {
    for (std::string_view name : NAMES) {
        pPrefabDict.emplace(std::string(KEY_PREFIX) + std::string(name), std::make_shared<Bytes>());
    }
}

const Ref<EmbeddedPrefabCollection>& EmbeddedPrefabCollection::GetInstance() {
    // The initialiser runs once, even if several threads arrive together. Nothing reached from it
    // may call GetInstance, since entering a static's initialisation again is undefined.
    static const Ref<EmbeddedPrefabCollection> collection = [] {
        auto made = New<EmbeddedPrefabCollection>();
        // Every file is asked for at once, so that the buffers are full by the time a browser or editor looks.
        for (const auto& [key, buffer] : made->pPrefabDict) {
            if (const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(key, "byte-array")) {
                resource->LoadAndPointee(made);
            }
        }
        return made;
    }();
    return collection;
}

// The caller shares the buffer instead of getting a copy, so a pointer taken while it is empty
// shows the data once Fill has run.
std::shared_ptr<const Bytes> EmbeddedPrefabCollection::Get(std::string_view key) const {
    const auto found = pPrefabDict.find(key);
    return found == pPrefabDict.end() ? nullptr : found->second;
}

// Moves the data into the existing buffer and does not swap the pointer, which keeps earlier
// results of Get current. An unknown key is ignored and adds no entry.
void EmbeddedPrefabCollection::Fill(std::string_view key, Bytes data) {
    const auto found = pPrefabDict.find(key);
    if (found != pPrefabDict.end()) {
        *found->second = std::move(data);
    }
}

void EmbeddedPrefabCollection::onResourceLoaded(const Ref<Resource>& resource) {
    const Value content = resource->content();
    // Content of another kind leaves the buffer as it was.
    if (content.isBytes()) {
        Fill(resource->pId, content.asBytes());
    }
}

// The buffer keeps its contents and the file is not requested again here; Fill can still supply
// the data.
void EmbeddedPrefabCollection::onResourceError(const Ref<Resource>& resource) {
    LogWarn("ready-made prefab {} did not arrive", resource->pId);
}

}  // namespace tl
