/*
 * Creates textures from sizes, colours, bitmaps and ATF data, and keeps what is needed to fill
 * them again after a lost GPU context. The factories build on `empty`, except those for ATF data
 * and for regions, and the result is either a concrete texture or a region over one. Uploads and
 * restores go through `rootTexture()`, so stored data and the restore type are set on the root.
 * The restore type decides whether a restored texture gets its stored data, a clear colour or just
 * an empty base.
 */
#include "plovettecustom/textures/Texture.h"

#include <cmath>

#include "base/Numbers.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/ITextureListener.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/utils/MathUtil.h"

namespace tl {
namespace {

constexpr int32_t BASELINE_MAX_TEXTURE_SIZE = 2048;
constexpr int32_t STANDARD_MAX_TEXTURE_SIZE = 4096;
constexpr double EMPTY_TEXTURE_SIZE = 8;
// The top byte is zero, so `fromColor` clears with alpha 0 and the texture is fully transparent.
constexpr uint32_t EMPTY_TEXTURE_COLOR = 0x000001;

// Throws when there is no context, so callers can use the result without a null check.
Ref<GpuContext> RequireTextureContext() {
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    return context;
}

bool IsLowProfile(std::string_view profile) {
    return profile == Plovette::BASELINE_PROP_NAME || profile == Plovette::BASELINE_CONSTRAINED_PROP_NAME;
}

void RoundRectangleHalfUp(Rectangle& rectangle) {
    rectangle.setTo(RoundHalfUp(rectangle.x), RoundHalfUp(rectangle.y), RoundHalfUp(rectangle.width),
                    RoundHalfUp(rectangle.height));
}

}  // namespace

int32_t Texture::ALIVE_TEXTURES_COUNT = 0;
Ref<Texture> Texture::GLOBAL_EMPTY_TEXTURE;

// Regions stay out of the live count because they hold no GPU texture of their own; `dispose`
// lowers the count under the same condition.
Texture::Texture(bool isRegion) : mIsRegion(isRegion) {
    if (!mIsRegion) {
        ++ALIVE_TEXTURES_COUNT;
    }
}

Texture::~Texture() = default;

void Texture::setRestoreType(int32_t type) {
    mRestoreType = type;
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer) {
        return;
    }
    Ref<IContext3DRestoredListener> self(this);
    // Unregistering first keeps repeated calls from leaving the listener registered twice, and is
    // all that happens for the type NONE.
    layer->unregisterToContextLost(self);
    if (type != RESTORE_TYPE_NONE && Plovette::shouldHandleLostContext()) {
        layer->registerToContextLost(self);
    }
}

void Texture::onContextRestored(const Ref<GpuContext>&) {
    ConcreteTexture* root = rootTexture();
    if (root == nullptr) {
        return;
    }
    // Holds the root for the whole restore. The base has to exist again before anything is
    // uploaded or cleared into it.
    Ref<ConcreteTexture> held(root);
    held->createBase();
    if (mRestoreType == RESTORE_TYPE_CACHED_BITMAPDATA) {
        // Stored ATF data takes precedence over a stored bitmap.
        if (storedAtf) {
            held->uploadAtfData(*storedAtf);
        } else if (storedBitmapdata) {
            held->uploadBitmapData(storedBitmapdata, nullptr);
        }
    } else if (mRestoreType == RESTORE_TYPE_CLEAR) {
        // The colour splits into RGB and alpha: 0x80FF0000 clears with 0xFF0000 at alpha 128 /
        // 255, about 0.5.
        held->clear(color & 0xFFFFFF, ((color >> 24) & 0xFF) / 255.0);
    }
    // If nothing was uploaded above, for example because no data was stored, the new base is
    // cleared to transparent black.
    if (!held->isUploaded()) {
        held->clear(0, 0);
    }
}

// The id is taken at the first request and stays the same afterwards.
const std::string& Texture::getContextUniqueId() {
    if (mContextId.empty()) {
        mContextId = DisplayObject::TakeContextId();
    }
    return mContextId;
}

// Repeated calls do nothing, which keeps the live count from dropping twice. The stored bitmap is
// a clone made by this class, so it can be disposed here without touching the caller's.
void Texture::dispose() {
    if (mDisposed) {
        return;
    }
    storedAtf.reset();
    if (storedBitmapdata) {
        storedBitmapdata->Dispose();
        storedBitmapdata = nullptr;
    }
    if (!mIsRegion) {
        --ALIVE_TEXTURES_COUNT;
    }
    mDisposed = true;
}

void Texture::adjustVertexData(VertexData&, int32_t, int32_t) {}

void Texture::adjustTexCoords(double*, int32_t, int32_t) {}

