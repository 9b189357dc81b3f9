#pragma once

namespace tl {

/// The full-screen notice that this version of the client must be updated.
class GameUpdatedScreen final {
public:
    /// True when this call created the screen.
    static bool Show();
    static void Hide();
};

}  // namespace tl
