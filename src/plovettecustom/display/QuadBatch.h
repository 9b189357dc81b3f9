#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

class GpuIndexBuffer;
class GpuProgram;
class GpuVertexBuffer;
class Image;
class Quad;
class Texture;
class VertexData;

/// Up to 16383 quads of one render state (texture, tint, smoothing, blend mode, premultiplied alpha) in one vertex
/// store and one pair of GPU buffers, drawn with one draw call. The render support batches the tree's quads into
/// reused ones; flattened sprites and text fields fill their own and edit them quad by quad.
class QuadBatch : public DisplayObject {
public:
    static constexpr int32_t MAX_NUM_QUADS = 16383;
    static constexpr std::string_view COMPRESSED_ALPHA = "compressedAlpha";
    static constexpr const char* UNTEXTURED_PROGRAM_NAME = "QB_q";
    static constexpr const char* TEXTURED_PROGRAM_PREFIX = "QB_i.";
    static constexpr const char* SHADER_NAME = "plovettecustom/shaders/quad_batch";

    /// With `tintByProfile` every state is drawn tinted unless the GPU profile is one of the baselines.
    explicit QuadBatch(bool tintByProfile = false);
    void OnConstructed() override;

    int32_t pNumQuads = 0;
    bool pBatchable = false;
    bool pTinted = false;
    Ref<Texture> pTexture;
    bool pForceTinted = false;

    /// "none", "bilinear", "trilinear", or empty for none.
    const std::string& smoothing() const { return *mSmoothing; }
    void setSmoothing(std::string_view smoothing) { mSmoothing = &RenderStateName::Held(smoothing); }

    /// Compiles an object's subtree into a list of batches, reusing them and disposing the surplus.
    static int32_t compile(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches);
    /// Merges later batches into earlier ones of the same state.
    static void optimize(std::vector<Ref<QuadBatch>>& quadBatches);
    Ref<QuadBatch> clone();

    void addQuad(Quad& quad, double parentAlpha = 1, const Ref<Texture>& texture = nullptr,
                 std::string_view smoothing = {}, const Matrix* modelViewMatrix = nullptr,
                 std::string_view blendMode = {});
    void addImage(Image& image, double parentAlpha = 1, const Matrix* modelViewMatrix = nullptr,
                  std::string_view blendMode = {});
    void addQuadBatch(QuadBatch& quadBatch, double parentAlpha = 1, const Matrix* modelViewMatrix = nullptr,
                      std::string_view blendMode = {});
    bool isStateChange(bool tinted, double parentAlpha, const Ref<Texture>& texture, std::string_view smoothing,
                       std::string_view blendMode, int32_t numQuads = 1) const;
    void reset();
    void clean();

    /// Draws the batch with a model-view-projection matrix, an alpha and a blend mode (its own when empty).
    void renderCustom(const Matrix3D& mvpMatrix, double parentAlpha = 1, std::string_view blendMode = {});
    void render(RenderSupport& support, double parentAlpha) override;
    /// A batchable batch, or one without quads; any other draws on its own with the support's matrices.
    bool batchAsLeaf(RenderSupport& support, double parentAlpha) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    Rectangle getQuadBounds(int32_t quadID, const Matrix* transformationMatrix = nullptr);
    void dispose() override;
    void onContextRestored(const Ref<GpuContext>& context) override;

    int32_t capacity() const;
    void setCapacity(int32_t value);
    bool premultipliedAlpha() const;
    void setPremultipliedAlpha(bool value);
    bool tinted() const { return pTinted || pForceTinted; }
    /// A batch that is filled again every frame, as the render support's: the quads and batches that come to the
    /// same place of it with the same vertices, transformation and alpha as in the last filling keep the vertices
    /// written then, and only what was written anew goes up to the vertex buffer. Its vertices go nowhere but up, so
    /// it keeps them as the floats that go up, each worked out in doubles first: it is only filled and drawn, never
    /// edited quad by quad, cloned, measured or added to another batch.
    void setKeepsUnchangedQuads(bool value);
    bool forceTinted() const { return pForceTinted; }
    const Ref<VertexData>& vertexData() const { return mVertexData; }
    /// What a batch that keeps unchanged quads holds in place of its store's numbers.
    const std::vector<float>& frameVertices() const { return mFrameVertices; }

