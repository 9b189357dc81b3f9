#pragma once

#include <string>

namespace tl {

/// Facts about the runtime under the 2D layer, recorded once per process.
class SystemUtil final {
public:
    SystemUtil();

    /// Records the facts; later calls do nothing.
    static void initialize();
    static const std::string& version();
    /// Render targets need not be cleared before every use, so filters may nest.
    static bool supportsRelaxedTargetClearRequirement();
    /// The window has depth and stencil buffers; render textures get them too.
    static bool supportsDepthAndStencil();
};

}  // namespace tl
