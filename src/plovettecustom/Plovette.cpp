/*
 * Runs the life of the 2D layer on a GPU context that it takes from the native stage. Construction
 * builds the stage, render support and atlas, but drawing needs `initialize` to take the context
 * and `start` to open the frame gate. `nextFrame` then resets the GPU state and renders the
 * display list through the support. A restored context runs `initialize` again, then the atlas,
 * then the listeners. The current layer, the host and the multitouch flag are shared by the whole
 * process.
 */
#include "plovettecustom/Plovette.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/IContext3DRestoredListener.h"
#include "plovettecustom/IPlovetteHost.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/SystemUtil.h"

namespace tl {
namespace {

struct PlovetteStatics {
    Ref<Plovette> current;
    Ref<IPlovetteHost> host;
    bool multitouchEnabled = false;
};

// Allocated once and not deleted, so no destructor lets go of the current layer or the host at
// program exit.
PlovetteStatics& ThePlovetteStatics() {
    static auto* statics = new PlovetteStatics();
    return *statics;
}

}  // namespace

/// Hears the native stage's GPU context for the layer without keeping the layer alive.
class PlovetteSurfaceListener final : public IGpuContextListener {
public:
    explicit PlovetteSurfaceListener(Plovette* layer) : mLayer(layer) {}

