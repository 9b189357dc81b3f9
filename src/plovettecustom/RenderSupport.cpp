/*
 * Turns the walk over the display tree into GPU draw calls. Display objects move the model view
 * matrix and hand in quads, which gather in the current batch until one arrives with a different
 * state. Masks, clip rectangles and render targets flush that batch before they change the GPU,
 * because its quads belong to the old settings. Matrix and clip stacks reuse their slots, and
 * batches are reused from frame to frame. `nextFrame` must run before each frame's drawing, and
 * pushes and pops must pair up.
 */
#include "plovettecustom/RenderSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/BlendMode.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/MatrixUtil.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/SystemUtil.h"

namespace tl {
namespace {

constexpr double COLOR_BYTE_FACTOR = 1.0 / 255;
constexpr double NEAR_PLANE = 1;
constexpr double FAR_PLANE_FACTOR = 20;
// Half the default field of view, in radians; `setProjectionMatrix` takes its tangent.
constexpr double DEFAULT_FIELD_OF_VIEW_HALF_TANGENT = 0.5;
constexpr size_t MIN_BATCHES_TO_TRIM = 16;
constexpr size_t INITIAL_PROJECTION_WIDTH = 400;
constexpr size_t INITIAL_PROJECTION_HEIGHT = 300;

/// The texture lookup words, indexed by repeat, format, smoothing and mip mapping.
class TextureLookupTable {
public:
    static constexpr std::array<std::string_view, 5> FORMATS = {"bgra", "bgraPacked4444", "bgrPacked565", "compressed",
                                                                "compressedAlpha"};
    static constexpr std::array<std::string_view, 3> SMOOTHINGS = {"none", "bilinear", "trilinear"};

    // Builds all 2 * 5 * 3 * 2 = 60 entries up front, so a lookup only computes an index and
    // returns a reference.
    TextureLookupTable() {
        for (size_t repeat = 0; repeat < 2; ++repeat) {
            for (size_t format = 0; format < FORMATS.size(); ++format) {
                for (size_t smoothing = 0; smoothing < SMOOTHINGS.size(); ++smoothing) {
                    for (size_t mip = 0; mip < 2; ++mip) {
                        mEntries[index(repeat, format, smoothing, mip)] = build(repeat, format, smoothing, mip);
                    }
                }
            }
        }
    }

    const std::string& lookup(std::string_view format, bool mipMapping, bool repeat, std::string_view smoothing) const {
        const auto formatAt = std::find(FORMATS.begin(), FORMATS.end(), format);
        const auto smoothingAt = std::find(SMOOTHINGS.begin(), SMOOTHINGS.end(), smoothing);
        // Callers pass only the table's names; anything else samples as a plain bilinear "bgra" texture.
        const size_t formatIndex = formatAt == FORMATS.end() ? 0 : static_cast<size_t>(formatAt - FORMATS.begin());
        const size_t smoothingIndex =
            smoothingAt == SMOOTHINGS.end() ? 1 : static_cast<size_t>(smoothingAt - SMOOTHINGS.begin());
        return mEntries[index(repeat ? 1 : 0, formatIndex, smoothingIndex, mipMapping ? 1 : 0)];
    }

private:
    static size_t index(size_t repeat, size_t format, size_t smoothing, size_t mip) {
        // Mixed-radix index with mip mapping as the lowest digit: repeat 1, format 3, smoothing 1,
        // mip 0 gives ((5 + 3) * 3 + 1) * 2 = 50. The highest is 59, which fills the array
        // exactly.
        return ((repeat * FORMATS.size() + format) * SMOOTHINGS.size() + smoothing) * 2 + mip;
    }

