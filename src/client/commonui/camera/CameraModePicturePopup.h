#pragma once

#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

/// The photo camera's preview of the picture just taken, to keep, share or throw away.
class CameraModePicturePopup final : public BasePopup {
public:
    std::string popupName() const override { return "CameraModePicturePopup"; }
};

}  // namespace tl