    // The locked reference holds the layer for the whole call; once the layer is gone, the notice
    // is dropped.
    void onGpuContextRestored(const Ref<GpuContext>&) override {
        if (Ref<Plovette> layer = mLayer.lock()) {
            layer->onContextCreated();
        }
    }

private:
    Weak<Plovette> mLayer;
};

Plovette::Plovette(ClassOf<Object> rootClass, const Ref<Stage>& nativeStage, std::optional<Rectangle> viewPort,
                   std::string renderMode, std::string profile, double stageWidth, double stageHeight)
    : mRootClass(rootClass), mProfile(std::move(profile)), mStageWidth(stageWidth), mStageHeight(stageHeight) {
    (void)renderMode;  // accepted, as the runtime's layer takes it, and not used
    if (!nativeStage) {
        throw ArgumentError("Stage must not be null");
    }
    if (!rootClass) {
        throw ArgumentError("Root class must not be null");
    }
    // Without a viewport the layer covers the whole native stage. A stage width or height of zero
    // or less then takes the viewport's, so this must come first.
    mViewPort = viewPort.value_or(Rectangle{0, 0, static_cast<double>(nativeStage->stageWidth()),
                                            static_cast<double>(nativeStage->stageHeight())});
    if (mStageWidth <= 0) {
        mStageWidth = mViewPort.width;
    }
    if (mStageHeight <= 0) {
        mStageHeight = mViewPort.height;
    }
    // The stage is held weakly but its GPU context strongly, so the context can outlast the stage
    // here.
    mNativeStage = Weak<Stage>(nativeStage);
    mSurface = nativeStage->gpuContext();
}

void Plovette::OnConstructed() {
    // Set before the support is made, because its own set-up already looks up the current layer.
    // It finds this one with a null context and sends nothing to the GPU.
    ThePlovetteStatics().current = Ref<Plovette>(this);
    mStage = New<PlovetteStage>(static_cast<int32_t>(mViewPort.width), static_cast<int32_t>(mViewPort.height), 0);
    mSupport = New<RenderSupport>();
    mSharedAtlas = New<SharedTextureAtlas>();
    mPrograms.clear();
    if (mSurface) {
        mSurfaceListener = New<PlovetteSurfaceListener>(this);
        mSurface->addListener(mSurfaceListener);
    }
}

Plovette::~Plovette() = default;

const Ref<Plovette>& Plovette::current() {
    return ThePlovetteStatics().current;
}

Ref<GpuContext> Plovette::context() {
    const Ref<Plovette>& layer = current();
    return layer ? layer->mContext : nullptr;
}

SharedTextureAtlas* Plovette::currentSharedAtlas() {
    const Ref<Plovette>& layer = current();
    return layer ? layer->mSharedAtlas.get() : nullptr;
}

double Plovette::contentScaleFactor() {
    const Ref<Plovette>& layer = current();
    return layer ? layer->contentScale() : 1;
}

void Plovette::setHost(const Ref<IPlovetteHost>& host) {
    ThePlovetteStatics().host = host;
}

bool Plovette::shouldHandleLostContext() {
    const Ref<IPlovetteHost>& host = ThePlovetteStatics().host;
    return !host || host->shouldHandleLostContext();
}

bool Plovette::multitouchEnabled() {
    return ThePlovetteStatics().multitouchEnabled;
}

// Allowed again after `dispose` has cleared the current layer. The host hears of the mode only
// here, so it has to be set beforehand to be told.
void Plovette::setMultitouchEnabled(bool enabled) {
    if (current()) {
        throw IllegalOperationError("'multitouchEnabled' must be set before Plovette instance is created");
    }
    ThePlovetteStatics().multitouchEnabled = enabled;
    if (const Ref<IPlovetteHost>& host = ThePlovetteStatics().host) {
        host->setMultitouchInputMode(enabled);
    }
}

// Runs at first set-up and again after each restored context. The root and the stage survive the
// second run, so the display list stays as it was.
void Plovette::initialize() {
    mContext = mSurface;
    // Remembered so that `onContextCreated` can tell a new context from a repeated notice about
    // the same one.
    mContextGeneration = mContext ? mContext->generation() : 0;
    ThePlovetteStatics().current = Ref<Plovette>(this);
    if (mContext && contextValid()) {
        Texture::setupEmpty();
    }
    SystemUtil::initialize();
    mPrograms.clear();
    // Forced, because the viewport may equal the remembered one while the clipped size still has
    // to be worked out.
    updateViewPort(true);
    if (!mRoot) {
        Ref<Object> made = mRootClass.create();
        Ref<DisplayObject> root = As<DisplayObject>(made);
        // Thrown before `mRoot` is set, so a later call tries to make the root again.
        if (!root) {
            throw ArgumentError("Invalid root class: " + std::string(mRootClass.name()));
        }
        mRoot = root;
        mStage->addChildAt(mRoot, 0);
    }
}

void Plovette::start() {
    mStarted = true;
    mRendering = true;
}

// Without suspending, `mRendering` stays true, yet `nextFrame` still returns early because
// `mStarted` is false.
void Plovette::stop(bool suspendRendering) {
    mStarted = false;
    mRendering = !suspendRendering;
}

void Plovette::updateViewPort(bool force) {
    if (!force && mViewPort == mPreviousViewPort) {
        return;
    }
    mPreviousViewPort = mViewPort;
    // The viewport is cut to the stage size from its own origin: a 1000x700 viewport with a stage
    // size of 800x600 leaves 800x600. The result also serves as the back buffer size.
    const Rectangle limit{mViewPort.x, mViewPort.y, mStageWidth, mStageHeight};
    const double left = std::max(mViewPort.x, limit.x);
    const double top = std::max(mViewPort.y, limit.y);
    const double right = std::min(mViewPort.right(), limit.right());
    const double bottom = std::min(mViewPort.bottom(), limit.bottom());
    // Nothing left to show gives an all-zero rectangle, not a negative size.
    if (right <= left || bottom <= top) {
        mClippedViewPort = Rectangle();
        return;
    }
    mClippedViewPort.setTo(left, top, right - left, bottom - top);
}

void Plovette::nextFrame(double, double) {
    if (!mStarted) {
        return;
    }
    // Done even if this frame can't be drawn, so static lookups during and after it find this
    // layer.
    ThePlovetteStatics().current = Ref<Plovette>(this);
    if (!contextValid() || !mRendering) {
        return;
    }
    updateViewPort(false);
    mSupport->nextFrame();
    const double scaleX = mViewPort.width / mStage->stageWidth;
    const double scaleY = mViewPort.height / mStage->stageHeight;
    // The 3D engine draws on the same context and may leave any state behind, so depth, culling
    // and stencil are set anew each frame.
    mContext->setDepthTest(false, CompareMode::Always);
    mContext->setCulling(TriangleFace::None);
    mContext->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Always, StencilAction::Keep);
    mSupport->setStencilReferenceValue(0);
    // The target is chosen before the projection, since setting the projection also works out the
    // scissor from the target's size.
    mSupport->setRenderTarget(nullptr);
    // A viewport starting at -100 with two pixels per stage unit begins the projection 50 stage
    // units in.
    const double projectionX = mViewPort.x < 0 ? -mViewPort.x / scaleX : 0;
    const double projectionY = mViewPort.y < 0 ? -mViewPort.y / scaleY : 0;
    mSupport->setProjectionMatrix(projectionX, projectionY, mClippedViewPort.width / scaleX,
                                  mClippedViewPort.height / scaleY, mStage->stageWidth, mStage->stageHeight);
    Ref<PlovetteStage> stage = mStage;
    mSharedAtlas->beginDrawing();
    stage->render(*mSupport, 1);
    // The last batch is still open when the tree has been walked; without this its quads would
    // miss the frame. It has to happen before the atlas ends its drawing.
    mSupport->finishQuadBatch();
    mSharedAtlas->endDrawing();
}

