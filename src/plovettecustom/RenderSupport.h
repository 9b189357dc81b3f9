#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"
#include "plovettecustom/display/RenderStateName.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class DisplayObject;
class GpuProgram;
class Quad;
class QuadBatch;
class Texture;

/// The render state handed down the 2D tree: model-view matrices and their stacks, the 2D and 3D projections, the
/// blend mode in force, stencil masks, scissor clips, the render target, and the quad batches into which the
/// tree's quads are collected by state, one draw call per batch.
class RenderSupport final : public virtual Object {
public:
    // The words of the texture lookup flags.
    static constexpr std::string_view FLAG_2D = "2d";
    static constexpr std::string_view FLAG_REPEAT = "repeat";
    static constexpr std::string_view FLAG_CLAMP = "clamp";
    static constexpr std::string_view FLAG_BILINEAR = "bilinear";
    static constexpr std::string_view FLAG_DXT1 = "dxt1";
    static constexpr std::string_view FLAG_DXT5 = "dxt5";
    static constexpr std::string_view FLAG_NEAREST = "nearest";
    static constexpr std::string_view FLAG_MIP_MAP_NEAREST = "mipnearest";
    static constexpr std::string_view FLAG_MIP_MAP_NONE = "mipnone";
    static constexpr std::string_view FLAG_LINEAR = "linear";
    static constexpr std::string_view FLAG_MIP_MAP_LINEAR = "miplinear";
    /// The name of the batches that it fills again every frame, which their GPU buffers' labels carry: whatever the
    /// frames since the last trim held, kept for reuse.
    static constexpr const char* FRAME_BATCH_NAME = "frame";

    /// Every batch it makes forces the tinted program on profiles above the baselines; so it needs a 2D layer.
    RenderSupport();
    void OnConstructed() override;

    int32_t drawCount = 0;
    Matrix modelViewMatrix;
    Ref<Texture> pCurrentRenderTarget;

    // Matrices.
    void loadIdentity();
    void translateMatrix(double dx, double dy);
    void rotateMatrix(double angle);
    void scaleMatrix(double sx, double sy);
    void prependMatrix(const Matrix& matrix);
    void transformMatrix(DisplayObject& object);
    static void transformMatrixForObject(Matrix& matrix, DisplayObject& object);
    /// The model-view followed by the object's transformation, in a scratch matrix that the next call overwrites:
    /// where a leaf draws, without moving the model-view.
    const Matrix& modelViewOf(DisplayObject& object);
    void pushMatrix();
    void popMatrix();
    void resetMatrix();
    /// The model-view followed by the 2D projection, in a scratch matrix.
    const Matrix& mvpMatrix();
    const Matrix& projectionMatrix() const { return mProjectionMatrix; }
    void setProjectionMatrixValues(const Matrix& matrix);
    void transformMatrix3D(DisplayObject& object);
    void pushMatrix3D();
    void popMatrix3D();
    const Matrix3D& mvpMatrix3D();
    const Matrix3D& projectionMatrix3D() const { return mProjectionMatrix3D; }
    void setProjectionMatrix3D(const Matrix3D& matrix) { mProjectionMatrix3D = matrix; }
    void setProjectionMatrix(double x, double y, double width, double height, double stageWidth = 0,
                             double stageHeight = 0, std::optional<Vector3D> cameraPos = std::nullopt);
    void setOrthographicProjection(double x, double y, double width, double height);

    // Blending, masks, clipping, target.
    /// A held name (`RenderStateName`), which stays valid when the mode changes.
    const std::string& blendMode() const { return *mBlendMode; }
    /// "auto" is ignored, so an object of mode "auto" draws with its parent's.
    void setBlendMode(std::string_view mode);
    void applyBlendMode(bool premultipliedAlpha);
    static void setBlendFactors(bool premultipliedAlpha, std::string_view blendMode = "normal");
    static void setDefaultBlendFactors(bool premultipliedAlpha);
    void pushMask(const Ref<DisplayObject>& mask);
    void popMask();
    uint32_t stencilReferenceValue() const { return mStencilReferenceValue; }
    void setStencilReferenceValue(uint32_t value);
    /// Intersects with the enclosing clip; the caller tests the returned rectangle for emptiness at once.
    const Rectangle& pushClipRect(const Rectangle& rectangle);
    void popClipRect();
    void applyClipRect();
    void setRenderTarget(const Ref<Texture>& target, int32_t antiAliasing = 0);

    // Batching and frame.
    /// Both add with the model-view unless given another matrix.
    void batchQuad(Quad& quad, double parentAlpha, const Ref<Texture>& texture = nullptr,
                   std::string_view smoothing = {}, const Matrix* modelView = nullptr);
    void batchQuadBatch(QuadBatch& quadBatch, double parentAlpha, const Matrix* modelView = nullptr);
    void finishQuadBatch();
    void nextFrame();
    void dispose();
    const Ref<QuadBatch>& quadBatchAt(int32_t index) const { return mQuadBatches.at(static_cast<size_t>(index)); }
    /// The batches kept for reuse, the current one included.
    int32_t numQuadBatches() const { return static_cast<int32_t>(mQuadBatches.size()); }

    static void clear(uint32_t rgb = 0, double alpha = 0);
    /// Builds a program from one GLSL file of both stages with the given `#define`s; needs a context.
    static Ref<GpuProgram> assembleProgram(std::string_view source, std::span<const std::string_view> defines);
    /// The sampling words of a texture: "<2d,clamp,linear,mipnone>" and the like.
    static const std::string& getTextureLookupFlags(std::string_view format, bool mipMapping, bool repeat = false,
                                                    std::string_view smoothing = "bilinear");
    /// The same as sampler settings of the GPU layer.
    static TextureSampling getTextureSampling(bool mipMapping, bool repeat, std::string_view smoothing);

private:
    void ensureBatchAt(size_t index);
    /// The batch being filled, made when the list has none at its place yet.
    QuadBatch& currentQuadBatch() {
        if (mCurrentQuadBatchID >= mQuadBatches.size()) {
            ensureBatchAt(mCurrentQuadBatchID);
        }
        return *mQuadBatches[mCurrentQuadBatchID];
    }
    void trimQuadBatches();
    void drawMask(const Ref<DisplayObject>& mask);

    Matrix mProjectionMatrix;
    Matrix mMvpMatrix;
    Matrix mLeafModelView;
    std::vector<Matrix> mMatrixStack;
    size_t mMatrixStackSize = 0;
    Matrix3D mProjectionMatrix3D;
    Matrix3D mModelViewMatrix3D;
    Matrix3D mMvpMatrix3D;
    std::vector<Matrix3D> mMatrixStack3D;
    size_t mMatrixStack3DSize = 0;
    const std::string* mBlendMode = &RenderStateName::Held("normal");  // a held name, compared by its address
    std::vector<Rectangle> mClipRectStack;
    size_t mClipRectStackSize = 0;
    std::vector<Ref<QuadBatch>> mQuadBatches;
    size_t mCurrentQuadBatchID = 0;
    uint32_t mStencilReferenceValue = UINT32_MAX;
    std::vector<Ref<DisplayObject>> mMasks;
};

}  // namespace tl