    static std::string build(size_t repeat, size_t format, size_t smoothing, size_t mip) {
        std::vector<std::string_view> words{RenderSupport::FLAG_2D};
        words.push_back(repeat != 0 ? RenderSupport::FLAG_REPEAT : RenderSupport::FLAG_CLAMP);
        if (FORMATS[format] == "compressed") {
            words.push_back(RenderSupport::FLAG_DXT1);
        } else if (FORMATS[format] == "compressedAlpha") {
            words.push_back(RenderSupport::FLAG_DXT5);
        }
        // Bilinear and trilinear share the linear filter; they differ only in how mip levels are
        // sampled, so without mip maps they give the same words.
        words.push_back(smoothing == 0 ? RenderSupport::FLAG_NEAREST : RenderSupport::FLAG_LINEAR);
        if (mip == 0) {
            words.push_back(RenderSupport::FLAG_MIP_MAP_NONE);
        } else {
            words.push_back(smoothing == 2 ? RenderSupport::FLAG_MIP_MAP_LINEAR : RenderSupport::FLAG_MIP_MAP_NEAREST);
        }
        std::string flags = "<";
        for (std::string_view word : words) {
            // The text already holds "<", so a length above 1 means that a word came before.
            if (flags.size() > 1) {
                flags += ',';
            }
            flags += word;
        }
        return flags + ">";
    }

