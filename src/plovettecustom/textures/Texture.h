#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "plovettecustom/IContext3DRestoredListener.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class Bitmap;
class ConcreteTexture;
class GpuTexture;
class ITextureListener;
class VertexData;

/// The 2D layer's handle to pixels on the GPU: a concrete texture that owns one GPU texture, or a region of another
/// texture. Its restore type says what it does after a lost context: nothing, clear itself, or upload a kept copy.
class Texture : public virtual IContext3DRestoredListener {
public:
    static constexpr int32_t RESTORE_TYPE_NONE = -1;
    static constexpr int32_t RESTORE_TYPE_CLEAR = 0;
    static constexpr int32_t RESTORE_TYPE_CACHED_BITMAPDATA = 1;
    static constexpr std::string_view CREATE_RECTANGLE_TEXTURE_PROP_NAME = "createRectangleTexture";
    static constexpr std::string_view COMPRESSED_FORMAT = "compressed";
    static constexpr std::string_view BGRA = "bgra";
    static constexpr const char* GLOBAL_EMPTY_TEXTURE_NAME = "GLOBAL_EMPTY_TEXTURE";

    /// Textures made and not yet disposed, regions not counted.
    static int32_t ALIVE_TEXTURES_COUNT;
    /// The transparent 8 x 8 placeholder that images show until their real texture arrives.
    static Ref<Texture> GLOBAL_EMPTY_TEXTURE;

    explicit Texture(bool isRegion = false);
    ~Texture() override;

    bool cached = false;
    Ref<Bitmap> storedBitmapdata;
    std::optional<Bytes> storedAtf;
    bool isAtf = false;
    bool isRepeat = false;
    bool hasMipMapping = false;
    bool preMultipliedAlpha = false;
    std::optional<std::string> name;
    /// The fill of restore type CLEAR, 0xAARRGGBB: the top byte is the alpha.
    uint32_t color = 0;
    std::string textureFormat{BGRA};

    int32_t restoreType() const { return mRestoreType; }
    /// Stores the type and registers the texture for restoring when the type is not NONE and losses are handled.
    virtual void setRestoreType(int32_t type);
    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override;
    /// Once: drops the kept copy and lowers the live count.
    virtual void dispose();
    bool isDisposed() const { return mDisposed; }

    /// Maps the texture coordinates of a run of vertices into the root texture; nothing for a root.
    virtual void adjustVertexData(VertexData& vertexData, int32_t vertexID, int32_t count);
    virtual void adjustTexCoords(double* texCoords, int32_t stride, int32_t count);
    /// Replaces the pixels from ATF bytes (on the root).
    virtual void updateFromAtfData(const Bytes& bytes);
    /// Replaces the pixels from a bitmap (on the root).
    virtual void updateFromBitmapdata(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& asyncCallback = nullptr);
    virtual std::optional<Rectangle> frame() const { return std::nullopt; }
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    virtual int32_t nativeWidth() const { return 0; }
    virtual int32_t nativeHeight() const { return 0; }
    virtual double scale() const { return 1; }
    virtual const Ref<GpuTexture>& baseTexture() const { return mBaseTexture; }
    /// The concrete texture at the end of the parent chain; null for the abstract base.
    virtual ConcreteTexture* rootTexture() { return nullptr; }

    // Factories.
    static Ref<Texture> fromAtfData(const Bytes& data, double scale = 1, bool useMipMaps = true, bool repeat = false,
                                    bool cache = false);
    static Ref<Texture> fromBitmapData(const Ref<Bitmap>& data, bool generateMipMaps = false,
                                       bool optimizeForRenderToTexture = false, double scale = 1,
                                       std::string_view format = BGRA, bool repeat = false, bool cache = true,
                                       const Ref<ITextureListener>& asyncCallback = nullptr,
                                       std::optional<std::string> name = std::nullopt);
    static Ref<Texture> fromBitmapdataNoUpload(const Ref<Bitmap>& data, bool generateMipMaps = false,
                                               bool optimizeForRenderToTexture = false, double scale = 1,
                                               std::string_view format = BGRA, bool repeat = false, bool cache = true,
                                               std::optional<std::string> name = std::nullopt);
    /// An empty texture whose restore fills it with the colour; it is also cleared to it at once.
    static Ref<Texture> fromColor(double width, double height, uint32_t color = 0xFFFFFF, double alpha = 1,
                                  bool optimizeForRenderToTexture = false, double scale = -1,
                                  std::string_view format = BGRA, std::optional<std::string> name = std::nullopt);
    static Ref<Texture> empty(double width, double height, bool premultipliedAlpha = true, bool mipMapping = false,
                              bool optimizeForRenderToTexture = false, double scale = -1,
                              std::string_view format = BGRA, bool repeat = false,
                              std::optional<std::string> name = std::nullopt);
    /// A region of the texture that does not own it; the caller's rectangles are rounded in place.
    static Ref<Texture> fromTexture(const Ref<Texture>& texture, std::optional<Rectangle>* region = nullptr,
                                    std::optional<Rectangle>* frame = nullptr);
    static int32_t maxSize();
    static void setupEmpty();

protected:
    Ref<GpuTexture> mBaseTexture;
    bool mDisposed = false;

private:
    bool mIsRegion;
    int32_t mRestoreType = RESTORE_TYPE_NONE;
    std::string mContextId;
};

}  // namespace tl
