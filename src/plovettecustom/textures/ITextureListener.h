#pragma once

#include "base/Ref.h"

namespace tl {

class ConcreteTexture;

/// Told when an upload into a root texture has completed; uploads are synchronous, so before the upload returns.
class ITextureListener : public virtual Object {
public:
    virtual void onTextureReady(const Ref<ConcreteTexture>& texture) = 0;
};

}  // namespace tl
