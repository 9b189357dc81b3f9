#pragma once

#include "base/Ref.h"

namespace tl {

/// The options of material post-processing of a loaded model.
class MaterialParameters final : public virtual Object {
public:
    explicit MaterialParameters(bool useAlpha = false) : pUseAlpha(useAlpha) {}

    /// Unmarked layered materials get transparent copies; colourable materials take their alpha techniques.
    bool pUseAlpha;
    /// Whether the mesh carries per-vertex colours; set by the processing, per mesh.
    bool pUseVertexPaint = false;
};

}  // namespace tl
