#pragma once

#include "engine3d/Camera3D.h"

namespace tl {

/// The game's camera node: the main camera of the 3D scene and of every preview. It notes changes of its near and
/// far distances, so that the fog can follow the far one, and never turns towards a NaN coordinate.
class CustomCamera3D final : public Camera3D {
public:
    explicit CustomCamera3D(std::string_view name = "CustomCamera3D", double fieldOfView = DEFAULT_FIELD_OF_VIEW,
                            double nearDistance = DEFAULT_NEAR, double farDistance = DEFAULT_FAR);

    /// Set by every assignment of the near or far distance, even to the same value; the fog clears it.
    bool pDirtyNearFarValues = false;

    void setNearClip(double distance) override;
    void setFarClip(double distance) override;
    /// Turns towards a point of the parent's space; a NaN coordinate counts as 0.
    void lookAt(double x, double y, double z, const Vec3& up = Vec3(0, 1, 0), double smooth = 1);

    Ref<Pivot3D> clone() override;
};

}  // namespace tl
