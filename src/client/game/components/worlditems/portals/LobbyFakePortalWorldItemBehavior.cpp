/*
 * Shows the current season's teaser picture on a portal model; nothing in it reacts to a touch.
 * The model becoming ready and the texture finishing its load can happen in either order, so both
 * call applyTexture, which acts only once both are there. Disposal gives the resource back and
 * leaves a placeholder on the model's material.
 */
#include "client/game/components/worlditems/portals/LobbyFakePortalWorldItemBehavior.h"

#include <utility>

#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* TEXTURE_TYPE = "korvane-texture";
constexpr int32_t PLACEHOLDER_SIZE = 2;

}  // namespace

// The material belongs to the model and can outlive this behavior, so the picture left on it has
// to live on too; the static reference keeps it for the rest of the program.
const Ref<Texture3D>& LobbyFakePortalWorldItemBehavior::PlaceholderTexture() {
    static const Ref<Texture3D> placeholder =
        New<Texture3D>(New<Bitmap>(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE), "teaser_portal_placeholder");
    return placeholder;
}

LobbyFakePortalWorldItemBehavior::LobbyFakePortalWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_TEASER_PORTAL) {}

void LobbyFakePortalWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    const std::string texture = SeasonManager::GetInstance()->GetTeaserPortalTextureFile();
    // Stored before loading starts, because onResourceLoaded compares against this member and
    // would reject a resource reported during the load call itself.
    mTextureResource = ResourceManager::GetInstance()->GetResource(texture, std::string(TEXTURE_TYPE));
    if (mTextureResource) {
        mTextureResource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void LobbyFakePortalWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    mModelReady = true;
    applyTexture();
}

void LobbyFakePortalWorldItemBehavior::onResourceLoaded(const Ref<Resource>& resource) {
    // A load that ends after disposal, or one for another resource, must not touch the model.
    if (isDisposed() || resource != mTextureResource) {
        return;
    }
    mTexture = resource->content().asObjectOf<Texture3D>();
    applyTexture();
}

void LobbyFakePortalWorldItemBehavior::onResourceError(const Ref<Resource>&) {
    // The portal keeps the model's own surface.
}

// mMaterial doubles as the mark that the picture has been applied. It stays null on each early
// return, and then OnDispose has no material to reset.
void LobbyFakePortalWorldItemBehavior::applyTexture() {
    if (mMaterial || !mModelReady || !mTexture) {
        return;
    }
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    const auto surfaceMesh = model ? As<Mesh3D>(model->getChildByName(PORTAL_MESH_NAME)) : nullptr;
    if (!surfaceMesh || surfaceMesh->surfaces.empty()) {
        return;
    }
    // The material is changed in place: every teaser portal of the model shows the one season's picture.
    if (const auto material = As<ShaderMaterial3D>(surfaceMesh->surfaces.front()->material)) {
        Material3DUtils::SetPicture(material, mTexture);
        mMaterial = material;
    }
}

void LobbyFakePortalWorldItemBehavior::OnDispose() {
    if (Ref<Resource> resource = std::move(mTextureResource)) {
        // Names the same listener that was passed when loading began.
        resource->Unload(Ref<IResourceListener>(this));
    }
    mModelReady = false;
    // The material only gets its picture replaced and is not disposed, since the model still uses
    // it.
    if (Ref<ShaderMaterial3D> material = std::move(mMaterial); material && Material3DUtils::PictureOf(material)) {
        Material3DUtils::SetPicture(material, PlaceholderTexture());
    }
    mTexture = nullptr;
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
