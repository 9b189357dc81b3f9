#pragma once

#include <vector>

#include "client/game/components/meshes/DynamicMesh.h"
#include "engine3d/Material3D.h"

namespace tl {

/// A loaded model drawn with a chosen blend mode and without depth writing, on the alpha-object layer: the
/// editors' placement previews (screen where allowed, multiply where not). Its surfaces take their own copies of
/// the model's materials, which carry the blend, so that other copies of the model draw as they are.
class TransparentMesh : public DynamicMesh {
public:
    explicit TransparentMesh(std::string_view name, bool alwaysVisible = false, bool allowMirroring = false);

    /// True: alpha blended; false: the model draws unchanged.
    void setTransparent(bool value);
    /// True: the darkened see-through look of a place that is refused; false: the plain see-through one.
    void setMultiply(bool value);
    /// A negative x scale mirrors the model, and its materials' culling with it.
    void setScaleX(double value);
    void Clean() override;

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    /// The model's material, this mesh's own copy of it, and the copy's settings as loaded.
    struct SavedMaterial {
        Ref<Material3D> original;
        Ref<Material3D> material;
        MaterialBlendMode blendMode;
        bool depthWrite;
    };
    void collectMaterials();
    void applyBlend();
    /// Gives this mesh's copies of the materials their settings as loaded.
    void restoreSaved();

    MaterialBlendMode mChosen = MaterialBlendMode::Screen;
    std::optional<MaterialBlendMode> mModelBlendMode;
    bool mMirrored = false;
    std::vector<SavedMaterial> mMaterials;
};

/// The blob shadow under robots and pets in the editors and previews.
class ShadowMesh final : public TransparentMesh {
public:
    static constexpr std::string_view SHADOW_PREFIX = "mesh.shadows.";

    explicit ShadowMesh(std::string_view name);
};

}  // namespace tl