    std::array<std::string, 2 * FORMATS.size() * SMOOTHINGS.size() * 2> mEntries;
};

// Null without a layer, and also while the layer has not yet been initialized.
Ref<GpuContext> ContextIfReady() {
    const Ref<Plovette>& layer = Plovette::current();
    return layer ? layer->pContext() : nullptr;
}

}  // namespace

RenderSupport::RenderSupport() = default;

void RenderSupport::OnConstructed() {
    // The batch has to exist first: setting the projection applies the clip, which flushes the
    // current batch.
    ensureBatchAt(0);
    setProjectionMatrix(0, 0, INITIAL_PROJECTION_WIDTH, INITIAL_PROJECTION_HEIGHT);
}

void RenderSupport::loadIdentity() {
    modelViewMatrix.identity();
    mModelViewMatrix3D.identity();
}

// Prepended like the other steps here, so it acts on a point before the transforms already in
// place: after a scale of 2, a translation of 10 moves by 20.
void RenderSupport::translateMatrix(double dx, double dy) {
    MatrixUtil::prependTranslation(modelViewMatrix, dx, dy);
}

void RenderSupport::rotateMatrix(double angle) {
    MatrixUtil::prependRotation(modelViewMatrix, angle);
}

void RenderSupport::scaleMatrix(double sx, double sy) {
    MatrixUtil::prependScale(modelViewMatrix, sx, sy);
}

void RenderSupport::prependMatrix(const Matrix& matrix) {
    MatrixUtil::prependMatrix(modelViewMatrix, matrix);
}

void RenderSupport::transformMatrix(DisplayObject& object) {
    if (object.hasTransformationMatrix()) {
        MatrixUtil::prependMatrix(modelViewMatrix, object.transformationMatrix());
    }
}

void RenderSupport::transformMatrixForObject(Matrix& matrix, DisplayObject& object) {
    if (object.hasTransformationMatrix()) {
        MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
    }
}

// Gives a leaf its matrix without a push and pop. The result lives in one shared member, so it
// holds only until the next call.
const Matrix& RenderSupport::modelViewOf(DisplayObject& object) {
    mLeafModelView = modelViewMatrix;
    transformMatrixForObject(mLeafModelView, object);
    return mLeafModelView;
}

// Popped slots stay allocated and are overwritten by later pushes, so the stack grows only at a
// new greatest depth.
void RenderSupport::pushMatrix() {
    if (mMatrixStackSize == mMatrixStack.size()) {
        mMatrixStack.emplace_back();
    }
    mMatrixStack[mMatrixStackSize++] = modelViewMatrix;
}

void RenderSupport::popMatrix() {
    // A pop on an empty stack leaves the matrix as it is.
    if (mMatrixStackSize > 0) {
        modelViewMatrix = mMatrixStack[--mMatrixStackSize];
    }
}

void RenderSupport::resetMatrix() {
    mMatrixStackSize = 0;
    mMatrixStack3DSize = 0;
    loadIdentity();
}

// Returns a shared member that the next call overwrites. The model view is applied first, the
// projection after it.
const Matrix& RenderSupport::mvpMatrix() {
    mMvpMatrix = modelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

// Replaces the 2D projection only, which clip rectangles are mapped with; batches are drawn with
// the 3D one, which stays.
void RenderSupport::setProjectionMatrixValues(const Matrix& matrix) {
    mProjectionMatrix = matrix;
    applyClipRect();
}

// Folds the 2D model view gathered so far into the 3D one: the object's own matrix acts first,
// then the 2D one, then the outer 3D one. Call `pushMatrix3D` before it, since the 3D matrix
// counts only while that stack holds something.
void RenderSupport::transformMatrix3D(DisplayObject& object) {
    Matrix3D modelView2D;
    MatrixUtil::convertTo3D(modelViewMatrix, modelView2D);
    Matrix3D product = object.transformationMatrix3D();
    product.append(modelView2D);
    product.append(mModelViewMatrix3D);
    mModelViewMatrix3D = product;
    // Already contained in the 3D matrix; left in place it would be applied twice.
    modelViewMatrix.identity();
}

void RenderSupport::pushMatrix3D() {
    if (mMatrixStack3DSize == mMatrixStack3D.size()) {
        mMatrixStack3D.emplace_back();
    }
    mMatrixStack3D[mMatrixStack3DSize++] = mModelViewMatrix3D;
}

void RenderSupport::popMatrix3D() {
    if (mMatrixStack3DSize > 0) {
        mModelViewMatrix3D = mMatrixStack3D[--mMatrixStack3DSize];
    }
}

const Matrix3D& RenderSupport::mvpMatrix3D() {
    // Outside 3D the flat matrix is enough and is merely converted; inside, the remaining 2D part
    // comes first, then the 3D model view and the projection.
    if (mMatrixStack3DSize == 0) {
        return MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
    }
    MatrixUtil::convertTo3D(modelViewMatrix, mMvpMatrix3D);
    mMvpMatrix3D.append(mModelViewMatrix3D);
    mMvpMatrix3D.append(mProjectionMatrix3D);
    return mMvpMatrix3D;
}

void RenderSupport::setProjectionMatrix(double x, double y, double width, double height, double stageWidth,
                                        double stageHeight, std::optional<Vector3D> cameraPos) {
    if (stageWidth <= 0) {
        stageWidth = width;
    }
    if (stageHeight <= 0) {
        stageHeight = height;
    }
    // The default camera faces the stage's centre from a distance at which the full stage width
    // fills the field of view: a width of 400 gives 200 / tan(0.5), about 366.
    const Vector3D camera = cameraPos.value_or(
        Vector3D{stageWidth / 2, stageHeight / 2, stageWidth / std::tan(DEFAULT_FIELD_OF_VIEW_HALF_TANGENT) * 0.5, 1});

    // Maps the visible rectangle to -1..1 with y pointing up. With x 50 and width 400 the offset
    // is -1.25, so 50 lands on -1 and 450 on 1.
    mProjectionMatrix.setTo(2 / width, 0, 0, -2 / height, -(2 * x + width) / width, (2 * y + height) / height);

    const double focal = std::abs(camera.z);
    const double offsetX = camera.x - stageWidth / 2;
    const double offsetY = camera.y - stageHeight / 2;
    // With the camera about 366 away, the far plane lies at about 7322.
    const double far = focal * FAR_PLANE_FACTOR;
    const double scaleX = stageWidth / width;
    const double scaleY = stageHeight / height;
    Matrix3D perspective;
    perspective.m.fill(0);
    // The scale and shift terms are chosen so that a point at depth 0 lands exactly where the 2D
    // projection puts it, even with the camera off centre. Changing one of the two projections
    // alone would pull flat and 3D objects apart.
    perspective.at(0, 0) = 2 * focal / stageWidth * scaleX;
    perspective.at(1, 1) = -2 * focal / stageHeight * scaleY;
    perspective.at(0, 2) = scaleX - 1 - 2 * scaleX * (x - offsetX) / stageWidth;
    perspective.at(1, 2) = -scaleY + 1 + 2 * scaleY * (y - offsetY) / stageHeight;
    // Together with the next entry this maps the near plane to depth 0 and the far plane to 1,
    // after the division by the distance that row 3 supplies.
    perspective.at(2, 2) = far / (far - NEAR_PLANE);
    perspective.at(2, 3) = -far * NEAR_PLANE / (far - NEAR_PLANE);
    perspective.at(3, 2) = 1;
    Matrix3D translation;
    translation.at(0, 3) = -stageWidth / 2 - offsetX;
    translation.at(1, 3) = -stageHeight / 2 - offsetY;
    translation.at(2, 3) = focal;
    // Points are first moved relative to the camera, then projected.
    translation.append(perspective);
    mProjectionMatrix3D = translation;

    applyClipRect();
}

void RenderSupport::setOrthographicProjection(double x, double y, double width, double height) {
    const Ref<Plovette>& layer = Plovette::current();
    // With no stage to ask for its size and camera, the defaults of `setProjectionMatrix` apply.
    if (!layer || !layer->stage()) {
        setProjectionMatrix(x, y, width, height);
        return;
    }
    const Ref<PlovetteStage>& stage = layer->stage();
    setProjectionMatrix(x, y, width, height, stage->stageWidth, stage->stageHeight, stage->cameraPosition());
}

void RenderSupport::setBlendMode(std::string_view mode) {
    // Nearly always set to the mode in force, which is a held name.
    if (!RenderStateName::Same(mode, *mBlendMode) && mode != BlendMode::AUTO) {
        mBlendMode = &RenderStateName::Held(mode);
    }
}

void RenderSupport::applyBlendMode(bool premultipliedAlpha) {
    setBlendFactors(premultipliedAlpha, *mBlendMode);
}

// Goes straight to the context and doesn't flush, so waiting quads are not drawn first.
void RenderSupport::setBlendFactors(bool premultipliedAlpha, std::string_view blendMode) {
    const BlendMode::Factors& factors = BlendMode::getBlendFactors(blendMode, premultipliedAlpha);
    if (Ref<GpuContext> context = Plovette::context()) {
        context->setBlendFactors(factors.source, factors.destination);
    }
}

void RenderSupport::setDefaultBlendFactors(bool premultipliedAlpha) {
    setBlendFactors(premultipliedAlpha, BlendMode::NORMAL);
}

// The stencil value counts mask depth. Only pixels that equal the outer depth are raised, so
// nested masks intersect: an outer mask raises 0 to 1, an inner one raises only those 1s to 2, and
// content then draws where the value is 2.
void RenderSupport::pushMask(const Ref<DisplayObject>& mask) {
    mMasks.push_back(mask);
    const uint32_t previous = mStencilReferenceValue;
    ++mStencilReferenceValue;
    Ref<GpuContext> context = ContextIfReady();
    // The stack and the counter have already changed, so a later `popMask` still pairs up without
    // a context.
    if (!context) {
        return;
    }
    finishQuadBatch();
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Equal, StencilAction::IncrementSaturate);
    context->setStencilReferenceValue(previous);
    drawMask(mask);
    context->setStencilReferenceValue(mStencilReferenceValue);
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Equal, StencilAction::Keep);
}

