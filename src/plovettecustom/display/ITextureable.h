#pragma once

#include "base/Ref.h"

namespace tl {

class Texture;

/// Whatever shows a texture that can be exchanged: images, nine-slice images, button states.
class ITextureable : public virtual Object {
public:
    virtual const Ref<Texture>& texture() const = 0;
    virtual void setTexture(const Ref<Texture>& texture) = 0;
};

}  // namespace tl
