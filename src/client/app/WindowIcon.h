#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// The picture that the desktop shows for the game's window in its task bar and window switcher: the little stack of
/// voxels from the game's logo. It is drawn here, as the preloader's background is, because the window opens before
/// any of the game's pictures have come from the server.
class WindowIcon final {
public:
    static constexpr int32_t SIZE = 64;

    /// A transparent SIZE x SIZE picture of five outlined voxels, three below and two on top.
    static Ref<Bitmap> Draw();
};

}  // namespace tl