// Undoes one level by drawing the same mask again: pixels at 2 fall back to 1, and drawing goes on
// where the value is 1. The mask must cover the same pixels as when it was pushed, or some keep
// the raised value.
void RenderSupport::popMask() {
    if (mMasks.empty()) {
        return;
    }
    Ref<DisplayObject> mask = mMasks.back();
    mMasks.pop_back();
    const uint32_t previous = mStencilReferenceValue;
    --mStencilReferenceValue;
    Ref<GpuContext> context = ContextIfReady();
    if (!context) {
        return;
    }
    // Masked content still waiting has to be drawn while the deeper stencil value is in force.
    finishQuadBatch();
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Equal, StencilAction::DecrementSaturate);
    context->setStencilReferenceValue(previous);
    drawMask(mask);
    context->setStencilReferenceValue(mStencilReferenceValue);
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Equal, StencilAction::Keep);
}

void RenderSupport::drawMask(const Ref<DisplayObject>& mask) {
    pushMatrix();
    // A mask on the stage is drawn at its own place there, whatever object is being masked; one
    // outside the stage is placed relative to the current matrix.
    if (PlovetteStage* stage = mask->stage()) {
        modelViewMatrix = mask->getTransformationMatrix(stage);
    } else {
        transformMatrix(*mask);
    }
    // Drawn with its colours masked off: only the stencil counts, whatever blend mode is in force.
    Ref<GpuContext> context = ContextIfReady();
    context->setColorMask(false, false, false, false);
    mask->render(*this, 0);
    // Flushed before the colours come back on and before the caller changes the stencil action, so
    // that the mask's last quads still count as mask.
    finishQuadBatch();
    context->setColorMask(true, true, true, true);
    popMatrix();
}