void Texture::updateFromAtfData(const Bytes& bytes) {
    // A copy is kept only for a cached texture, and only when lost contexts are handled, so that a
    // restore brings back the latest data.
    if (cached && Plovette::shouldHandleLostContext()) {
        storedAtf = bytes;
    }
    if (ConcreteTexture* root = rootTexture()) {
        Ref<ConcreteTexture>(root)->uploadAtfData(bytes);
    }
}

void Texture::updateFromBitmapdata(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& asyncCallback) {
    if (cached && Plovette::shouldHandleLostContext() && bitmap) {
        if (storedBitmapdata) {
            storedBitmapdata->Dispose();
        }
        // A clone is stored because the caller may change or dispose its own bitmap before a
        // restore needs the pixels.
        storedBitmapdata = bitmap->clone();
    }
    if (ConcreteTexture* root = rootTexture()) {
        Ref<ConcreteTexture>(root)->uploadBitmapData(bitmap, asyncCallback);
    }
}

// Makes a texture without contents, sized in points; native size is points times scale, cut toward
// zero. For example, 100 by 50 at scale 2 is 200 by 100 native. A rectangle texture takes exactly
// that size, while the other kind is enlarged to 256 by 128 and wrapped in a region that shows
// only the requested part.
Ref<Texture> Texture::empty(double width, double height, bool premultipliedAlpha, bool mipMapping,
                            bool optimizeForRenderToTexture, double scale, std::string_view format, bool repeat,
                            std::optional<std::string> name) {
    if (scale <= 0) {
        // A scale of zero or less stands for the layer's content scale.
        scale = Plovette::contentScaleFactor();
    }
    Ref<GpuContext> context = RequireTextureContext();
    const auto nativeWidth = static_cast<int32_t>(width * scale);
    const auto nativeHeight = static_cast<int32_t>(height * scale);
    const int32_t potWidth = getNextPowerOfTwo(nativeWidth);
    const int32_t potHeight = getNextPowerOfTwo(nativeHeight);
    const bool isPowerOfTwo = potWidth == nativeWidth && potHeight == nativeHeight;
    const Ref<Plovette>& layer = Plovette::current();
    const bool constrained = layer && layer->profile() == Plovette::BASELINE_CONSTRAINED_PROP_NAME;
    // Rectangle textures have neither mipmaps nor wrapping, and the constrained profile and
    // compressed formats are kept off them too.
    const bool useRectangle =
        !mipMapping && !repeat && !constrained && format.find(COMPRESSED_FORMAT) == std::string_view::npos;
    Ref<GpuTexture> base = useRectangle
                               ? context->createRectangleTexture(std::max(nativeWidth, 1), std::max(nativeHeight, 1))
                               : context->createTexture(potWidth, potHeight);
    // Must match the size the GPU texture was just created with, including the minimum of one
    // pixel.
    const int32_t baseWidth = useRectangle ? std::max(nativeWidth, 1) : potWidth;
    const int32_t baseHeight = useRectangle ? std::max(nativeHeight, 1) : potHeight;
    Ref<ConcreteTexture> concrete = New<ConcreteTexture>(base, format, baseWidth, baseHeight, mipMapping,
                                                         premultipliedAlpha, optimizeForRenderToTexture, scale, repeat);
    concrete->name = name;
    if (Plovette::shouldHandleLostContext()) {
        // The default for every texture made here; factories that keep pixels replace it with
        // their own type.
        concrete->setRestoreType(RESTORE_TYPE_CLEAR);
    }
    // A repeating texture is returned whole even when it was enlarged to a power of two, because a
    // region samples clamped.
    if (isPowerOfTwo || useRectangle || repeat) {
        return concrete;
    }
    // The region owns the concrete texture, so disposing the region, the only object the caller
    // receives, also disposes the GPU texture's holder.
    Ref<SubTexture> region = New<SubTexture>(concrete, Rectangle{0, 0, width, height}, true);
    region->name = name;
    return region;
}

Ref<Texture> Texture::fromBitmapData(const Ref<Bitmap>& data, bool generateMipMaps, bool optimizeForRenderToTexture,
                                     double scale, std::string_view format, bool repeat, bool cache,
                                     const Ref<ITextureListener>& asyncCallback, std::optional<std::string> name) {
    Ref<Texture> texture =
        fromBitmapdataNoUpload(data, generateMipMaps, optimizeForRenderToTexture, scale, format, repeat, cache, name);
    // The upload goes to the root, which fits because a region made by `empty` starts at 0, 0.
    Ref<ConcreteTexture>(texture->rootTexture())->uploadBitmapData(data, asyncCallback);
    return texture;
}

