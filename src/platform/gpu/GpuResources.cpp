#include "platform/gpu/GpuResources.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "base/Log.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr size_t GPU_RESOURCE_BYTES_PER_VALUE = 4;
constexpr size_t GPU_RESOURCE_BYTES_PER_PIXEL = 4;

// The mean of each byte of two texels rounded up, (a + b + 1) / 2, four bytes at a time.
uint32_t MeanRoundedUp(uint32_t first, uint32_t second) {
    return (first | second) - (((first ^ second) >> 1) & 0x7F7F7F7Fu);
}

// The room that a mip level is made in, a band of texels at a time. It lies on the stack, so that making the levels
// of a texture that changes in every frame allocates nothing.
constexpr int32_t MIP_BAND_TEXELS = 8192;

// Makes the next mip level of a band of `width` by `height` texels (RGBA bytes, rows from the top) in the first
// quarter of the same bytes. Each texel is the mean of its two pairs of texels side by side, and then of those two
// means, each mean rounded up: the driver's own filter, to the byte. A band one texel wide or tall halves the other
// side alone.
void HalveBandInPlace(std::span<uint8_t> rgba, int32_t width, int32_t height) {
    const int32_t halfWidth = std::max(1, width / 2);
    const int32_t halfHeight = std::max(1, height / 2);
    const size_t right = width > 1 ? 1 : 0;
    const size_t below = height > 1 ? static_cast<size_t>(width) : 0;
    auto texel = [rgba](size_t index) {
        uint32_t value = 0;
        std::memcpy(&value, rgba.data() + index * GPU_RESOURCE_BYTES_PER_PIXEL, sizeof(value));
        return value;
    };
    // Each texel written lies at or before the first of the four it is made of, which are read before it is written.
    for (int32_t y = 0; y < halfHeight; ++y) {
        for (int32_t x = 0; x < halfWidth; ++x) {
            const size_t first = static_cast<size_t>(y) * 2 * width + static_cast<size_t>(x) * 2;
            const uint32_t mean = MeanRoundedUp(MeanRoundedUp(texel(first), texel(first + right)),
                                                MeanRoundedUp(texel(first + below), texel(first + below + right)));
            std::memcpy(rgba.data() + (static_cast<size_t>(y) * halfWidth + x) * GPU_RESOURCE_BYTES_PER_PIXEL, &mean,
                        sizeof(mean));
        }
    }
}

}  // namespace

GpuResource::GpuResource(const Ref<GpuContext>& context, uint32_t handle)
    : mContext(context), mOwner(context.get()), mGeneration(context->generation()), mHandle(handle) {}

bool GpuResource::isValid() const {
    GpuContext* context = mContext.get();
    return context && mHandle != 0 && context->usable() && context->generation() == mGeneration;
}

bool GpuResource::checkUsable(std::string_view operation) const {
    if (isValid()) {
        return true;
    }
    if (!mWarned) {
        mWarned = true;
        LogWarn("{} on a {} that was disposed or lost with its GPU context", operation, className());
    }
    return false;
}

bool GpuResource::checkUsableIn(const GpuContext& context, std::string_view operation) const {
    if (mOwner == &context && mHandle != 0 && mGeneration == context.generation()) {
        return true;
    }
    return checkUsable(operation);
}

void GpuResource::dispose() {
    if (isValid()) {
        destroyHandle();
    }
    mHandle = 0;
}

GpuVertexBuffer::GpuVertexBuffer(const Ref<GpuContext>& context, uint32_t handle, int32_t numVertices,
                                 int32_t valuesPerVertex)
    : GpuResource(context, handle), mNumVertices(numVertices), mValuesPerVertex(valuesPerVertex) {}

// An object dropped while its context lives gives its GPU memory back rather than keeping it until the context ends.
GpuVertexBuffer::~GpuVertexBuffer() {
    dispose();
}

void GpuVertexBuffer::uploadFromFloats(std::span<const float> values, int32_t startVertex, int32_t count) {
    uploadBytes(values.data(), values.size(), startVertex, count);
}

