/*
 * Runs a 3D scene: steps its clock and nodes once a frame, keeps meshes in layers ordered by
 * number, and draws them through a GPU context. A frame step lets the listeners render first, then
 * updates input, the listeners and the listed nodes, and delivers finished animations last. Each
 * drawing pass begins by filling the shared constants from the camera, lights and fog; a layer's
 * meshes are then filtered, gathered in one scratch list, sorted and drawn entry by entry.
 * Surfaces, textures and materials are listed by weak reference when first met, so that GPU
 * objects can be uploaded again after a context loss or released together. Drawing needs a context
 * that is not lost, and the frame step needs a stage as well.
 */
#include "engine3d/Scene3D.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine3d/CustomCamera3D.h"
#include "engine3d/Input3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/materials/DrawContext.h"
#include "engine3d/materials/ProgramCache.h"
#include "engine3d/materials/RenderState.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/physics/Physics3D.h"
#include "engine3d/skin/SkinModifier.h"
#include "platform/frame/EnterFrameListenerHandlerNoClosure.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {

using engine3d::ToGlm;

namespace {

// Visible lights other than point lights beyond this count are left out of the pass. Each slot
// takes three floats of direction and three of colour in the constants.
constexpr size_t SCENE_LIGHT_SLOTS = 2;
// A point light's slot takes three floats of position, three of colour and two of range, so the
// indices in `beginPass` step by 3 and by 2.
constexpr size_t SCENE_POINT_LIGHT_SLOTS = 4;
// The fade of a point light of infinite range, farther than anything the scene draws.
constexpr float SCENE_UNLIMITED_RANGE = 1e30F;
// Brings a colour byte to the range 0 to 1: 0xC8 is 200 and becomes about 0.78.
constexpr double SCENE_BYTE_SCALE = 1.0 / 255.0;
constexpr uint32_t SCENE_DEFAULT_MATERIAL_COLOR = 0xC8C8C8;

/// The frame clock of a scene that was given none: whole milliseconds of steady 60 frames a second.
class SceneSteadyClock final : public IFrameClock {
public:
    // About 16.67 ms. The time grows by this at each advance however long the frame really took,
    // so animations slow down when frames do.
    static constexpr double STEP = 1000.0 / 60.0;
    void advance() override { mTime += STEP; }
    double lastTime() const override { return mTime; }
    double lastDeltaTime() const override { return STEP; }

private:
    double mTime = 0;
};

/// The layers' drawing, during which the nodes keep their answers to whether they are in view.
class SceneViewPass final {
public:
    // The pass lasts as long as this object, so it ends with the scope that holds it, whichever
    // way that scope is left.
    SceneViewPass() { Pivot3D::BeginViewPass(); }
    ~SceneViewPass() { Pivot3D::EndViewPass(); }
    // A copy would end the same pass a second time when destroyed.
    SceneViewPass(const SceneViewPass&) = delete;
    SceneViewPass& operator=(const SceneViewPass&) = delete;
};

/// The material that draws an entry: its surface's, or that of the first surface of its mesh that is drawn.
const Material3D* SceneEntryMaterial(const Mesh3D& mesh, int32_t surface) {
    // A negative index stands for the whole mesh; any other must be below the mesh's present
    // surface count.
    if (surface >= 0) {
        return mesh.surfaces[static_cast<size_t>(surface)]->material.get();
    }
    for (const Ref<Surface3D>& each : mesh.surfaces) {
        if (each->visible) {
            return each->material.get();
        }
    }
    // Reached when no surface is visible. Null can also come from a drawn surface that has no
    // material of its own.
    return nullptr;
}

/// Whether the draw of a mesh's surface (or of the whole mesh) blends or leaves its depth unwritten.
bool SceneEntryDrawsOver(const Mesh3D& mesh, int32_t surface) {
    // A null material counts as one that draws over nothing.
    const Material3D* material = SceneEntryMaterial(mesh, surface);
    return material && material->drawsOverWhatLiesBehind();
}

/// How the draw of a mesh's surface (or of the whole mesh, by its first visible surface) places its vertices, as
/// `drawMeshSurface` hands it its skin.
DrawPlacement ScenePlacementOf(const Mesh3D& mesh, int32_t surface) {
    const SkinModifier* skin = mesh.skin().get();
    if (!skin) {
        return DrawPlacement::World;
    }
    const Surface3D* drawn = surface >= 0 ? mesh.surfaces[static_cast<size_t>(surface)].get() : nullptr;
    for (size_t index = 0; !drawn && index < mesh.surfaces.size(); ++index) {
        if (mesh.surfaces[index]->visible) {
            drawn = mesh.surfaces[index].get();
        }
    }
    // The same test as `bonesInWorld` in `drawMeshSurface`. The two must stay alike, because
    // sorting asks a material for its program by this placement.
    return skin->bonesInScene() || (drawn && drawn->followsOneBone) ? DrawPlacement::BonesInWorld
                                                                    : DrawPlacement::Bones;
}

/// Whether a mesh's surfaces can be drawn one by one, apart from each other: a skin may only place them by bones
/// that are scene nodes, and nobody may wait to hear of its pose.
bool SceneDrawsApart(const Mesh3D& mesh) {
    const SkinModifier* skin = mesh.skin().get();
    // When this is false the mesh gets a single entry and draws itself through `drawSelf`; when
    // true, each visible surface gets an entry that can be sorted apart from its siblings.
    return mesh.pDrawnBySurface &&
           (!skin || (skin->isPrepared() && skin->bonesInScene() && mesh.pSkinListenerCount == 0));
}

/// The place of a key among those met so far, which it joins when it is new.
int32_t SceneRankOf(std::vector<const void*>& ranks, const void* key) {
    // A linear search, so the cost grows with the number of different keys. Keys A, B, A get the
    // places 0, 1, 0. A new key's place equals the old size of the list, which is how
    // `sortByDrawState` notices a new owner.
    const auto found = std::find(ranks.begin(), ranks.end(), key);
    if (found != ranks.end()) {
        return static_cast<int32_t>(found - ranks.begin());
    }
    ranks.push_back(key);
    return static_cast<int32_t>(ranks.size()) - 1;
}

template <class T>
void ScenePruneAndErase(std::vector<Weak<T>>& list, const T* target) {
    // Entries whose object is already gone leave along with the target, which keeps the list from
    // filling up with dead references.
    std::erase_if(list, [target](const Weak<T>& each) { return each.expired() || each.lock().get() == target; });
}

}  // namespace

