#include "engine3d/Surface3D.h"

#include <algorithm>

#include "platform/gpu/GpuContext.h"

namespace tl {

Surface3D::Surface3D(std::string_view name) : name(name) {}

int32_t Surface3D::addVertexFormat(VertexAttribute attribute, int32_t size, int32_t stream) {
    stream = std::clamp(stream, 0, STREAM_COUNT - 1);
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
    mBuffers[stream] = nullptr;
    mBoundsDirty = true;
}

void Surface3D::setIndexData(std::shared_ptr<std::vector<uint16_t>> indices) {
    mIndices = std::move(indices);
    mIndexBuffer = nullptr;
}

int32_t Surface3D::numVertices(int32_t stream) const {
    if (!mVertices[stream] || mSizePerVertex[stream] == 0) {
        return 0;
    }
    return static_cast<int32_t>(mVertices[stream]->size()) / mSizePerVertex[stream];
}

int32_t Surface3D::drawnTriangles() const {
    const int32_t available = mIndices ? (static_cast<int32_t>(mIndices->size()) - firstIndex) / 3 : 0;
    return numTriangles < 0 ? std::max(0, available) : std::min(numTriangles, available);
}

void Surface3D::update(int32_t triangles, int32_t vertexCount, int32_t indexCount) {
    numTriangles = triangles;
    mBoundsDirty = true;
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        const Ref<GpuVertexBuffer>& buffer = mBuffers[stream];
        const int32_t count = std::min(vertexCount, numVertices(stream));
        if (!buffer || count <= 0) {
            continue;
        }
        if (!buffer->isValid() || buffer->numVertices() < numVertices(stream)) {
            mBuffers[stream] = nullptr;
            continue;
        }
        buffer->uploadFromFloats(*mVertices[stream], 0, count);
    }
    if (mIndexBuffer && mIndices) {
        const int32_t count = std::min<int32_t>(indexCount, static_cast<int32_t>(mIndices->size()));
        if (!mIndexBuffer->isValid() || mIndexBuffer->numIndices() < static_cast<int32_t>(mIndices->size())) {
            mIndexBuffer = nullptr;
        } else if (count > 0) {
            mIndexBuffer->uploadFromIndices(*mIndices, 0, count);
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
    mBounds.reset();
    mBoundsDirty = false;
    const VertexElement* position = element(VertexAttribute::Position);
    if (!position || !mVertices[position->stream]) {
        return;
    }
    const std::vector<float>& values = *mVertices[position->stream];
    const int32_t stride = mSizePerVertex[position->stream];
    for (size_t start = position->offset; start + 2 < values.size(); start += stride) {
        mBounds.addPoint(values[start], values[start + 1], values[start + 2]);
    }
    mBounds.finish();
}

bool Surface3D::isUploaded() const {
    if (!mIndexBuffer || !mIndexBuffer->isValid()) {
        return false;
    }
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        if (mVertices[stream] && mSizePerVertex[stream] > 0 && (!mBuffers[stream] || !mBuffers[stream]->isValid())) {
            return false;
        }
    }
    return true;
}

bool Surface3D::upload(const Ref<GpuContext>& context) {
    if (isUploaded()) {
        return true;
    }
    if (!context || context->isLost() || !mIndices || mIndices->empty()) {
        return false;
    }
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        const int32_t count = numVertices(stream);
        if (count == 0) {
            mBuffers[stream] = nullptr;
            continue;
        }
        if (!mBuffers[stream] || !mBuffers[stream]->isValid()) {
            mBuffers[stream] = context->createVertexBuffer(count, mSizePerVertex[stream]);
            if (!mBuffers[stream]) {
                return false;
            }
            mBuffers[stream]->uploadFromFloats(*mVertices[stream], 0, count);
        }
    }
    if (!mIndexBuffer || !mIndexBuffer->isValid()) {
        mIndexBuffer = context->createIndexBuffer(static_cast<int32_t>(mIndices->size()));
        if (!mIndexBuffer) {
            return false;
        }
        mIndexBuffer->uploadFromIndices(*mIndices, 0, static_cast<int32_t>(mIndices->size()));
    }
    return true;
}

void Surface3D::download() {
    for (Ref<GpuVertexBuffer>& buffer : mBuffers) {
        if (buffer) {
            buffer->dispose();
            buffer = nullptr;
        }
    }
    if (mIndexBuffer) {
        mIndexBuffer->dispose();
        mIndexBuffer = nullptr;
    }
}

Ref<Surface3D> Surface3D::clone() const {
    auto copy = New<Surface3D>(name);
    copy->material = material;
    copy->firstIndex = firstIndex;
    copy->numTriangles = numTriangles;
    copy->visible = visible;
    copy->mFormat = mFormat;
    for (int32_t stream = 0; stream < STREAM_COUNT; ++stream) {
        copy->mSizePerVertex[stream] = mSizePerVertex[stream];
        copy->mVertices[stream] = mVertices[stream];
    }
    copy->mIndices = mIndices;
    return copy;
}

void Surface3D::dispose() {
    download();
    for (auto& vertices : mVertices) {
        vertices = nullptr;
    }
    mIndices = nullptr;
    material = nullptr;
    mBoundsDirty = true;
}

}  // namespace tl
