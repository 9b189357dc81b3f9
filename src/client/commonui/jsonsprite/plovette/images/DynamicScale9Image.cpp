/*
 * Swaps a nine-slice image's texture by resource id. Load shows the empty texture, releases the
 * previous resource and asks for the new one, which answers through onResourceLoaded;
 * mCurrentResource decides which answer still counts. Dispose ends the cycle by giving up the
 * signal and the resource.
 */
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

DynamicScale9Image::DynamicScale9Image(std::shared_ptr<Rectangle> grid) : Scale9Image(nullptr, std::move(grid)) {}

const Ref<CustomSignal<>>& DynamicScale9Image::loaded() {
    if (!mLoaded) {
        mLoaded = CustomSignal<>::getSignal();
    }
    return mLoaded;
}

void DynamicScale9Image::Load(const std::string& resourceId) {
    if (mCurrentId == resourceId || (!mCurrentId && resourceId.empty())) {
        return;
    }
    Ref<DynamicScale9Image> self(this);
    if (Texture::GLOBAL_EMPTY_TEXTURE) {
        setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
    }
    ReleaseResource();
    mCurrentId = resourceId.empty() ? std::nullopt : std::optional(resourceId);
    if (resourceId.empty()) {
        return;
    }
    // Stored before LoadAndPointee, because onResourceLoaded accepts only the resource held here;
    // an answer given during that call would otherwise be dropped.
    mCurrentResource = ResourceManager::GetInstance()->GetResource(resourceId, DynamicImage::TEXTURE_TYPE);
    if (mCurrentResource) {
        Ref<Resource> resource = mCurrentResource;
        resource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void DynamicScale9Image::onResourceLoaded(const Ref<Resource>& resource) {
    // After Load("a") and then Load("b"), a late answer for "a" no longer matches and is ignored.
    if (mDisposed || resource != mCurrentResource) {
        return;
    }
    Ref<DynamicScale9Image> self(this);
    if (auto texture = resource->content().asObjectOf<Texture>()) {
        setTexture(texture);
    }
    if (mLoaded && mLoaded->count() > 0) {
        mLoaded->dispatch();
    }
}

void DynamicScale9Image::ReleaseResource() {
    if (mCurrentResource) {
        Ref<Resource> resource = mCurrentResource;
        // Cleared before Unload, so that a callback made during it no longer matches the current
        // resource.
        mCurrentResource = nullptr;
        resource->Unload(Ref<IResourceListener>(this));
    }
}

void DynamicScale9Image::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    Ref<DynamicScale9Image> self(this);
    removeFromParent(false);
    if (mLoaded) {
        CustomSignal<>::releaseSignal(mLoaded);
        mLoaded = nullptr;
    }
    ReleaseResource();
    // The qualified call goes straight to the base class and does not enter the override below
    // again.
    Scale9Image::dispose();
}

void DynamicScale9Image::dispose() {
    if (!mDisposed) {
        Dispose();
        return;
    }
    Scale9Image::dispose();
}

}  // namespace tl