Ref<Texture> Texture::fromBitmapdataNoUpload(const Ref<Bitmap>& data, bool generateMipMaps,
                                             bool optimizeForRenderToTexture, double scale, std::string_view format,
                                             bool repeat, bool cache, std::optional<std::string> name) {
    if (!data) {
        throw ArgumentError("Bitmap must not be null");
    }
    if (scale <= 0) {
        scale = Plovette::contentScaleFactor();  // as `empty` reads it, before the size is divided by it
    }
    // Dividing by the scale gives points, which `empty` multiplies back: 300 pixels at scale 2 are
    // 150 points and 300 native pixels again.
    Ref<Texture> texture = empty(data->width() / scale, data->height() / scale, true, generateMipMaps,
                                 optimizeForRenderToTexture, scale, format, repeat, name);
    if (cache && Plovette::shouldHandleLostContext()) {
        ConcreteTexture* root = texture->rootTexture();
        // Caching is set on the root, the object that is registered for the restore. This also
        // replaces the CLEAR type set by `empty`.
        root->cached = true;
        root->storedBitmapdata = data->clone();
        root->setRestoreType(RESTORE_TYPE_CACHED_BITMAPDATA);
    }
    texture->name = name;
    return texture;
}

Ref<Texture> Texture::fromColor(double width, double height, uint32_t colorValue, double,
                                bool optimizeForRenderToTexture, double scale, std::string_view format,
                                std::optional<std::string> name) {
    Ref<Texture> texture = empty(width, height, true, false, optimizeForRenderToTexture, scale, format, false, name);
    texture->color = colorValue;
    ConcreteTexture* root = texture->rootTexture();
    // The root needs the colour as well, since its own restore reads it from there; `texture` may
    // be a region over it.
    root->color = colorValue;
    root->setRestoreType(RESTORE_TYPE_CLEAR);
    // Filled at once as well as after every restore, so that no placeholder ever shows undefined pixels.
    root->clear(colorValue & 0xFFFFFF, ((colorValue >> 24) & 0xFF) / 255.0);
    return texture;
}

Ref<Texture> Texture::fromAtfData(const Bytes& data, double scale, bool useMipMaps, bool repeat, bool cache) {
    Ref<GpuContext> context = RequireTextureContext();
    const AtfData header(data);
    Ref<GpuTexture> base = context->createTexture(header.width(), header.height());
    // Mipmaps are used only if requested and the data holds more than one texture. The base takes
    // the size in the header as it is, with no region over it.
    Ref<ConcreteTexture> texture =
        New<ConcreteTexture>(base, header.format(), header.width(), header.height(),
                             useMipMaps && header.numTextures() > 1, false, false, scale, repeat);
    texture->isAtf = true;
    try {
        texture->uploadAtfData(data);
    } catch (...) {
        texture->dispose();  // broken data leaves no GPU texture and no live texture behind
        throw;
    }
    // Registered only after the upload succeeded, so broken data is never kept for a restore.
    if (cache && Plovette::shouldHandleLostContext()) {
        texture->storedAtf = data;
        texture->cached = true;
        texture->setRestoreType(RESTORE_TYPE_CACHED_BITMAPDATA);
    }
    return texture;
}

Ref<Texture> Texture::fromTexture(const Ref<Texture>& texture, std::optional<Rectangle>* region,
                                  std::optional<Rectangle>* frame) {
    // Rounds the caller's own rectangle in place, so the caller sees the whole numbers afterwards.
    // A null pointer or an empty optional means no region, and likewise no frame below.
    if (region != nullptr && *region) {
        RoundRectangleHalfUp(**region);
    }
    if (frame != nullptr && *frame) {
        RoundRectangleHalfUp(**frame);
    }
    // The region does not own `texture`, so disposing it leaves the source usable for others.
    return New<SubTexture>(texture, region != nullptr ? *region : std::nullopt, false,
                           frame != nullptr ? *frame : std::nullopt);
}

int32_t Texture::maxSize() {
    // Worked out at the first call and kept for later ones; with no layer the lower limit applies.
    static const int32_t size = [] {
        const Ref<Plovette>& layer = Plovette::current();
        if (!layer || IsLowProfile(layer->profile())) {
            return BASELINE_MAX_TEXTURE_SIZE;
        }
        return STANDARD_MAX_TEXTURE_SIZE;
    }();
    return size;
}

// Needs a GPU context, as `empty` throws without one. The size is 8 by 8 at scale 1, whatever the
// content scale.
void Texture::setupEmpty() {
    GLOBAL_EMPTY_TEXTURE = fromColor(EMPTY_TEXTURE_SIZE, EMPTY_TEXTURE_SIZE, EMPTY_TEXTURE_COLOR, 0, false, 1, BGRA,
                                     GLOBAL_EMPTY_TEXTURE_NAME);
}

}  // namespace tl
