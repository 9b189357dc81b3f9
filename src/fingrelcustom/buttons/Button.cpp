/*
 * Turns textures into the two images BaseButton works with: a missing down texture is replaced by
 * the up texture, and a missing up texture by the shared empty one.
 */
#include "fingrelcustom/buttons/Button.h"

#include "plovettecustom/display/Image.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

Ref<Image> ButtonStateImage(const Ref<Texture>& texture) {
    return New<Image>(texture ? texture : Texture::GLOBAL_EMPTY_TEXTURE);
}

}  // namespace

Button::Button(const Ref<Texture>& upTexture, std::string_view text, const Ref<Texture>& downTexture)
    : BaseButton(ButtonStateImage(upTexture), ButtonStateImage(downTexture ? downTexture : upTexture),
                 static_cast<bool>(downTexture), text) {}

}  // namespace tl
