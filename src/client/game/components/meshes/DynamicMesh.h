#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/IBoundsObject.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class Collider;
class IProcess;
class MaterialParameters;
class Mesh3D;
class ProcessResourceLoading;
class Resource;

/// The scene node through which the game shows a model that lives in a resource: it loads the model by id, hangs
/// its own copy below itself on its own layer, gives it the game's materials, takes its collider off and says
/// when it is there (`loaded`) or cannot be (`error`).
class DynamicMesh : public CustomPivot3D, public IDisposable, public IResourceListener, public IBoundsObject {
public:
    static constexpr std::string_view RESOURCE_TYPE = "korvane-mesh";

    DynamicMesh(std::string_view name, int32_t layer, bool alwaysVisible = false, bool allowMirroring = false);

    bool pIsLoaded = false;
    /// Every mesh and every node of the loaded model, in traversal order (root first, later children first).
    std::vector<Ref<Mesh3D>> pSubMeshes;
    int32_t pSubMeshesAmount = 0;
    std::vector<Ref<Pivot3D>> pSubPivots;
    /// The collider taken off the model, the last one met.
    Ref<Collider> pPhysicsCollider;
    bool pCanBeAnimated = true;
    bool pAnimChildren = true;
    /// Set by the owner before loading.
    Ref<MaterialParameters> pMaterialParameters;

    /// Dispatched each time a model has been attached and post-processed.
    const Ref<CustomSignal<>>& loaded();
    bool hasLoadedSignal() const { return static_cast<bool>(mLoaded); }
    /// Dispatched with the node when the model cannot be loaded.
    const Ref<CustomSignal<Ref<DynamicMesh>>>& error();

    void Load(const std::string& resourceId, bool prioritized = false);
    void LoadWithSkeleton(const std::string& meshResourceId, const std::string& skeletonResourceId,
                          bool prioritized = false);
    /// Drops the model and the loading; the signals and their listeners stay.
    virtual void Clean();

    const std::optional<std::string>& resourceId() const { return mResourceId; }
    const Ref<Pivot3D>& mesh() const { return mModelRoot; }
    /// The first mesh of the model, whose bounds the far-to-near pass uses.
    Ref<Mesh3D> getBoundsObject() const override;
    /// The model's node of that exact name first, then the ordinary search.
    Ref<Pivot3D> getChildByName(std::string_view name, int32_t startIndex = 0, bool includeChildren = true,
                                bool exactMatch = true) override;

    /// The model's animation, ignored while `pCanBeAnimated` is off, and on this node alone while `pAnimChildren`
    /// is off.
    void gotoAndPlay(std::string_view label, int32_t blendFrames = 0, AnimationMode mode = AnimationMode::Loop);
    void gotoAndStop(double frame, int32_t blendFrames = 0);
    void stop();
    /// Plays from the start of the animation, in the default mode.
    void play();

    /// Mirroring support: true culls front faces, false back faces again; copies shared materials first.
    void FlipMaterials(bool value);

    void Dispose() override;
    bool isDisposed() const { return mDisposed; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    /// Called for every node of a loaded model.
    virtual void PostProcessLoadedMesh(const Ref<Pivot3D>& node);
    /// After post-processing, before `loaded`.
    virtual void OnMeshLoaded() {}
    /// During `Dispose`.
    virtual void OnDispose() {}
    int32_t baseLayer() const { return mBaseLayer; }

private:
    void startLoad();
    void attach(const Ref<Resource>& resource);
    void failed();
    void onLoadingDone(Ref<IProcess> process, bool success);
    void detachModel();
    void stopLoading();
    void setCullFace(bool front);

    Ref<CustomSignal<>> mLoaded;
    Ref<CustomSignal<Ref<DynamicMesh>>> mError;
    Ref<Resource> mResource;
    std::optional<std::string> mResourceId;
    std::optional<std::string> mSkeletonId;
    Ref<ProcessResourceLoading> mLoading;
    bool mPrioritized = false;
    bool mMaterialsCopied = false;
    bool mDisposed = false;
    Ref<Pivot3D> mModelRoot;
    int32_t mBaseLayer;
    bool mAllowMirroring;
};

}  // namespace tl
