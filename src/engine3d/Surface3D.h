#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine3d/Bounds3D.h"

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
    bool visible = true;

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
    /// The triangles a draw covers.
    int32_t drawnTriangles() const;

    /// Sets the triangle count and uploads the first `vertexCount` vertices of every stream and the first
    /// `indexCount` indices; buffers too small for the arrays are made anew from the whole arrays.
    void update(int32_t triangles, int32_t vertexCount, int32_t indexCount);
    /// The box around the positions.
    const Bounds3D& bounds();
    void updateBounds();

    /// Makes the GPU buffers when missing or lost; true when the surface can be drawn.
    bool upload(const Ref<GpuContext>& context);
    const Ref<GpuVertexBuffer>& vertexBuffer(int32_t stream = 0) const { return mBuffers[stream]; }
    const Ref<GpuIndexBuffer>& indexBuffer() const { return mIndexBuffer; }
    bool isUploaded() const;
    /// Gives the GPU buffers back; the arrays stay, so a later draw builds them again.
    void download();
    /// A surface with the same arrays, format and material.
    Ref<Surface3D> clone() const;
    /// Releases the buffers and drops the arrays and the material.
    void dispose();

private:
    std::vector<VertexElement> mFormat;
    int32_t mSizePerVertex[STREAM_COUNT] = {0, 0};
    std::shared_ptr<std::vector<float>> mVertices[STREAM_COUNT];
    std::shared_ptr<std::vector<uint16_t>> mIndices;
    Ref<GpuVertexBuffer> mBuffers[STREAM_COUNT];
    Ref<GpuIndexBuffer> mIndexBuffer;

private:
    friend class Scene3D;
    /// Set once the scene keeps it in its list of GPU objects.
    bool mSceneListed = false;
    Bounds3D mBounds;
    bool mBoundsDirty = true;
};

}  // namespace tl
