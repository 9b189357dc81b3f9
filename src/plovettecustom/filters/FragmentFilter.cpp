/*
 * Draws a display object through one or more shader passes, straight into the current target or
 * into a cached picture. The object is first rendered into a pass texture; the passes then read
 * one texture and write another, and the last one writes the result. Subclasses supply the
 * programs and the constants of each pass, while this class handles bounds, textures, buffers and
 * render state. Buffers and pass textures are kept between draws and dropped when the GPU context
 * is restored.
 */
#include "plovettecustom/filters/FragmentFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/gpu/ShaderLibrary.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/MathUtil.h"
#include "plovettecustom/utils/MatrixUtil.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/SystemUtil.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

constexpr int32_t FILTER_VERTICES = 4;
constexpr int32_t FILTER_INDICES = 6;
constexpr const char* FILTER_SHADER_NAME = "plovettecustom/shaders/fragment_filter";
constexpr const char* FILTER_SUBCLASS_MESSAGE = "Method has to be implemented in subclass!";

/// A batch holding a filter's cached picture; it owns the texture it draws.
class CacheQuadBatch final : public QuadBatch {
public:
    void dispose() override {
        if (hasBeenDisposed) {
            return;
        }
        if (pTexture) {
            pTexture->dispose();
        }
        QuadBatch::dispose();
    }
};

}  // namespace

FragmentFilter::FragmentFilter(int32_t numPasses, double resolution) : mNumPasses(numPasses), mResolution(resolution) {
    if (numPasses < 1) {
        throw ArgumentError("At least one pass is required.");
    }
    if (resolution <= 0) {
        throw ArgumentError("Resolution must be > 0");
    }
}

// Calls createPrograms() here because a virtual call made in the base constructor would not reach
// the subclass. The texture coordinates are set once, in the order top left, top right, bottom
// left, bottom right; later draws change just the positions.
void FragmentFilter::OnConstructed() {
    IContext3DRestoredListener::OnConstructed();
    mVertexData = New<VertexData>(FILTER_VERTICES);
    mVertexData->setTexCoords(0, 0, 0);
    mVertexData->setTexCoords(1, 1, 0);
    mVertexData->setTexCoords(2, 0, 1);
    mVertexData->setTexCoords(3, 1, 1);
    createPrograms();
    // mRegistered records that the listener was really added, so dispose() removes it just in that
    // case.
    if (Plovette::shouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            mRegistered = true;
        }
    }
}

void FragmentFilter::createPrograms() {
    throw ProgramError(FILTER_SUBCLASS_MESSAGE);
}

void FragmentFilter::activate(int32_t, GpuContext&, const Ref<Texture>&) {
    throw ProgramError(FILTER_SUBCLASS_MESSAGE);
}

void FragmentFilter::deactivate(int32_t, GpuContext&, const Ref<Texture>&) {}

// Builds a variant of the one shader source that filters share; the defines choose the technique.
// Needs a GPU context, so a filter whose createPrograms() calls this cannot be created before
// there is one.
Ref<GpuProgram> FragmentFilter::assemblePirk(std::span<const std::string_view> defines) {
    const Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    const std::optional<std::string_view> source = ShaderLibrary::Find(FILTER_SHADER_NAME);
    if (!source) {
        throw ProgramError("The fragment filter shader is not built in");
    }
    return RenderSupport::assembleProgram(*source, defines);
}

const std::string& FragmentFilter::getContextUniqueId() {
    if (mContextId.empty()) {
        mContextId = DisplayObject::TakeContextId();
    }
    return mContextId;
}

// Takes effect at the next pass rendering; a picture already cached keeps its old resolution.
void FragmentFilter::setResolution(double value) {
    if (value <= 0) {
        throw ArgumentError("Resolution must be > 0");
    }
    mResolution = value;
}

// Drops the old picture at once but merely requests the new one: drawing it needs a RenderSupport,
// so it waits for the next render().
void FragmentFilter::cache() {
    mCacheRequested = true;
    disposeCache();
}

void FragmentFilter::clearCache() {
    mCacheRequested = false;
    disposeCache();
}

// True from the request on, before the picture exists.
bool FragmentFilter::isCached() const {
    return mCache || mCacheRequested;
}

void FragmentFilter::disposeCache() {
    if (mCache) {
        mCache->dispose();
        mCache = nullptr;
    }
}