// An unchanged value is not sent again. The new value is remembered even when the layer is not
// ready to receive it.
void RenderSupport::setStencilReferenceValue(uint32_t value) {
    if (value == mStencilReferenceValue) {
        return;
    }
    mStencilReferenceValue = value;
    const Ref<Plovette>& layer = Plovette::current();
    if (layer && layer->isApplication3DContextReady()) {
        layer->pContext()->setStencilReferenceValue(value);
    }
}

const Rectangle& RenderSupport::pushClipRect(const Rectangle& rectangle) {
    if (mClipRectStackSize == mClipRectStack.size()) {
        mClipRectStack.emplace_back();
    }
    Rectangle& slot = mClipRectStack[mClipRectStackSize];
    slot = rectangle;
    // Cut to the enclosing clip, so nesting can only shrink it: 0..100 followed by 50..150 leaves
    // 50..100. The top entry alone therefore describes the whole stack.
    if (mClipRectStackSize > 0) {
        slot = RectangleUtil::intersect(slot, mClipRectStack[mClipRectStackSize - 1]);
    }
    // Counted before applying, because `applyClipRect` reads the top entry.
    ++mClipRectStackSize;
    applyClipRect();
    return slot;
}

void RenderSupport::popClipRect() {
    if (mClipRectStackSize > 0) {
        --mClipRectStackSize;
        applyClipRect();
    }
}

void RenderSupport::applyClipRect() {
    // Waiting quads were added under the previous scissor and have to be drawn with it.
    finishQuadBatch();
    Ref<GpuContext> context = ContextIfReady();
    if (!context) {
        return;
    }
    if (mClipRectStackSize == 0) {
        context->setScissorRectangle(std::nullopt);
        return;
    }
    double targetWidth = 0;
    double targetHeight = 0;
    if (pCurrentRenderTarget) {
        // A texture may be a part of a larger one, so pixels are measured on its root. Without a
        // target, the layer's clipped viewport gives the size.
        ConcreteTexture* root = pCurrentRenderTarget->rootTexture();
        targetWidth = root != nullptr ? root->nativeWidth() : 0;
        targetHeight = root != nullptr ? root->nativeHeight() : 0;
    } else {
        const Ref<Plovette>& layer = Plovette::current();
        targetWidth = layer ? layer->backBufferWidth() : 0;
        targetHeight = layer ? layer->backBufferHeight() : 0;
    }
    const Rectangle& top = mClipRectStack[mClipRectStackSize - 1];
    // Clip rectangles are in the projection's coordinates: with 400 units across an 800 pixel
    // target, 100 maps to -0.5 and then to pixel 200. The vertical formula is mirrored because
    // projected y points up and pixel rows count down.
    const Point topLeft = mProjectionMatrix.transformPoint(top.left(), top.top());
    const Point bottomRight = mProjectionMatrix.transformPoint(top.right(), top.bottom());
    const double left = (topLeft.x * 0.5 + 0.5) * targetWidth;
    const double upper = (0.5 - topLeft.y * 0.5) * targetHeight;
    const double right = (bottomRight.x * 0.5 + 0.5) * targetWidth;
    const double lower = (0.5 - bottomRight.y * 0.5) * targetHeight;
    Rectangle scissor =
        RectangleUtil::intersect({left, upper, right - left, lower - upper}, {0, 0, targetWidth, targetHeight});
    // A clip narrower or lower than one pixel, or wholly outside the target, becomes the single
    // pixel in the corner, so a scissor still applies.
    if (scissor.width < 1 || scissor.height < 1) {
        scissor.setTo(0, 0, 1, 1);
    }
    // The GPU layer takes whole pixels; the edges round outward so that nothing inside the clip is lost.
    const auto scissorX = static_cast<int32_t>(std::floor(scissor.x));
    const auto scissorY = static_cast<int32_t>(std::floor(scissor.y));
    const auto scissorRight = static_cast<int32_t>(std::ceil(scissor.right()));
    const auto scissorBottom = static_cast<int32_t>(std::ceil(scissor.bottom()));
    // The size comes from the rounded edges, not from the rounded width: 10.6 to 20.4 becomes 10
    // to 21, 11 pixels wide.
    context->setScissorRectangle(GpuRect{scissorX, scissorY, scissorRight - scissorX, scissorBottom - scissorY});
}

