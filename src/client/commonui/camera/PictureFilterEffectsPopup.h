#pragma once

#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

/// The photo camera's choice of picture filters over the live view.
class PictureFilterEffectsPopup final : public BasePopup {
public:
    std::string popupName() const override { return "PictureFilterEffectsPopup"; }
};

}  // namespace tl