// With mode "above" the object is drawn first and the filter result lies over it; with "below" the
// object is drawn last and covers the result. Any other mode shows the filter result alone.
void FragmentFilter::render(const Ref<DisplayObject>& object, RenderSupport& support, double parentAlpha) {
    if (mode == "above") {
        object->render(support, parentAlpha);
    }
    if (mCacheRequested) {
        mCacheRequested = false;
        // The picture is drawn with alpha 1 because parentAlpha is applied when the batch is
        // rendered; 0.5 used in both places would come out as 0.25. The pass textures can go
        // afterwards, since later frames draw just the batch.
        mCache = renderPasses(*object, support, 1, true);
        disposePassTextures();
    }
    if (mCache) {
        mCache->render(support, parentAlpha);
    } else {
        renderPasses(*object, support, parentAlpha, false);
    }
    if (mode == "below") {
        object->render(support, parentAlpha);
    }
}

// Renders the filtered object into a batch at once, with a RenderSupport of its own, and leaves
// the filter's cache untouched. The object must be on the stage. The caller owns the batch and
// must dispose it to free the texture inside.
Ref<QuadBatch> FragmentFilter::compile(const Ref<DisplayObject>& object) {
    Ref<RenderSupport> support = New<RenderSupport>();
    PlovetteStage* stage = object->stage();
    support->modelViewMatrix = object->getTransformationMatrix(stage);
    Ref<QuadBatch> output = renderPasses(*object, *support, 1, true);
    support->dispose();
    return output;
}

// Finds the stage rectangle to filter and the larger rectangle that its textures cover; both share
// the top left corner. Returns false when nothing is left to draw.
bool FragmentFilter::calculateBounds(DisplayObject& object, double scale, bool intersectWithStage, Rectangle& area,
                                     Rectangle& textureArea) {
    PlovetteStage& stage = *Plovette::current()->stage();
    const Rectangle stageRect{0, 0, static_cast<double>(stage.stageWidth), static_cast<double>(stage.stageHeight)};
    double marginX = mMarginX;
    double marginY = mMarginY;
    if (&object == &stage || object.parent() == static_cast<DisplayObject*>(&stage)) {
        // The stage and its direct children cover the whole stage; margins would only reach outside it.
        marginX = 0;
        marginY = 0;
        area = stageRect;
    } else {
        area = object.getBounds(&stage);
    }
    if (intersectWithStage) {
        area = RectangleUtil::intersect(area, stageRect);
    }
    // Tested before the margins are added, since they would give an empty area a size. Adding them
    // after the clip also lets the area reach past the stage edge by the margin.
    if (area.isEmpty()) {
        return false;
    }
    area.setTo(area.x - marginX, area.y - marginY, area.width + 2 * marginX, area.height + 2 * marginY);
    const double minimumSide = std::trunc(MIN_TEXTURE_SIDE / scale);
    textureArea.x = area.x;
    textureArea.y = area.y;
    // Rounds up in pixels and converts back to stage units: a width of 100 at scale 2 is 200
    // pixels, becomes 256 and is stored as 128.
    textureArea.width = getNextPowerOfTwo(std::trunc(std::max(area.width, minimumSide) * scale)) / scale;
    textureArea.height = getNextPowerOfTwo(std::trunc(std::max(area.height, minimumSide) * scale)) / scale;
    return true;
}

void FragmentFilter::updatePassTextures(int32_t width, int32_t height, double scale) {
    // Two textures serve any number of passes, because each pass reads one and writes the other. A
    // single pass writes straight to its destination and needs one.
    const size_t needed = mNumPasses > 1 ? 2 : 1;
    if (mPassTextures.size() == needed && mPassTextures[0]->width() == width && mPassTextures[0]->height() == height) {
        return;
    }
    disposePassTextures();
    for (size_t index = 0; index < needed; ++index) {
        mPassTextures.push_back(Texture::empty(width, height, true, false, true, scale));
    }
}

void FragmentFilter::disposePassTextures() {
    for (const Ref<Texture>& texture : mPassTextures) {
        texture->dispose();
    }
    mPassTextures.clear();
}