Scene3D::Scene3D() : Pivot3D("scene") {
    mPrograms = New<ProgramCache>();
    mClock = New<SceneSteadyClock>();
    mCamera = New<CustomCamera3D>();
}

void Scene3D::OnConstructed() {
    Pivot3D::OnConstructed();
    // The scene counts as being in itself, so `inScene` holds for the root too. The reference is
    // weak because a strong one to itself would keep the scene alive for good.
    mScene = Weak<Scene3D>(Ref<Scene3D>(this));
}

// The frame step.

void Scene3D::registerListener(const Ref<IScene3DListener>& listener) {
    // A listener registered twice is still called once a step. Listeners are called from the last
    // registered to the first.
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end()) {
        mListeners.push_back(listener);
    }
}

void Scene3D::setEnableUpdateAndRender(bool enabled) {
    // The wish is kept even when `subscribe` can't act on it yet; `setContext` and
    // `setFrameDispatcher` read it later and subscribe then.
    mEnableUpdateAndRender = enabled;
    if (enabled) {
        subscribe();
    } else {
        unsubscribe();
    }
}

void Scene3D::setClearColor(double red, double green, double blue, double alpha) {
    mClearColor = {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                   static_cast<float>(alpha)};
}

void Scene3D::setFrameDispatcher(const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher) {
    // Must run while `mDispatcher` still names the old dispatcher, or the scene would stay
    // registered there.
    unsubscribe();
    mDispatcher = dispatcher;
    // Holds for null as well: the scene then has no dispatcher and does not fall back to the stage
    // controller's.
    mDispatcherChosen = true;
    if (mEnableUpdateAndRender) {
        subscribe();
    }
}

void Scene3D::subscribe() {
    // Without a context there is nothing to subscribe for yet; `setContext` calls this again once
    // it has one.
    if (!mContext || hasBeenDisposed) {
        return;
    }
    if (!mDispatcherChosen) {
        // The stage controller's dispatcher exists once it is bound to the stage; until then, look again next time.
        mDispatcher = StageController::getInstance()->enterFrameNoClosure();
        mDispatcherChosen = static_cast<bool>(mDispatcher);
    }
    // The test makes repeated calls harmless: a scene already registered is neither added again
    // nor made the frame start listener again.
    if (mDispatcher && !mDispatcher->has(Ref<IEnterFrameListener>(this))) {
        mDispatcher->add(Ref<IEnterFrameListener>(this));
        mDispatcher->setFrameStartListener(Ref<IFrameStartListener>(this));
    }
}

void Scene3D::unsubscribe() {
    // Forgets a frame start whose step has not come. Left set, the flag would make the first step
    // after subscribing again skip its clock advance.
    mClockAdvancedForStep = false;
    if (!mDispatcher) {
        return;
    }
    mDispatcher->remove(Ref<IEnterFrameListener>(this));
    // The dispatcher has one place for a frame start listener, and another may have taken it
    // since; only this scene's own entry is cleared.
    if (mDispatcher->frameStartListener().get() == static_cast<IFrameStartListener*>(this)) {
        mDispatcher->setFrameStartListener(nullptr);
    }
}

// The frame clock moves before anything of the pass reads it: a listener that runs before the step would otherwise
// be handed the frame before, and a timer started after a long frame would be charged that frame at its first tick.
void Scene3D::onFrameStart() {
    if (!mStage || hasBeenDisposed) {
        return;
    }
    mClock->advance();
    // Tells `onEnterFrame` that the clock has already moved for this step.
    mClockAdvancedForStep = true;
}

void Scene3D::onEnterFrame(double /*elapsed*/) {
    if (!mStage || hasBeenDisposed) {
        return;
    }
    // Keeps the scene alive through the step, since listeners may drop the last reference held
    // elsewhere.
    Ref<Scene3D> self(this);
    // Reads and clears the flag in one go. If no frame start was announced the clock advances
    // here, so it moves once a step either way.
    if (!std::exchange(mClockAdvancedForStep, false)) {
        mClock->advance();
    }
    ++mFrameNumber;
    // The walk starts from the count taken now and goes down, so a listener registered by an
    // `onRender` is not rendered in this step.
    const size_t renderCount = mListeners.size();
    if (canDraw() && pRender) {
        mContext->clear(mClearColor[0], mClearColor[1], mClearColor[2], mClearColor[3]);
        mState->invalidate();
        mState->setDepthTest(true, CompareMode::LessEqual);
        for (size_t index = renderCount; index-- > 0;) {
            mListeners[index]->onRender();
        }
        // With `pPresent` false the picture is drawn but showing it is left to other code.
        if (pPresent) {
            mContext->present();
        }
    }
    // Runs even when nothing was drawn or updating is off, and before the listeners' `onUpdate`.
    Input3D::Update();
    if (!pUpdate) {
        return;
    }
    // Counted afresh: a listener registered while rendering gets its first update in this same
    // step.
    const size_t updateCount = mListeners.size();
    for (size_t index = updateCount; index-- > 0;) {
        mListeners[index]->onUpdate();
    }
    // Comes after the listeners, so an animation that an `onUpdate` starts on a listed node
    // already advances by this frame's time.
    updateNodes(mClock->lastTime(), mClock->lastDeltaTime());
}

void Scene3D::updateNodes(double time, double deltaTime) {
    // While this is set, `removeFromUpdateList` empties a place instead of erasing it, so no node
    // slides into a place already walked and misses its update.
    mUpdating = true;
    // The size is read again each round, so nodes added by an update are themselves updated in
    // this step.
    for (size_t index = 0; index < mUpdateList.size(); ++index) {
        // A copy rather than a reference into the list: the update may grow the list and move its
        // storage, or empty this very place.
        const Ref<Pivot3D> node = mUpdateList[index];
        if (node) {
            node->update(time, deltaTime);
        }
    }
    mUpdating = false;
    if (mUpdateListHoles) {
        std::erase(mUpdateList, nullptr);
        mUpdateListHoles = false;
    }
    // The swap leaves `mCompletions` empty for whatever the handlers queue, which then waits for
    // the next step. It relies on the delivering list having been cleared at the end of the step
    // before.
    mCompletionsDelivering.swap(mCompletions);
    for (const Ref<Pivot3D>& node : mCompletionsDelivering) {
        // An earlier handler may have disposed this node, and a node whose signal was never asked
        // for has none to dispatch.
        if (!node->hasBeenDisposed && node->mAnimationComplete) {
            node->mAnimationComplete->dispatch(node);
        }
    }
    mCompletionsDelivering.clear();
}

// What the scene runs on.

