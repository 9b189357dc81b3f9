#pragma once

namespace tl {

/// The links to the maker's other apps: store addresses, app scheme and name key.
class CrossProductConstants final {
public:
    /// Rebuilds the table from the current game parameters.
    static void Init();
};

}  // namespace tl
