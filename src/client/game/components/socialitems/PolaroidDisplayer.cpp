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
    const auto photo = As<Mesh3D>(polaroid->getChildByName(PHOTO_MESH_NAME));
    if (!photo || photo->surfaces.empty()) {
        return;
    }
    const Ref<Surface3D>& surface = photo->surfaces.front();
    const auto original = As<ShaderMaterial3D>(surface->material);
    if (!original) {
        return;
    }
    Ref<ShaderMaterial3D> own = As<ShaderMaterial3D>(original->clone());
    Dispose();
    mTexture = New<Texture3D>(picture, TEXTURE_NAME);
    mMaterial = std::move(own);
    mMaterial->setTexture(PHOTO_TEXTURE_UNIT, mTexture);
    mMaterial->download();
    surface->material = mMaterial;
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
