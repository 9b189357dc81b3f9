#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "plovettecustom/IContext3DRestoredListener.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class DisplayObject;
class GpuContext;
class GpuIndexBuffer;
class GpuProgram;
class GpuVertexBuffer;
class QuadBatch;
class RenderSupport;
class Texture;
class VertexData;

/// Draws one display object through a chain of GPU passes over an off-screen copy of it, in place of ("replace"),
/// over ("above") or under ("below") the object's own drawing. The base owns the pass textures, the quad, the
/// area arithmetic, the pass loop, the cache and the rebuild after a lost context; a concrete filter gives its
/// programs and the state of each pass.
class FragmentFilter : public virtual IContext3DRestoredListener {
public:
    static constexpr int32_t MIN_TEXTURE_SIDE = 64;

    /// At least one pass; a resolution above 0.
    explicit FragmentFilter(int32_t numPasses = 1, double resolution = 1);
    void OnConstructed() override;

    std::string mode = "replace";
    double offsetX = 0;
    double offsetY = 0;
    bool pDisposed = false;

    /// Draws the object through the passes into the current render target, the object's transform already in the
    /// support's model-view matrix.
    virtual void render(const Ref<DisplayObject>& object, RenderSupport& support, double parentAlpha);
    /// The finished picture of the object as a batch, for flattening.
    virtual Ref<QuadBatch> compile(const Ref<DisplayObject>& object);
    virtual void dispose();
    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override;

    /// Renders once at the next draw and reuses the picture.
    void cache();
    void clearCache();
    bool isCached() const;
    double resolution() const { return mResolution; }
    void setResolution(double value);
    int32_t numPasses() const { return mNumPasses; }
    int32_t passTextureCount() const { return static_cast<int32_t>(mPassTextures.size()); }
    const std::vector<Ref<Texture>>& passTextures() const { return mPassTextures; }

protected:
    virtual void createPrograms();
    /// Sets the program and the constants of a pass; the source is already bound to sampler 0.
    virtual void activate(int32_t pass, GpuContext& context, const Ref<Texture>& texture);
    virtual void deactivate(int32_t pass, GpuContext& context, const Ref<Texture>& texture);
    /// A program of the filter shader with the given techniques.
    Ref<GpuProgram> assemblePirk(std::span<const std::string_view> defines);
    double marginX() const { return mMarginX; }
    double marginY() const { return mMarginY; }

private:
    /// Renders the passes; with `intoCache` returns the picture as a batch, else draws it live and returns null.
    Ref<QuadBatch> renderPasses(DisplayObject& object, RenderSupport& support, double parentAlpha, bool intoCache);
    /// The filtered area and its power-of-two texture area; false when the area is empty.
    bool calculateBounds(DisplayObject& object, double scale, bool intersectWithStage, Rectangle& area,
                         Rectangle& textureArea);
    void updatePassTextures(int32_t width, int32_t height, double scale);
    void disposePassTextures();
    void disposeCache();
    void createBuffers();
    void releaseBuffers();

    int32_t mNumPasses;
    double mResolution;
    double mMarginX = 0;
    double mMarginY = 0;
    std::vector<Ref<Texture>> mPassTextures;
    Ref<VertexData> mVertexData;
    std::vector<float> mUploadScratch;
    Ref<GpuVertexBuffer> mVertexBuffer;
    Ref<GpuIndexBuffer> mIndexBuffer;
    bool mCacheRequested = false;
    Ref<QuadBatch> mCache;
    std::string mContextId;
    bool mRegistered = false;
};

}  // namespace tl
