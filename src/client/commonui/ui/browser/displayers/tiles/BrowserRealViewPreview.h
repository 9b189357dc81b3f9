#pragma once

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class RenderToTextureHandler;

/// What a shop's tile hands the showing of an item in 3D to when its preview switch is on.
class BrowserRealViewPreview : public virtual Object {
public:
    /// The image that the preview draws into.
    virtual void SetRenderToTexture(const Ref<RenderToTextureHandler>& handler) = 0;
    /// Shows the item in the image.
    virtual void UpdatePreviewState(const Ref<BaseCatalogItemValueObject>& item) = 0;
    virtual void Update(double time, double deltaTime) = 0;
    virtual void Dispose() = 0;
};

}  // namespace tl
