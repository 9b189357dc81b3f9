#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

class BaseCatalogItemValueObject;
class BaseVoxelMeshValueObject;
class ChunkManager;
class ColorizableMesh;
class DynamicMesh;
class IParticleRenderer;
class MaterialParameters;
class MeshAnimationController;
class ModelRetry;
class VoxelComposition;
class BaseVoxelMeshCatalogItemValueObject;

/// An item that stands on a voxel grid (a world item, a social item in a room, a robot's weapon): its placed-item
/// record, its catalogue item and skin, the composition that says which cells it takes and how its model stands,
/// and the model node that loads the item's view when the object first comes into view.
class VoxelMeshObject : public GameObject {
public:
    using CompositionSignal = CustomSignal<>;

    /// The render layer of world items in worlds and rooms.
    static constexpr int32_t LAYER_WORLD_ENTITIES = 12;

    explicit VoxelMeshObject(int32_t layer = LAYER_WORLD_ENTITIES, bool allowMirroring = false);

    /// Binds the object to its record, world and catalogue items, places and turns it; loads nothing.
    void Initialize(const Ref<BaseVoxelMeshValueObject>& vo, const Ref<ChunkManager>& chunkManager,
                    const Ref<BaseCatalogItemValueObject>& catalogItem, const Ref<BaseCatalogItemValueObject>& skin);

    /// Raised after `ChangeComposition`; made on first read.
    const Ref<CompositionSignal>& compositionChanged();
    bool hasCompositionChangedSignal() const { return mCompositionChanged != nullptr; }
    /// Puts another composition in force (editors turning the item); the record is the caller's to update.
    void ChangeComposition(const Ref<VoxelComposition>& newComp);
    /// Places the object at its record's anchor plus the composition's pivot, in its world node's space.
    void RefreshPosition();
    /// Turns the reference node as the composition says.
    void RefreshRotation();
    /// Switches the model to another resource: at once when the object has been seen, else at its first view.
    void ChangeView(const std::string& resourceId);
    /// Keeps the object without a model, as an item without a view: nothing is asked for, no loading effect shows,
    /// and it does not become ready. For a marker, which play does not draw.
    void LeaveModelOut();

    const std::string& viewId() const { return mViewId; }
    const Ref<BaseCatalogItemValueObject>& baseCatalogItem() const { return mBaseCatalogItem; }
    Ref<ChunkManager> chunkManager() const;
    Ref<Pivot3D> GetDynamicMesh() const;
    /// Colours for the model's colourable parts, ignored before the model is in or with another count.
    void setColors(const std::optional<std::vector<uint32_t>>& colors);
    /// Handed to the model node for the materials of every model it loads from now on.
    void setMaterialParameters(const Ref<MaterialParameters>& parameters);
    const Ref<Pivot3D>& referenceMesh() const { return mReferenceMesh; }
    /// Makes `mesh` the node that the composition turns and runs the after-load steps on it at once.
    void setReferenceMesh(const Ref<Pivot3D>& mesh);

    void Reset() override;
    /// The loading effect while it shows, else null.
    const Ref<IParticleRenderer>& loadingEffect() const { return mLoadingParticle; }

    /// The voxel-mesh item whose orientation table gives the composition: the catalogue item, else the skin.
    Ref<BaseVoxelMeshCatalogItemValueObject> pVoxelMeshCatalogItem;
    Ref<BaseVoxelMeshValueObject> pVO;
    /// Null when the catalogue item has no composition for the record's face and rotation.
    Ref<VoxelComposition> pComposition;
    Ref<MeshAnimationController> pAnimationController;

protected:
    void OnFirstTimeVisible() override;
    /// Whether a loading effect shows until the model is in; weapons answer false.
    virtual bool useParticlesWhileLoading() const { return true; }
    /// The steps after a model load: process the subtree, turn it, colour it, become ready.
    virtual void OnMeshLoaded();
    /// Called for the reference node and each node below it after a load.
    virtual void OnProccessChildren(const Ref<Pivot3D>& mesh);
    void OnDispose() override;

    int32_t mLayer;

private:
    /// The catalogue's loading effect over the box of the item's cells, until the model is in.
    void ShowLoadingEffect();
    void RemoveLoadingEffect();
    /// Loads the view's model, with its skeleton when it has one.
    void LoadView();
    /// A model that failed while the content server was away is asked for again, so that the item shows once the
    /// server answers rather than never for the rest of the stay; one that can never come is left out.
    void OnMeshError(const Ref<DynamicMesh>& mesh);
    void OnModelRetried();
    void StopModelRetry();

    Ref<CompositionSignal> mCompositionChanged;
    Ref<BaseCatalogItemValueObject> mSkin;
    Ref<BaseCatalogItemValueObject> mBaseCatalogItem;
    std::optional<std::string> mAnimationLookupName;
    Ref<ColorizableMesh> mDynamicMesh;
    Ref<MaterialParameters> mMaterialParameters;
    Ref<IParticleRenderer> mLoadingParticle;
    std::string mViewId;
    std::optional<std::string> mSkeletonId;
    Ref<Pivot3D> mReferenceMesh;
    Weak<ChunkManager> mChunkManager;
    Ref<ModelRetry> mModelRetry;  // made at the first failure of a model
    bool mAllowMirroring;
};

}  // namespace tl
