#pragma once

#include <string_view>

#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

/// A button whose looks are two images; setting its width scales the whole button.
class Button : public BaseButton {
public:
    /// Without a down texture the down look shows the up texture.
    Button(const Ref<Texture>& upTexture, std::string_view text = "", const Ref<Texture>& downTexture = nullptr);
};

}  // namespace tl
