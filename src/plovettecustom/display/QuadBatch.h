#pragma once

#include <cstdint>

#include "base/Object.h"

namespace tl {

/// Many textured quads drawn in one GPU call; each quad keeps its own colour and alpha.
class QuadBatch : public virtual Object {
public:
    void setQuadAlpha(int32_t quadIndex, double alpha);
};

}  // namespace tl
