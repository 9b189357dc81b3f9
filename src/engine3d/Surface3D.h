#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/SurfaceVisibility.h"

namespace tl {

class GpuContext;
class GpuIndexBuffer;
class GpuVertexBuffer;
class Material3D;

/// What a vertex attribute means to the shaders; each has a fixed attribute location.
enum class VertexAttribute : int32_t {
    Position = 0,
    Normal = 1,
    Uv0 = 2,
    Uv1 = 3,
    Color0 = 4,
    SkinWeights = 5,
    SkinIndices = 6,
    Tangent = 7,
};

/// One declared attribute: its meaning, its number of reals, its stream and its offset in that stream's vertex.
struct VertexElement {
    VertexAttribute attribute = VertexAttribute::Position;
    int32_t size = 0;
    int32_t stream = 0;
    int32_t offset = 0;
};

/// Vertex and index data of one part of a mesh, with its material.
///
/// The arrays are shared with whoever made them, never copied: the surface builds its GPU buffers from them when it
/// is first drawn, again after a context loss, and uploads leading ranges on `update`. Streams 0 and 1 each hold
/// whole vertices of their declared attributes; indices are 16-bit.
///
/// A clone shares the GPU buffers as well as the arrays, so that the copies of one model upload its vertices once:
/// whichever copy is drawn first builds them for all. A copy takes buffers of its own only when it is given arrays
/// of its own; its material, triangle range and visibility are its own anyway.
class Surface3D : public virtual Object {
public:
    static constexpr int32_t STREAM_COUNT = 2;
    static constexpr int32_t ALL_TRIANGLES = -1;

    explicit Surface3D(std::string_view name = {});

    std::string name;
    Ref<Material3D> material;
    /// The first index drawn, and the number of triangles (all from `firstIndex` when -1).
    int32_t firstIndex = 0;
    int32_t numTriangles = ALL_TRIANGLES;
    /// Drawn when set; a hidden surface costs nothing.
    SurfaceVisibility visible;
    /// Each skinned vertex follows the first of its bones with its whole weight, so that a skin poses it by that
    /// bone alone.
    bool followsOneBone = false;

    /// Declares the next attribute of a stream; returns its offset in reals.
    int32_t addVertexFormat(VertexAttribute attribute, int32_t size, int32_t stream = 0);
    const std::vector<VertexElement>& format() const { return mFormat; }
    const VertexElement* element(VertexAttribute attribute) const;
    int32_t sizePerVertex(int32_t stream = 0) const { return mSizePerVertex[stream]; }

    void setVertexData(std::shared_ptr<std::vector<float>> vertices, int32_t stream = 0);
    void setIndexData(std::shared_ptr<std::vector<uint16_t>> indices);
    const std::shared_ptr<std::vector<float>>& vertexData(int32_t stream = 0) const { return mVertices[stream]; }
    const std::shared_ptr<std::vector<uint16_t>>& indexData() const { return mIndices; }
    int32_t numVertices(int32_t stream = 0) const;
    int32_t numIndices() const;
    /// The triangles a draw covers.
    int32_t drawnTriangles() const;
    /// Lets the triangles share each vertex that they repeat, alike to the bit in every attribute, so that a draw
    /// shades it once; the triangles and their order stay. A surface of two vertex streams stays as it is. Answers
    /// how many vertices were left out.
    int32_t shareRepeatedVertices();

    /// Lets the arrays go once the GPU buffers hold them all, keeping their counts and bounds, for a surface whose
    /// maker can give them again: it draws from its buffers until they are lost, and after that only once its maker
    /// has set the arrays anew (`needsArrays`). Does nothing while the buffers are missing.
    void letArraysGo();
    /// True when the arrays were let go and the buffers that held them are lost: the maker sets them again.
    bool needsArrays() const { return mArraysLetGo && !isUploaded(); }
    bool arraysLetGo() const { return mArraysLetGo; }

    /// Sets the triangle count and uploads the first `vertexCount` vertices of every stream and the first
    /// `indexCount` indices; buffers too small for the arrays are made anew from the whole arrays.
    void update(int32_t triangles, int32_t vertexCount, int32_t indexCount);
    /// The box around the positions.
    const Bounds3D& bounds();
    void updateBounds();

    /// Makes the GPU buffers when missing or lost; true when the surface can be drawn.
    bool upload(const Ref<GpuContext>& context);
    const Ref<GpuVertexBuffer>& vertexBuffer(int32_t stream = 0) const { return mGpu->vertices[stream]; }
    const Ref<GpuIndexBuffer>& indexBuffer() const { return mGpu->indices; }
    bool isUploaded() const;
    /// Gives this surface's share of the GPU buffers back: they are released once no clone shares them. The arrays
    /// stay, so a later draw builds buffers again.
    void download();
    /// Releases the GPU buffers for this surface and every clone that shares them; the next draw of any of them
    /// builds them again.
    void downloadShared();
    /// True while another surface shares this one's GPU buffers.
    bool sharesBuffers() const { return mGpu.use_count() > 1; }
    /// A surface with the same arrays, GPU buffers, format and material.
    Ref<Surface3D> clone() const;
    /// Gives its share of the buffers back and drops the arrays and the material.
    void dispose();

private:
    /// The GPU buffers built from one surface's arrays, shared by its clones; dropping the last share releases them.
    struct GpuBuffers {
        Ref<GpuVertexBuffer> vertices[STREAM_COUNT];
        Ref<GpuIndexBuffer> indices;
        /// The life of a context in which all of them were last found uploaded: a draw in it asks no buffer again.
        Weak<GpuContext> uploadedTo;
        uint32_t uploadedGeneration = 0;

        bool knownUploadedTo(const Ref<GpuContext>& context) const;
        void noteUploadedTo(const Ref<GpuContext>& context);
        void release();
    };

    /// Leaves the buffers shared with clones to them and starts with none of its own.
    void takeOwnBuffers();
    /// What its GPU buffers are labelled with: its name and size.
    std::string gpuLabel() const;

    std::vector<VertexElement> mFormat;
    int32_t mSizePerVertex[STREAM_COUNT] = {0, 0};
    std::shared_ptr<std::vector<float>> mVertices[STREAM_COUNT];
    std::shared_ptr<std::vector<uint16_t>> mIndices;
    /// Set while the arrays are let go; the counts that they had.
    bool mArraysLetGo = false;
    int32_t mLetGoVertices[STREAM_COUNT] = {0, 0};
    int32_t mLetGoIndices = 0;
    std::shared_ptr<GpuBuffers> mGpu = std::make_shared<GpuBuffers>();

private:
    friend class Scene3D;
    /// Set once the scene keeps it in its list of GPU objects.
    bool mSceneListed = false;
    Bounds3D mBounds;
    bool mBoundsDirty = true;
};

}  // namespace tl
