#pragma once

#include "base/Object.h"

namespace tl {

/// A scene whose content pictures leave out its own helpers: the editors hide their stage base, backdrop and helper
/// meshes for the picture and show them again after it.
class ISnapshotScene : public virtual Object {
public:
    virtual void PrepareForSnapshot() = 0;
    /// Whether the picture also takes the catalogue particles and the far-to-near pass.
    virtual bool RenderAll() = 0;
    virtual void SnapshotTaken() = 0;
};

}  // namespace tl
