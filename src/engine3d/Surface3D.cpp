/*
 * Holds vertex and index arrays in main memory and mirrors them in a GpuBuffers block that clones
 * point to together. The format declared by addVertexFormat gives each stream its stride, by which
 * the counts, the bounds and the buffer sizes are worked out. Setting an array drops the buffer
 * made from it or, when the block is shared, moves this surface to a new empty block, and the next
 * upload fills whatever is missing. Once uploaded, the arrays may be let go, and their counts and
 * bounds then stand in for them. The block pointer is not null at any time, so the methods use it
 * unchecked.
 */
#include "engine3d/Surface3D.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/gpu/GpuContext.h"

namespace tl {

Surface3D::Surface3D(std::string_view name) : name(name) {}

int32_t Surface3D::addVertexFormat(VertexAttribute attribute, int32_t size, int32_t stream) {
    stream = std::clamp(stream, 0, STREAM_COUNT - 1);
    // A new attribute changes the stride, which shared buffers were not built for, so the clones
    // keep theirs.
    if (sharesBuffers()) {
        takeOwnBuffers();
    }
    // The offset is the stride so far: a position of 3, a normal of 3 and a uv of 2 land at 0, 3
    // and 6 and leave a stride of 8.
    VertexElement element{attribute, size, stream, mSizePerVertex[stream]};
    mFormat.push_back(element);
    mSizePerVertex[stream] += size;
    return element.offset;
}

const VertexElement* Surface3D::element(VertexAttribute attribute) const {
    for (const VertexElement& each : mFormat) {
        if (each.attribute == attribute) {
            return &each;
        }
    }
    return nullptr;
}

void Surface3D::setVertexData(std::shared_ptr<std::vector<float>> vertices, int32_t stream) {
    stream = std::clamp(stream, 0, STREAM_COUNT - 1);
    mVertices[stream] = std::move(vertices);
    // Ends the let-go state for the whole surface, so an array that is not set again counts as
    // empty from here on.
    mArraysLetGo = false;
    if (sharesBuffers()) {
        takeOwnBuffers();
    } else {
        mGpu->vertices[stream] = nullptr;
        // Without this, knownUploadedTo would still answer true and upload would return before
        // rebuilding the dropped buffer.
        mGpu->uploadedTo = nullptr;
    }
    mBoundsDirty = true;
}

void Surface3D::setIndexData(std::shared_ptr<std::vector<uint16_t>> indices) {
    mIndices = std::move(indices);
    mArraysLetGo = false;
    if (sharesBuffers()) {
        takeOwnBuffers();
    } else {
        mGpu->indices = nullptr;
        mGpu->uploadedTo = nullptr;
    }
}

int32_t Surface3D::numVertices(int32_t stream) const {
    // A stream with no declared attributes has no stride to divide by, even if it was given an
    // array.
    if (mSizePerVertex[stream] == 0) {
        return 0;
    }
    if (!mVertices[stream]) {
        return mArraysLetGo ? mLetGoVertices[stream] : 0;
    }
    // The division drops an incomplete last vertex: 20 reals at a stride of 8 count as 2 vertices.
    return static_cast<int32_t>(mVertices[stream]->size()) / mSizePerVertex[stream];
}

int32_t Surface3D::numIndices() const {
    if (!mIndices) {
        return mArraysLetGo ? mLetGoIndices : 0;
    }
    return static_cast<int32_t>(mIndices->size());
}

int32_t Surface3D::drawnTriangles() const {
    const int32_t indices = numIndices();
    // With 36 indices and firstIndex 30, 2 triangles are available, so a numTriangles of 5 is cut
    // to 2.
    const int32_t available = indices > 0 ? (indices - firstIndex) / 3 : 0;
    return numTriangles < 0 ? std::max(0, available) : std::min(numTriangles, available);
}

void Surface3D::letArraysGo() {
    if (mArraysLetGo || !isUploaded()) {
        return;
    }
    // The bounds are taken from the arrays while they are here.
    bounds();
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        // The counts are read before the arrays go and before the flag is set, since numVertices
        // and numIndices answer from the arrays until then. Clones that hold the same arrays keep
        // them in memory.
        mLetGoVertices[stream] = numVertices(stream);
        mVertices[stream] = nullptr;
    }
    mLetGoIndices = numIndices();
    mIndices = nullptr;
    mArraysLetGo = true;
}

