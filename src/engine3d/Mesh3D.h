#pragma once

#include <vector>

#include "engine3d/Pivot3D.h"
#include "engine3d/SurfaceVisibility.h"

namespace tl {

class Camera3D;
class SkinModifier;
class Surface3D;

/// What a scene's layer keeps of each of its meshes for the walk of every pass, in an array of its own at 32 bytes a
/// mesh, so that the walk reads a mesh's own object only for what it draws: whether the mesh has anything to draw and
/// its bounding sphere in the world. It is read again from the mesh after the mesh's surfaces, skin or bounds changed,
/// or any surface was shown or hidden; the world sphere after the mesh moved, from the sphere in the mesh's own space
/// that the layer keeps beside the mesh (`MeshOwnSphere`).
struct MeshViewRecord {
    /// The world sphere in single precision, grown to hold the sphere that was measured, so that no mesh that the
    /// measured sphere keeps in view is culled.
    float worldCenter[3] = {};
    float worldRadius = 0;
    /// The mesh's and the surfaces' counts of changes when the record was read, and the world transform's.
    uint32_t drawRevision = 0;
    uint32_t surfaceChanges = 0;
    uint32_t worldRevision = 0;
    /// Whether the mesh answers both questions as a plain mesh does (`answersByItsBounds`); the record is used
    /// only then.
    bool plain : 1 = false;
    bool read : 1 = false;
    bool nothingToDraw : 1 = false;
    bool boundsEmpty : 1 = true;
    bool worldMeasured : 1 = false;
};
static_assert(sizeof(MeshViewRecord) == 32, "two records to a cache line");

/// The bounding sphere of a mesh in its own space, as a layer keeps it beside the mesh for measuring the world
/// sphere of its `MeshViewRecord` again.
struct MeshOwnSphere {
    Vec3 center;
    double radius = 0;
};

/// Where a layer keeps what it knows of one mesh.
struct MeshViewSlot {
    MeshViewRecord* view = nullptr;
    MeshOwnSphere* sphere = nullptr;
};

/// A node drawn from surfaces, each with its material; a skin modifier deforms them by a tree of bones.
///
/// Objects told after the skin has posed the bones for a draw of this mesh register with `AddOnSkinChanged`.
class Mesh3D : public Pivot3D {
public:
    /// A node attached to a bone with `autoLayer` draws this many layers above the skinned mesh.
    static constexpr int32_t BONE_ATTACHMENT_LAYER_OFFSET = 10;

    explicit Mesh3D(std::string_view name = {});

    /// Changed otherwise than by `addSurface`, the list is measured again with `updateBounds` (or given bounds with
    /// `setBounds`), which also tells the scene to look at it again.
    std::vector<Ref<Surface3D>> surfaces;
    void addSurface(const Ref<Surface3D>& surface);

    /// Gives back the GPU buffers of the surfaces; they are built again at the next draw.
    void releaseGpu();

    /// The box around the surfaces, in the mesh's own space.
    const Bounds3D& bounds();
    /// Measures the surfaces again (after their vertices changed).
    void updateBounds();
    /// Takes bounds that the mesh's maker knows already, instead of measuring the surfaces.
    void setBounds(const Bounds3D& bounds);

    const Ref<SkinModifier>& skin() const { return mSkin; }
    void setSkin(const Ref<SkinModifier>& skin);
    int32_t frameCount() const override;

    /// Whether a layer drawn by draw state may draw each surface of this mesh on its own, among other meshes' draws:
    /// set by owners of plain meshes whose surfaces need nothing of the mesh before their draws (no bones to pose,
    /// no geometry to build, no drawing of its own).
    bool pDrawnBySurface = false;
    /// The meshes of one owner (the parts of one model's copy, which can meet at equal depths) keep the order of their
    /// draws among themselves in a layer drawn by draw state, while other owners' draws come between them; meshes
    /// without one share the owner none.
    const void* pDrawOwner = nullptr;

    // Skin-change listeners.
    /// The number of registered listeners; the skin skips the notification at 0.
    int32_t pSkinListenerCount = 0;
    /// Appends a listener (a listener may stand in the list more than once).
    void AddOnSkinChanged(const Ref<ISkinChangedListener>& listener);
    /// Removes the first occurrence.
    void RemoveOnSkinChanged(const Ref<ISkinChangedListener>& listener);
    void NotifySkinListeners();
    /// Poses the skin's bones for this mesh's own frame and tells the listeners, as a draw of the mesh does. Every copy
    /// of a model shares its skin, so between draws the bones stand as the copy drawn last left them: whatever
    /// measures what hangs on them outside a draw poses the mesh first.
    void PoseSkin();