void Scene3D::setContext(const Ref<GpuContext>& context) {
    // Setting the same context again keeps the render state and the cached programs.
    if (mContext == context) {
        return;
    }
    if (mContext) {
        mContext->removeListener(Ref<IGpuContextListener>(this));
    }
    mContext = context;
    // The render state belongs to one context, so a new one is made for each; without a context
    // both are null.
    mState = context ? New<RenderState>(context) : nullptr;
    // Programs made with the former context are of no use to the next one.
    mPrograms->clear();
    // With null the scene keeps any place it has at the dispatcher: nodes go on updating while
    // `canDraw` holds back the drawing.
    if (context) {
        context->addListener(Ref<IGpuContextListener>(this));
        if (mEnableUpdateAndRender) {
            subscribe();
        }
    }
}

void Scene3D::setStage(const Ref<Stage>& stage) {
    // Without a stage both `onFrameStart` and `onEnterFrame` return at once, so time stands still
    // too.
    mStage = stage;
}

void Scene3D::setFrameClock(const Ref<IFrameClock>& clock) {
    // Null is ignored, so the clock made in the constructor stays and the frame step can use
    // `mClock` unchecked.
    if (clock) {
        mClock = clock;
    }
}

void Scene3D::onGpuContextLost() {
    // `drawingCamera` answers with the scene's own camera until the next pass sets one.
    mDrawingCamera = nullptr;
}

void Scene3D::onGpuContextRestored(const Ref<GpuContext>& /*context*/) {
    // What was set on the context before the loss no longer holds, so it is forgotten before
    // anything is uploaded or drawn.
    mState->invalidate();
    restoreGpuObjects();
    if (mEnableUpdateAndRender) {
        subscribe();
    }
}

void Scene3D::restoreGpuObjects() {
    // Only objects still alive are uploaded again; dead references are skipped and stay listed
    // until a release or removal prunes them.
    for (const Weak<Surface3D>& weak : mSurfaces) {
        if (const Ref<Surface3D> surface = weak.lock()) {
            surface->upload(mContext);
        }
    }
    for (const Weak<Texture3D>& weak : mTextures) {
        if (const Ref<Texture3D> texture = weak.lock()) {
            texture->upload(mContext);
        }
    }
}

bool Scene3D::canDraw() const {
    // Drawing calls ask this before they touch `mContext` or `mState`, which are both null until a
    // context is set.
    return mContext && !mContext->isLost() && !hasBeenDisposed;
}

// Drawing.

Ref<CustomCamera3D> Scene3D::camera() const {
    return mCamera;
}

void Scene3D::setCamera(const Ref<CustomCamera3D>& camera) {
    // Null is ignored, so there is always a camera to fall back on when a caller passes none.
    if (camera) {
        mCamera = camera;
    }
}

Camera3D* Scene3D::drawingCamera() const {
    // The camera of the pass begun last, or the scene's own before the first pass and after a
    // context loss.
    return mDrawingCamera ? mDrawingCamera : mCamera.get();
}

const Ref<Material3D>& Scene3D::defaultMaterial() {
    // Made on first need and then shared by every surface drawn without a material.
    if (!mDefaultMaterial) {
        mDefaultMaterial = Shader3D::SolidColor(SCENE_DEFAULT_MATERIAL_COLOR, 1, "default");
    }
    return mDefaultMaterial;
}

void Scene3D::beginPass(Camera3D& camera) {
    // Comes before `viewProjection` is read, because the projection follows the size of the
    // present target, which may be a texture.
    camera.updateProjection(mContext->renderTargetWidth(), mContext->renderTargetHeight());
    mDrawingCamera = &camera;
    mState->invalidate();
    mState->beginPass();

    glm::dmat4 viewProjection = ToGlm(camera.viewProjection());
    if (const auto& viewport = camera.viewport()) {
        // The GPU layer draws into the whole target: squeeze clip space into the viewport and cut off the rest.
        const double width = mContext->renderTargetWidth();
        const double height = mContext->renderTargetHeight();
        const double scaleX = viewport->width / width;
        const double scaleY = viewport->height / height;
        // Moves the centre of clip space to the centre of the viewport. For a target of 800 by 600
        // and a viewport at (400, 0) of 400 by 300, both scales are 0.5, offsetX is 1200 / 800 - 1
        // = 0.5 and offsetY is 1 - 300 / 600 = 0.5, which is the top right quarter. The y offset
        // is turned round because viewport y runs down and clip y runs up.
        const double offsetX = (viewport->x * 2 + viewport->width) / width - 1;
        const double offsetY = 1 - (viewport->y * 2 + viewport->height) / height;
        glm::dmat4 squeeze(1);
        squeeze[0][0] = scaleX;
        squeeze[1][1] = scaleY;
        // glm indexes columns first, so column 3 is the translation. It is multiplied by w, and
        // the offset therefore survives the perspective division.
        squeeze[3][0] = offsetX;
        squeeze[3][1] = offsetY;
        viewProjection = squeeze * viewProjection;
        // Stays on the context after this method; `render` and `drawNode` take it off once they
        // have drawn.
        mContext->setScissorRectangle(*viewport);
    }
    // The matrices are multiplied in doubles and narrowed once at the end, which loses less
    // precision far from the origin.
    const glm::mat4 floats(viewProjection);
    std::copy(glm::value_ptr(floats), glm::value_ptr(floats) + 16, mConstants.viewProjection.begin());
    const Mat44& cameraWorld = camera.world();
    mConstants.cameraPosition = {static_cast<float>(cameraWorld.e03), static_cast<float>(cameraWorld.e13),
                                 static_cast<float>(cameraWorld.e23)};
    mConstants.ambient = {static_cast<float>(mAmbient[0]), static_cast<float>(mAmbient[1]),
                          static_cast<float>(mAmbient[2])};
    // Slots that no light takes stay zero, so an unused slot is a black light and nothing is left
    // over from the pass before.
    mConstants.lightDirections.fill(0);
    mConstants.lightColors.fill(0);
    mConstants.pointPositions.fill(0);
    mConstants.pointColors.fill(0);
    mConstants.pointRanges.fill(0);
    size_t slot = 0;
    size_t pointSlot = 0;
    for (const Ref<Light3D>& light : mLights) {
        // Asks the light's own flag alone. A hidden light takes no slot, which leaves room for a
        // later one.
        if (!light->visible()) {
            continue;
        }
        const uint32_t color = light->color();
        // Colour 0xFF8000 at intensity 1 becomes about (1, 0.5, 0). Nothing is clamped, so an
        // intensity of 2 gives a red of 2.
        const double intensity = light->intensity() * SCENE_BYTE_SCALE;
        const std::array<float, 3> rgb = {static_cast<float>(((color >> 16) & 0xFF) * intensity),
                                          static_cast<float>(((color >> 8) & 0xFF) * intensity),
                                          static_cast<float>((color & 0xFF) * intensity)};
        if (light->kind() == Light3D::Kind::Point) {
            // Goes on rather than stopping, because lights of the other kind further down the list
            // may still find a slot.
            if (pointSlot == SCENE_POINT_LIGHT_SLOTS) {
                continue;
            }
            Vec3 place;
            light->getPosition(place, false);
            mConstants.pointPositions[pointSlot * 3] = static_cast<float>(place.x);
            mConstants.pointPositions[pointSlot * 3 + 1] = static_cast<float>(place.y);
            mConstants.pointPositions[pointSlot * 3 + 2] = static_cast<float>(place.z);
            std::copy(rgb.begin(), rgb.end(), mConstants.pointColors.begin() + static_cast<ptrdiff_t>(pointSlot * 3));
            // Each range is a pair: where the fading starts, then the radius. An infinite light
            // gets the same huge number for both.
            mConstants.pointRanges[pointSlot * 2] =
                light->infinite() ? SCENE_UNLIMITED_RANGE : static_cast<float>(light->fadeStart());
            mConstants.pointRanges[pointSlot * 2 + 1] =
                light->infinite() ? SCENE_UNLIMITED_RANGE : static_cast<float>(light->radius());
            ++pointSlot;
            continue;
        }
        if (slot == SCENE_LIGHT_SLOTS) {
            continue;
        }
        Vec3 direction;
        // The light's forward axis in world space, so turning a parent turns the light as well.
        light->getDir(direction, false);
        mConstants.lightDirections[slot * 3] = static_cast<float>(direction.x);
        mConstants.lightDirections[slot * 3 + 1] = static_cast<float>(direction.y);
        mConstants.lightDirections[slot * 3 + 2] = static_cast<float>(direction.z);
        std::copy(rgb.begin(), rgb.end(), mConstants.lightColors.begin() + static_cast<ptrdiff_t>(slot * 3));
        ++slot;
    }
    mConstants.pointLightCount = pointSlot;
    mConstants.viewSize = {static_cast<float>(mContext->renderTargetWidth()),
                           static_cast<float>(mContext->renderTargetHeight())};
    mConstants.fogRange = {static_cast<float>(mFog[0]), static_cast<float>(mFog[1])};
    mConstants.fogColor = {static_cast<float>(mFog[2]), static_cast<float>(mFog[3]), static_cast<float>(mFog[4]),
                           static_cast<float>(mFog[5])};
}

