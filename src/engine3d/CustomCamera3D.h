#pragma once

#include "engine3d/Pivot3D.h"

namespace tl {

/// The game's camera node.
class CustomCamera3D final : public Pivot3D {
public:
    /// The vertical field of view.
    void setFieldOfView(double degrees);
    double fieldOfView() const;
    double nearClip() const;
    void setNearClip(double distance);
    double farClip() const;
    void setFarClip(double distance);
};

}  // namespace tl