    /// The scene node's search, then, with `includeChildren`, the same over this mesh's own bone tree.
    Ref<Pivot3D> getChildByName(std::string_view name, int32_t startIndex = 0, bool includeChildren = true,
                                bool exactMatch = true) override;
    /// The parents' answer, then whether the bounding sphere lies in the view of the camera drawing now.
    bool inView() override;
    /// True when drawing the mesh would draw nothing and tell nobody: it has no skin and no visible surface, so the
    /// scene passes it over without asking whether it is in view. A mesh that draws otherwise than by its visible
    /// surfaces, or does more when drawn, answers false.
    virtual bool hasNothingToDraw();
    /// True when the mesh draws by its visible surfaces or its skin alone, builds no geometry, and is in view by its
    /// parents and its bounding sphere alone, as a plain mesh is: the scene's layers then answer whether it has
    /// anything to draw and whether it is in view from what they keep of it (`MeshViewRecord`). A subclass that
    /// keeps all of that may say so.
    virtual bool answersByItsBounds() const;
    /// Reads the record from the mesh again when the mesh or any surface changed since it was last read.
    void followViewRecord(const MeshViewSlot& slot) {
        const MeshViewRecord& record = *slot.view;
        if (!record.read || record.drawRevision != mDrawRevision ||
            record.surfaceChanges != SurfaceVisibility::Changes()) {
            readViewRecord(slot);
        }
    }
    /// `inViewThisPass` for a mesh that answers by its bounds, from its record, with the camera drawing now.
    /// `findSlot` gives the record (a `MeshViewSlot`) once the parents have answered, since their answers may change
    /// the scene's lists; without one the mesh answers from its own bounds.
    template <class FindSlot>
    bool inViewThisPassFrom(const FindSlot& findSlot, const Camera3D* camera);
    /// The place of the mesh in its layer's lists, kept by the scene.
    uint32_t layerSlot() const { return mLayerSlot; }
    Ref<Pivot3D> clone() override;
    /// Releases the surfaces (and their materials) that no other mesh shares, the listener list, then the node.
    void dispose() override;

    /// Each bone's pose for this mesh when its blended play began.
    std::vector<Mat44> blendBonePoses;

protected:
    /// Builds geometry that waits for the first draw or bounds query; line sets build their quads here.
    virtual void prepareGeometry() {}
    void addedToScene(const Ref<Scene3D>& scene) override;
    void removedFromScene(const Ref<Scene3D>& scene) override;
    void drawSelf(Scene3D& scene, Material3D* material) override;
    void captureBlendPose() override;
    void copyInto(Pivot3D& target) const override;
    /// Draws the surfaces with the given bone matrices (none when unskinned).
    void drawSurfaces(Scene3D& scene, Material3D* material);

private:
    friend class SkinModifier;
    /// The bounding sphere in world space, for the view test: measured again only after the world transform or
    /// the bounds changed.
    struct WorldSphere {
        Vec3 center;
        double radius = 0;
        uint32_t worldRevision = 0;
        bool valid = false;
    };
    const WorldSphere& worldSphere(const Bounds3D& box);
    /// Reads the record from the mesh: its bounds, whether it has anything to draw, and the counts they were read at.
    void readViewRecord(const MeshViewSlot& slot);
    /// Whether the bounding sphere lies in the camera's view (true without a camera): the mesh's own, or the one a
    /// record keeps.
    bool boundsInView(const Camera3D* camera);
    bool boundsInView(const MeshViewSlot& slot, const Camera3D& camera);
    /// The sphere of a centre and radius of the mesh's own space, in the world.
    void measureInWorld(const Vec3& center, double radius, Vec3& worldCenter, double& worldRadius) const;
    /// Counts a change of what the mesh draws or of its bounds.
    void noteDrawChange() { ++mDrawRevision; }

    friend class Scene3D;
    uint32_t mLayerSlot = 0;
    Ref<SkinModifier> mSkin;
    Bounds3D mBounds;
    bool mBoundsDirty = true;
    WorldSphere mWorldSphere;
    std::vector<Ref<ISkinChangedListener>> mSkinChangedListeners;
};

template <class FindSlot>
bool Mesh3D::inViewThisPassFrom(const FindSlot& findSlot, const Camera3D* camera) {
    return inViewThisPassBy([&] {
        if (forceInView()) {
            return true;
        }
        if (!Pivot3D::inView()) {
            return false;
        }
        const MeshViewSlot slot = camera ? findSlot() : MeshViewSlot{};
        return slot.view ? boundsInView(slot, *camera) : boundsInView(camera);
    });
}

}  // namespace tl