// Creates just the buffers that are missing or no longer valid. Creation may yield null, so
// renderPasses() checks both before drawing. The indices split the quad into triangles 0 1 2 and 1
// 3 2.
void FragmentFilter::createBuffers() {
    Ref<GpuContext> context = Plovette::context();
    if (!mVertexBuffer || !mVertexBuffer->isValid()) {
        mVertexBuffer = context->createVertexBuffer(FILTER_VERTICES, VertexData::ELEMENTS_PER_VERTEX);
        if (mVertexBuffer) {
            mVertexBuffer->setLabel(className());
        }
    }
    if (!mIndexBuffer || !mIndexBuffer->isValid()) {
        mIndexBuffer = context->createIndexBuffer(FILTER_INDICES);
        static constexpr uint16_t QUAD_INDICES[FILTER_INDICES] = {0, 1, 2, 1, 3, 2};
        if (mIndexBuffer) {
            mIndexBuffer->setLabel(className());
            mIndexBuffer->uploadFromIndices(QUAD_INDICES, 0, FILTER_INDICES);
        }
    }
}

void FragmentFilter::releaseBuffers() {
    if (mVertexBuffer) {
        mVertexBuffer->dispose();
        mVertexBuffer = nullptr;
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer = nullptr;
    }
}

// Returns a batch when drawing into the cache, an empty one if there is nothing to show, and null
// when drawing directly.
Ref<QuadBatch> FragmentFilter::renderPasses(DisplayObject& object, RenderSupport& support, double parentAlpha,
                                            bool intoCache) {
    const Ref<Plovette>& layer = Plovette::current();
    Ref<GpuContext> context = Plovette::context();
    if (!layer || !context) {
        throw MissingContextError();
    }
    PlovetteStage& stage = *layer->stage();
    const double scale = mResolution * Plovette::contentScaleFactor();
    Rectangle area;
    Rectangle textureArea;
    // Clips to the stage just for direct drawing; a cached picture has to keep the parts now
    // outside, as the object may move into view later.
    if (!calculateBounds(object, scale, !intoCache, area, textureArea)) {
        disposePassTextures();
        return intoCache ? New<QuadBatch>() : nullptr;
    }
    createBuffers();
    if (!mVertexBuffer || !mIndexBuffer) {
        return intoCache ? New<QuadBatch>() : nullptr;
    }
    mVertexData->setPosition(0, textureArea.x, textureArea.y);
    mVertexData->setPosition(1, textureArea.right(), textureArea.y);
    mVertexData->setPosition(2, textureArea.x, textureArea.bottom());
    mVertexData->setPosition(3, textureArea.right(), textureArea.bottom());
    mUploadScratch.assign(mVertexData->rawData.begin(), mVertexData->rawData.end());
    mVertexBuffer->uploadFromFloats(mUploadScratch, 0, FILTER_VERTICES);
    updatePassTextures(static_cast<int32_t>(textureArea.width), static_cast<int32_t>(textureArea.height), scale);

    // Quads still queued belong to the old target, so they must be drawn before the target and the
    // matrices change.
    support.finishQuadBatch();
    support.drawCount += mNumPasses;
    support.pushMatrix();
    support.pushMatrix3D();
    const Matrix savedProjection = support.projectionMatrix();
    const Matrix3D savedProjection3D = support.projectionMatrix3D();
    const Ref<Texture> previousTarget = support.pCurrentRenderTarget;
    const uint32_t previousStencil = support.stencilReferenceValue();
    if (previousTarget && !SystemUtil::supportsRelaxedTargetClearRequirement()) {
        throw IllegalOperationError("Nesting filters needs a runtime of version 15 or later.");
    }
    Ref<Texture> cacheTexture;
    if (intoCache) {
        cacheTexture =
            Texture::empty(std::trunc(textureArea.width), std::trunc(textureArea.height), true, false, true, scale);
    }

    // The object into pass texture 0, seen through the texture area.
    support.setRenderTarget(mPassTextures[0]);
    RenderSupport::clear();
    support.setBlendMode("normal");
    support.setStencilReferenceValue(0);
    // Maps the texture area onto the whole pass texture, so the object keeps its stage coordinates
    // while being drawn into it.
    support.setProjectionMatrix(area.x, area.y, textureArea.width, textureArea.height, stage.stageWidth,
                                stage.stageHeight, stage.cameraPosition());
    object.render(support, parentAlpha);
    support.finishQuadBatch();

    RenderSupport::setBlendFactors(true, "normal");
    // The quad's vertices already hold stage coordinates, so the object's matrix must not be
    // applied again. The clip rectangle cuts off the padding added by the power-of-two rounding.
    support.loadIdentity();
    support.pushClipRect(area);
    context->setVertexBufferAt(0, mVertexBuffer, VertexData::POSITION_OFFSET, VertexFormat::Float2);
    context->setVertexBufferAt(1, mVertexBuffer, VertexData::TEXCOORD_OFFSET, VertexFormat::Float2);
    // Pass textures alternate: with three passes, pass 0 reads 0 and writes 1, pass 1 reads 1 and
    // writes 0, and pass 2 reads 0 and writes the destination.
    for (int32_t pass = 0; pass < mNumPasses; ++pass) {
        const bool last = pass == mNumPasses - 1;
        if (!last) {
            support.setRenderTarget(mPassTextures[static_cast<size_t>((pass + 1) % 2)]);
            RenderSupport::clear();
        } else if (intoCache) {
            support.setRenderTarget(cacheTexture);
            RenderSupport::clear();
        } else {
            // The last direct pass returns to the caller's projection, target and stencil value,
            // so the result lands where the object would have been and respects the surrounding
            // masks. The offset and the object's blend mode apply here alone, not to the
            // intermediate passes.
            support.setProjectionMatrixValues(savedProjection);
            support.setProjectionMatrix3D(savedProjection3D);
            support.setRenderTarget(previousTarget);
            support.translateMatrix(offsetX, offsetY);
            support.setBlendMode(object.blendMode());
            support.setStencilReferenceValue(previousStencil);
            support.applyBlendMode(true);
        }
        const Ref<Texture>& source = mPassTextures[static_cast<size_t>(pass % 2)];
        // Computed within the loop because the last direct pass changes the projection and adds
        // the offset.
        Matrix3D mvp;
        MatrixUtil::convertTo3D(support.mvpMatrix(), mvp);
        std::array<float, 16> matrixValues{};
        mvp.copyColumnMajor(matrixValues);
        // Comes before the matrix upload because activate() selects the program that the constants
        // are meant for.
        activate(pass, *context, source);
        static const GpuUniformName mvpMatrixUniform("uMvpMatrix");
        context->setProgramConstants(mvpMatrixUniform, matrixValues);
        context->setTextureAt(0, source->baseTexture(), TextureSampling{});
        context->drawTriangles(mIndexBuffer, 0, 2);
        deactivate(pass, *context, source);
    }
    // Unbinds the filter's inputs so that they do not stay attached for later draws; a pass
    // texture may be a render target again in the next frame.
    context->setVertexBufferAt(0, nullptr);
    context->setVertexBufferAt(1, nullptr);
    context->setTextureAt(0, nullptr);
    support.popMatrix();
    support.popMatrix3D();
    support.popClipRect();

    if (!intoCache) {
        return nullptr;
    }
    // When caching, the last pass kept the texture's projection and target, so the caller's are
    // put back here.
    support.setRenderTarget(previousTarget);
    support.setProjectionMatrixValues(savedProjection);
    support.setProjectionMatrix3D(savedProjection3D);
    Ref<CacheQuadBatch> batch = New<CacheQuadBatch>();
    Ref<Image> image = New<Image>(cacheTexture);
    // The batch is later rendered under the object's own matrix, so its stage position is
    // converted to the object's space by the inverse. For an unscaled object at x 100 on the
    // stage, an area starting at x 90 puts the picture at -10.
    Matrix placement = object.getTransformationMatrix(&stage);
    placement.invert();
    MatrixUtil::prependTranslation(placement, area.x + offsetX, area.y + offsetY);
    batch->addImage(*image, 1, &placement);
    // The image just carried the quad into the batch; the texture lives on and is freed by
    // CacheQuadBatch::dispose().
    image->dispose();
    return batch;
}

// Resources of the lost context cannot be used again. Programs are rebuilt at once, buffers and
// pass textures at the next draw, and an existing cached picture is replaced by a request for a
// new one.
void FragmentFilter::onContextRestored(const Ref<GpuContext>&) {
    releaseBuffers();
    disposePassTextures();
    createPrograms();
    if (mCache) {
        cache();
    }
}

// Runs its cleanup once; further calls return early. The cached picture is freed with the filter,
// but batches returned by compile() are not.
void FragmentFilter::dispose() {
    if (pDisposed) {
        return;
    }
    pDisposed = true;
    if (mRegistered) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
        }
        mRegistered = false;
    }
    if (mVertexData) {
        mVertexData->dispose();
    }
    releaseBuffers();
    disposePassTextures();
    disposeCache();
}

}  // namespace tl