// Clones share the arrays that are uploaded here, so their shared buffers stay what the arrays hold.
int32_t Surface3D::shareRepeatedVertices() {
    // Six vertices A B C A C D give kept 0 1 2 5 and renumbered 0 1 2 0 2 3. The new array holds A
    // B C D, an index of 5 becomes 3, and the answer is 2. Comparing bits means that 0.0 and -0.0
    // count as different.
    const std::shared_ptr<std::vector<float>>& vertices = vertexData();
    const std::shared_ptr<std::vector<uint16_t>>& indices = indexData();
    const auto stride = static_cast<size_t>(sizePerVertex());
    if (!vertices || !indices || stride == 0 || vertexData(1)) {
        return 0;
    }
    const size_t count = vertices->size() / stride;
    // Each vertex's bits stand for it, so that only vertices that shade alike are shared.
    const auto bitsOf = [&](size_t vertex) {
        return std::string_view(reinterpret_cast<const char*>(vertices->data() + vertex * stride),
                                stride * sizeof(float));
    };
    std::unordered_map<std::string_view, uint16_t> firstOf;
    firstOf.reserve(count);
    std::vector<uint16_t> renumbered(count);
    // The first vertex of each kind, in the order they come: the shared array is made once they are all known, as
    // large as they are, so that a model keeps no room for the vertices it left out.
    std::vector<uint16_t> kept;
    kept.reserve(count);
    for (size_t vertex = 0; vertex < count; ++vertex) {
        // The number offered is the vertex's place in the new array. If the same bits were seen
        // before, nothing is added and place leads to the earlier number.
        const auto [place, added] = firstOf.try_emplace(bitsOf(vertex), static_cast<uint16_t>(kept.size()));
        if (added) {
            kept.push_back(static_cast<uint16_t>(vertex));
        }
        renumbered[vertex] = place->second;
    }
    const auto left = static_cast<int32_t>(count - kept.size());
    // With no repeats the arrays and the buffers stay, so nothing is uploaded again.
    if (left == 0) {
        return 0;
    }
    auto shared = std::make_shared<std::vector<float>>();
    shared->reserve(kept.size() * stride);
    for (const uint16_t vertex : kept) {
        const auto first = vertices->begin() + static_cast<ptrdiff_t>(vertex * stride);
        shared->insert(shared->end(), first, first + static_cast<ptrdiff_t>(stride));
    }
    auto triangles = std::make_shared<std::vector<uint16_t>>();
    triangles->reserve(indices->size());
    for (uint16_t index : *indices) {
        // An index past the last vertex has no entry in renumbered, so it is passed on unchanged
        // rather than looked up.
        triangles->push_back(index < count ? renumbered[index] : index);
    }
    // The new arrays are in hand before the old ones go, whose bits the keys point into.
    firstOf.clear();
    setVertexData(std::move(shared));
    setIndexData(std::move(triangles));
    return left;
}

// For arrays whose values their maker has rewritten in place. The ranges go into the current
// buffers, which clones may share; a buffer that isn't there yet is left to upload, which writes
// the whole array.
void Surface3D::update(int32_t triangles, int32_t vertexCount, int32_t indexCount) {
    numTriangles = triangles;
    mBoundsDirty = true;
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        const Ref<GpuVertexBuffer>& buffer = mGpu->vertices[stream];
        // Asking for more than the array holds is cut to its size: 100 of 80 vertices uploads 80.
        const int32_t count = std::min(vertexCount, numVertices(stream));
        if (!buffer || count <= 0) {
            continue;
        }
        // The buffer is measured against the whole array, not the range, because a later draw may
        // reach any vertex. Dropping it here leaves the rebuilding to upload.
        if (!buffer->isValid() || buffer->numVertices() < numVertices(stream)) {
            mGpu->vertices[stream] = nullptr;
            mGpu->uploadedTo = nullptr;
            continue;
        }
        // Let-go arrays still report a count, so the count check above doesn't rule out a missing
        // array.
        if (!mVertices[stream]) {
            continue;
        }
        buffer->uploadFromFloats(*mVertices[stream], 0, count);
    }
    if (mGpu->indices && mIndices) {
        const int32_t count = std::min<int32_t>(indexCount, static_cast<int32_t>(mIndices->size()));
        if (!mGpu->indices->isValid() || mGpu->indices->numIndices() < static_cast<int32_t>(mIndices->size())) {
            mGpu->indices = nullptr;
            mGpu->uploadedTo = nullptr;
        } else if (count > 0) {
            mGpu->indices->uploadFromIndices(*mIndices, 0, count);
        }
    }
}

const Bounds3D& Surface3D::bounds() {
    if (mBoundsDirty) {
        updateBounds();
    }
    return mBounds;
}

void Surface3D::updateBounds() {
    mBoundsDirty = false;
    if (mArraysLetGo) {
        return;  // the bounds of the arrays let go stay
    }
    mBounds.reset();
    const VertexElement* position = element(VertexAttribute::Position);
    if (!position || !mVertices[position->stream]) {
        return;
    }
    const std::vector<float>& values = *mVertices[position->stream];
    const int32_t stride = mSizePerVertex[position->stream];
    // The offset picks the position out of each vertex and the stride steps to the next: at offset
    // 0 and stride 8, 16 reals give starts 0 and 8. Testing start + 2 keeps all three reads inside
    // the array.
    for (size_t start = position->offset; start + 2 < values.size(); start += stride) {
        mBounds.addPoint(values[start], values[start + 1], values[start + 2]);
    }
    mBounds.finish();
}

bool Surface3D::isUploaded() const {
    const GpuBuffers& buffers = *mGpu;
    if (!buffers.indices || !buffers.indices->isValid()) {
        return false;
    }
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        // Let-go arrays count as held, so losing their buffer is noticed; a stream without
        // vertices needs no buffer.
        const bool holdsStream = mVertices[stream] || (mArraysLetGo && mLetGoVertices[stream] > 0);
        if (holdsStream && mSizePerVertex[stream] > 0 &&
            (!buffers.vertices[stream] || !buffers.vertices[stream]->isValid())) {
            return false;
        }
    }
    return true;
}