void Scene3D::applySceneConstants(RenderState& state, Camera3D& /*camera*/) {
    struct SceneUniforms {
        GpuUniformName viewProjection{"uViewProjection"};
        GpuUniformName cameraPosition{"uCameraPosition"};
        GpuUniformName ambient{"uAmbient"};
        GpuUniformName lightDirection{"uLightDirection"};
        GpuUniformName lightColor{"uLightColor"};
        GpuUniformName pointLightPosition{"uPointLightPosition"};
        GpuUniformName pointLightColor{"uPointLightColor"};
        GpuUniformName pointLightRange{"uPointLightRange"};
        GpuUniformName viewSize{"uViewSize"};
        GpuUniformName fogColor{"uFogColor"};
        GpuUniformName fogRange{"uFogRange"};
    };
    // Built on the first call and shared by all scenes, so the names are not made again at each
    // call.
    static const SceneUniforms names;
    state.setConstants(names.viewProjection, mConstants.viewProjection);
    state.setConstants(names.cameraPosition, mConstants.cameraPosition);
    state.setConstants(names.ambient, mConstants.ambient);
    state.setConstants(names.lightDirection, mConstants.lightDirections);
    state.setConstants(names.lightColor, mConstants.lightColors);
    state.setConstants(names.pointLightPosition, mConstants.pointPositions);
    state.setConstants(names.pointLightColor, mConstants.pointColors);
    state.setConstants(names.pointLightRange, mConstants.pointRanges);
    state.setConstants(names.viewSize, mConstants.viewSize);
    // With fog off these two keep whatever was set before. The switch is read here at each call,
    // while the fog's numbers are copied once in `beginPass`.
    if (mFogEnabled) {
        state.setConstants(names.fogColor, mConstants.fogColor);
        state.setConstants(names.fogRange, mConstants.fogRange);
    }
}

void Scene3D::render(const Ref<Camera3D>& camera) {
    if (!canDraw()) {
        return;
    }
    // Listeners called while meshes draw may let go of the scene.
    Ref<Scene3D> self(this);
    const Ref<Camera3D> drawing = camera ? camera : Ref<Camera3D>(mCamera);
    beginPass(*drawing);
    mDrawnMeshes = 0;
    mCulledMeshes = 0;
    // Lets each background layer be drawn once more in this pass; `drawBackgroundsBelow` goes by
    // this mark.
    for (RenderLayer& layer : mLayers) {
        layer.drawnInPass = false;
    }
    const SceneViewPass pass;
    // Passes of other cameras (previews, snapshots, pictures for the interface) are drawn whole.
    bool handOver = mHandOverBefore.has_value() && drawing.get() == mCamera.get();
    for (size_t index = 0; index < mLayers.size(); ++index) {
        if (!mLayers[index].drawnAfter) {
            // Flushes once, before the first ordinary layer that reaches the number: with
            // `mHandOverBefore` 10 and layers 0, 5, 12 and 20, that is before 12. If no layer
            // reaches it there is no flush.
            if (handOver && mLayers[index].layer >= *mHandOverBefore) {
                mContext->flush();
                handOver = false;
            }
            drawBackgroundsBelow(mLayers[index].layer);
            drawLayer(mLayers[index]);
        }
    }
    // Catches backgrounds whose covering layer lies above the last ordinary layer, such as one
    // drawn after 50 when the highest layer is 20.
    drawBackgroundsBelow(std::numeric_limits<int32_t>::max());
    if (drawing->viewport()) {
        mContext->setScissorRectangle(std::nullopt);
    }
}

void Scene3D::drawBackgroundsBelow(int32_t layer) {
    for (size_t index = 0; index < mLayers.size(); ++index) {
        // The comparison is strict: a background drawn after layer 5 is passed over by a call with
        // 5 and drawn by a call with 6.
        if (mLayers[index].drawnAfter && !mLayers[index].drawnInPass && *mLayers[index].drawnAfter < layer) {
            drawLayer(mLayers[index]);
        }
    }
}

