#pragma once

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class Pivot3D;

/// A pet's size relative to its normal size, read from its body each frame: its shadow follows the horizontal
/// factors.
class PetAvatarScaleData final : public IDisposable {
public:
    explicit PetAvatarScaleData(const Ref<Pivot3D>& node) : mNode(node) {}

    /// Reads the node's scale again.
    void Update();
    void Dispose() override { mNode.reset(); }

    double pScaleX = 1;
    double pScaleY = 1;
    double pScaleZ = 1;

private:
    Weak<Pivot3D> mNode;
};

}  // namespace tl
