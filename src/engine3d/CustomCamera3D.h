#pragma once

#include "engine3d/Camera3D.h"

namespace tl {

/// The game's camera node: the main camera of the 3D scene and of every preview.
class CustomCamera3D final : public Camera3D {
public:
    explicit CustomCamera3D(std::string_view name = "CustomCamera3D");

    Ref<Pivot3D> clone() override;
};

}  // namespace tl