void Scene3D::drawLayer(RenderLayer& layer) {
    // Set before anything is drawn, so that no later search in this pass takes the layer again.
    layer.drawnInPass = true;
    mSortScratch.clear();
    Vec3 cameraPosition;
    mDrawingCamera->getPosition(cameraPosition, false);
    for (size_t index = 0; index < layer.meshes.size(); ++index) {
        if (passesOver(layer, index)) {
            continue;
        }
        const Ref<Mesh3D>& mesh = layer.meshes[index].mesh;
        double depth = 0;
        // Only the modes ordered by distance need the depth; in the others it stays 0 and the
        // order of the list is kept or worked out by draw state.
        if (layer.mode == SortMode::FrontToBack || layer.mode == SortMode::BackToFront) {
            const Mat44& world = mesh->world();
            const double dx = world.e03 - cameraPosition.x;
            const double dy = world.e13 - cameraPosition.y;
            const double dz = world.e23 - cameraPosition.z;
            // The square is enough for comparing and saves the root: with the camera at the
            // origin, meshes at (0, 0, 5) and (3, 0, 0) get 25 and 9.
            depth = dx * dx + dy * dy + dz * dz;
        }
        addSortEntries(mesh, depth, layer.mode == SortMode::ByDrawState && SceneDrawsApart(*mesh));
    }
    if (layer.mode == SortMode::FrontToBack) {
        // `std::sort` does not keep equal elements in order, so ties fall back on the order of
        // gathering. Without that, meshes at equal distance could change places between frames.
        std::sort(mSortScratch.begin(), mSortScratch.end(), [](const SortEntry& a, const SortEntry& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
        });
    } else if (layer.mode == SortMode::BackToFront) {
        std::sort(mSortScratch.begin(), mSortScratch.end(), [](const SortEntry& a, const SortEntry& b) {
            return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
        });
    } else if (layer.mode == SortMode::ByDrawState) {
        sortByDrawState();
    }
    // What a layer blends over its background must meet the background's pixels, so those draws wait for it.
    const bool coversBackground = this->coversBackground(layer);
    // Read before drawing, because listeners called by it may insert a layer, and the reference
    // could then name another one.
    const int32_t layerNumber = layer.layer;
    for (const SortEntry& entry : mSortScratch) {
        if (coversBackground && SceneEntryDrawsOver(*entry.mesh, entry.surface)) {
            // Held back until the backgrounds are down, in the order that the sort gave.
            mBlendsOverBackground.push_back(entry);
        } else {
            drawSortEntry(entry);
        }
    }
    // Emptied here because the backgrounds drawn next go through `drawLayer` themselves and fill
    // the same list. They leave `mBlendsOverBackground` alone, since `coversBackground` is false
    // for a background layer.
    mSortScratch.clear();
    if (coversBackground) {
        // One more than this layer's number, because the search takes only backgrounds whose
        // covering layer is strictly below it.
        drawBackgroundsBelow(layerNumber + 1);
        for (const SortEntry& entry : mBlendsOverBackground) {
            drawSortEntry(entry);
        }
        mBlendsOverBackground.clear();
    }
}

bool Scene3D::coversBackground(const RenderLayer& layer) const {
    // A background never waits for another one, which keeps `drawLayer` from nesting more than one
    // level deep.
    if (layer.drawnAfter) {
        return false;
    }
    // Takes in covering layers below this one too, matching the call with `layerNumber + 1`:
    // whatever makes this true is drawn by that call.
    return std::any_of(mLayers.begin(), mLayers.end(), [&layer](const RenderLayer& each) {
        return each.drawnAfter && !each.drawnInPass && *each.drawnAfter <= layer.layer;
    });
}

bool Scene3D::passesOver(RenderLayer& layer, size_t index) {
    Mesh3D* mesh = layer.meshes[index].mesh.get();
    if (!mesh->visible()) {
        return true;
    }
    // A mesh that is not plain gives its own answers through its methods; for a plain one the
    // record kept beside the list is enough.
    if (!layer.views[index].plain) {
        if (mesh->hasNothingToDraw()) {
            return true;
        }
        if (!mesh->inViewThisPass()) {
            // Only meshes out of view are counted as culled, not hidden ones or those with nothing
            // to draw.
            ++mCulledMeshes;
            return true;
        }
        return false;
    }
    // Brings the record up to date with the mesh, and so must come before `nothingToDraw` and the
    // bounds are read from it.
    mesh->followViewRecord(layer.slot(index));
    if (layer.views[index].nothingToDraw) {
        return true;
    }
    if (!inViewByRecord(layer, index)) {
        ++mCulledMeshes;
        return true;
    }
    return false;
}

bool Scene3D::inViewByRecord(RenderLayer& layer, size_t index) {
    Mesh3D* mesh = layer.meshes[index].mesh.get();
    // The parents' answers may change the layer's list: the record is looked for again after them.
    const auto findSlot = [&layer, index, mesh]() {
        // The index counts only while the same mesh still stands there; otherwise an empty slot
        // goes back instead of another mesh's record.
        const bool kept = index < layer.meshes.size() && layer.meshes[index].mesh.get() == mesh;
        return kept ? layer.slot(index) : MeshViewSlot{};
    };
    return mesh->inViewThisPassFrom(findSlot, drawingCamera());
}

bool Scene3D::meshInViewThisPass(Mesh3D& mesh) {
    const auto found = std::lower_bound(mLayers.begin(), mLayers.end(), mesh.layer(),
                                        [](const RenderLayer& each, int32_t value) { return each.layer < value; });
    const size_t index = mesh.layerSlot();
    // The tests run from the layer to the place to the mesh, each making the next lookup valid. A
    // mesh that is unlisted, or whose layer number has changed before its list did, fails one of
    // them and is asked directly.
    if (found == mLayers.end() || found->layer != mesh.layer() || index >= found->meshes.size() ||
        found->meshes[index].mesh.get() != &mesh || !found->views[index].plain) {
        return mesh.inViewThisPass();
    }
    mesh.followViewRecord(found->slot(index));
    return inViewByRecord(*found, index);
}

