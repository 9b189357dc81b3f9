#pragma once

namespace tl {

/// The 2D GPU particle system; its shared buffers are made again after a lost context, after every other listener.
class ParticleSystem final {
public:
    /// Rebuilds the shared vertex and index buffers on the new context.
    static void onContextRestored();
};

}  // namespace tl
