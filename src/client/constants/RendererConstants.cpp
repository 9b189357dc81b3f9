/*
 * Creates the preview cameras from a table and uses them as patterns for other cameras.
 * InitCameras fills the static camera fields, which DefaultCameraForContent then picks from by the
 * kind of item and hands to CopyCamera. Weapons and their skins take another path, through the
 * camera catalogue. InitCameras has to run first, since copying from an empty field changes
 * nothing.
 */
#include "client/constants/RendererConstants.h"

#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

namespace {

constexpr std::string_view WEAPON_PREVIEW_CAMERA_ID = "weapon_content_preview_camera";
constexpr double PREVIEW_ASPECT_RATIO = 1;

/// One row of the preview camera table.
struct PreviewCameraRow {
    // Points at the static field that receives the camera, so one loop can fill them all.
    Ref<CustomCamera3D>* field;
    std::string_view name;
    double x, y, z;
    // When false, the look values are ignored and the camera keeps the direction it was created
    // with.
    bool looks;
    double lookX, lookY, lookZ;
    double fieldOfView, nearDistance, farDistance;
};

Ref<CustomCamera3D> MakePreviewCamera(const PreviewCameraRow& row, const GpuRect& viewport) {
    Ref<CustomCamera3D> camera = New<CustomCamera3D>(row.name);
    camera->setFieldOfView(row.fieldOfView);
    camera->setNearClip(row.nearDistance);
    camera->setFarClip(row.farDistance);
    camera->setViewport(viewport);
    camera->setAspectRatio(PREVIEW_ASPECT_RATIO);
    // The place is set before `lookAt`, because the direction to a target depends on where the
    // camera stands.
    camera->setPosition(row.x, row.y, row.z);
    if (row.looks) {
        camera->lookAt(row.lookX, row.lookY, row.lookZ);
    }
    return camera;
}

}  // namespace

void RendererConstants::InitCameras(const GpuRect& viewport) {
    using R = RendererConstants;
    // Values go by position: place, whether to look, target, field of view, near, far. The
    // landscape row stands at (0, 100, 0) and looks at (0, 100, 32), so its view is level along
    // +Z; the default row drops 10 over 17 forward, about 30 degrees down.
    const PreviewCameraRow rows[] = {
        {&R::DEFAULT_GAME_CONTENT_CAMERA, "default_game_content_camera", 0, 40, -64, true, 0, 30, -47, 45, 0, 1300},
        {&R::CHASSIS_GAME_CONTENT_CAMERA, "chassis_game_content_camera", 0, 12, -30, true, 0, 5, -11, 45, 0, 1300},
        {&R::TEMPLATE_PREVIEW_CAMERA, "template_preview_camera", 0, 15, 35, true, 0, 10, 0, 45, 1, 1000},
        {&R::VOXEL_PREVIEW_CAMERA, "voxel_preview_camera", 0, 16, 32, true, 0, 0, 0, 45, 1, 1000},
        {&R::PET_PREVIEW_CAMERA, "pet_preview_camera", 0, 10, 25, true, 0, -10, -80, 45, 1, 1000},
        {&R::LANDSCAPE_PREVIEW_CAMERA, "landscape_preview_camera", 0, 100, 0, true, 0, 100, 32, 45, 1, 5000},
        {&R::PREFAB_LAYOUT_CAMERA, "prefab_layout_camera", 0, 1.2, -2, true, 0, 0.45, 0, 45, 1, 1000},
        {&R::AUTOMATIC_SNAPSHOT_CAMERA, "automatic_snapshot_camera", 0, 0, 0, false, 0, 0, 0, 75, 1, 5000},
        {&R::AUTOMATIC_SNAPSHOT_LOGIN, "automatic_snapshot_login", 6.4, 15, 39.6, true, 0, 10, 0, 45, 1, 1000},
        {&R::ROTATION_BALL_CAMERA, "rotation_ball_camera", 0, 0, -17, true, 0, 0, 0, 45, 1, 1000},
        {&R::ROTATION_WHEEL_CAMERA, "rotation_wheel_camera", 0, 0, -17, true, 0, 0, 0, 45, 1, 1000},
        {&R::PROFILE_VEHICLE_CAMERA, "profile_vehicle_camera", 11, 19, 37, true, 0, 10, 0, 45, 1, 1000},
        {&R::LEADERBOARD_CAMERA, "leaderboard_camera", 0, 19, 35, true, 0, 10, 0, 45, 1, 500},
    };
    // All thirteen hold the one rectangle: resizing it resizes every preview.
    Ref<CustomCamera3D> first;
    for (const PreviewCameraRow& row : rows) {
        *row.field = MakePreviewCamera(row, viewport);
        // Empty only for the first row, whose camera keeps the rectangle it was made with; each
        // later camera gives up its own for that one.
        if (first) {
            (*row.field)->shareViewport(*first);
        } else {
            first = *row.field;
        }
    }
}

void RendererConstants::CopyCamera(const Ref<CustomCamera3D>& from, const Ref<CustomCamera3D>& to) {
    if (!from || !to) {
        return;
    }
    // Shared rather than copied, so a resize of the previews also reaches `to`, and a resize made
    // in place through `to` reaches the previews.
    to->shareViewport(*from);
    to->setFieldOfView(from->fieldOfView());
    to->setFarClip(from->farClip());
    to->setAspectRatio(from->aspectRatio());
    to->setWorld(from->world());
}

void RendererConstants::DefaultCameraForContent(const Ref<BaseCatalogItemValueObject>& item,
                                                const Ref<CustomCamera3D>& camera) {
    if (!camera) {
        return;
    }
    if (As<VehicleWeaponCatalogItemValueObject>(item) || As<WeaponSkinCatalogItemValueObject>(item)) {
        // Without a camera catalogue the camera stays as it was; a weapon does not fall back to
        // the default preview.
        if (const Ref<CameraCatalogItemCollection>& cameras = CatalogsModel::pCameraCatalog) {
            cameras->SetupCamera(camera.get(), WEAPON_PREVIEW_CAMERA_ID);
        }
        return;
    }
    // The first matching kind wins. For a vehicle body, the camera ends at (0, 12, -30) with field
    // of view 45, far distance 1300 and aspect ratio 1, as in the chassis row.
    if (As<VehicleBodyCatalogItemValueObject>(item) || As<BodySkinCatalogItemValueObject>(item)) {
        CopyCamera(CHASSIS_GAME_CONTENT_CAMERA, camera);
    } else if (As<WorldLandscapeCatalogItemValueObject>(item)) {
        CopyCamera(LANDSCAPE_PREVIEW_CAMERA, camera);
    } else if (As<BaseBlockCatalogItemValueObject>(item)) {
        CopyCamera(VOXEL_PREVIEW_CAMERA, camera);
    } else if (As<PetsCatalogItemValueObject>(item)) {
        CopyCamera(PET_PREVIEW_CAMERA, camera);
    } else {
        CopyCamera(DEFAULT_GAME_CONTENT_CAMERA, camera);
    }
}

}  // namespace tl
