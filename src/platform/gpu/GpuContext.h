#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/Ref.h"
#include "platform/gpu/GpuResources.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class Bitmap;
class GpuDevice;
class StageWindow;

/// Hears the loss and the restoration of a GPU context, so that owners make their GPU objects again.
class IGpuContextListener : public virtual Object {
public:
    virtual void onGpuContextLost() {}
    virtual void onGpuContextRestored(const Ref<GpuContext>& context) = 0;
};

/// The GPU objects of one life of a context that were made and not given back yet, by kind. Objects of an earlier
/// life went with it and are not counted.
struct GpuObjectCounts {
    int32_t buffers = 0;
    int32_t textures = 0;
    int32_t programs = 0;
    /// The framebuffers of render textures; the back buffer's own is not counted.
    int32_t framebuffers = 0;

    int32_t total() const { return buffers + textures + programs + framebuffers; }
    bool operator==(const GpuObjectCounts&) const = default;
};

/// What the draws of one frame asked of the GPU: draw calls, the triangles they cover, and the bytes of vertex,
/// index and texture data uploaded, counted from one `present` to the next.
struct GpuFrameCounts {
    int32_t draws = 0;
    int64_t triangles = 0;
    int64_t uploadedBytes = 0;
    /// Times the draws so far were handed to a software rasteriser's threads before the frame was shown.
    int32_t handOvers = 0;
    /// Changes of the program and of the texture bound to a unit, which a software rasteriser pays for at the next
    /// draw far more than for the draw itself.
    int32_t programChanges = 0;
    int32_t textureChanges = 0;
};

/// The OpenGL ES 3 context shared by the 3D scene and the 2D layer, drawing into a back buffer of the stage's size.
///
/// The game sees clip depth 0..w and images with v = 0 at the top; shaders call `tl_ToClip` on their output
/// position, which remaps depth and flips a render texture's rows, so that a render texture reads like an image.
/// Front faces are clockwise. When the window shows the stage pixel for pixel, the back buffer is the window's own
/// framebuffer and `present` only shows it; otherwise it is a frame of the context's own, which `present` copies into
/// the window letterboxed. Off-screen frames stay in that frame of its own. `drawToPixels` reads them with their
/// alpha in every case.
///
/// A lost context makes every GPU object of its life invalid and ignores draw calls until `restore`.
class GpuContext final : public virtual Object {
public:
    static constexpr int32_t BASELINE_TEXTURE_LIMIT = 2048;
    static constexpr int32_t STANDARD_TEXTURE_LIMIT = 4096;
    static constexpr int32_t MAX_SAMPLERS = 8;
    static constexpr int32_t MAX_VERTEX_ATTRIBUTES = 8;

    /// A context on a window. Null with `error` set when the window has no OpenGL ES 3.
    static Ref<GpuContext> CreateForWindow(const Ref<StageWindow>& window, std::string& error);
    /// A context without any window, for tests and scenarios: frames are drawn but never shown.
    static Ref<GpuContext> CreateOffscreen(std::string& error);

    explicit GpuContext(std::unique_ptr<GpuDevice> device);
    ~GpuContext() override;

    // What the GPU is.
    /// "standard" (textures up to 4096) or "baseline" (up to 2048).
    const std::string& profile() const { return mProfile; }
    /// "hardware", or "software" on a software rasteriser.
    const std::string& renderMode() const { return mRenderMode; }
    /// The driver's description: vendor, renderer and version.
    const std::string& driverInfo() const { return mDriverInfo; }
    int32_t maxTextureSize() const { return mMaxTextureSize; }
    int32_t maxBackBufferWidth() const { return mMaxBackBufferSize; }
    int32_t maxBackBufferHeight() const { return mMaxBackBufferSize; }
    bool isOffscreen() const;