void Scene3D::addSortEntries(const Ref<Mesh3D>& mesh, double depth, bool bySurface) {
    if (!bySurface) {
        // The third value is the entry's place in the gathering order, which breaks ties in the
        // sorts by distance.
        mSortScratch.push_back(SortEntry{mesh, depth, static_cast<int32_t>(mSortScratch.size())});
        return;
    }
    // Marks one entry per mesh so that `mDrawnMeshes` counts it once. With surfaces 0, 1 and 2 and
    // the second hidden, entries are made for 0, marked first, and for 2.
    bool first = true;
    for (size_t index = 0; index < mesh->surfaces.size(); ++index) {
        if (mesh->surfaces[index]->visible) {
            mSortScratch.push_back(
                SortEntry{mesh, depth, static_cast<int32_t>(mSortScratch.size()), static_cast<int32_t>(index), first});
            first = false;
        }
    }
}

void Scene3D::drawSortEntry(const SortEntry& entry) {
    // Skin listeners may take meshes out of the scene while the layer is drawn.
    if (!entry.mesh->inScene()) {
        return;
    }
    if (entry.surface == WHOLE_MESH) {
        // Called through the base class because `drawSelf` is protected there and names the scene
        // a friend; the call is virtual, so the mesh's own version still runs.
        static_cast<Pivot3D*>(entry.mesh.get())->drawSelf(*this, nullptr);
    } else {
        drawMeshSurface(*entry.mesh, static_cast<size_t>(entry.surface), nullptr, entry.mesh->skin().get());
    }
    if (entry.firstOfMesh) {
        ++mDrawnMeshes;
    }
}

void Scene3D::sortByDrawState() {
    // The entries of each draw owner form a chain through `nextOfOwner`, with its head in
    // `mOwnerNext` and its tail in `mOwnerLast`. All three lists are indexed by the owner's rank.
    mDrawOwners.clear();
    mOwnerNext.clear();
    mOwnerLast.clear();
    for (size_t index = 0; index < mSortScratch.size(); ++index) {
        SortEntry& entry = mSortScratch[index];
        const Material3D* material = SceneEntryMaterial(*entry.mesh, entry.surface);
        entry.nextOfOwner = -1;
        // Such draws depend on what is already in the picture, so they join no chain and are never
        // grouped by program or texture.
        entry.blends = material && (material->transparent() || !material->depthWrite());
        if (entry.blends) {
            continue;
        }
        // A material drawn both by bones and by the world transform has a program for each.
        entry.program = material ? material->lastProgram(ScenePlacementOf(*entry.mesh, entry.surface)) : nullptr;
        // Entries without a material have null for both program and texture, and so end up grouped
        // together.
        entry.texture = material ? material->lastTexture() : nullptr;
        const auto owner = static_cast<size_t>(SceneRankOf(mDrawOwners, entry.mesh->pDrawOwner));
        // The rank equals the number of chains only for an owner met for the first time, and this
        // entry then starts its chain.
        if (owner == mOwnerNext.size()) {
            mOwnerNext.push_back(static_cast<int32_t>(index));
            mOwnerLast.push_back(static_cast<int32_t>(index));
        } else {
            // Added at the tail, so a chain keeps the order in which its entries were gathered.
            mSortScratch[static_cast<size_t>(mOwnerLast[owner])].nextOfOwner = static_cast<int32_t>(index);
            mOwnerLast[owner] = static_cast<int32_t>(index);
        }
    }
    // The places from 0 up go to the chained entries; the count returned is the first place free
    // for those that blend.
    int32_t place = placeOwnersInRounds();
    // What blends with what lies behind it keeps its order, after everything that hides what lies behind.
    for (SortEntry& entry : mSortScratch) {
        if (entry.blends) {
            entry.place = place++;
        }
    }
    // Every entry has a place of its own by now, so the unstable sort has no ties to upset.
    std::sort(mSortScratch.begin(), mSortScratch.end(),
              [](const SortEntry& a, const SortEntry& b) { return a.place < b.place; });
}

int32_t Scene3D::placeOwnersInRounds() {
    // Each round takes the program and texture at the head of the first unfinished chain, then
    // draws from every chain as long as its head matches. If owner A has entries P, Q and owner B
    // has P, R, the order is A's P, B's P, A's Q, B's R, so P is set up once instead of twice.
    // Only heads are taken, so the order within an owner never changes.
    int32_t place = 0;
    size_t lead = 0;
    while (lead < mOwnerNext.size()) {
        // This chain is used up. Chains before `lead` stay empty, so no round needs to look at
        // them again.
        if (mOwnerNext[lead] < 0) {
            ++lead;
            continue;
        }
        // This entry always matches itself, so each round places at least one and the loop ends.
        const SortEntry& first = mSortScratch[static_cast<size_t>(mOwnerNext[lead])];
        const void* program = first.program;
        const void* texture = first.texture;
        for (size_t owner = lead; owner < mOwnerNext.size(); ++owner) {
            int32_t& next = mOwnerNext[owner];
            while (next >= 0 && mSortScratch[static_cast<size_t>(next)].program == program &&
                   mSortScratch[static_cast<size_t>(next)].texture == texture) {
                SortEntry& entry = mSortScratch[static_cast<size_t>(next)];
                entry.place = place++;
                next = entry.nextOfOwner;
            }
        }
    }
    return place;
}

void Scene3D::renderToTexture(const Ref<Texture3D>& target, const Ref<Camera3D>& camera, uint32_t clearColor) {
    if (!canDraw() || !target) {
        return;
    }
    // Listed so that the texture is uploaded again when a lost context comes back.
    noteTexture(target);
    const Ref<GpuTexture> texture = target->upload(mContext);
    if (!texture) {
        return;
    }
    // Set before `render`, whose `beginPass` takes the projection and the view size from the
    // present target.
    mContext->setRenderToTexture(texture, true);
    // The colour is read as alpha, red, green, blue from the highest byte down: 0x80FF0000 clears
    // to full red at an alpha of about 0.5.
    mContext->clear(((clearColor >> 16) & 0xFF) * SCENE_BYTE_SCALE, ((clearColor >> 8) & 0xFF) * SCENE_BYTE_SCALE,
                    (clearColor & 0xFF) * SCENE_BYTE_SCALE, ((clearColor >> 24) & 0xFF) * SCENE_BYTE_SCALE);
    render(camera);
    mContext->setRenderToBackBuffer();
    // The settings made for the texture's pass must not be taken as still in force for the back
    // buffer.
    mState->invalidate();
}

void Scene3D::drawNode(const Ref<Pivot3D>& node, bool includeChildren, const Ref<Material3D>& material,
                       const Ref<Camera3D>& camera) {
    if (!canDraw() || !node) {
        return;
    }
    Ref<Scene3D> self(this);
    const Ref<Camera3D> drawing = camera ? camera : Ref<Camera3D>(mCamera);
    if (!drawing) {
        return;
    }
    // No clearing, culling or sorting happens here: the node is drawn over what is already in the
    // target, whatever layer it is on.
    beginPass(*drawing);
    if (includeChildren) {
        drawSubtree(*node, material.get());
    } else if (node->visible()) {
        node->drawSelf(*this, material.get());
    }
    if (drawing->viewport()) {
        mContext->setScissorRectangle(std::nullopt);
    }
}