void RenderSupport::setRenderTarget(const Ref<Texture>& target, int32_t antiAliasing) {
    if (target == pCurrentRenderTarget) {
        return;
    }
    pCurrentRenderTarget = target;
    // The flush inside happens before the GPU switches, so waiting quads still reach the old
    // target, while the scissor is already measured against the new one.
    applyClipRect();
    (void)antiAliasing;  // the GPU layer's render textures are not multisampled
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        return;
    }
    if (target) {
        context->setRenderToTexture(target->baseTexture(), SystemUtil::supportsDepthAndStencil());
    } else {
        context->setRenderToBackBuffer();
    }
}

// Adds at most one batch, so the index may be no more than one past the last.
void RenderSupport::ensureBatchAt(size_t index) {
    if (index >= mQuadBatches.size()) {
        Ref<QuadBatch> batch = New<QuadBatch>(true);
        batch->name = FRAME_BATCH_NAME;
        batch->setKeepsUnchangedQuads(true);
        mQuadBatches.push_back(batch);
    }
}

void RenderSupport::batchQuad(Quad& quad, double parentAlpha, const Ref<Texture>& texture, std::string_view smoothing,
                              const Matrix* modelView) {
    // Texture, smoothing, tint, alpha and blend mode go into the test. A flush moves on to another
    // batch, which is why the current one is looked up again below.
    if (currentQuadBatch().isStateChange(quad.tinted, parentAlpha, texture, smoothing, *mBlendMode)) {
        finishQuadBatch();
    }
    currentQuadBatch().addQuad(quad, parentAlpha, texture, smoothing,
                               modelView != nullptr ? modelView : &modelViewMatrix, *mBlendMode);
}

void RenderSupport::batchQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix* modelView) {
    // The number of quads is part of the test here, since the whole batch is added in one go.
    if (currentQuadBatch().isStateChange(quadBatch.tinted(), parentAlpha, quadBatch.pTexture, quadBatch.smoothing(),
                                         *mBlendMode, quadBatch.pNumQuads)) {
        finishQuadBatch();
    }
    currentQuadBatch().addQuadBatch(quadBatch, parentAlpha, modelView != nullptr ? modelView : &modelViewMatrix,
                                    *mBlendMode);
}

