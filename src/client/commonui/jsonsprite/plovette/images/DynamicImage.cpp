/*
 * Shows a picture loaded by resource id, as one image or as a repeated tile. Load hides the image
 * behind an empty texture and subscribes to the resource; the callback passes the texture to
 * ShowArrivedTexture, which sizes it and then tells the signal and the listener. Most sizing takes
 * place in setTexture: quad and scale start afresh, then a force size or a fit box is applied.
 * Dispose gives back the signals and the resource.
 */
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

#include <algorithm>
#include <cmath>

#include "client/commonui/jsonsprite/plovette/images/IDynamicUIComponentListener.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "plovettecustom/filters/FragmentFilter.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

// A frame, when the texture has one, gives the size before trimming: a 40 wide texture with a 64
// wide frame counts as 64.
double DynamicImageNaturalWidth(const Texture& texture) {
    const std::optional<Rectangle> frame = texture.frame();
    return frame ? frame->width : texture.width();
}

double DynamicImageNaturalHeight(const Texture& texture) {
    const std::optional<Rectangle> frame = texture.frame();
    return frame ? frame->height : texture.height();
}

}  // namespace

DynamicImage::DynamicImage() : Image(Texture::GLOBAL_EMPTY_TEXTURE) {}

void DynamicImage::OnConstructed() {
    Image::OnConstructed();
    setVisible(false);
}

const Ref<DynamicImage::LoadedSignal>& DynamicImage::loaded() {
    if (!mLoaded) {
        mLoaded = LoadedSignal::getSignal();
    }
    return mLoaded;
}

const Ref<CustomSignal<>>& DynamicImage::loadError() {
    if (!mLoadError) {
        mLoadError = CustomSignal<>::getSignal();
    }
    return mLoadError;
}

void DynamicImage::Load(const std::string& resourceId) {
    // A repeated id is skipped while its load is pending and after it arrived or failed; Clean
    // forgets the id and so allows it again. An empty id empties an image that has one.
    if (mCurrentId == resourceId || (!mCurrentId && resourceId.empty())) {
        return;
    }
    Ref<DynamicImage> self(this);
    setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
    // The empty texture has just put the scale back to 1, and setTexture applies no force size to
    // it, so the size is set again here.
    if (hasForcedSize()) {
        setWidth(forceWidth());
        setHeight(forceHeight());
    }
    // Must follow setTexture, which makes the image visible.
    setVisible(false);
    ReleaseResource();
    mHasLoaded = false;
    mCurrentId = resourceId.empty() ? std::nullopt : std::optional(resourceId);
    if (!resourceId.empty()) {
        Subscribe(resourceId, TEXTURE_TYPE);
    }
}

