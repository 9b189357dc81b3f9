#pragma once

#include "base/GenericPool.h"

namespace tl {

/// A sound placed in the 3D scene, louder or softer with the listener's distance. Pooled by `GlobalPool`.
class Sound3D final : public IDisposable {
public:
    void Dispose() override;
};

}  // namespace tl
