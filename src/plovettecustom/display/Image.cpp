/*
 * Keeps two sets of vertices for a textured quad: the editable one inherited from the base, and a
 * cached copy whose texture coordinates the texture has adjusted for drawing. Writes go to the
 * first set and mark the copy stale; the copying methods refill it on demand through
 * `adjustTextureValuesOnly`. Exchanging the texture leaves the vertex positions alone and changes
 * the scale instead. Rendering passes the image, its texture and its smoothing to the render
 * support, which does the batching.
 */
#include "plovettecustom/display/Image.h"

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/TextureSmoothing.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {
namespace {

constexpr int32_t IMAGE_VERTICES = 4;

// A null texture measures 1, so the base constructor still gets a size. A frame takes precedence
// over the texture: a texture 60 wide with a frame 64 wide measures 64.
double ImageWidthOf(const Ref<Texture>& texture) {
    if (!texture) {
        return 1;
    }
    const std::optional<Rectangle> frame = texture->frame();
    return frame ? frame->width : texture->width();
}

double ImageHeightOf(const Ref<Texture>& texture) {
    if (!texture) {
        return 1;
    }
    const std::optional<Rectangle> frame = texture->frame();
    return frame ? frame->height : texture->height();
}

}  // namespace

Image::Image(const Ref<Texture>& texture)
    : Quad(ImageWidthOf(texture), ImageHeightOf(texture), 0xFFFFFF, texture ? texture->preMultipliedAlpha : false),
      mTexture(texture) {
    VertexData* data = getOrCreateVertexData();
    data->setTexCoords(0, 0, 0);
    data->setTexCoords(1, 1, 0);
    data->setTexCoords(2, 0, 1);
    data->setTexCoords(3, 1, 1);
    mVertexDataCache = New<VertexData>(IMAGE_VERTICES, premultipliedAlpha());
    // The base constructor's call of `onVertexDataChanged` reached the base's own empty version,
    // because the object was not an Image yet, so the copy is marked stale here.
    mVertexDataCacheInvalid = true;
}

// Rewrites the positions alone; a scale left by `setTexture` stays in effect. On a disposed image
// there is no vertex data and the call does nothing.
void Image::readjustSize() {
    if (!mTexture) {
        throw ArgumentError("Texture cannot be null");
    }
    VertexData* data = getOrCreateVertexData();
    if (data == nullptr) {
        return;
    }
    const double width = ImageWidthOf(mTexture);
    const double height = ImageHeightOf(mTexture);
    data->setPosition(0, 0, 0);
    data->setPosition(1, width, 0);
    data->setPosition(2, 0, height);
    data->setPosition(3, width, height);
    onVertexDataChanged();
}

void Image::setTexCoords(int32_t vertexID, const Point& coords) {
    setTexCoordsTo(vertexID, coords.x, coords.y);
}

void Image::setTexCoordsTo(int32_t vertexID, double u, double v) {
    if (VertexData* data = getOrCreateVertexData()) {
        data->setTexCoords(vertexID, u, v);
        onVertexDataChanged();
    }
}

void Image::setTextCoordsToAll(double left, double top, double right, double bottom) {
    if (VertexData* data = getOrCreateVertexData()) {
        data->setTexCoords(0, left, top);
        data->setTexCoords(1, right, top);
        data->setTexCoords(2, left, bottom);
        data->setTexCoords(3, right, bottom);
        onVertexDataChanged();
    }
}

Point Image::getTexCoords(int32_t vertexID, bool fromCache) const {
    // The cached copy is read as it stands, without a refresh: a caller that needs current values
    // runs `adjustTextureValuesOnly` first.
    const Ref<VertexData>& source = fromCache ? mVertexDataCache : mVertexData;
    return source ? source->getTexCoords(vertexID) : Point{};
}

void Image::tile(double horizontally, double vertically) {
    if (VertexData* data = getOrCreateVertexData()) {
        // Vertex 0 is not written and keeps its coordinates, (0, 0) from the constructor. `tile(3,
        // 2)` gives the others (3, 0), (0, 2) and (3, 2): three repeats across and two down.
        data->setTexCoords(1, horizontally, 0);
        data->setTexCoords(2, 0, vertically);
        data->setTexCoords(3, horizontally, vertically);
        onVertexDataChanged();
    }
}

void Image::adjustTextureValuesOnly() {
    if (!mVertexDataCacheInvalid || !mVertexData || !mVertexDataCache) {
        return;
    }
    mVertexDataCacheInvalid = false;
    // The copy starts from the unadjusted vertices at each refresh; adjusting the previous result
    // again would map coordinates that are already mapped.
    mVertexData->copyTo(*mVertexDataCache);
    if (mTexture) {
        mTexture->adjustVertexData(*mVertexDataCache, 0, IMAGE_VERTICES);
    }
}

void Image::copyVertexDataTo(VertexData& target, int32_t targetVertexID) {
    copyVertexDataTransformedTo(target, targetVertexID, nullptr);
}

void Image::copyVertexDataTransformedTo(VertexData& target, int32_t targetVertexID, const Matrix* matrix) {
    adjustTextureValuesOnly();
    if (mVertexDataCache) {
        mVertexDataCache->copyTransformedTo(target, targetVertexID, matrix, 0, IMAGE_VERTICES);
    }
}

const VertexData* Image::drawnVertexData() {
    adjustTextureValuesOnly();
    return mVertexDataCache.get();
}

void Image::setTexture(const Ref<Texture>& texture) {
    if (!texture) {
        throw ArgumentError("Texture cannot be null");
    }
    if (texture == mTexture) {
        return;
    }
    mTexture = texture;
    noteDrawingChanged();
    // The size is measured at scale 1 and then turned into the scale that reaches the texture's
    // size: vertices 100 wide and a texture 50 wide give 0.5. A measured size of 0 keeps the scale
    // at 1 instead of dividing by it. The scale fields are written directly, so the orientation
    // flag is raised by hand, once before measuring and once after the final values.
    pOrientationChanged = true;
    pScaleX = 1;
    pScaleY = 1;
    const Rectangle measured = getBounds(parent());
    pScaleX = measured.width != 0 ? texture->width() / measured.width : 1;
    pScaleY = measured.height != 0 ? texture->height() / measured.height : 1;
    pOrientationChanged = true;
    if (mVertexData) {
        mVertexData->setPremultipliedAlpha(texture->preMultipliedAlpha);
    }
    if (mVertexDataCache) {
        mVertexDataCache->setPremultipliedAlpha(texture->preMultipliedAlpha, false);
    }
    onVertexDataChanged();
}

void Image::setSmoothing(std::string_view smoothing) {
    if (!TextureSmoothing::isValid(smoothing)) {
        throw ArgumentError("Invalid smoothing mode: " + std::string(smoothing));
    }
    mSmoothing = &RenderStateName::Held(smoothing);
}

void Image::render(RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha, mTexture, *mSmoothing);
}

bool Image::batchAsLeaf(RenderSupport& support, double parentAlpha) {
    support.batchQuad(*this, parentAlpha, mTexture, *mSmoothing, &support.modelViewOf(*this));
    return true;
}

void Image::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    if (mVertexDataCache) {
        mVertexDataCache->dispose();
        mVertexDataCache = nullptr;
    }
    Quad::dispose();
}

}  // namespace tl
