#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine3d/IScene3DListener.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Pivot3D.h"
#include "platform/frame/IEnterFrameListener.h"
#include "platform/gpu/GpuContext.h"

namespace tl {

class Camera3D;
class Collider;
class CustomCamera3D;
class EnterFrameListenerHandlerNoClosure;
class Light3D;
class Material3D;
class Physics3D;
class ProgramCache;
class RenderState;
class SkinModifier;
class Stage;
class Surface3D;
class Texture3D;

/// How a layer orders its meshes before drawing: as added, nearest first, farthest first, or by draw state: the draws
/// of one program and texture (as each drew last) together, so that the GPU switches them seldom, while the meshes of
/// one owner keep the order of their draws, which decides where they meet at equal depths; what blends comes last.
enum class SortMode : int32_t { None = 0, FrontToBack = 1, BackToFront = 2, ByDrawState = 3 };

/// The one 3D scene of the client, on the shared GPU context: the root of the scene graph, and the frame step.
///
/// Each step (from the frame dispatch) clears and lets the listeners draw, presents, then updates the listeners and the
/// update list; render comes before update. The frame clock advances once a step, as the dispatch's pass begins, so
/// that the pass hands its listeners the length of the frame that it begins. The scene draws its render list
/// layer by layer (lower layers first), culls meshes outside the camera's view, and keeps the GPU objects it drew
/// so that it can release them or make them again after a context loss.
class Scene3D final : public Pivot3D,
                      public IEnterFrameListener,
                      public IFrameStartListener,
                      public IGpuContextListener {
public:
    Scene3D();
    void OnConstructed() override;

    // The frame step.
    /// Appends a listener unless it is registered already; there is no removal.
    void registerListener(const Ref<IScene3DListener>& listener);
    /// Render phase on: clear, `onRender` hooks, present.
    bool pRender = true;
    /// Off when the program shows the frame itself, after the layers it draws above the scene.
    bool pPresent = true;
    /// Update phase on: `onUpdate` hooks and the update list.
    bool pUpdate = true;
    bool enableUpdateAndRender() const { return mEnableUpdateAndRender; }
    /// On: the step is subscribed to the frame dispatch once a GPU context exists. Off: unsubscribed.
    void setEnableUpdateAndRender(bool enabled);
    void setClearColor(double red, double green, double blue, double alpha = 1);
    /// Red, green, blue and alpha, from 0 to 1.
    const std::array<float, 4>& clearColor() const { return mClearColor; }
    /// The frame step; the dispatcher's milliseconds are not used. It advances the frame clock itself when its
    /// pass did not begin with `onFrameStart`.
    void onEnterFrame(double elapsed) override;
    /// Advances the frame clock for the step of the pass that begins.
    void onFrameStart() override;

    // What the scene runs on.
    const Ref<GpuContext>& context() const { return mContext; }
    /// Takes the GPU context (null for none) and follows its losses.
    void setContext(const Ref<GpuContext>& context);
    /// The stage the scene's view is on; off the stage (null) a step does nothing at all.
    void setStage(const Ref<Stage>& stage);
    bool onStage() const { return static_cast<bool>(mStage); }
    void setFrameClock(const Ref<IFrameClock>& clock);
    const Ref<IFrameClock>& frameClock() const { return mClock; }
    /// The frame dispatch the step subscribes to; the stage controller's by default.
    void setFrameDispatcher(const Ref<EnterFrameListenerHandlerNoClosure>& dispatcher);
    void onGpuContextLost() override;
    void onGpuContextRestored(const Ref<GpuContext>& context) override;
    /// The number of frame steps begun.
    int64_t frameNumber() const { return mFrameNumber; }

    // Drawing.
    /// The scene's camera.
    Ref<CustomCamera3D> camera() const;
    void setCamera(const Ref<CustomCamera3D>& camera);
    /// The camera drawing now, the last one that drew, or the scene's before any drew.
    Camera3D* drawingCamera() const;
    /// Draws the render list with a camera (the scene's when null) into the current render target.
    void render(const Ref<Camera3D>& camera = nullptr);
    /// Draws the render list into a texture, cleared first to a colour (0xAARRGGBB with its alpha), then goes
    /// back to the back buffer.
    void renderToTexture(const Ref<Texture3D>& target, const Ref<Camera3D>& camera = nullptr,
                         uint32_t clearColor = 0x00000000);
    /// Draws a subtree now with a camera (the scene's when null) and the scene's lights, whether it is in the scene
    /// or not.
    void drawNode(const Ref<Pivot3D>& node, bool includeChildren = true, const Ref<Material3D>& material = nullptr,
                  const Ref<Camera3D>& camera = nullptr);
    /// Ends the 3D frame: later 2D drawing finds the GPU state unknown to the scene.
    void endFrame();
    /// The material of surfaces that have none.
    const Ref<Material3D>& defaultMaterial();
    const Ref<ProgramCache>& programCache() const { return mPrograms; }
    const Ref<RenderState>& renderState() const { return mState; }

    // Render list and update list.
    void setLayerSortMode(int32_t layer, SortMode mode);
    /// Draws a layer of background behind the world: right after `coveringLayer` (or where it would be) instead of
    /// in its place by number, so that the pixels which the layers up to it cover are never shaded for it. Its
    /// shaders put it at the far plane, where everything drawn before or after it hides it. The covering layer's
    /// draws that blend or write no depth wait until after it, so that they blend over it instead of under it.
    void setLayerDrawnAfter(int32_t layer, int32_t coveringLayer);
    /// Hands the draws so far to the GPU (`GpuContext::flush`) before the first layer at or above `layer` in each
    /// pass of the scene's own camera, so that a software rasteriser's threads shade the layers below it while the
    /// rest is drawn; with none, a pass is handed over whole.
    void setHandOverBefore(std::optional<int32_t> layer) { mHandOverBefore = layer; }
    int32_t renderListSize() const;
    /// Meshes drawn and culled by the last `render`.
    int32_t drawnMeshes() const { return mDrawnMeshes; }
    int32_t culledMeshes() const { return mCulledMeshes; }
    void addToUpdateList(const Ref<Pivot3D>& node);
    void removeFromUpdateList(const Ref<Pivot3D>& node);
    /// Updates every node of the update list, then raises the queued animation-complete notifications.
    void updateNodes(double time, double deltaTime);

    // Light and fog.
    /// Channels from 0 to 1.
    void setAmbientColor(double red, double green, double blue);
    const std::array<double, 3>& ambientColor() const { return mAmbient; }
    const std::vector<Ref<Light3D>>& lights() const { return mLights; }
    /// Linear fog from `nearDistance` (none) to `farDistance` (all), by distance from the camera.
    void setFog(bool enabled, double nearDistance, double farDistance, double red, double green, double blue,
                double alpha = 1);
    bool fogEnabled() const { return mFogEnabled; }
    /// Whether a visible point light falls on the pass being drawn; without one the shaders leave them out.
    bool hasPointLights() const { return mConstants.pointLightCount > 0; }

    // Textures and GPU objects.
    /// Textures by name, for materials that name theirs.
    void addToLibrary(std::string_view name, const Ref<Texture3D>& texture);
    Ref<Texture3D> getTextureByName(std::string_view name) const;
    /// Forgets the asset of that name in the scene's library.
    void removeFromLibrary(std::string_view name);
    void resetAssetLibrary();
    /// Releases every material from the GPU, from the last to the first, except those `keep` names.
    void releaseMaterials(bool (*keep)(const Ref<Object>& material));
    /// Releases every surface, from the last to the first, and empties the list.
    void releaseSurfaces();
    /// Releases every texture from the GPU, from the last to the first, except those `keep` names.
    void releaseTextures(bool (*keep)(std::string_view name));
    /// Keeps a surface among the scene's GPU objects and builds its buffers now when the context is ready; they are
    /// built again whenever the context is made again.
    void bindSurface(const Ref<Surface3D>& surface);
    void removeTexture(const Ref<Texture3D>& texture);
    void removeMaterial(const Ref<Material3D>& material);
    void removeSurface(const Ref<Surface3D>& surface);
    int32_t surfaceCount() const { return static_cast<int32_t>(mSurfaces.size()); }
    int32_t textureCount() const { return static_cast<int32_t>(mTextures.size()); }

    /// The scene's physics world, given once at start-up; null until then.
    const Ref<Physics3D>& physics() const { return mPhysics; }
    void setPhysics(const Ref<Physics3D>& physics);
    /// Adds a collider to the scene's physics world; without a world it is not added.
    void addCollider(const Ref<Collider>& collider);
    void removeCollider(const Ref<Collider>& collider);

    void dispose() override;

    // Called by the engine's nodes and materials.
    void addToRenderList(const Ref<Mesh3D>& mesh);
    void removeFromRenderList(const Ref<Mesh3D>& mesh);
    void onLayerChanged(const Ref<Pivot3D>& node, int32_t oldLayer);
    void addLight(const Ref<Light3D>& light);
    void removeLight(const Ref<Light3D>& light);
    void queueAnimationComplete(const Ref<Pivot3D>& node);
    void drawSubtree(Pivot3D& node, Material3D* material);
    /// `inViewThisPass` of a mesh of the scene, answered as the walk answers it: from what its layer keeps of it when
    /// it answers by its bounds.
    bool meshInViewThisPass(Mesh3D& mesh);
    void drawMeshSurfaces(Mesh3D& mesh, Material3D* material, SkinModifier* skin);
    /// Draws one surface of a mesh; instanced batches draw a surface several times with changing constants.
    void drawMeshSurface(Mesh3D& mesh, size_t index, Material3D* material, SkinModifier* skin);
    void applySceneConstants(RenderState& state, Camera3D& camera);
    /// Notes a texture a material drew with, for release and restoration.
    void noteTexture(const Ref<Texture3D>& texture);

private:
    static constexpr int32_t WHOLE_MESH = -1;
    /// A mesh to draw in this pass, held so that a listener that removes it meanwhile does not destroy it.
    struct SortEntry {
        Ref<Mesh3D> mesh;
        double depth = 0;
        int32_t order = 0;
        /// The one surface of the mesh that the entry draws, or the whole mesh (-1).
        int32_t surface = WHOLE_MESH;
        bool firstOfMesh = true;
        /// For a layer drawn by draw state: the program and the texture that the entry drew with last, whether it
        /// blends (or writes no depth), the next entry of its mesh's owner, and its place in the drawing order.
        const void* program = nullptr;
        const void* texture = nullptr;
        bool blends = false;
        int32_t nextOfOwner = -1;
        int32_t place = 0;
    };
    /// A mesh of a layer, with its bounding sphere in its own space.
    struct LayerMesh {
        Ref<Mesh3D> mesh;
        MeshOwnSphere sphere;
    };
    struct RenderLayer {
        int32_t layer = 0;
        SortMode mode = SortMode::None;
        /// The layer after which a background layer is drawn; none for a layer drawn in its place.
        std::optional<int32_t> drawnAfter;
        /// Set once the pass has drawn the layer.
        bool drawnInPass = false;
        std::vector<LayerMesh> meshes;
        /// What the walk of every pass reads of each mesh, by the meshes' places (`Mesh3D::layerSlot`).
        std::vector<MeshViewRecord> views;
        MeshViewSlot slot(size_t index) { return MeshViewSlot{&views[index], &meshes[index].sphere}; }
    };
    struct SceneConstants {
        std::array<float, 16> viewProjection{};
        std::array<float, 3> cameraPosition{};
        std::array<float, 3> ambient{};
        std::array<float, 6> lightDirections{};
        std::array<float, 6> lightColors{};
        std::array<float, 12> pointPositions{};
        std::array<float, 12> pointColors{};
        /// Per point light: the distance where it starts to fade and where it is gone.
        std::array<float, 8> pointRanges{};
        size_t pointLightCount = 0;
        std::array<float, 4> fogColor{};
        std::array<float, 2> fogRange{};
        std::array<float, 2> viewSize{};
    };

    void subscribe();
    void unsubscribe();
    bool canDraw() const;
    RenderLayer& layerFor(int32_t layer);
    void beginPass(Camera3D& camera);
    void drawLayer(RenderLayer& layer);
    /// Whether the walk passes over a mesh of a layer: hidden, with nothing to draw, or out of view (culled).
    bool passesOver(RenderLayer& layer, size_t index);
    /// `inViewThisPass` of a plain mesh of a layer, from its record.
    bool inViewByRecord(RenderLayer& layer, size_t index);
    /// Adds a mesh's entries to the pass: one for each of its surfaces when they can be drawn apart.
    void addSortEntries(const Ref<Mesh3D>& mesh, double depth, bool bySurface);
    /// Orders the pass's entries of a layer so that those of one program and texture come together, each owner's in
    /// their order, and those that blend or write no depth after the others, in their order.
    void sortByDrawState();
    /// Places the entries of the owners' lists in rounds: the draw state of the first owner's next entry, then every
    /// owner's next entries of that state. Returns the next place.
    int32_t placeOwnersInRounds();
    void drawSortEntry(const SortEntry& entry);
    /// Draws the background layers whose covering layer lies below `layer`, once a pass.
    void drawBackgroundsBelow(int32_t layer);
    /// Whether a background layer not drawn yet in this pass is drawn after `layer` (drawn in its place).
    bool coversBackground(const RenderLayer& layer) const;
    void restoreGpuObjects();
    void noteSurface(Surface3D& surface);
    void noteMaterial(Material3D& material);

    Ref<GpuContext> mContext;
    Ref<RenderState> mState;
    Ref<ProgramCache> mPrograms;
    Ref<Physics3D> mPhysics;
    Ref<Stage> mStage;
    Ref<IFrameClock> mClock;
    Ref<EnterFrameListenerHandlerNoClosure> mDispatcher;
    bool mDispatcherChosen = false;
    bool mEnableUpdateAndRender = true;
    /// The clock has advanced for a step still to run.
    bool mClockAdvancedForStep = false;
    std::array<float, 4> mClearColor = {0, 0, 0, 1};
    std::vector<Ref<IScene3DListener>> mListeners;
    int64_t mFrameNumber = 0;

    Ref<CustomCamera3D> mCamera;
    Camera3D* mDrawingCamera = nullptr;
    Ref<Material3D> mDefaultMaterial;
    std::vector<RenderLayer> mLayers;
    std::optional<int32_t> mHandOverBefore;
    std::vector<SortEntry> mSortScratch;
    /// The entries of a layer that covers a background and that blend, drawn after the background.
    std::vector<SortEntry> mBlendsOverBackground;
    std::vector<const void*> mDrawOwners;
    /// Per owner of the pass's layer, its next entry to place and its last one.
    std::vector<int32_t> mOwnerNext;
    std::vector<int32_t> mOwnerLast;
    std::vector<Ref<Pivot3D>> mUpdateList;
    bool mUpdateListHoles = false;
    bool mUpdating = false;
    std::vector<Ref<Pivot3D>> mCompletions;
    std::vector<Ref<Pivot3D>> mCompletionsDelivering;
    int32_t mDrawnMeshes = 0;
    int32_t mCulledMeshes = 0;
    float mWorldScratch[16] = {};

    std::vector<Ref<Light3D>> mLights;
    std::array<double, 3> mAmbient = {0.4, 0.4, 0.4};
    bool mFogEnabled = false;
    std::array<double, 6> mFog = {0, 1000, 0, 0, 0, 1};
    SceneConstants mConstants;

    std::unordered_map<std::string, Ref<Texture3D>> mLibrary;
    std::vector<Weak<Texture3D>> mTextures;
    std::vector<Weak<Material3D>> mMaterials;
    std::vector<Weak<Surface3D>> mSurfaces;
};

}  // namespace tl