void Plovette::onContextCreated() {
    // Where the host declines restoring, a layer that already has a context stops; a layer still
    // without one goes on to take its first.
    if (!shouldHandleLostContext() && mContext) {
        stop();
        return;
    }
    // A notice for the same context object and generation is ignored: with generation 3 recorded,
    // another 3 returns here and a 4 goes on.
    if (!mSurface || (mContext && mSurface->generation() == mContextGeneration && mContext == mSurface)) {
        return;
    }
    // Keeps the layer alive if a listener lets go of the last other reference.
    Ref<Plovette> self(this);
    // Has to run before the listeners: it empties the program registry, which would throw away the
    // programs they register.
    initialize();
    // The shared atlas's pages come back clear first, so that the owners of their pictures can write them again.
    if (mSharedAtlas) {
        mSharedAtlas->restorePages();
    }
    // A listener may unregister itself or another while restoring, so the walk runs over a copy.
    std::vector<Ref<IContext3DRestoredListener>> listeners;
    listeners.reserve(mRestoreListeners.size());
    for (const auto& [id, listener] : mRestoreListeners) {
        listeners.push_back(listener);
    }
    for (const Ref<IContext3DRestoredListener>& listener : listeners) {
        listener->onContextRestored(mContext);
    }
    ParticleSystem::onSharedContextRestored();
}

// The listener is taken off the surface because the surface can outlive this layer.
void Plovette::dispose() {
    stop(true);
    mRestoreListeners.clear();
    if (mSurface && mSurfaceListener) {
        mSurface->removeListener(mSurfaceListener);
    }
    mSurfaceListener = nullptr;
    if (mStage) {
        mStage->dispose();
    }
    if (mSupport) {
        mSupport->dispose();
    }
    if (mSharedAtlas) {
        mSharedAtlas->dispose();
    }
    mPrograms.clear();
    mContextData.clear();
    mRoot = nullptr;
    mContext = nullptr;
    // A newer layer that has become current keeps its place. Clearing the reference may free this
    // object, so it must stay the last step.
    if (ThePlovetteStatics().current.get() == this) {
        ThePlovetteStatics().current = nullptr;
    }
}

void Plovette::registerToContextLost(const Ref<IContext3DRestoredListener>& listener) {
    // A second listener with the same id replaces the first. Removal also goes by id, so ids must
    // differ between live listeners.
    mRestoreListeners.insert_or_assign(listener->getContextUniqueId(), listener);
}

void Plovette::unregisterToContextLost(const Ref<IContext3DRestoredListener>& listener) {
    auto found = mRestoreListeners.find(listener->getContextUniqueId());
    if (found != mRestoreListeners.end()) {
        mRestoreListeners.erase(found);
    }
}

// The old program of that name is disposed first, so a failed build leaves the name empty.
// Building uses the current layer's context and throws if there is none.
Ref<GpuProgram> Plovette::registerProgramFromSource(const std::string& name, std::string_view source,
                                                    std::span<const std::string_view> defines) {
    deleteProgram(name);
    Ref<GpuProgram> program = RenderSupport::assembleProgram(source, defines);
    if (program) {
        mPrograms.insert_or_assign(name, program);
    }
    return program;
}

// The program is disposed even if others still hold a reference to it; an unknown name does
// nothing.
void Plovette::deleteProgram(std::string_view name) {
    auto found = mPrograms.find(name);
    if (found != mPrograms.end()) {
        found->second->dispose();
        mPrograms.erase(found);
    }
}

Ref<GpuProgram> Plovette::getProgram(std::string_view name) const {
    auto found = mPrograms.find(name);
    return found == mPrograms.end() ? nullptr : found->second;
}

bool Plovette::hasProgram(std::string_view name) const {
    return mPrograms.find(name) != mPrograms.end();
}

bool Plovette::contextValid() const {
    if (!mContext || mContext->isLost()) {
        return false;  // a lost context describes no driver until it is restored
    }
    const std::string& driverInfo = mContext->driverInfo();
    return !driverInfo.empty() && driverInfo != DISPOSED_DRIVER_INFO;
}

Plovette::ContextData& Plovette::contextData() {
    return mContextData;
}

// Starts at about 1, as the stage is made in the viewport's size; doubling the viewport while the
// stage keeps its size gives 2.
double Plovette::contentScale() const {
    return mViewPort.width / mStage->stageWidth;
}

Ref<Stage> Plovette::nativeStage() const {
    return mNativeStage.lock();
}

}  // namespace tl