void GpuVertexBuffer::uploadBytes(const void* data, size_t valueCount, int32_t startVertex, int32_t count) {
    if (!checkUsable("upload")) {
        return;
    }
    const bool inRange = startVertex >= 0 && count >= 0 && startVertex + count <= mNumVertices &&
                         valueCount >= static_cast<size_t>(count) * mValuesPerVertex;
    if (!inRange) {
        LogError("vertex upload of {} vertices at {} does not fit a buffer of {} ({} values given)", count, startVertex,
                 mNumVertices, valueCount);
        return;
    }
    const Ref<GpuContext> context = mContext.lock();
    context->bindArrayBuffer(mHandle);
    context->countUpload(static_cast<size_t>(count) * mValuesPerVertex * GPU_RESOURCE_BYTES_PER_VALUE);
    glBufferSubData(GL_ARRAY_BUFFER,
                    static_cast<GLintptr>(startVertex) * mValuesPerVertex * GPU_RESOURCE_BYTES_PER_VALUE,
                    static_cast<GLsizeiptr>(count) * mValuesPerVertex * GPU_RESOURCE_BYTES_PER_VALUE, data);
}

void GpuVertexBuffer::destroyHandle() {
    GLuint name = mHandle;
    glDeleteBuffers(1, &name);
    if (Ref<GpuContext> context = mContext.lock()) {
        context->forgetBuffer(name);
        context->countReleased(*this, &GpuObjectCounts::buffers);
    }
}

GpuIndexBuffer::GpuIndexBuffer(const Ref<GpuContext>& context, uint32_t handle, int32_t numIndices)
    : GpuResource(context, handle), mNumIndices(numIndices) {}

GpuIndexBuffer::~GpuIndexBuffer() {
    dispose();
}

void GpuIndexBuffer::uploadFromIndices(std::span<const uint16_t> indices, int32_t startOffset, int32_t count) {
    if (!checkUsable("upload")) {
        return;
    }
    if (startOffset < 0 || count < 0 || startOffset + count > mNumIndices || indices.size() < size_t(count)) {
        LogError("index upload of {} at {} does not fit a buffer of {}", count, startOffset, mNumIndices);
        return;
    }
    const Ref<GpuContext> context = mContext.lock();
    context->bindIndexBuffer(mHandle);
    context->countUpload(static_cast<size_t>(count) * sizeof(uint16_t));
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(startOffset) * sizeof(uint16_t),
                    static_cast<GLsizeiptr>(count) * sizeof(uint16_t), indices.data());
}

void GpuIndexBuffer::destroyHandle() {
    GLuint name = mHandle;
    glDeleteBuffers(1, &name);
    if (Ref<GpuContext> context = mContext.lock()) {
        context->forgetBuffer(name);
        context->countReleased(*this, &GpuObjectCounts::buffers);
    }
}

GpuTexture::GpuTexture(const Ref<GpuContext>& context, uint32_t handle, int32_t width, int32_t height, bool rectangle)
    : GpuResource(context, handle), mWidth(width), mHeight(height), mRectangle(rectangle) {}

GpuTexture::~GpuTexture() {
    dispose();
}

void GpuTexture::uploadPixels(std::span<const uint8_t> pixels, PixelLayout layout, int32_t mipLevel) {
    if (!checkUsable("upload")) {
        return;
    }
    const bool beyondLastLevel = mipLevel >= 31 || ((mWidth >> mipLevel) == 0 && (mHeight >> mipLevel) == 0);
    if (mipLevel < 0 || (mRectangle && mipLevel > 0) || beyondLastLevel) {
        LogError("a {} by {} texture has no mip level {}", mWidth, mHeight, mipLevel);
        return;
    }
    const int32_t levelWidth = std::max(1, mWidth >> mipLevel);
    const int32_t levelHeight = std::max(1, mHeight >> mipLevel);
    if (pixels.size() < static_cast<size_t>(levelWidth) * levelHeight * GPU_RESOURCE_BYTES_PER_PIXEL) {
        LogError("{} bytes given for a {} by {} texture level", pixels.size(), levelWidth, levelHeight);
        return;
    }
    const Ref<GpuContext> context = mContext.lock();
    const uint32_t drawn = context->boundTexture();
    context->bindTexture(mHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // BGRA bytes are uploaded as they are and read back in order by swizzling the channels.
    const GLint red = layout == PixelLayout::Bgra ? GL_BLUE : GL_RED;
    const GLint blue = layout == PixelLayout::Bgra ? GL_RED : GL_BLUE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, red);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, 0, 0, levelWidth, levelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    context->countUpload(static_cast<size_t>(levelWidth) * levelHeight * GPU_RESOURCE_BYTES_PER_PIXEL);
    context->bindTexture(drawn);
}