void RenderSupport::finishQuadBatch() {
    QuadBatch& current = currentQuadBatch();
    // An empty batch costs no draw call and keeps its place, so flushing repeatedly does no harm.
    if (current.pNumQuads == 0) {
        return;
    }
    // The 2D model view was handed over with each quad, so only the projection is left to apply.
    // In 3D the matrix is read at flush time; flush before changing it, or waiting quads move with
    // it.
    if (mMatrixStack3DSize == 0) {
        current.renderCustom(mProjectionMatrix3D);
    } else {
        Matrix3D product = mModelViewMatrix3D;
        product.append(mProjectionMatrix3D);
        current.renderCustom(product);
    }
    current.reset();
    // Each flush takes the next batch, and the count starts at 0 every frame, so the same flush of
    // successive frames meets the same batch object.
    ++mCurrentQuadBatchID;
    ++drawCount;
    ensureBatchAt(mCurrentQuadBatchID);
}

void RenderSupport::trimQuadBatches() {
    const size_t used = mCurrentQuadBatchID + 1;
    const size_t total = mQuadBatches.size();
    // Trims only a clear surplus, so that small changes between frames don't free and remake
    // batches: with 10 in use, 20 are kept as they are and 21 are trimmed.
    if (total >= MIN_BATCHES_TO_TRIM && total > 2 * used) {
        for (size_t index = mCurrentQuadBatchID; index < total; ++index) {
            mQuadBatches[index]->dispose();
        }
        mQuadBatches.resize(mCurrentQuadBatchID);
    }
}

void RenderSupport::nextFrame() {
    mMatrixStackSize = 0;
    modelViewMatrix.identity();
    // Reads the batch index the last frame ended on, so it has to come before the index is reset.
    trimQuadBatches();
    mMasks.clear();
    mCurrentQuadBatchID = 0;
    static const std::string& normal = RenderStateName::Held(BlendMode::NORMAL);
    mBlendMode = &normal;
    drawCount = 0;
}

// Leaves no batch behind, so nothing may be batched or flushed afterwards.
void RenderSupport::dispose() {
    for (const Ref<QuadBatch>& batch : mQuadBatches) {
        batch->dispose();
    }
    mQuadBatches.clear();
}

void RenderSupport::clear(uint32_t rgb, double alpha) {
    if (Ref<GpuContext> context = Plovette::context()) {
        // The colour is 0xRRGGBB and higher bits are ignored: 0xFF8000 clears to 1, about 0.502,
        // and 0.
        context->clear(static_cast<float>(((rgb >> 16) & 0xFF) * COLOR_BYTE_FACTOR),
                       static_cast<float>(((rgb >> 8) & 0xFF) * COLOR_BYTE_FACTOR),
                       static_cast<float>((rgb & 0xFF) * COLOR_BYTE_FACTOR), static_cast<float>(alpha));
    }
}

Ref<GpuProgram> RenderSupport::assembleProgram(std::string_view source, std::span<const std::string_view> defines) {
    Ref<GpuContext> context = Plovette::context();
    // Throws, where the drawing methods quietly do nothing, because a caller needs a program to go
    // on.
    if (!context) {
        throw MissingContextError();
    }
    return context->createProgramFromSource("plovette", source, defines);
}

const std::string& RenderSupport::getTextureLookupFlags(std::string_view format, bool mipMapping, bool repeat,
                                                        std::string_view smoothing) {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const TextureLookupTable table;
    return table.lookup(format, mipMapping, repeat, smoothing);
}

// Follows the same rules as the flag table: only "none" samples the nearest texel, and "trilinear"
// differs from other linear names only when there are mip maps.
TextureSampling RenderSupport::getTextureSampling(bool mipMapping, bool repeat, std::string_view smoothing) {
    TextureSampling sampling;
    sampling.filter = smoothing == "none" ? TextureSampling::Filter::Nearest : TextureSampling::Filter::Linear;
    if (!mipMapping) {
        sampling.mip = TextureSampling::Mip::None;
    } else {
        sampling.mip = smoothing == "trilinear" ? TextureSampling::Mip::Linear : TextureSampling::Mip::Nearest;
    }
    sampling.wrap = repeat ? TextureSampling::Wrap::Repeat : TextureSampling::Wrap::Clamp;
    return sampling;
}

}  // namespace tl
