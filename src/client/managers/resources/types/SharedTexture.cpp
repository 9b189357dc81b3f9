#include "client/managers/resources/types/SharedTexture.h"

#include "client/game/components/voxel/VoxelMaterial.h"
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
    // The block atlas is the largest picture of the game (16 MB of pixels): once on the GPU its pixels go, and after
    // a lost context its resource reads the file again. The others keep theirs: the voxel material takes the light
    // atlas's centre from its pixels, whether or not a flat cube has drawn it first.
    mKorvaneTexture->keepsBitmap = name != VoxelMaterial::VOXEL_TEXTURE_NAME;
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
    // The view's GPU object went with the lost context; it is only forgotten, as the 3D texture makes a new one once
    // it has its pixels again.
    mPlovetteTexture = nullptr;
}

bool SharedTexture::holdsPixels() const {
    return mKorvaneTexture->hasBitmap();
}

void SharedTexture::updateBitmapdata(const Ref<Bitmap>& bitmap) {
    Ref<Bitmap> previous = mKorvaneTexture->bitmap();
    mKorvaneTexture->setBitmap(bitmap);
    if (previous && previous != bitmap) {
        previous->Dispose();
    }
}

}  // namespace tl