void DynamicImage::Subscribe(const std::string& resourceId, const std::string& type) {
    mCurrentResource = ResourceManager::GetInstance()->GetResource(resourceId, type);
    if (mCurrentResource) {
        // The field is set before loading starts because onResourceLoaded drops a resource that
        // differs from it, even one delivered within this call.
        Ref<Resource> resource = mCurrentResource;
        resource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void DynamicImage::ReleaseResource() {
    if (mCurrentResource) {
        Ref<Resource> resource = mCurrentResource;
        mCurrentResource = nullptr;
        resource->Unload(Ref<IResourceListener>(this));
    }
}

void DynamicImage::Clean() {
    ReleaseResource();
    setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
    mCurrentId.reset();
    setVisible(false);
    mHasLoaded = false;
}

void DynamicImage::onResourceLoaded(const Ref<Resource>& resource) {
    if (mDisposed || resource != mCurrentResource) {
        return;
    }
    Ref<DynamicImage> self(this);
    ShowArrivedTexture(resource->content().asObjectOf<Texture>());
    // ShowArrivedTexture has turned the image visible, so mInnerVisibility has the last word here.
    setVisible(mInnerVisibility);
}

void DynamicImage::ShowArrivedTexture(const Ref<Texture>& texture) {
    Ref<DynamicImage> self(this);
    mHasLoaded = true;
    setVisible(true);
    setTexture(texture);
    // The factors multiply the scale setTexture left; with a force size the fit is then computed
    // again, so the result stays inside it.
    setScaleX(scaleX() * mScaleXFactor);
    setScaleY(scaleY() * mScaleYFactor);
    if (hasForcedSize()) {
        FitInsideForcedSize();
    }
    OnLoaded();
    if (mLoaded && mLoaded->count() > 0) {
        mLoaded->dispatch(self);
    }
    if (listener) {
        Ref<IDynamicUIComponentListener> told = listener;
        told->onLoadComplete(Ref<DisplayObject>(this));
    }
}

void DynamicImage::onResourceError(const Ref<Resource>& resource) {
    if (mDisposed || resource != mCurrentResource) {
        return;
    }
    ReportLoadError();
}

void DynamicImage::ReportLoadError() {
    Ref<DynamicImage> self(this);
    if (mLoadError && mLoadError->count() > 0) {
        mLoadError->dispatch();
    }
    if (listener) {
        Ref<IDynamicUIComponentListener> told = listener;
        told->onLoadError(Ref<DisplayObject>(this));
    }
}

void DynamicImage::ResizeVertices(double width, double height) {
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    data->setPosition(0, 0, 0);
    data->setPosition(1, width, 0);
    data->setPosition(2, 0, height);
    data->setPosition(3, width, height);
    onVertexDataChanged();
}

void DynamicImage::setTexture(const Ref<Texture>& texture) {
    if (!texture || !mVertexData) {
        return;
    }
    // The quad takes the natural size and the scale returns to 1 before any fitting, so that
    // nothing of the former texture's scale carries over.
    ResizeVertices(DynamicImageNaturalWidth(*texture), DynamicImageNaturalHeight(*texture));
    setScaleX(1);
    setScaleY(1);
    Image::setTexture(texture);
    setVisible(true);
    if (texture == Texture::GLOBAL_EMPTY_TEXTURE || !mAutomaticScaling) {
        return;
    }
    if (hasForcedSize()) {
        // The fit keeps the proportions, while setting height and width separately can stretch the
        // picture. The fit box counts only without a force size.
        if (mScaleAfterTexture) {
            FitInsideForcedSize();
        } else {
            setHeight(forceHeight());
            setWidth(forceWidth());
        }
    } else if (mFitOn) {
        FitInsideBox(*mFitOn);
    }
}

// The image keeps its top-left corner and is enlarged as well as reduced.
void DynamicImage::FitInsideForcedSize() {
    const bool customSizeWas = customSize();
    setCustomSize(false);
    const double drawnWidth = width();
    const double drawnHeight = height();
    setCustomSize(customSizeWas);
    if (drawnWidth == 0 || drawnHeight == 0) {
        return;
    }
    // The smaller ratio keeps both sides inside: 50 by 25 drawn with a force size of 100 by 100
    // gives min(2, 4) = 2, hence 100 by 50.
    const double factor = std::min(forceWidth() / drawnWidth, forceHeight() / drawnHeight);
    setScaleX(scaleX() * factor);
    setScaleY(scaleY() * factor);
}

// Reduced, never enlarged, and centred in a box of the fit box's size at the parent's origin.
void DynamicImage::FitInsideBox(const Rectangle& box) {
    const Rectangle own = getBounds(this);
    double fittedWidth = own.width;
    double fittedHeight = own.height;
    if (mScaleOnFit && own.width > 0 && own.height > 0) {
        // A 200 by 100 picture in a 100 by 100 box gets min(0.5, 1, 1) = 0.5 and lands at x 0, y
        // 25. Without mScaleOnFit it keeps its size and x becomes -50.
        const double factor = std::min({box.width / own.width, box.height / own.height, 1.0});
        setScaleX(scaleX() * factor);
        setScaleY(scaleY() * factor);
        fittedWidth = own.width * factor;
        fittedHeight = own.height * factor;
    }
    setX(std::trunc(box.width / 2 - fittedWidth / 2));
    setY(std::trunc(box.height / 2 - fittedHeight / 2));
}

void DynamicImage::setGrid(const Rectangle& grid) {
    const Ref<Texture>& shown = texture();
    if (!shown || shown->width() == 0 || shown->height() == 0) {
        return;
    }
    // Only the grid's size counts, and partial tiles are rounded up: 250 over a 100 wide texture
    // gives 3.
    tile(std::ceil(grid.width / shown->width()), std::ceil(grid.height / shown->height()));
}

void DynamicImage::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<DynamicImage> self(this);
    if (Texture::GLOBAL_EMPTY_TEXTURE) {
        setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
    }
    if (const Ref<FragmentFilter>& shownFilter = filter()) {
        shownFilter->dispose();
        setFilter(nullptr);
    }
    mDisposed = true;
    removeFromParent(false);
    mFitOn.reset();
    if (mLoaded) {
        LoadedSignal::releaseSignal(mLoaded);
        mLoaded = nullptr;
    }
    if (mLoadError) {
        CustomSignal<>::releaseSignal(mLoadError);
        mLoadError = nullptr;
    }
    ReleaseResource();
    mHasLoaded = false;
    OnDispose();
    Image::dispose();
}

void DynamicImage::dispose() {
    if (!mDisposed) {
        Dispose();
        return;
    }
    Image::dispose();
}

// ---- DynamicScaledImage ---------------------------------------------------------------------------------------

void DynamicScaledImage::setWidth(double value) {
    DynamicImage::setWidth(value);
    repeatOverSize();
}

void DynamicScaledImage::setHeight(double value) {
    DynamicImage::setHeight(value);
    repeatOverSize();
}

void DynamicScaledImage::setTexture(const Ref<Texture>& texture) {
    DynamicImage::setTexture(texture);
    // Needed after the base call because a fit changes the scale directly, without passing through
    // the setWidth and setHeight overrides.
    repeatOverSize();
}

void DynamicScaledImage::repeatOverSize() {
    const Ref<Texture>& shown = texture();
    if (!shown || shown->width() == 0 || shown->height() == 0) {
        tile(1, 1);
        return;
    }
    // Repeats may be fractional, unlike in setGrid: a width of 250 over a 100 wide texture gives
    // 2.5.
    tile(width() / shown->width(), height() / shown->height());
}

}  // namespace tl
