/*
 * Builds both looks as nine-slice images on a shared grid and passes a new width or height to each
 * of them instead of scaling the button. After each change the text area is fitted to the up look
 * again.
 */
#include "fingrelcustom/buttons/Scale9Button.h"

#include <cmath>

#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

Ref<Scale9Image> ButtonStateSlices(const Ref<Texture>& texture, const std::shared_ptr<Rectangle>& grid) {
    Ref<Scale9Image> image = New<Scale9Image>(texture, grid);
    image->setTexture(texture ? texture : Texture::GLOBAL_EMPTY_TEXTURE);
    return image;
}

}  // namespace

Scale9Button::Scale9Button(const Ref<Texture>& upTexture, std::shared_ptr<Rectangle> grid, std::string_view text,
                           const Ref<Texture>& downTexture)
    : BaseButton(ButtonStateSlices(upTexture, grid), ButtonStateSlices(downTexture ? downTexture : upTexture, grid),
                 static_cast<bool>(downTexture), text) {}

void Scale9Button::setWidth(double value) {
    upStateDisp()->setWidth(value);
    downStateDisp()->setWidth(value);
    fitTextBounds();
}

void Scale9Button::setHeight(double value) {
    upStateDisp()->setHeight(value);
    downStateDisp()->setHeight(value);
    fitTextBounds();
}

void Scale9Button::fitTextBounds() {
    if (!mForcedTextBounds) {
        // Measured in the contents' space, so the shrink of a press does not reduce the text area;
        // 120.6 becomes 120. Bounds set explicitly are kept, and createTextField then only places
        // the field on them.
        const Rectangle bounds = upStateDisp()->getBounds(contents().get());
        mTextBounds.width = std::trunc(bounds.width);
        mTextBounds.height = std::trunc(bounds.height);
    }
    createTextField();
}

}  // namespace tl
