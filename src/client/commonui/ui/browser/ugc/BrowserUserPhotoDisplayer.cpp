#include "client/commonui/ui/browser/ugc/BrowserUserPhotoDisplayer.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

BrowserUserPhotoDisplayer::BrowserUserPhotoDisplayer(const Ref<DynamicImage>& image) : mImage(image) {}

void BrowserUserPhotoDisplayer::Show(const Ref<UserPhotoValueObject>& photo) {
    if (mDisposed || !mImage) {
        return;
    }
    const Ref<Bitmap> taken = photo ? photo->CurrentSnapshot() : nullptr;
    if (!taken) {
        releaseTexture();
        mCurrent = nullptr;
        mImage->setVisible(false);
        return;
    }
    const Ref<PhotoFilterCatalogItemValueObject> filter =
        CatalogsModel::pPhotoFiltersCatalog
            ? As<PhotoFilterCatalogItemValueObject>(CatalogsModel::pPhotoFiltersCatalog->GetByUniqueId(photo->FilterId))
            : nullptr;
    // The filter makes a picture of its own, so the photo's decoded picture stays as it was taken.
    mCurrent = filter ? filter->ApplyEffect(*taken) : taken->clone();
    releaseTexture();
    // The texture keeps its own copy of the picture, so that it comes back after the GPU context is lost.
    mTexture = Texture::fromBitmapData(mCurrent, false, false, 1, Texture::BGRA, false, true, nullptr, TEXTURE_NAME);
    mImage->setTexture(mTexture);
    mImage->setVisible(true);
}

void BrowserUserPhotoDisplayer::releaseTexture() {
    if (Ref<Texture> texture = std::exchange(mTexture, nullptr)) {
        if (mImage) {
            mImage->setTexture(nullptr);
        }
        texture->dispose();
    }
}

void BrowserUserPhotoDisplayer::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    releaseTexture();
    mCurrent = nullptr;
    mImage = nullptr;
}

}  // namespace tl