    // The back buffer and the window.
    /// Sizes the back buffer (normally the stage's size); its contents are undefined afterwards.
    void configureBackBuffer(int32_t width, int32_t height);
    int32_t backBufferWidth() const { return mBackBufferWidth; }
    int32_t backBufferHeight() const { return mBackBufferHeight; }
    /// The size of what is drawn into now: the back buffer or the render texture.
    int32_t renderTargetWidth() const;
    int32_t renderTargetHeight() const;
    /// True while drawing goes into a render texture rather than the back buffer.
    bool drawsIntoTexture() const { return static_cast<bool>(mRenderTexture); }
    /// Clears the current render target. Colour values are 0 to 1.
    void clear(float red, float green, float blue, float alpha = 1, float depth = 1, uint32_t stencil = 0,
               uint32_t mask = CLEAR_ALL);
    /// Shows the back buffer in the window, scaled to fit and centred with black bars; nothing off-screen.
    void present();
    /// Hands the finished frame, copied into the window if need be, to a software rasteriser's threads and marks
    /// its end, so that the caller can do other work while they shade it; `present` then only shows it. Nothing is
    /// done on a hardware GPU or off-screen.
    void beginShowing();
    /// Waits up to `timeoutMs` for the frame handed over by `beginShowing` to be shaded: true once it is, or when
    /// none waits.
    bool waitUntilShaded(double timeoutMs);
    /// Whether frames are drawn straight into the window's framebuffer, which needs no copy to be shown: the window
    /// is the stage's size and its framebuffer has the back buffer's channels, depth and stencil.
    bool drawsIntoWindow() const { return mDrawsIntoWindow; }
    /// Whether clears and draws into the back buffer reach its pixels (they do unless told otherwise). Off, they are
    /// made as ever, with their uploads, state and counts, and a render texture still receives what is drawn into
    /// it, but the back buffer's pixels are not shaded: a frame that nobody looks at costs a software rasteriser
    /// nothing. Reading the back buffer is refused until a clear of all of it while on has put a whole frame there.
    void setRasterisesBackBuffer(bool rasterises);
    bool rasterisesBackBuffer() const { return mRasterisesBackBuffer; }

    /// Hands the draws made so far to a software rasteriser's threads, so that they shade them while the game goes
    /// on with the frame; without it they start only when the frame is shown. A hardware GPU takes draws as they come,
    /// and nothing is done there.
    void flush();

    // Objects.
    Ref<GpuVertexBuffer> createVertexBuffer(int32_t numVertices, int32_t valuesPerVertex);
    Ref<GpuIndexBuffer> createIndexBuffer(int32_t numIndices);
    /// A power-of-two texture; null (with an error logged) for other sizes or above `maxTextureSize`.
    Ref<GpuTexture> createTexture(int32_t width, int32_t height);
    /// A texture of any size up to `maxTextureSize`, without mip levels; null above the limit. A texture of red and
    /// green alone is for drawing into: pixels are uploaded only to one of all four channels.
    Ref<GpuTexture> createRectangleTexture(int32_t width, int32_t height,
                                           TextureChannels channels = TextureChannels::Rgba);
    /// Copies `part` of level `fromLevel` of `from` into level `toLevel` of `to` with its first texel at (x, y),
    /// texel for texel, rows from the top; both textures of this context. The drawing target stays as it was.
    void copyTextureLevel(const GpuTexture& from, int32_t fromLevel, const GpuRect& part, GpuTexture& to,
                          int32_t toLevel, int32_t x, int32_t y);
    /// Level `level` of a texture of this context as it is stored, rows from the top, the channels in the order
    /// they were uploaded; empty while the context is lost or for a level the texture does not have.
    GpuPixels readTextureLevel(const GpuTexture& texture, int32_t level);
    /// A program from an embedded shader (`ShaderLibrary`), with techniques switched on as `#define`s.
    /// Null, with the compiler's message logged, when it does not build.
    Ref<GpuProgram> createProgram(std::string_view shaderName, std::initializer_list<std::string_view> defines = {});
    /// The same from source text: one file with both stages, the vertex one under `TL_VERTEX`, the fragment one
    /// under `TL_FRAGMENT`.
    Ref<GpuProgram> createProgramFromSource(std::string_view name, std::string_view source,
                                            std::span<const std::string_view> defines);

