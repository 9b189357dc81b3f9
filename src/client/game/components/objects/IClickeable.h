#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Pivot3D;

/// An object of the 3D world that reacts to taps: it names the node of its meshes, which voxel cells are its own,
/// and hears a press start, a tap succeed and a press end.
class IClickeable : public virtual Object {
public:
    virtual Ref<Pivot3D> GetMesh() = 0;
    /// Whether a voxel cell belongs to the object itself (a door's own cells); most answer false.
    virtual bool IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) = 0;
    virtual void TapStart() = 0;
    virtual void TapSuccess() = 0;
    virtual void TapEnd() = 0;
};

}  // namespace tl
