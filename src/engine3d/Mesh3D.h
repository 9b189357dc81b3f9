#pragma once

#include <vector>

#include "engine3d/Pivot3D.h"

namespace tl {

class SkinModifier;
class Surface3D;

/// A node drawn from surfaces, each with its material; a skin modifier deforms them by a tree of bones.
///
/// Objects told after the skin has posed the bones for a draw of this mesh register with `AddOnSkinChanged`.
class Mesh3D : public Pivot3D {
public:
    /// A node attached to a bone with `autoLayer` draws this many layers above the skinned mesh.
    static constexpr int32_t BONE_ATTACHMENT_LAYER_OFFSET = 10;

    explicit Mesh3D(std::string_view name = {});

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

    /// The scene node's search, then, with `includeChildren`, the same over this mesh's own bone tree.
    Ref<Pivot3D> getChildByName(std::string_view name, int32_t startIndex = 0, bool includeChildren = true,
                                bool exactMatch = true) override;
    /// The parents' answer, then whether the bounding sphere lies in the view of the camera drawing now.
    bool inView() override;
    /// True when drawing the mesh would draw nothing and tell nobody: it has no skin and no visible surface, so the
    /// scene passes it over without asking whether it is in view. A mesh that draws otherwise than by its visible
    /// surfaces, or does more when drawn, answers false.
    virtual bool hasNothingToDraw();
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

    Ref<SkinModifier> mSkin;
    Bounds3D mBounds;
    bool mBoundsDirty = true;
    WorldSphere mWorldSphere;
    std::vector<Ref<ISkinChangedListener>> mSkinChangedListeners;
};

}  // namespace tl
