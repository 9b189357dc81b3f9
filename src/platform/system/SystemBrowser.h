#pragma once

#include <string_view>

namespace tl {

/// Opens web addresses in the desktop's own browser.
class SystemBrowser final {
public:
    /// Hands an http or https address to the desktop's opener (xdg-open), as one argument and without a shell.
    /// False, with nothing started, for any other kind of address or when the opener cannot be started.
    static bool Open(std::string_view url);
    /// Collects openers that have finished, so that none is left behind as a zombie. Called by `PollPlatformIo`.
    static void CollectFinished();
};

}  // namespace tl
