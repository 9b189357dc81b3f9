#pragma once

#include <cstdint>

#include "client/game/components/meshes/EntityMesh.h"

namespace tl {

class Pivot3D;

/// A mesh particle: a camera-facing instance of a small model in the mesh particles' batches, started at a point,
/// on a scene node or on another instance; each kind overrides the starts it needs.
class MeshParticleBillboardBase : public BillboardMesh {
public:
    virtual void StartAt(int32_t x, int32_t y, int32_t z, double param = 0, bool randomize = false) {}
    virtual void StartOn(const Ref<Pivot3D>& node, double param = 0) {}
    virtual void StartOnMesh(const Ref<EntityMesh>& instance, double param = 0) {}
    std::string_view getClass() const override { return "MeshParticleBillboardBase"; }

protected:
    /// Gives the particle back to the mesh particles under its own view id.
    void ReleaseMe();
};

}  // namespace tl