    // Drawing state.
    void setProgram(const Ref<GpuProgram>& program);
    /// Sets a uniform of the current program: float, vector or 4 by 4 matrix (column-major), or arrays of them.
    /// An unknown name is ignored, since compilers drop uniforms that a technique does not use.
    void setProgramConstants(const GpuUniformName& name, std::span<const float> values);
    /// Binds an attribute (its `layout(location = index)`) to values of a vertex buffer from `offset` values on;
    /// a null buffer unbinds it.
    void setVertexBufferAt(int32_t index, const Ref<GpuVertexBuffer>& buffer, int32_t offset = 0,
                           VertexFormat format = VertexFormat::Float4);
    /// Binds a texture to sampler unit `sampler`; a shader's `uTextureN` samplers read unit N. Null unbinds.
    void setTextureAt(int32_t sampler, const Ref<GpuTexture>& texture, TextureSampling sampling = {});
    void setBlendFactors(BlendFactor source, BlendFactor destination);
    void setDepthTest(bool depthMask, CompareMode passCompareMode);
    void setCulling(TriangleFace face);
    void setColorMask(bool red, bool green, bool blue, bool alpha);
    void setStencilActions(TriangleFace face, CompareMode compareMode, StencilAction bothPass,
                           StencilAction depthFail = StencilAction::Keep,
                           StencilAction stencilFail = StencilAction::Keep);
    void setStencilReferenceValue(uint32_t reference, uint32_t readMask = 0xFF, uint32_t writeMask = 0xFF);
    /// Limits drawing to a rectangle of the current target; none draws everywhere.
    void setScissorRectangle(const std::optional<GpuRect>& rectangle);
    /// Draws into a texture from now on; with depth and stencil when asked.
    void setRenderToTexture(const Ref<GpuTexture>& texture, bool enableDepthAndStencil = false);
    void setRenderToBackBuffer();
    /// Draws `numTriangles` triangles (all when -1) from `firstIndex` on.
    void drawTriangles(const Ref<GpuIndexBuffer>& indices, int32_t firstIndex = 0, int32_t numTriangles = -1);
    /// Reads the current render target, rows from the top, with alpha. Empty, with an error logged, for a back buffer
    /// that holds draws that were not rasterised.
    GpuPixels drawToPixels();
    /// The same as a premultiplied bitmap; null while the context is lost or when the pixels are refused.
    Ref<Bitmap> drawToBitmap();

    /// What lives on the GPU now, so that a test can show that a scene gives back all it made.
    const GpuObjectCounts& liveObjects() const { return mLiveObjects; }
    /// The same buffers, textures and programs by kind and label ("GpuVertexBuffer hat of 24 vertices"), with how
    /// many of each: whose they are when a count rises.
    std::map<std::string, int32_t> liveObjectsByLabel() const;
    /// What the last frame asked, up to its `present` (off-screen too), which starts the count again.
    const GpuFrameCounts& presentedFrameCounts() const { return mPresentedFrameCounts; }

    // Loss.
    bool isLost() const { return mLost; }
    /// Which life of the context this is; it rises with every restoration.
    uint32_t generation() const { return mGeneration; }
    /// Drops the native context as a driver reset would, and tells the listeners.
    void forceLoss();
    /// Makes a new native context after a loss and tells the listeners; false when none can be made.
    bool restore();
    void addListener(const Ref<IGpuContextListener>& listener);
    void removeListener(const Ref<IGpuContextListener>& listener);

    /// Releases everything, native context included; idempotent.
    void dispose();

private:
    friend class GpuResource;
    friend class GpuVertexBuffer;
    friend class GpuIndexBuffer;
    friend class GpuTexture;
    friend class GpuProgram;

    // Binding through these skips a call that would change nothing; a deleted name is forgotten, since the GPU may
    // hand it out again.
    void bindArrayBuffer(uint32_t name);
    void bindIndexBuffer(uint32_t name);
    void activateTextureUnit(int32_t unit);
    void bindTexture(uint32_t name);
    /// The texture bound on the active unit, which an upload puts back afterwards: whoever bound it to draw with
    /// still counts on it there.
    uint32_t boundTexture() const { return mBoundTextures[mActiveTextureUnit]; }
    void forgetBuffer(uint32_t name);
    void forgetTexture(uint32_t name);
    void forgetBindings();
    /// Counts a GPU object of this life as made, and as given back; a framebuffer is counted without an object.
    void countMade(const GpuResource& resource, int32_t GpuObjectCounts::*kind);
    void countReleased(const GpuResource& resource, int32_t GpuObjectCounts::*kind);
    void countReleased(int32_t GpuObjectCounts::*kind);
    void countUpload(size_t bytes) { mFrameCounts.uploadedBytes += static_cast<int64_t>(bytes); }

