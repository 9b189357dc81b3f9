#pragma once

namespace tl {

/// The browser edition's own right-click menu (the version, a technical report for the hosting page and, for
/// moderators, debugging switches) and its answer to the page's request to measure the connections' round trips.
class NativeContextMenuController final {
public:
    /// Sets the menus up, once, in the browser edition where the runtime offers custom context menus.
    static void Init();
};

}  // namespace tl
