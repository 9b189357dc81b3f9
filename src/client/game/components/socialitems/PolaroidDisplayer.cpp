/*
 * Turns a bitmap into a texture, shows it on a material made for this one mesh and keeps both, so
 * that they can be freed later. The static helper does the mesh work and stores nothing, so its
 * other callers have to keep and dispose the material themselves.
 */
#include "client/game/components/socialitems/PolaroidDisplayer.h"

#include <utility>

#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/objects/GameObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* TEXTURE_NAME = "polaroid_photo";

}  // namespace

void PolaroidDisplayer::SetData(const Ref<GameObject>&, const Ref<Pivot3D>& polaroid, const Ref<Bitmap>& picture) {
    if (!polaroid || !picture) {
        return;
    }
    const Ref<Texture3D> texture = New<Texture3D>(picture, TEXTURE_NAME);
    Ref<ShaderMaterial3D> material = ShowOnOwnMaterial(polaroid, PHOTO_MESH_NAME, texture);
    if (!material) {
        return;
    }
    // The earlier photo goes only now that the mesh shows the new one. Disposing first would leave
    // the mesh on a dead material, and would lose the old photo whenever the new one cannot be
    // shown.
    Dispose();
    mTexture = texture;
    mMaterial = std::move(material);
}

Ref<ShaderMaterial3D> PolaroidDisplayer::ShowOnOwnMaterial(const Ref<Pivot3D>& model, const std::string& meshName,
                                                           const Ref<Texture3D>& texture) {
    const auto mesh = model ? As<Mesh3D>(model->getChildByName(meshName)) : nullptr;
    if (!mesh || mesh->surfaces.empty() || !texture) {
        return nullptr;
    }
    Ref<ShaderMaterial3D> own = Material3DUtils::ShowPictureOnOwnMaterial(mesh, texture);
    if (own) {
        own->download();
    }
    return own;
}

void PolaroidDisplayer::Dispose() {
    // Each member is moved out before it is freed, so a repeated call finds nothing. The material
    // goes before the texture it shows.
    if (Ref<ShaderMaterial3D> material = std::move(mMaterial)) {
        material->dispose();
    }
    if (Ref<Texture3D> texture = std::move(mTexture)) {
        texture->releaseGpu();
    }
}

}  // namespace tl