void GpuTexture::uploadFromBitmap(const Bitmap& bitmap, int32_t mipLevel) {
    const int32_t levelWidth = std::max(1, mWidth >> std::max(0, mipLevel));
    const int32_t levelHeight = std::max(1, mHeight >> std::max(0, mipLevel));
    if (bitmap.width() != levelWidth || bitmap.height() != levelHeight || bitmap.disposed()) {
        LogError("a {} by {} bitmap does not fit a {} by {} texture level", bitmap.width(), bitmap.height(), levelWidth,
                 levelHeight);
        return;
    }
    // Native-endian ARGB words are B, G, R, A in memory on the machines this runs on.
    static_assert(std::endian::native == std::endian::little);
    const auto words = bitmap.words();
    uploadPixels(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(words.data()), words.size_bytes()),
                 PixelLayout::Bgra, mipLevel);
}

void GpuTexture::uploadFromBitmapArea(const Bitmap& bitmap, const GpuRect& area) {
    if (!checkUsable("upload")) {
        return;
    }
    if (bitmap.width() != mWidth || bitmap.height() != mHeight || bitmap.disposed()) {
        LogError("a {} by {} bitmap does not fit a {} by {} texture", bitmap.width(), bitmap.height(), mWidth, mHeight);
        return;
    }
    const PixelRect part = PixelRect{area.x, area.y, area.width, area.height}.intersection({0, 0, mWidth, mHeight});
    if (part.isEmpty()) {
        return;
    }
    static_assert(std::endian::native == std::endian::little);
    const auto words = bitmap.words();
    const Ref<GpuContext> context = mContext.lock();
    const uint32_t drawn = context->boundTexture();
    context->bindTexture(mHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The rows of the part are read out of the whole bitmap's rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mWidth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    const uint32_t* first = words.data() + static_cast<size_t>(part.y) * mWidth + part.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    context->countUpload(static_cast<size_t>(part.width) * part.height * GPU_RESOURCE_BYTES_PER_PIXEL);
    context->bindTexture(drawn);
}

void GpuTexture::uploadFromBitmapAtCorner(const Bitmap& bitmap) {
    uploadFromBitmapPart(bitmap, bitmap.rect(), 0, 0);
}

void GpuTexture::uploadFromBitmapPart(const Bitmap& bitmap, const PixelRect& part, int32_t x, int32_t y) {
    if (!checkUsable("upload")) {
        return;
    }
    const bool inBitmap = part.x >= 0 && part.y >= 0 && part.width >= 0 && part.height >= 0 &&
                          part.width <= bitmap.width() - part.x && part.height <= bitmap.height() - part.y;
    const bool inTexture = x >= 0 && y >= 0 && part.width <= mWidth - x && part.height <= mHeight - y;
    if (!inBitmap || !inTexture || bitmap.disposed()) {
        LogError("a {} by {} part of a {} by {} bitmap at {}, {} does not fit a {} by {} texture", part.width,
                 part.height, bitmap.width(), bitmap.height(), x, y, mWidth, mHeight);
        return;
    }
    if (part.isEmpty()) {
        return;
    }
    static_assert(std::endian::native == std::endian::little);
    const auto words = bitmap.words();
    const Ref<GpuContext> context = mContext.lock();
    const uint32_t drawn = context->boundTexture();
    context->bindTexture(mHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The rows of the part are read out of the whole bitmap's rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    const uint32_t* first = words.data() + static_cast<size_t>(part.y) * bitmap.width() + part.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    context->countUpload(static_cast<size_t>(part.width) * part.height * GPU_RESOURCE_BYTES_PER_PIXEL);
    context->bindTexture(drawn);
}

// The levels are worked out on the processor, texel for texel as the driver's own generation makes them: the
// software driver would compile and keep a program of its own, in two variants, for the first texture it makes them
// of. Each level is made from the one above it, read back band by band, and goes up in the same bands.
void GpuTexture::generateMipmaps() {
    if (!checkUsable("mipmap generation") || mRectangle) {
        return;
    }
    const Ref<GpuContext> context = mContext.lock();
    std::array<uint8_t, MIP_BAND_TEXELS * GPU_RESOURCE_BYTES_PER_PIXEL> band;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const uint32_t drawn = context->boundTexture();
    context->bindTexture(mHandle);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    int32_t width = mWidth;
    int32_t height = mHeight;
    for (int32_t level = 1; width > 1 || height > 1; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mHandle, level - 1);
        // The sides are powers of two, so that bands of whole pairs of texels tile the level.
        const int32_t bandWidth = std::min(width, MIP_BAND_TEXELS / 2);
        const int32_t bandHeight = std::min(height, MIP_BAND_TEXELS / bandWidth);
        const int32_t halfWidth = std::max(1, bandWidth / 2);
        const int32_t halfHeight = std::max(1, bandHeight / 2);
        for (int32_t y = 0; y < height; y += bandHeight) {
            for (int32_t x = 0; x < width; x += bandWidth) {
                glReadPixels(x, y, bandWidth, bandHeight, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
                HalveBandInPlace(band, bandWidth, bandHeight);
                glTexSubImage2D(GL_TEXTURE_2D, level, x / 2, y / 2, halfWidth, halfHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                                band.data());
                context->countUpload(static_cast<size_t>(halfWidth) * halfHeight * GPU_RESOURCE_BYTES_PER_PIXEL);
            }
        }
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    context->bindTexture(drawn);
    glDeleteFramebuffers(1, &framebuffer);
    context->bindTarget();
}

void GpuTexture::destroyHandle() {
    GLuint name = mHandle;
    glDeleteTextures(1, &name);
    Ref<GpuContext> context = mContext.lock();
    if (context) {
        context->forgetTexture(name);
        context->countReleased(*this, &GpuObjectCounts::textures);
    }
    if (mFramebuffer != 0) {
        GLuint framebuffer = mFramebuffer;
        glDeleteFramebuffers(1, &framebuffer);
        mFramebuffer = 0;
        if (context) {
            context->countReleased(&GpuObjectCounts::framebuffers);
        }
    }
    if (mDepthStencil != 0) {
        GLuint renderbuffer = mDepthStencil;
        glDeleteRenderbuffers(1, &renderbuffer);
        mDepthStencil = 0;
    }
}

GpuProgram::GpuProgram(const Ref<GpuContext>& context, uint32_t handle, std::vector<Uniform> uniforms)
    : GpuResource(context, handle), mUniforms(std::move(uniforms)) {}

GpuProgram::~GpuProgram() {
    dispose();
}

const GpuProgram::Uniform* GpuProgram::uniform(std::string_view name) const {
    for (const Uniform& uniform : mUniforms) {
        if (uniform.name == name) {
            return &uniform;
        }
    }
    return nullptr;
}

const GpuProgram::Uniform* GpuProgram::uniform(const GpuUniformName& name) const {
    const size_t number = name.number();
    if (number >= mPlaceByNumber.size()) {
        mPlaceByNumber.resize(number + 1, NOT_LOOKED_UP);
    }
    int32_t& place = mPlaceByNumber[number];
    if (place == NOT_LOOKED_UP) {
        const Uniform* found = uniform(name.text());
        place = found ? static_cast<int32_t>(found - mUniforms.data()) : ABSENT;
    }
    return place == ABSENT ? nullptr : &mUniforms[static_cast<size_t>(place)];
}

void GpuProgram::destroyHandle() {
    glDeleteProgram(mHandle);
    if (Ref<GpuContext> context = mContext.lock()) {
        context->countReleased(*this, &GpuObjectCounts::programs);
    }
}

}  // namespace tl
