#include "client/managers/resources/types/SharedTexture.h"

#include "engine3d/Texture3D.h"
#include "platform/gpu/GpuResources.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/textures/ConcreteTexture.h"

namespace tl {

SharedTexture::SharedTexture(const Ref<Bitmap>& bitmap, const std::string& name)
    : mKorvaneTexture(New<Texture3D>(bitmap, name)) {
    mKorvaneTexture->sampling.filter = TextureSampling::Filter::Nearest;
    mKorvaneTexture->sampling.mip = TextureSampling::Mip::Nearest;
    mKorvaneTexture->sampling.wrap = TextureSampling::Wrap::Clamp;
}

Ref<Texture> SharedTexture::plovetteTexture() {
    if (mPlovetteTexture) {
        return mPlovetteTexture;
    }
    Ref<GpuContext> context = Plovette::context();
    Ref<GpuTexture> gpu = context ? mKorvaneTexture->upload(context) : nullptr;
    if (!gpu) {
        return nullptr;
    }
    mPlovetteTexture = New<ConcreteTexture>(gpu, Texture::BGRA, mKorvaneTexture->width(), mKorvaneTexture->height(),
                                            false, false, false, 1, false);
    return mPlovetteTexture;
}

void SharedTexture::reloaded() {
    // The view's GPU object went with the lost context; it is only forgotten, as the 3D texture makes a new one.
    mPlovetteTexture = nullptr;
}

void SharedTexture::updateBitmapdata(const Ref<Bitmap>& bitmap) {
    Ref<Bitmap> previous = mKorvaneTexture->bitmap();
    mKorvaneTexture->setBitmap(bitmap);
    if (previous && previous != bitmap) {
        previous->Dispose();
    }
}

}  // namespace tl
