#pragma once

#include <memory>
#include <string_view>

#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

/// A button whose looks are two nine-slice images on one grid; its size is given to both looks.
class Scale9Button : public BaseButton {
public:
    Scale9Button(const Ref<Texture>& upTexture, std::shared_ptr<Rectangle> grid, std::string_view text = "",
                 const Ref<Texture>& downTexture = nullptr);

    void setWidth(double value) override;
    void setHeight(double value) override;

private:
    void fitTextBounds();
};

}  // namespace tl
