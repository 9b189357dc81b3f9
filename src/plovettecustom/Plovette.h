#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/ClassOf.h"
#include "base/Ref.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class DisplayObject;
class GpuContext;
class GpuProgram;
class IContext3DRestoredListener;
class IPlovetteHost;
class PlovetteStage;
class PlovetteSurfaceListener;
class RenderSupport;
class SharedTextureAtlas;
class Stage;

/// The 2D layer: the retained display list drawn every frame over the 3D scene, on the GPU context that the 3D
/// engine made on the native stage. One runs at a time (`current`).
///
/// The layer never configures, clears or presents the back buffer; the 3D frame does. After a lost context it
/// takes the new one, starts an empty program registry and calls its restore listeners.
class Plovette final : public virtual Object {
public:
    static constexpr std::string_view BASELINE_CONSTRAINED_PROP_NAME = "baselineConstrained";
    static constexpr std::string_view BASELINE_PROP_NAME = "baseline";
    static constexpr std::string_view DISPOSED_DRIVER_INFO = "Disposed";

    using ProgramRegistry = std::map<std::string, Ref<GpuProgram>, std::less<>>;
    /// Per-surface data under text keys; it outlives a lost context.
    using ContextData = std::map<std::string, std::any, std::less<>>;

    /// A layer on the native stage's GPU context. `rootClass` makes the root object at the first `initialize`.
    Plovette(ClassOf<Object> rootClass, const Ref<Stage>& nativeStage, std::optional<Rectangle> viewPort = {},
             std::string renderMode = "auto", std::string profile = "standard", double stageWidth = 0,
             double stageHeight = 0);
    void OnConstructed() override;
    ~Plovette() override;

    /// The running layer, or null.
    static const Ref<Plovette>& current();
    /// The current layer's GPU context, or null.
    static Ref<GpuContext> context();
    /// The current layer's content scale factor, 1 without a layer.
    static double contentScaleFactor();
    /// The shell's policy; none means that lost contexts are handled (the desktop edition).
    static void setHost(const Ref<IPlovetteHost>& host);
    static bool shouldHandleLostContext();
    static bool multitouchEnabled();
    /// Refused with an illegal-operation error once a layer exists.
    static void setMultitouchEnabled(bool enabled);

    void initialize();
    void start();
    void stop(bool suspendRendering = false);
    /// Draws the frame (times in milliseconds, not used).
    void nextFrame(double time = 0, double deltaTime = 0);
    void dispose();

    void registerToContextLost(const Ref<IContext3DRestoredListener>& listener);
    void unregisterToContextLost(const Ref<IContext3DRestoredListener>& listener);

    /// Programs of the 2D layer, by name; GLSL takes the place of GPU assembly.
    Ref<GpuProgram> registerProgramFromSource(const std::string& name, std::string_view source,
                                              std::span<const std::string_view> defines);
    void deleteProgram(std::string_view name);
    Ref<GpuProgram> getProgram(std::string_view name) const;
    bool hasProgram(std::string_view name) const;

    /// Reacts to the surface's context-created notification.
    void onContextCreated();

    bool contextValid() const;
    bool isApplication3DContextReady() const { return mRendering && mStarted && contextValid(); }
    ContextData& contextData();
    int32_t backBufferWidth() const { return static_cast<int32_t>(mClippedViewPort.width); }
    int32_t backBufferHeight() const { return static_cast<int32_t>(mClippedViewPort.height); }
    int32_t backBufferPixelsPerPoint() const { return 1; }
    double viewPortWidth() const { return mClippedViewPort.width; }
    double viewPortHeight() const { return mClippedViewPort.height; }
    double contentScale() const;
    bool enableErrorChecking() const { return mErrorChecking; }
    int32_t antiAliasing() const { return mAntiAliasing; }
    bool supportHighResolutions() const { return mSupportHighResolutions; }
    const Rectangle& viewPort() const { return mViewPort; }
    void setViewPort(const Rectangle& viewPort) { mViewPort = viewPort; }

    const Ref<RenderSupport>& pSupport() const { return mSupport; }
    /// The atlas that the layer's small pictures and texts share.
    const Ref<SharedTextureAtlas>& sharedAtlas() const { return mSharedAtlas; }
    /// The running layer's shared atlas, or null.
    static SharedTextureAtlas* currentSharedAtlas();
    const Ref<GpuContext>& pContext() const { return mContext; }
    const Ref<PlovetteStage>& stage() const { return mStage; }
    const Ref<DisplayObject>& root() const { return mRoot; }
    const std::string& profile() const { return mProfile; }
    Ref<Stage> nativeStage() const;
    /// The GPU context object of the native stage, which lives on across losses.
    const Ref<GpuContext>& surface() const { return mSurface; }
    bool started() const { return mStarted; }

private:
    void updateViewPort(bool force);

    Ref<RenderSupport> mSupport;
    Ref<SharedTextureAtlas> mSharedAtlas;
    Ref<GpuContext> mContext;
    uint32_t mContextGeneration = 0;
    Ref<GpuContext> mSurface;
    Ref<PlovetteStage> mStage;
    ClassOf<Object> mRootClass;
    Ref<DisplayObject> mRoot;
    int32_t mAntiAliasing = 0;
    bool mErrorChecking = false;
    std::string mProfile;
    bool mSupportHighResolutions = false;
    bool mStarted = false;
    bool mRendering = false;
    Rectangle mViewPort;
    Rectangle mPreviousViewPort;
    Rectangle mClippedViewPort;
    Weak<Stage> mNativeStage;
    std::map<std::string, Ref<IContext3DRestoredListener>, std::less<>> mRestoreListeners;
    double mStageWidth = 0;
    ProgramRegistry mPrograms;
    ContextData mContextData;
    double mStageHeight = 0;
    Ref<PlovetteSurfaceListener> mSurfaceListener;
};

}  // namespace tl
