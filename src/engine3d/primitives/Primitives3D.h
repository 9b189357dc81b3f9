#pragma once

#include <cstdint>

#include "engine3d/Mesh3D.h"

namespace tl {

class Material3D;

/// Which way a plane faces: up (+Y, lying in X and Z) or towards the viewer of the default camera (-Z).
enum class PlaneFacing { Up, Front };

/// A box centred on its origin, of a size, with `segments` quads along each edge of each face.
class Cube3D final : public Mesh3D {
public:
    Cube3D(std::string_view name = "cube", double width = 10, double height = 10, double depth = 10,
           int32_t segments = 1, const Ref<Material3D>& material = nullptr);

    bool answersByItsBounds() const override { return true; }
};

/// A flat rectangle centred on its origin, drawn from its front side.
class Plane3D final : public Mesh3D {
public:
    Plane3D(std::string_view name = "plane", double width = 10, double height = 10, int32_t segments = 1,
            const Ref<Material3D>& material = nullptr, PlaneFacing facing = PlaneFacing::Up);

    bool answersByItsBounds() const override { return true; }
};

/// A sphere centred on its origin, of rings from pole to pole and segments around.
class Sphere3D final : public Mesh3D {
public:
    Sphere3D(std::string_view name = "sphere", double radius = 5, int32_t segments = 24, int32_t rings = 12,
             const Ref<Material3D>& material = nullptr);

    bool answersByItsBounds() const override { return true; }
};

}  // namespace tl
