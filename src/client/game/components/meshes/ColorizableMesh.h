#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/game/components/meshes/DynamicMesh.h"

namespace tl {

class ColorizableMaterial3D;
class MeshAnimationCatalogItemValueObject;
class MeshAnimationController;
class MeshAnimationCycler;
class BaseCatalogItemValueObject;
class ShaderMaterial3D;

/// A loaded model coloured per instance: its colourable materials are gathered into numbered slots, slot n taking
/// colour n - 1 of the list given to `setColors`.
class ColorizableMesh : public DynamicMesh {
public:
    ColorizableMesh(std::string_view name, int32_t layer, bool allowMirroring = false);

    int32_t totalColorizableSurfaces() const { return mTotalColorizableSurfaces; }
    /// Ignored before the model is loaded and when the list's length is not the number of colourable materials.
    void setColors(const std::optional<std::vector<uint32_t>>& colors);
    /// The material in a slot, or null.
    Ref<ColorizableMaterial3D> slot(int32_t number) const;
    void Clean() override;

protected:
    void PostProcessLoadedMesh(const Ref<Pivot3D>& node) override;
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    void releaseSlots();

    std::map<int32_t, Ref<ColorizableMaterial3D>> mSlots;
    int32_t mTotalColorizableSurfaces = 0;
};

/// A colourable model with the catalogue animations of a group, played on its "Anim_" node and every other node
/// that has frames.
class AnimatedColorizableMesh final : public ColorizableMesh {
public:
    AnimatedColorizableMesh(std::string pAnimationGroupIdValue, std::string_view name, int32_t layer);
    void OnConstructed() override;

    Ref<MeshAnimationController> pAnimationController;
    Ref<Pivot3D> pAnimMesh;
    std::string pAnimationGroupId;

    void Dispose() override;

protected:
    void OnMeshLoaded() override;
};

/// A colourable model whose animated nodes play the catalogue animations of a group, loaded before the model.
class AnimatedMesh : public ColorizableMesh {
public:
    AnimatedMesh(std::string_view name, int32_t layer);

    Ref<MeshAnimationController> pAnimationController;

    /// Uses the item's animation group.
    virtual void LoadAnimationsFor(const Ref<BaseCatalogItemValueObject>& data);
    virtual void LoadAnimationsForNormalObject(const std::string& animationGroupId);

protected:
    void PostProcessLoadedMesh(const Ref<Pivot3D>& node) override;
    /// The controller goes with the mesh: it holds the model's animated nodes, which hold it in turn.
    void OnDispose() override;
    void loadAnimations();

    std::string mAnimationGroupId;
    std::vector<Ref<MeshAnimationCatalogItemValueObject>> mAnimations;
    bool mHasAnimations = false;
    Ref<BaseCatalogItemValueObject> mData;
};

/// An animated mesh whose animations take turns by themselves.
class AnimatedCyclerMesh final : public AnimatedMesh {
public:
    AnimatedCyclerMesh(std::string_view name, int32_t layer);

    void LoadAnimationsFor(const Ref<BaseCatalogItemValueObject>& data) override;
    void LoadAnimationsForNormalObject(const std::string& animationGroupId) override;

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    void renewCycler();

    Ref<MeshAnimationCycler> mCycler;
};

/// The backdrop of the editors: a tube whose shader takes two colours.
class EditorBackgroundMesh final : public DynamicMesh {
public:
    static constexpr std::string_view MODEL_ID = "mesh.garrage_tube_01";

    EditorBackgroundMesh();
    void OnConstructed() override;

    /// The stored list itself; each set stores a new copy, so a list taken earlier keeps its values.
    const std::shared_ptr<const std::vector<uint32_t>>& colors() const { return mColors; }
    /// The tube's floor stands this far below its origin, and the editors' stage's foot this far below the stage's
    /// top.
    static constexpr double FLOOR_DEPTH = 129;
    static constexpr double STAGE_FOOT_DEPTH = 5;
    /// The tube is a half open towards -z; turned so, it stands behind the stage as the editors' camera first sees it.
    static constexpr double TURN_BEHIND_STAGE = 135;

    /// The radius of the tube's wall in the model's units.
    static constexpr double RADIUS = 180;
    /// How far out from the tube's middle the robot editor's camera first stands, in radii (83 of 180). A camera that
    /// deep in the tube on its open side's middle line sees nothing but the floor and the wall, at either screen
    /// shape.
    static constexpr double FIRST_CAMERA_DEPTH = 0.46;

    /// At least two colours; further ones are ignored.
    void setColors(const std::optional<std::vector<uint32_t>>& colors);
    /// Round the editors' stage at the origin ("mesh.stage_01"), its floor at the stage's foot, its open side
    /// towards the camera's first place.
    void PlaceBehindStage();
    /// Round a view of something that stands on the origin as the robot editor's stage is rounded: the floor's top
    /// at the origin, the tube grown so that the camera's first place (`cameraX`, `cameraZ`) stands as deep in it as
    /// that editor's camera does, on its open side's middle line, and its wall at least `reach` from the middle.
    void PlaceRoundView(double cameraX, double cameraZ, double reach);

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    void applyColors();

    std::shared_ptr<const std::vector<uint32_t>> mColors;
    Ref<ShaderMaterial3D> mMaterial;
};

}  // namespace tl
