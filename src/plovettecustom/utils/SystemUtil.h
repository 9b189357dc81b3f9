#pragma once

#include <string>
#include <string_view>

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
    /// An independent copy of the text, taken through its UTF-8 bytes, so that names read from a document do not
    /// keep the document alive.
    static std::string cleanMasterStringByteArray(std::string_view str);
};

}  // namespace tl
