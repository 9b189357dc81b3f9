/*
 * Places a camera by a named preset and picks the preset for a snapshot of a player's creation.
 * The pick goes from the creation's class to a fixed id or, for arenas and prefabs, through a
 * table keyed by layout id, and ends in a lookup among the loaded items. The two steps are
 * separate: the pick returns a preset and moves no camera.
 */
#include "client/online/catalogs/CameraCatalogItemCollection.h"

#include <array>

#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

namespace {

// Both views point at string literals, so an id returned from a table stays valid after the
// search.
struct LayoutPreset {
    std::string_view layoutId;
    std::string_view presetId;
};

// Layouts 02, 06 and 07 share one preset, so a change to that preset alters the snapshots of all
// three.
constexpr std::array<LayoutPreset, 7> WORLD_SNAPSHOT_PRESETS = {{
    {"world_layout_01", "arena_snapshot_camera_layout_01"},
    {"world_layout_02", "arena_snapshot_camera_layout_02"},
    {"world_layout_06", "arena_snapshot_camera_layout_02"},
    {"world_layout_07", "arena_snapshot_camera_layout_02"},
    {"world_layout_03", "arena_snapshot_camera_layout_03"},
    {"world_layout_04", "arena_snapshot_camera_layout_04"},
    {"world_layout_05", "arena_snapshot_camera_layout_05"},
}};

constexpr std::array<LayoutPreset, 8> PREFAB_SNAPSHOT_PRESETS = {{
    {"prefab_layout_01", "prefab_snapshot_camera_layout_01"},
    {"prefab_layout_02", "prefab_snapshot_camera_layout_02"},
    {"prefab_layout_03", "prefab_snapshot_camera_layout_03"},
    {"prefab_layout_04", "robot_part_snapshot_camera_layout_01"},
    {"prefab_layout_05", "robot_part_snapshot_camera_layout_02"},
    {"prefab_layout_06", "robot_part_snapshot_camera_layout_03"},
    {"prefab_layout_07", "prefab_camera_layout_07"},
    {"prefab_layout_08", "prefab_camera_layout_08"},
}};

// Compares whole ids, row by row. A missing layout and one without a row both give an empty view,
// which the caller takes as no preset.
template <std::size_t Count>
std::string_view PresetForLayout(const std::array<LayoutPreset, Count>& table,
                                 const std::optional<std::string>& layout) {
    if (!layout) {
        return {};
    }
    for (const LayoutPreset& row : table) {
        if (row.layoutId == *layout) {
            return row.presetId;
        }
    }
    return {};
}

}  // namespace

void CameraCatalogItemCollection::SetupCamera(CustomCamera3D* camera, std::string_view id) const {
    const Ref<CameraConfigCatalogItemValueObject> preset = GetValueObject(id);
    if (!preset || !camera) {
        return;
    }
    camera->setFieldOfView(preset->pFieldOfView);
    camera->setFarClip(preset->pFar);
    camera->setNearClip(preset->pNear);
    // The camera takes the preset's id as its name, so the name tells which preset was applied
    // last.
    camera->name = preset->Id;
    // The position is set before the look, because the direction to the target depends on where
    // the camera stands.
    camera->setPosition(preset->pStartX, preset->pStartY, preset->pStartZ);
    camera->lookAt(preset->pLookX, preset->pLookY, preset->pLookZ);
}

Ref<CameraConfigCatalogItemValueObject>
CameraCatalogItemCollection::GetAutomaticSnapshotCameraConfig(const UserContentValueObject* content) const {
    std::string_view presetId;
    // A null content fails each cast and so ends in a null result. Vehicles and pets have one
    // preset each, whatever their layout.
    if (dynamic_cast<const UserVehicleValueObject*>(content)) {
        presetId = "vehicle_snapshot_camera_layout_01";
    } else if (dynamic_cast<const UserPetValueObject*>(content)) {
        presetId = "pet_snapshot_camera_layout_01";
    } else if (dynamic_cast<const UserArenaValueObject*>(content)) {
        presetId = PresetForLayout(WORLD_SNAPSHOT_PRESETS, content->LayoutId);
    } else if (dynamic_cast<const UserPrefabValueObject*>(content)) {
        presetId = PresetForLayout(PREFAB_SNAPSHOT_PRESETS, content->LayoutId);
    }
    // An arena with world_layout_06 arrives here with arena_snapshot_camera_layout_02. The result
    // is still null if the catalogue holds no item of that id.
    return presetId.empty() ? nullptr : GetValueObject(presetId);
}

}  // namespace tl
