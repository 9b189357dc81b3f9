/*
 * Gives a loaded model its own copies of the materials and sets blend mode and depth writing on
 * those. OnMeshLoaded collects the copies, and a later choice only rewrites their settings through
 * applyBlend, so a choice made before loading takes effect once the meshes are there.
 */
#include "client/game/components/meshes/TransparentMesh.h"

#include <algorithm>

#include "client/constants/RendererConstants.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"

namespace tl {

TransparentMesh::TransparentMesh(std::string_view name, bool alwaysVisible, bool allowMirroring)
    : DynamicMesh(name, RendererConstants::KORVANE_LAYER_ALPHA_OBJECT, alwaysVisible, allowMirroring) {}

void TransparentMesh::setTransparent(bool value) {
    mChosen = value ? MaterialBlendMode::AlphaBlended : MaterialBlendMode::None;
    applyBlend();
}

void TransparentMesh::setMultiply(bool value) {
    mChosen = value ? MaterialBlendMode::Multiply : MaterialBlendMode::Screen;
    applyBlend();
}

void TransparentMesh::setScaleX(double value) {
    mMirrored = value < 0;
    Vec3 scale;
    getScale(scale);
    setScale(value, scale.y, scale.z);
    // Before loading only the flag and the scale are kept; OnMeshLoaded reads the flag when the
    // meshes arrive.
    if (pIsLoaded) {
        OnMeshLoaded();
    }
}

void TransparentMesh::OnMeshLoaded() {
    // A mirror collects the materials again: they first carry the model's own settings, so that those are saved.
    restoreSaved();
    FlipMaterials(mMirrored);
    collectMaterials();
    DynamicMesh::OnMeshLoaded();
}

void TransparentMesh::restoreSaved() {
    for (const SavedMaterial& saved : mMaterials) {
        saved.material->setBlendMode(saved.blendMode);
        saved.material->setDepthWrite(saved.depthWrite);
    }
}

void TransparentMesh::collectMaterials() {
    mMaterials.clear();
    mModelBlendMode = std::nullopt;
    for (const Ref<Mesh3D>& mesh : pSubMeshes) {
        for (Ref<Surface3D>& surface : mesh->surfaces) {
            if (!surface->material) {
                continue;
            }
            // Surfaces that share a material also share one copy: the first makes it, the others
            // find it by its original.
            auto known = std::find_if(mMaterials.begin(), mMaterials.end(), [&](const SavedMaterial& saved) {
                return saved.original == surface->material || saved.material == surface->material;
            });
            if (known == mMaterials.end()) {
                const Ref<Material3D>& original = surface->material;
                mMaterials.push_back({original, original->clone(), original->blendMode(), original->depthWrite()});
                // The last mode other than None wins here, and applyBlend uses it for the whole
                // mesh.
                if (original->blendMode() != MaterialBlendMode::None) {
                    mModelBlendMode = original->blendMode();
                }
                known = mMaterials.end() - 1;
            }
            // The surface is cloned before its material is swapped, so that another holder of the
            // same surface keeps the model's material.
            surface = surface->clone();
            surface->material = known->material;
        }
    }
    applyBlend();
}

void TransparentMesh::applyBlend() {
    // The model's own mode outranks the chosen one: with Screen in one material and Multiply
    // chosen, all copies get Screen. Choosing None skips both and puts the saved settings back.
    const MaterialBlendMode mode = mModelBlendMode.value_or(mChosen);
    for (const SavedMaterial& saved : mMaterials) {
        const bool blended = mChosen != MaterialBlendMode::None;
        saved.material->setBlendMode(blended ? mode : saved.blendMode);
        saved.material->setDepthWrite(blended ? false : saved.depthWrite);
    }
}

void TransparentMesh::Clean() {
    mMaterials.clear();
    DynamicMesh::Clean();
}

void TransparentMesh::OnDispose() {
    mMaterials.clear();
    DynamicMesh::OnDispose();
}

ShadowMesh::ShadowMesh(std::string_view name) : TransparentMesh(name) {
    setTransparent(true);
}

}  // namespace tl