    // Per-quad editing; the index must be below the capacity.
    void transformQuad(int32_t quadID, const Matrix& matrix);
    uint32_t getVertexColor(int32_t quadID, int32_t vertexID) const;
    void setVertexColor(int32_t quadID, int32_t vertexID, uint32_t color);
    double getVertexAlpha(int32_t quadID, int32_t vertexID) const;
    void setVertexAlpha(int32_t quadID, int32_t vertexID, double alpha);
    uint32_t getQuadColor(int32_t quadID) const;
    void setQuadColor(int32_t quadID, uint32_t color);
    double getQuadAlpha(int32_t quadID) const;
    void setQuadAlpha(int32_t quadID, double alpha);
    void setQuadsColor(uint32_t color);
    void setQuadsAlpha(double alpha);
    void setQuad(int32_t quadID, Quad& quad);
    void setQuadPosition(int32_t quadID, const Rectangle& rectangle);
    void setQuadTextureCoords(int32_t quadID, Image& image);

    /// Program names from the render state's flag bits, as the 2D particles build them too.
    static const std::string& programNameFor(bool textured, bool tinted, bool mipMapping, bool repeat,
                                             std::string_view smoothing, std::string_view format);

protected:
    void onVertexDataChanged() { mSyncRequired = true; }

private:
    static int32_t compileObject(DisplayObject& object, std::vector<Ref<QuadBatch>>& quadBatches, int32_t quadBatchID,
                                 const Matrix& transformationMatrix, double alpha, std::string_view blendMode,
                                 bool ignoreCurrentFilter);
    void expand();
    void createBuffers();
    void syncBuffers();
    /// The vertices among the first `usedVertices` written since the last upload, as a first vertex and a count (0
    /// when none were), which are then taken as uploaded.
    std::pair<int32_t, int32_t> takeChangedVertices(int32_t usedVertices);
    /// Writes a run of a source's vertices from the given place of this batch on, through a matrix and with an alpha
    /// scaled, into the floats of a batch that keeps unchanged quads.
    void writeFrameVertices(const VertexData& source, int32_t count, int32_t vertexID, const Matrix& matrix,
                            double alpha);
    /// Whether the quads from the next place on were written from the same source, transformation and alpha before.
    bool keepsRun(const VertexData* source, int32_t count, const Matrix& matrix, double alpha);
    /// Records what was written from the next place on, for the next filling and the next upload.
    void noteRunWritten(const VertexData* source, int32_t count, const Matrix& matrix, double alpha);
    /// Forgets the runs, and uploads every vertex drawn at the next upload, once the store was written otherwise than
    /// by `addQuad` and `addQuadBatch` (an edit of a quad, a smaller capacity, a change of premultiplied alpha).
    void followOtherWrites();
    /// Uploads a run of the batch's vertices into the same place of its vertex buffer.
    void uploadVertices(int32_t firstVertex, int32_t count);
    void destroyBuffers();
    Ref<GpuProgram> getProgram(bool tinted);

    bool mSyncRequired = false;
    const std::string* mSmoothing = &RenderStateName::Held("bilinear");  // a held name, compared by its address
    Ref<GpuVertexBuffer> mVertexBuffer;
    Ref<GpuIndexBuffer> mIndexBuffer;
    Ref<VertexData> mVertexData;
    int32_t mNumberOfIndices = 0;

    /// What one filling wrote from one source, at the first of its quads.
    struct QuadRun {
        const VertexData* source = nullptr;  // only compared, never followed; null for no run
        uint64_t revision = 0;
        int32_t count = 0;
        Matrix matrix;
        double alpha = 1;
    };
    bool mKeepsUnchangedQuads = false;
    /// The vertices of a batch that keeps unchanged quads, in the store's layout, as the GPU takes them; the store
    /// then holds none and keeps only the colour form and the revision of every write.
    std::vector<float> mFrameVertices;
    std::vector<QuadRun> mRuns;
    /// For each quad, the first quad of the run that wrote it last, or -1.
    std::vector<int32_t> mRunStarts;
    /// The store's revision after the last write that this batch followed; any other write changes it.
    uint64_t mFollowedRevision = 0;
    /// The vertices written since the last upload, from the first to one past the last: the vertex buffer holds the
    /// store's values but these.
    int32_t mChangedFrom = 0;
    int32_t mChangedTo = 0;
    bool mUploadAll = true;
};

}  // namespace tl
