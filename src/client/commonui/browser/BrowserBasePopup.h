#pragma once

#include <cstdint>

#include "base/ClassOf.h"
#include "base/Ref.h"

namespace tl {

class BasePopupTransition;
class BrowserConfiguration;

/// The content browser: the catalogue's items and the players' creations of one theme, in tabs and categories.
class BrowserBasePopup final {
public:
    static constexpr int32_t NO_INITIAL_CATEGORY = -1;

    /// Opens a browser on layer 0, with its own transition when none is given.
    static void OpenWith(const Ref<BrowserConfiguration>& configuration, int32_t initialCategory = NO_INITIAL_CATEGORY,
                         const ClassOf<BasePopupTransition>& transition = ClassOf<BasePopupTransition>());
    /// Closes every open browser.
    static void CloseAll();
};

}  // namespace tl
