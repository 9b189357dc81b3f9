#pragma once

#include "base/Ref.h"

namespace tl {

class ChoiceOverlayConfiguration;

/// The game's menu: full-screen tiles of one theme that lead to browsers, further overlays, popups or scenes.
class ChoiceOverlayBasePopup final {
public:
    static void OpenWith(const Ref<ChoiceOverlayConfiguration>& configuration);
};

}  // namespace tl
