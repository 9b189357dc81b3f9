#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

/// A texture of the 3D scene, with its CPU bitmap while it has one and its copy on the GPU.
class Texture3D : public virtual Object {
public:
    std::string name;

    bool hasBitmap() const;
    /// Frees the CPU bitmap.
    void disposeBitmap();
    /// Releases the GPU copy.
    void releaseGpu();
};

}  // namespace tl