void Scene3D::drawSubtree(Pivot3D& node, Material3D* material) {
    // A hidden node takes its whole subtree with it, whereas the layers ask only each mesh's own
    // flag.
    if (!node.visible()) {
        return;
    }
    // Parents are drawn before their children, and children in list order. A null material lets
    // each surface use its own.
    node.drawSelf(*this, material);
    for (size_t index = 0; index < node.mChildren.size(); ++index) {
        drawSubtree(*node.mChildren[index], material);
    }
}

void Scene3D::drawMeshSurfaces(Mesh3D& mesh, Material3D* material, SkinModifier* skin) {
    for (size_t index = 0; index < mesh.surfaces.size(); ++index) {
        drawMeshSurface(mesh, index, material, skin);
    }
}

void Scene3D::drawMeshSurface(Mesh3D& mesh, size_t index, Material3D* material, SkinModifier* skin) {
    Surface3D& surface = *mesh.surfaces[index];
    if (!surface.visible) {
        return;
    }
    // One scratch matrix serves all draws and is overwritten by the next, so it holds good only
    // until this draw is done.
    engine3d::ToFloats(mesh.world(), mWorldScratch);
    DrawContext context;
    context.scene = this;
    context.camera = mDrawingCamera ? mDrawingCamera : mCamera.get();
    context.state = mState.get();
    context.mesh = &mesh;
    context.world = mWorldScratch;
    // Listing on first draw means that surfaces need no registering; the flag keeps the list free
    // of doubles without a search.
    if (!surface.mSceneListed) {
        noteSurface(surface);
    }
    // The material handed in wins over the surface's own, and the default stands in when there is
    // neither.
    Material3D* drawing = material ? material : surface.material.get();
    if (!drawing) {
        drawing = defaultMaterial().get();
    }
    if (!drawing->mSceneListed) {
        noteMaterial(*drawing);
    }
    context.surface = &surface;
    // A surface whose vertices follow one bone each is posed by that bone's whole world transform.
    const bool oneBone = skin && surface.followsOneBone;
    context.bones =
        skin ? skin->boneMatrices(static_cast<int32_t>(index), context.boneCount, oneBone ? &mesh.world() : nullptr)
             : nullptr;
    // Decides which placement the material draws with, and must agree with `ScenePlacementOf`.
    context.bonesInWorld = skin && (skin->bonesInScene() || oneBone);
    if (!skin) {
        context.boneCount = 0;
    }
    drawing->draw(context);
}

void Scene3D::endFrame() {
    // There is no render state until a context has been set.
    if (mState) {
        mState->invalidate();
    }
}

// Render list and update list.

Scene3D::RenderLayer& Scene3D::layerFor(int32_t layer) {
    // Keeps `mLayers` ordered by number, which drawing and the binary searches rely on. Asking for
    // 5 among 0 and 10 inserts it between them; that moves later layers, so references from
    // earlier calls no longer hold.
    auto found = std::lower_bound(mLayers.begin(), mLayers.end(), layer,
                                  [](const RenderLayer& each, int32_t value) { return each.layer < value; });
    if (found == mLayers.end() || found->layer != layer) {
        RenderLayer created;
        created.layer = layer;
        found = mLayers.insert(found, std::move(created));
    }
    return *found;
}

void Scene3D::setLayerSortMode(int32_t layer, SortMode mode) {
    // Creates the layer if it has no meshes yet, so modes can be set before anything is loaded.
    layerFor(layer).mode = mode;
}

void Scene3D::setLayerDrawnAfter(int32_t layer, int32_t coveringLayer) {
    // Makes the layer a background: it is drawn after the covering layer's solid meshes, so that
    // pixels behind them can fail the depth test.
    layerFor(layer).drawnAfter = coveringLayer;
}

int32_t Scene3D::renderListSize() const {
    size_t count = 0;
    for (const RenderLayer& layer : mLayers) {
        count += layer.meshes.size();
    }
    return static_cast<int32_t>(count);
}

void Scene3D::addToRenderList(const Ref<Mesh3D>& mesh) {
    RenderLayer& layer = layerFor(mesh->layer());
    const auto found = std::find_if(layer.meshes.begin(), layer.meshes.end(),
                                    [&mesh](const LayerMesh& each) { return each.mesh == mesh; });
    if (found == layer.meshes.end()) {
        // The slot is the mesh's index in its layer. `meshInViewThisPass` finds the record by it
        // without a search.
        mesh->mLayerSlot = static_cast<uint32_t>(layer.meshes.size());
        layer.meshes.push_back(LayerMesh{mesh, MeshOwnSphere{}});
        // `views` runs parallel to `meshes`: both grow and shrink together, at the same index.
        MeshViewRecord& view = layer.views.emplace_back();
        view.plain = mesh->answersByItsBounds();
    }
}

void Scene3D::removeFromRenderList(const Ref<Mesh3D>& mesh) {
    // Searches every layer instead of using the mesh's number, because after a layer change that
    // number already names the new one.
    for (RenderLayer& layer : mLayers) {
        const auto found = std::find_if(layer.meshes.begin(), layer.meshes.end(),
                                        [&mesh](const LayerMesh& each) { return each.mesh == mesh; });
        if (found != layer.meshes.end()) {
            const auto index = found - layer.meshes.begin();
            layer.meshes.erase(found);
            layer.views.erase(layer.views.begin() + index);
            // The meshes behind the gap moved down by one, and their slots must follow. The
            // removed mesh keeps its old slot number, which is why lookups compare the mesh as
            // well.
            for (auto later = static_cast<size_t>(index); later < layer.meshes.size(); ++later) {
                layer.meshes[later].mesh->mLayerSlot = static_cast<uint32_t>(later);
            }
            return;
        }
    }
}

void Scene3D::onLayerChanged(const Ref<Pivot3D>& node, int32_t /*oldLayer*/) {
    if (const Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
        // Removing comes first, as it finds the mesh wherever it is; the mesh then goes to the end
        // of its new layer's list.
        removeFromRenderList(mesh);
        addToRenderList(mesh);
    }
}

void Scene3D::addToUpdateList(const Ref<Pivot3D>& node) {
    // The flag on the node stands for a search of the list, so it must change wherever membership
    // does.
    if (node && !node->mInUpdateList) {
        node->mInUpdateList = true;
        mUpdateList.push_back(node);
    }
}

