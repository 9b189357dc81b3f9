#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class BaseCatalogItemValueObject;
class CustomCamera3D;

/// The constants that all 3D code shares: render layers (lower layers draw first), the names that loaded models are
/// matched against, the prefixes of preview resources, and the cameras that draw single items into pictures.
class RendererConstants final {
public:
    static constexpr int32_t KORVANE_LAYER_SKYDOME = 1;
    static constexpr int32_t KORVANE_LAYER_WORLD_CHUNK = 10;
    static constexpr int32_t KORVANE_LAYER_ARENA = 11;
    static constexpr int32_t KORVANE_LAYER_WORLD_ENTITIES = 12;
    static constexpr int32_t KORVANE_LAYER_PET = 30;
    static constexpr int32_t KORVANE_LAYER_PET_ACCESSORY = 60;
    static constexpr int32_t KORVANE_LAYER_BULLET_BATCH = 90;
    static constexpr int32_t KORVANE_LAYER_MESH_PARTICLES_BATCH = 91;
    static constexpr int32_t KORVANE_LAYER_POWER_UP_BATCH = 92;
    static constexpr int32_t KORVANE_LAYER_POWER_UP_EFFECT_BATCH = 93;
    static constexpr int32_t KORVANE_LAYER_PARTICLES = 300;
    static constexpr int32_t KORVANE_LAYER_MESH_RENDER_BATCHES = 500;
    static constexpr int32_t KORVANE_LAYER_ROBOT_MAIN = 900;
    static constexpr int32_t KORVANE_LAYER_ROBOT_CHASSIS = 901;
    static constexpr int32_t KORVANE_LAYER_ROBOT_WEAPON = 902;
    static constexpr int32_t KORVANE_LAYER_ROBOT_CHUNK = 903;
    static constexpr int32_t KORVANE_LAYER_ALPHA_OBJECT = 9999;

    static constexpr std::string_view MISSING_ASSET_TEXTURE = "missing_asset";
    static constexpr std::string_view BULLET_MESH_RULE = "mesh.bullets.";
    static constexpr std::string_view FLAG_RENDERER_PREFIX = "flag.";
    static constexpr std::string_view FLAG_SMALL_RENDERER_PREFIX = "flag.small.";
    static constexpr std::string_view ITEM_ROBOT_PASSIVE_SKILL_RENDERER_PREFIX = "passive_skill.preview.";
    static constexpr std::string_view ITEM_ROBOT_PASSIVE_SKILL_SMALL_RENDERER_PREFIX = "passive_skill.small.";
    static constexpr std::string_view ITEM_BUDGET_ITEM_RENDERER_PREFIX = "league.preview.";
    static constexpr std::string_view ITEM_VIP_TIER_ITEM_RENDERER_PREFIX = "big_asset.";
    static constexpr std::string_view GAME_LOGO_RENDERER_PREFIX = "gamelogo.";
    static constexpr std::string_view VEHICLE_TEMPLATE_PREVIEW_PREFIX = "vehicle.template.";
    static constexpr std::string_view ARENA_LAYOUT_PREVIEW_PREFIX = "arena.layout.";
    static constexpr std::string_view PREFAB_LAYOUT_PREVIEW_PREFIX = "prefab.layout.";
    static constexpr std::string_view COMIC_MESH_PREFIX = "mesh.comic.";
    static constexpr std::string_view KORVANE_MATERIAL_VERTEX_ALPHA = "vertex_alpha_material";
    static constexpr std::string_view KORVANE_MATERIAL_VERTEX_COLOR = "vertex_color_material";
    static constexpr std::string_view KORVANE_MATERIAL_COLORIZE = "colorize_material";
    static constexpr std::string_view KORVANE_MATERIAL_COLORIZE_RIM = "colorize_rim_material";
    static constexpr std::string_view KORVANE_FILTER_VERTEX_COLOR = "vertex_color_filter";
    static constexpr std::string_view KORVANE_FILTER_SKYDOME_MATERIAL = "skydome_material";
    static constexpr std::string_view KORVANE_MATERIAL_BODY_SHADOW_MATERIAL_NAME = "custom_body_shadow_material";
    static constexpr std::string_view KORVANE_MATERIAL_VERTEX_COLOR_NO_TEXTURE_MATERIAL_NAME =
        "custom_vertex_color_material";
    static constexpr std::string_view KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME = "custom_vertex_alpha_material";
    static constexpr std::string_view KORVANE_MESH_SHADOW = "shadow_";
    static constexpr std::string_view KORVANE_MESH_CHASSIS = "chassis_";

    /// The preview cameras; empty until `InitCameras`.
    static inline Ref<CustomCamera3D> DEFAULT_GAME_CONTENT_CAMERA;
    static inline Ref<CustomCamera3D> CHASSIS_GAME_CONTENT_CAMERA;
    static inline Ref<CustomCamera3D> TEMPLATE_PREVIEW_CAMERA;
    static inline Ref<CustomCamera3D> VOXEL_PREVIEW_CAMERA;
    static inline Ref<CustomCamera3D> PET_PREVIEW_CAMERA;
    static inline Ref<CustomCamera3D> LANDSCAPE_PREVIEW_CAMERA;
    static inline Ref<CustomCamera3D> PREFAB_LAYOUT_CAMERA;
    static inline Ref<CustomCamera3D> AUTOMATIC_SNAPSHOT_CAMERA;
    static inline Ref<CustomCamera3D> AUTOMATIC_SNAPSHOT_LOGIN;
    static inline Ref<CustomCamera3D> ROTATION_BALL_CAMERA;
    static inline Ref<CustomCamera3D> ROTATION_WHEEL_CAMERA;
    static inline Ref<CustomCamera3D> PROFILE_VEHICLE_CAMERA;
    static inline Ref<CustomCamera3D> LEADERBOARD_CAMERA;

    /// Makes the thirteen preview cameras anew, all on one shared copy of the given viewport, with a fixed aspect
    /// ratio of 1.
    static void InitCameras(const GpuRect& viewport);
    /// Makes `to` show what `from` shows: viewport (the same rectangle), field of view, far distance, aspect ratio, and
    /// `from`'s world position and direction at once. `to` keeps its own near distance.
    static void CopyCamera(const Ref<CustomCamera3D>& from, const Ref<CustomCamera3D>& to);
    /// Sets a camera up for a preview of a catalogue item, by the kind of the item.
    static void DefaultCameraForContent(const Ref<BaseCatalogItemValueObject>& item, const Ref<CustomCamera3D>& camera);
};

}  // namespace tl
