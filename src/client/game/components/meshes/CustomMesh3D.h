#pragma once

#include <string_view>

#include "engine3d/Mesh3D.h"

namespace tl {

/// The base of the game's own meshes: a disposal that runs once, opening with the subclass's own release.
class CustomMesh3D : public Mesh3D {
public:
    explicit CustomMesh3D(std::string_view name = {});

    void dispose() final;

protected:
    /// Runs first, once, before any surface, material or child is released.
    virtual void OnDispose() {}

private:
    bool mBaseDisposed = false;
};

}  // namespace tl
