#pragma once

#include "base/GenericPool.h"

namespace tl {

class Material3D;
class MaterialParameters;

/// A pooled material that is made ready to stand in for a loaded material.
class IPoolableMaterial : public IPoolable {
public:
    /// `material` is the loaded material that this one replaces; `parameters` may be null.
    virtual void InitWith(const Ref<Material3D>& material, const Ref<MaterialParameters>& parameters) = 0;
};

}  // namespace tl
