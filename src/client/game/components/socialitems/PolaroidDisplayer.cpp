#include "client/game/components/socialitems/PolaroidDisplayer.h"

#include <utility>

#include "client/game/components/objects/GameObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr int32_t PHOTO_TEXTURE_UNIT = 0;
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
    const Ref<Surface3D>& surface = mesh->surfaces.front();
    const auto original = As<ShaderMaterial3D>(surface->material);
    if (!original) {
        return nullptr;
    }
    Ref<ShaderMaterial3D> own = As<ShaderMaterial3D>(original->clone());
    own->setTexture(PHOTO_TEXTURE_UNIT, texture);
    own->download();
    surface->material = own;
    return own;
}

void PolaroidDisplayer::Dispose() {
    if (Ref<ShaderMaterial3D> material = std::move(mMaterial)) {
        material->dispose();
    }
    if (Ref<Texture3D> texture = std::move(mTexture)) {
        texture->releaseGpu();
    }
}

}  // namespace tl
