#pragma once

#include "base/GenericPool.h"

namespace tl {

/// The ribbon trail behind a projectile. Pooled by `GlobalPool`.
class Trails3D final : public IDisposable {
public:
    void Dispose() override;
};

}  // namespace tl