bool Surface3D::upload(const Ref<GpuContext>& context) {
    // The checks run from cheap to costly: the noted context first, then each buffer's validity,
    // then the building. A surface that is already uploaded therefore doesn't need its arrays.
    if (mGpu->knownUploadedTo(context)) {
        return true;
    }
    if (isUploaded()) {
        mGpu->noteUploadedTo(context);
        return true;
    }
    // Missing indices also stop a surface whose arrays were let go; its counts are still above
    // zero, and the loop below would read arrays that are gone.
    if (!context || context->isLost() || !mIndices || mIndices->empty()) {
        return false;
    }
    GpuBuffers& buffers = *mGpu;
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        const int32_t count = numVertices(stream);
        if (count == 0) {
            buffers.vertices[stream] = nullptr;
            continue;
        }
        // Valid buffers are kept, so replacing one stream uploads that stream alone, and a try
        // that failed halfway goes on from what it had made.
        if (!buffers.vertices[stream] || !buffers.vertices[stream]->isValid()) {
            buffers.vertices[stream] = context->createVertexBuffer(count, mSizePerVertex[stream]);
            if (!buffers.vertices[stream]) {
                return false;
            }
            buffers.vertices[stream]->setLabel(gpuLabel());
            buffers.vertices[stream]->uploadFromFloats(*mVertices[stream], 0, count);
        }
    }
    if (!buffers.indices || !buffers.indices->isValid()) {
        buffers.indices = context->createIndexBuffer(static_cast<int32_t>(mIndices->size()));
        if (!buffers.indices) {
            return false;
        }
        buffers.indices->setLabel(gpuLabel());
        buffers.indices->uploadFromIndices(*mIndices, 0, static_cast<int32_t>(mIndices->size()));
    }
    buffers.noteUploadedTo(context);
    return true;
}

std::string Surface3D::gpuLabel() const {
    return "surface " + name + " of " + std::to_string(numVertices(0)) + " vertices";
}

bool Surface3D::GpuBuffers::knownUploadedTo(const Ref<GpuContext>& context) const {
    // The context's watched reference tells a context that went from a new one made in its place.
    return context && uploadedTo.get() == context.get() && uploadedGeneration == context->generation() &&
           !context->isLost();
}

void Surface3D::GpuBuffers::noteUploadedTo(const Ref<GpuContext>& context) {
    uploadedTo = Weak<GpuContext>(context);
    uploadedGeneration = context ? context->generation() : 0;
}

// Empties the block itself, so every surface pointing to it loses its buffers at once, unlike
// takeOwnBuffers, which leaves the old block as it is.
void Surface3D::GpuBuffers::release() {
    uploadedTo = nullptr;
    for (Ref<GpuVertexBuffer>& buffer : vertices) {
        if (buffer) {
            buffer->dispose();
            buffer = nullptr;
        }
    }
    if (indices) {
        indices->dispose();
        indices = nullptr;
    }
}

void Surface3D::takeOwnBuffers() {
    mGpu = std::make_shared<GpuBuffers>();
}

void Surface3D::download() {
    // While clones still draw from the block, this surface just steps away from it; the last
    // holder disposes the buffers.
    if (sharesBuffers()) {
        takeOwnBuffers();
    } else {
        mGpu->release();
    }
}

void Surface3D::downloadShared() {
    mGpu->release();
}

Ref<Surface3D> Surface3D::clone() const {
    auto copy = New<Surface3D>(name);
    copy->material = material;
    copy->firstIndex = firstIndex;
    copy->numTriangles = numTriangles;
    // The copy starts visible, so cloning a hidden surface counts as one change of visibility.
    copy->visible = visible;
    copy->followsOneBone = followsOneBone;
    copy->mFormat = mFormat;
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        copy->mSizePerVertex[stream] = mSizePerVertex[stream];
        copy->mVertices[stream] = mVertices[stream];
    }
    copy->mIndices = mIndices;
    copy->mArraysLetGo = mArraysLetGo;
    std::copy(std::begin(mLetGoVertices), std::end(mLetGoVertices), std::begin(copy->mLetGoVertices));
    copy->mLetGoIndices = mLetGoIndices;
    copy->mBounds = mBounds;
    copy->mBoundsDirty = mBoundsDirty;
    // From here sharesBuffers is true for both surfaces, and buffers built through either serve
    // the other. The scene's mark mSceneListed is not copied, so the copy starts as unlisted.
    copy->mGpu = mGpu;
    return copy;
}

void Surface3D::dispose() {
    download();
    for (auto& vertices : mVertices) {
        vertices = nullptr;
    }
    mIndices = nullptr;
    // Cleared so that the counts fall to zero and needsArrays doesn't ask for the arrays of a
    // disposed surface. The format stays.
    mArraysLetGo = false;
    material = nullptr;
    mBoundsDirty = true;
}

}  // namespace tl
