#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/managers/resources/IResourceListener.h"
#include "plovettecustom/display/Image.h"

namespace tl {

class IDynamicUIComponentListener;
class Resource;

/// An image whose texture is a resource loaded by id: hidden while the texture is on its way, sized when it
/// arrives (into the forced size, into the fit box, or at the texture's own size), then announced.
class DynamicImage : public Image, public IDisposable, public IResourceListener {
public:
    using LoadedSignal = CustomSignal<Ref<DynamicImage>>;

    static constexpr const char* TEXTURE_TYPE = "plovette-texture";

    DynamicImage();
    void OnConstructed() override;

    Ref<IDynamicUIComponentListener> listener;

    /// Shows the texture of a resource id; nothing when the id is the current one, empty for an empty id.
    virtual void Load(const std::string& resourceId);
    /// Drops the picture and the id.
    virtual void Clean();
    void Dispose() final;
    void dispose() override;

    const Ref<LoadedSignal>& loaded();
    const Ref<CustomSignal<>>& loadError();
    bool hasLoaded() const { return mHasLoaded; }
    const std::optional<std::string>& currentResourceId() const { return mCurrentId; }

    /// Shows the texture directly and sizes the image; null is ignored.
    void setTexture(const Ref<Texture>& texture) override;
    void ResizeVertices(double width, double height);
    /// Repeats the texture shown now to cover the rectangle's size.
    void setGrid(const Rectangle& grid);

    const std::optional<Rectangle>& fitOn() const { return mFitOn; }
    void setFitOn(const std::optional<Rectangle>& box) { mFitOn = box; }
    bool scaleOnFit() const { return mScaleOnFit; }
    void setScaleOnFit(bool value) { mScaleOnFit = value; }
    bool scaleAfterTexture() const { return mScaleAfterTexture; }
    void setScaleAfterTexture(bool value) { mScaleAfterTexture = value; }
    double scale_x() const { return mScaleXFactor; }
    void set_scale_x(double value) { mScaleXFactor = value; }
    double scale_y() const { return mScaleYFactor; }
    void set_scale_y(double value) { mScaleYFactor = value; }
    bool inner_visibility() const { return mInnerVisibility; }
    void set_inner_visibility(bool value) { mInnerVisibility = value; }
    void setCornerAlpha(int32_t vertex, double alpha) { setVertexAlpha(vertex, alpha); }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    virtual void OnLoaded() {}
    virtual void OnDispose() {}
    /// Shows a picture that has arrived: visible, scaled and fitted, then `OnLoaded`, the loaded signal and the
    /// listener.
    void ShowArrivedTexture(const Ref<Texture>& texture);
    /// Tells the error signal and the listener that the current content failed.
    void ReportLoadError();
    void FitInsideForcedSize();
    bool hasForcedSize() const { return forceWidth() != -1 && forceHeight() != -1; }
    /// Releases the current resource and forgets it.
    void ReleaseResource();
    /// Subscribes to the resource of the id with the type; nothing for an unknown id.
    void Subscribe(const std::string& resourceId, const std::string& type);

    bool mAutomaticScaling = true;
    std::optional<std::string> mCurrentId;
    Ref<Resource> mCurrentResource;
    bool mHasLoaded = false;
    bool mDisposed = false;
    Ref<LoadedSignal> mLoaded;
    Ref<CustomSignal<>> mLoadError;
    std::optional<Rectangle> mFitOn;
    bool mScaleOnFit = true;
    double mScaleXFactor = 1;
    double mScaleYFactor = 1;
    bool mInnerVisibility = true;
    bool mScaleAfterTexture = true;

private:
    void FitInsideBox(const Rectangle& box);
};

/// A `DynamicImage` that repeats its texture at the texture's own size over its whole width and height.
class DynamicScaledImage : public DynamicImage {
public:
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setTexture(const Ref<Texture>& texture) override;

private:
    void repeatOverSize();
};

}  // namespace tl
