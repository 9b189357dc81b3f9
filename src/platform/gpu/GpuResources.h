#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/GpuUniformName.h"

namespace tl {

class Bitmap;
struct PixelRect;
class GpuContext;

/// Something that lives on the GPU: it belongs to one life of its context and is invalid after a loss. Dropping the
/// last reference gives its GPU memory back, as `dispose` does.
///
/// After a loss its owner makes a new one when the context tells it that it is restored; the old one does nothing.
class GpuResource : public virtual Object {
public:
    /// True while its context lives in the same life as when it was made, until it is disposed.
    bool isValid() const;
    /// Gives the GPU memory back; idempotent.
    void dispose();
    /// Says whose the object is (a surface's name, a batch), so that a list of what lives on the GPU tells the
    /// objects of one owner from another's.
    void setLabel(std::string label) { mLabel = std::move(label); }
    const std::string& label() const { return mLabel; }

protected:
    GpuResource(const Ref<GpuContext>& context, uint32_t handle);
    /// True when valid; otherwise warns once that a lost or disposed object was used.
    bool checkUsable(std::string_view operation) const;
    /// `checkUsable` for a context that knows itself usable: whether the object is its own and of its present
    /// life, without asking the watched reference.
    bool checkUsableIn(const GpuContext& context, std::string_view operation) const;
    virtual void destroyHandle() = 0;

    Weak<GpuContext> mContext;
    // The context it was made by, compared and never followed: the weak reference above says whether it lives.
    const GpuContext* mOwner = nullptr;
    uint32_t mGeneration = 0;
    uint32_t mHandle = 0;

private:
    friend class GpuContext;
    mutable bool mWarned = false;
    std::string mLabel;
};

/// Vertices of a fixed count, each a fixed number of 32-bit values.
class GpuVertexBuffer final : public GpuResource {
public:
    GpuVertexBuffer(const Ref<GpuContext>& context, uint32_t handle, int32_t numVertices, int32_t valuesPerVertex);
    ~GpuVertexBuffer() override;

    /// Writes `count` vertices from `values` starting at vertex `startVertex`.
    void uploadFromFloats(std::span<const float> values, int32_t startVertex, int32_t count);

    int32_t numVertices() const { return mNumVertices; }
    int32_t valuesPerVertex() const { return mValuesPerVertex; }

private:
    friend class GpuContext;
    void uploadBytes(const void* data, size_t valueCount, int32_t startVertex, int32_t count);
    void destroyHandle() override;
    int32_t mNumVertices;
    int32_t mValuesPerVertex;
};

/// 16-bit indices of a fixed count.
class GpuIndexBuffer final : public GpuResource {
public:
    GpuIndexBuffer(const Ref<GpuContext>& context, uint32_t handle, int32_t numIndices);
    ~GpuIndexBuffer() override;

    void uploadFromIndices(std::span<const uint16_t> indices, int32_t startOffset, int32_t count);
    int32_t numIndices() const { return mNumIndices; }

private:
    friend class GpuContext;
    void destroyHandle() override;
    int32_t mNumIndices;
};

/// An RGBA texture: power-of-two (may have mip levels) or rectangle (any size, one level).
class GpuTexture final : public GpuResource {
public:
    GpuTexture(const Ref<GpuContext>& context, uint32_t handle, int32_t width, int32_t height, bool rectangle);
    ~GpuTexture() override;

    /// Uploads a whole level, rows from the top. A power-of-two texture's level n is (width >> n) by (height >> n).
    void uploadPixels(std::span<const uint8_t> pixels, PixelLayout layout, int32_t mipLevel = 0);
    /// Uploads a premultiplied bitmap of the texture's size (or of the level's) as that level.
    void uploadFromBitmap(const Bitmap& bitmap, int32_t mipLevel = 0);
    /// Uploads one rectangle of a premultiplied bitmap of the texture's size into the same place of level 0; the
    /// rest of the texture keeps what it held. Parts outside the texture are left out.
    void uploadFromBitmapArea(const Bitmap& bitmap, const GpuRect& area);
    /// Uploads a premultiplied bitmap no larger than the texture into level 0 from its top-left corner; the rest of
    /// the texture keeps what it held.
    void uploadFromBitmapAtCorner(const Bitmap& bitmap);
    /// Uploads one rectangle of a premultiplied bitmap of any size into level 0 with its top-left pixel at (x, y);
    /// the rest of the texture keeps what it held. A rectangle outside the bitmap, or not wholly inside the texture
    /// at that place, is refused.
    void uploadFromBitmapPart(const Bitmap& bitmap, const PixelRect& part, int32_t x, int32_t y);
    /// Fills the levels below 0 from level 0 (power-of-two textures).
    void generateMipmaps();

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    bool isRectangle() const { return mRectangle; }

private:
    friend class GpuContext;
    void destroyHandle() override;
    int32_t mWidth;
    int32_t mHeight;
    bool mRectangle;
    uint32_t mFramebuffer = 0;
    uint32_t mDepthStencil = 0;
    // The sampling last given to the GPU for this texture; none before the first use.
    std::optional<TextureSampling> mSampling;
};

/// A linked vertex and fragment shader pair, with its uniforms by name.
///
/// A program made again after a lost context is a new one, which looks its names up anew.
class GpuProgram final : public GpuResource {
public:
    struct Uniform {
        std::string name;
        int32_t location = -1;
        uint32_t type = 0;
        int32_t size = 0;
    };

    GpuProgram(const Ref<GpuContext>& context, uint32_t handle, std::vector<Uniform> uniforms);
    ~GpuProgram() override;

    /// The uniform of that name (array uniforms without "[0]"), or null.
    const Uniform* uniform(std::string_view name) const;
    /// The same, looked up by its letters the first time that this program is asked for the name, by its number
    /// after that.
    const Uniform* uniform(const GpuUniformName& name) const;

private:
    friend class GpuContext;
    static constexpr int32_t NOT_LOOKED_UP = -2;
    static constexpr int32_t ABSENT = -1;

    void destroyHandle() override;
    std::vector<Uniform> mUniforms;
    // By a name's number: the place of its uniform in `mUniforms`, ABSENT, or NOT_LOOKED_UP.
    mutable std::vector<int32_t> mPlaceByNumber;
    // The flip value last given to this program's flip uniform; none before the first draw.
    std::optional<float> mFlip;
};

}  // namespace tl