void Scene3D::removeFromUpdateList(const Ref<Pivot3D>& node) {
    if (!node || !node->mInUpdateList) {
        return;
    }
    node->mInUpdateList = false;
    const auto found = std::find(mUpdateList.begin(), mUpdateList.end(), node);
    if (found == mUpdateList.end()) {
        return;
    }
    if (mUpdating) {
        // The list is being walked: leave a hole, closed after the walk.
        *found = nullptr;
        mUpdateListHoles = true;
    } else {
        mUpdateList.erase(found);
    }
}

void Scene3D::queueAnimationComplete(const Ref<Pivot3D>& node) {
    // Held by a strong reference, so the node lives until its completion is delivered at the end
    // of the update.
    mCompletions.push_back(node);
}

// Light and fog.

void Scene3D::setAmbientColor(double red, double green, double blue) {
    mAmbient = {red, green, blue};
}

void Scene3D::addLight(const Ref<Light3D>& light) {
    // The order of adding decides which lights get the limited slots in `beginPass`.
    if (std::find(mLights.begin(), mLights.end(), light) == mLights.end()) {
        mLights.push_back(light);
    }
}

void Scene3D::removeLight(const Ref<Light3D>& light) {
    std::erase(mLights, light);
}

void Scene3D::setFog(bool enabled, double nearDistance, double farDistance, double red, double green, double blue,
                     double alpha) {
    mFogEnabled = enabled;
    // `beginPass` reads these by position: distances at 0 and 1, colour and alpha from 2 to 5.
    mFog = {nearDistance, farDistance, red, green, blue, alpha};
}

// Textures and GPU objects.

void Scene3D::addToLibrary(std::string_view name, const Ref<Texture3D>& texture) {
    // A texture already stored under the name is replaced.
    mLibrary[std::string(name)] = texture;
}

Ref<Texture3D> Scene3D::getTextureByName(std::string_view name) const {
    const auto found = mLibrary.find(std::string(name));
    return found == mLibrary.end() ? nullptr : found->second;
}

void Scene3D::removeFromLibrary(std::string_view name) {
    mLibrary.erase(std::string(name));
}

void Scene3D::resetAssetLibrary() {
    mLibrary.clear();
}

void Scene3D::noteTexture(const Ref<Texture3D>& texture) {
    if (texture && !texture->mSceneListed) {
        texture->mSceneListed = true;
        mTextures.push_back(Weak<Texture3D>(texture));
    }
}

void Scene3D::noteSurface(Surface3D& surface) {
    // Does not look whether the surface is listed already; callers test the flag first.
    surface.mSceneListed = true;
    mSurfaces.push_back(Weak<Surface3D>(Ref<Surface3D>(&surface)));
}

void Scene3D::noteMaterial(Material3D& material) {
    material.mSceneListed = true;
    mMaterials.push_back(Weak<Material3D>(Ref<Material3D>(&material)));
}

void Scene3D::bindSurface(const Ref<Surface3D>& surface) {
    if (!surface) {
        return;
    }
    if (!surface->mSceneListed) {
        noteSurface(*surface);
    }
    // Uploads ahead of the first draw. Without a usable context the surface is only listed.
    if (canDraw()) {
        surface->upload(mContext);
    }
}

void Scene3D::releaseMaterials(bool (*keep)(const Ref<Object>& material)) {
    for (size_t index = mMaterials.size(); index-- > 0;) {
        const Ref<Material3D> material = mMaterials[index].lock();
        // A null `keep` releases every material. Those still alive stay listed, so their flags
        // remain true.
        if (material && (!keep || !keep(material))) {
            material->download();
        }
    }
    std::erase_if(mMaterials, [](const Weak<Material3D>& each) { return each.expired(); });
}

void Scene3D::releaseSurfaces() {
    for (size_t index = mSurfaces.size(); index-- > 0;) {
        if (const Ref<Surface3D> surface = mSurfaces[index].lock()) {
            surface->downloadShared();
            // The whole list is dropped below, so the flag goes too; the next draw or bind then
            // lists the surface again.
            surface->mSceneListed = false;
        }
    }
    mSurfaces.clear();
}

void Scene3D::releaseTextures(bool (*keep)(std::string_view name)) {
    for (size_t index = mTextures.size(); index-- > 0;) {
        const Ref<Texture3D> texture = mTextures[index].lock();
        // Textures are kept by name here, while materials are judged by the object itself.
        if (texture && (!keep || !keep(texture->name))) {
            texture->releaseGpu();
        }
    }
    std::erase_if(mTextures, [](const Weak<Texture3D>& each) { return each.expired(); });
}

void Scene3D::removeTexture(const Ref<Texture3D>& texture) {
    if (texture) {
        // Cleared together with the entry, so that `noteTexture` can list the texture again later.
        // Its GPU object is not released here.
        texture->mSceneListed = false;
        ScenePruneAndErase(mTextures, texture.get());
    }
}

void Scene3D::removeMaterial(const Ref<Material3D>& material) {
    if (material) {
        material->mSceneListed = false;
        ScenePruneAndErase(mMaterials, material.get());
    }
}

void Scene3D::removeSurface(const Ref<Surface3D>& surface) {
    if (surface) {
        surface->mSceneListed = false;
        ScenePruneAndErase(mSurfaces, surface.get());
    }
}

void Scene3D::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // Clearing the dispatcher, the context's listeners and the tree can drop the last references
    // to the scene while this still runs.
    Ref<Scene3D> self(this);
    unsubscribe();
    if (mContext) {
        mContext->removeListener(Ref<IGpuContextListener>(this));
    }
    // Runs before the lists are emptied and physics is dropped, so that nodes leaving the scene
    // still find them.
    Pivot3D::dispose();
    mLayers.clear();
    mUpdateList.clear();
    mCompletions.clear();
    mLights.clear();
    mLibrary.clear();
    mListeners.clear();
    mPrograms->clear();
    mStage = nullptr;
    mPhysics = nullptr;
}

void Scene3D::setPhysics(const Ref<Physics3D>& physics) {
    mPhysics = physics;
}

void Scene3D::addCollider(const Ref<Collider>& collider) {
    // Without a physics world the call does nothing, so `setPhysics` has to come before the
    // colliders are added.
    if (mPhysics) {
        mPhysics->addCollider(collider);
    }
}

void Scene3D::removeCollider(const Ref<Collider>& collider) {
    if (mPhysics) {
        mPhysics->removeCollider(collider);
    }
}

}  // namespace tl