    bool start(std::string& error);
    void readFacts();
    void applyDefaultState();
    /// Whether the window's framebuffer holds what the context's own back buffer would: RGBA of 8 bits, depth of 24
    /// and stencil of 8.
    bool windowFramebufferFits();
    bool showsPixelForPixel() const;
    /// Draws into the window's framebuffer when that shows the frame as it is, else into a frame of its own; true
    /// when the one chosen can be drawn into.
    bool chooseBackBuffer();
    bool buildBackBuffer();
    void destroyBackBuffer();
    uint32_t backBufferFramebuffer() const { return mDrawsIntoWindow ? 0 : mBackBufferFramebuffer; }
    void copyFrameIntoWindow();
    /// Lets go of the mark at the end of the frame being shown; on a lost context it is forgotten.
    void dropShadingFence();
    void bindTarget();
    void applyViewportAndFlip();
    void applyStencilFunctions();
    /// Has the draws that follow dropped before they are rasterised while the back buffer is the target and is not
    /// to be rasterised.
    void applyRasterising();
    /// Notes what a clear or a draw into the current target leaves in the back buffer.
    void noteBackBufferDrawn(bool clearsAll);
    bool usable() const { return !mLost && !mDisposed; }
    template <class Notify>
    void notifyListeners(Notify notify);

    std::unique_ptr<GpuDevice> mDevice;
    std::string mProfile = "standard";
    std::string mRenderMode = "hardware";
    std::string mDriverInfo;
    int32_t mMaxTextureSize = STANDARD_TEXTURE_LIMIT;
    int32_t mMaxBackBufferSize = STANDARD_TEXTURE_LIMIT;

    int32_t mBackBufferWidth = 1;
    int32_t mBackBufferHeight = 1;
    uint32_t mBackBufferFramebuffer = 0;
    uint32_t mBackBufferColor = 0;
    uint32_t mBackBufferDepthStencil = 0;
    bool mWindowFramebufferFits = false;
    bool mDrawsIntoWindow = false;

    Ref<GpuTexture> mRenderTexture;
    Ref<GpuProgram> mProgram;
    std::optional<GpuRect> mScissor;
    TriangleFace mCulling = TriangleFace::None;
    // The stencil test's state, kept here so that setting one part never reads the others back from the GPU.
    CompareMode mStencilCompareFront = CompareMode::Always;
    CompareMode mStencilCompareBack = CompareMode::Always;
    uint32_t mStencilReference = 0;
    uint32_t mStencilReadMask = 0xFF;
    // What the native context has bound now.
    uint32_t mBoundArrayBuffer = 0;
    uint32_t mBoundIndexBuffer = 0;
    int32_t mActiveTextureUnit = 0;
    std::array<uint32_t, MAX_SAMPLERS> mBoundTextures = {};
    GpuObjectCounts mLiveObjects;
    // The buffers, textures and programs of this life that were made and not given back yet; never followed but to
    // read their labels.
    std::unordered_set<const GpuResource*> mLiveResources;
    GpuFrameCounts mFrameCounts;
    GpuFrameCounts mPresentedFrameCounts;
    bool mRasterisesBackBuffer = true;
    // The back buffer holds something drawn while it was not rasterised, so that its pixels are not the frame's.
    bool mBackBufferUnrasterised = false;
    /// Set by `beginShowing` until the frame is presented: the frame is already in the window.
    bool mShowingBegun = false;
    /// The native fence after the frame being shown (a GLsync), while a software rasteriser may still shade it.
    void* mShadingFence = nullptr;
    bool mLost = false;
    bool mDisposed = false;
    /// A life number not given to any context before.
    static uint32_t NextGeneration();
    // Unique among all contexts of the run, so that an object of a context that is gone never matches a later
    // context made at the same address.
    uint32_t mGeneration = NextGeneration();
    std::vector<Ref<IGpuContextListener>> mListeners;
};

}  // namespace tl
