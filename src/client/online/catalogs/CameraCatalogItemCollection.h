#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"

namespace tl {

class CustomCamera3D;
class UserContentValueObject;

/// The named camera presets of editors, previews and snapshots.
class CameraCatalogItemCollection final : public TypedCatalogItemCollection<CameraConfigCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "cameraConfig"; }

    /// Applies the preset to a camera: lens, name, then position and the look at its point, at once. Nothing
    /// happens when the preset or the camera is missing.
    void SetupCamera(CustomCamera3D* camera, std::string_view id) const;
    /// The snapshot preset for a player's creation, chosen by its kind and layout id; null when none fits.
    Ref<CameraConfigCatalogItemValueObject>
    GetAutomaticSnapshotCameraConfig(const UserContentValueObject* content) const;
};

}  // namespace tl
