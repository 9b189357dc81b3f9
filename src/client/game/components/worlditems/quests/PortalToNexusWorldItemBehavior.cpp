/*
 * Runs a portal to one of two lobbies, from its looping sound and seasonal picture to the scene
 * change. The picture needs both the model and the texture, which may arrive in either order, so
 * OnReady and onResourceLoaded both call applyTexture. A trigger first asks the user service; a
 * positive answer leads through onValidated to leave, which takes the robot, controls, camera and
 * pet out of play and starts the swell. The end of the swell changes the scene, and mLeaving keeps
 * the departure from starting twice.
 */
#include "client/game/components/worlditems/quests/PortalToNexusWorldItemBehavior.h"

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/BindWeak.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* NEXUS_TEXTURE_TYPE = "korvane-texture";
constexpr int32_t BLANK_TEXTURE_SIZE = 2;

bool IsLobbyMode(int32_t mode) {
    return mode == PortalToNexusWorldItemBehavior::GAME_MODE_LOBBY ||
           mode == PortalToNexusWorldItemBehavior::GAME_MODE_VIP_LOBBY;
}

// Made on first use and then shared by the portals. A disposed portal leaves this tiny texture in
// its material in place of the season's picture.
const Ref<Texture3D>& BlankTexture() {
    static const Ref<Texture3D> blank =
        New<Texture3D>(New<Bitmap>(BLANK_TEXTURE_SIZE, BLANK_TEXTURE_SIZE), "portal_to_nexus_blank");
    return blank;
}

}  // namespace

PortalToNexusWorldItemBehavior::PortalToNexusWorldItemBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_PORTAL_TO_NEXUS) {}

void PortalToNexusWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    if (!mCatalogItem) {
        return;
    }
    mGameMode = mCatalogItem->GetPropertyAsInt("gamemode");
    const double radius =
        mCatalogItem->HasProperty("musicrange") ? mCatalogItem->GetPropertyAsNumber("musicrange") : DEFAULT_LOOP_RADIUS;
    mLoopSound =
        Sound3DHandler::GetInstance()->Play(SoundConfig::PORTAL_LOOP(), true, pWorldX, pWorldY, pWorldZ, radius);
    // The loop sound plays for other modes too, but only a lobby gets a seasonal picture.
    // Otherwise mTextureResource stays null and applyTexture returns early.
    if (!IsLobbyMode(mGameMode)) {
        return;
    }
    const std::string texture = SeasonManager::GetInstance()->GetPortalTextureFile(mGameMode == GAME_MODE_VIP_LOBBY);
    mTextureResource = ResourceManager::GetInstance()->GetResource(texture, std::string(NEXUS_TEXTURE_TYPE));
    if (mTextureResource) {
        // The member is assigned before loading starts because onResourceLoaded compares against
        // it, and would ignore the texture if it were called with the member still empty.
        mTextureResource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void PortalToNexusWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    mModelReady = true;
    applyTexture();
}

void PortalToNexusWorldItemBehavior::onResourceLoaded(const Ref<Resource>& resource) {
    if (!isDisposed() && resource == mTextureResource) {
        applyTexture();
    }
}

void PortalToNexusWorldItemBehavior::onResourceError(const Ref<Resource>&) {
    // Without its picture the portal keeps the model's own.
}

void PortalToNexusWorldItemBehavior::applyTexture() {
    // Whichever of model and texture comes first ends here, and the second call does the work. The
    // test of mMaterial keeps a further call from making another material.
    if (mMaterial || !mModelReady || !mTextureResource || !mTextureResource->IsFullyLoaded()) {
        return;
    }
    const Ref<Texture3D> texture = mTextureResource->content().asObjectOf<Texture3D>();
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    const auto surfaceMesh = model ? As<Mesh3D>(model->getChildByName(PORTAL_MESH_NAME)) : nullptr;
    // Content that is no texture, a model without the named child or a mesh without surfaces
    // leaves the portal's look alone. mMaterial then stays null, so a later call can try again.
    if (!texture || !surfaceMesh || surfaceMesh->surfaces.empty()) {
        return;
    }
    // The copies of a model share their materials: this portal's swirl gets a material of its own, so that the
    // picture reaches neither the model's other copies nor, at disposal, their blank.
    mMaterial = Material3DUtils::ShowPictureOnOwnMaterial(surfaceMesh, texture);
}

void PortalToNexusWorldItemBehavior::OnTrigger() {
    // Triggers are ignored once the robot has gone in. While an answer is still pending mLeaving
    // is false, so another trigger can send a second question.
    if (mLeaving || !ServiceManager::pUserService) {
        return;
    }
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(mGameMode);
    // The weak binding lets the portal go away while the answer is outstanding.
    ServiceManager::pUserService->ValidateGameModeRules(mode,
                                                        BindWeak(this, &PortalToNexusWorldItemBehavior::onValidated));
}

void PortalToNexusWorldItemBehavior::onValidated(bool allowed) {
    if (isDisposed()) {
        return;
    }
    NativeDialogController::HideSpinner();
    LogInfo("portal: the way to game mode {} is {}", mGameMode, allowed ? "open" : "closed to the player");
    // Two questions may be under way at once. The first positive answer sets mLeaving through
    // leave, and the second one stops here.
    if (!allowed || mLeaving) {
        return;
    }
    // A portal that leads nowhere keeps the player's robot and controls instead of swallowing them.
    if (!IsLobbyMode(mGameMode)) {
        LogWarn("a portal to the lobby names game mode {}, which is no lobby", mGameMode);
        return;
    }
    leave();
}

void PortalToNexusWorldItemBehavior::hideOwnPet(GameScene& scene) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!scene.pRemotePetController || !user) {
        return;
    }
    // The pet is found by the user's actor id, and a user without a pet in the scene needs no
    // hiding.
    if (const Ref<PetAvatar> pet = scene.pRemotePetController->GetPetByOwnerId(user->ActorId)) {
        pet->hide();
    }
}

void PortalToNexusWorldItemBehavior::leave() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    // Set before the robot and controls are taken away, so a trigger or answer arriving during the
    // departure has no effect. Nothing in this class resets it.
    mLeaving = true;
    Sound3DHandler::GetInstance()->Play(SoundConfig::PORTAL_IN(), false, pWorldX, pWorldY, pWorldZ, PORTAL_IN_RADIUS);
    if (const Ref<RobotAvatar>& own = scene->pMainUserRobot) {
        own->RemoveAllBehaviors(true, true);
        // The own robot's entry: -1 where no room drives the scene, the room's own id where one does.
        if (scene->pRemoteRobotController && own->pGameModeData) {
            scene->pRemoteRobotController->Remove(own->pGameModeData->SmartfoxUserId, false, true);
        }
    }
    if (scene->pInputScheme) {
        scene->pInputScheme->Deactivate();
    }
    if (scene->pCameraController) {
        scene->pCameraController->setActive(false);
    }
    hideOwnPet(*scene);
    // The swell acts on the model's first sub-pivot when there is one, and on the whole item
    // otherwise.
    Ref<Pivot3D> target = mesh();
    if (const Ref<VoxelMeshObject> placed = mesh()) {
        if (const auto model = As<DynamicMesh>(placed->referenceMesh()); model && !model->pSubPivots.empty()) {
            target = model->pSubPivots.front();
        }
    }
    if (Ref<TweenTimeline> running = std::move(mAnimation)) {
        running->Dispose();
    }
    if (!target) {
        // With nothing to animate the scene changes at once. Returning without this call would
        // leave the player with no controls and no scene change.
        onSwellComplete();
        return;
    }
    // The scale on x goes from 1 to 1.2 in 500 ms and bounces back to 1 in 250 ms. The two run in
    // sequence, so the scene changes about 750 ms after the start.
    Ref<TweenBase> grow = TweenScaleX::Create()->Tween(target, 1, SWELL_SCALE, SWELL_MS, &EasingFunctionExpo::In);
    Ref<TweenBase> settle = TweenScaleX::Create()->Tween(target, SWELL_SCALE, 1, SETTLE_MS, &EasingFunctionBounce::Out);
    mAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->AppendTwo(grow, settle);
    // The portal owns the timeline, and the timeline owns this callback. A strong reference here
    // would close a cycle and keep both alive.
    Weak<PortalToNexusWorldItemBehavior> weak(Ref<PortalToNexusWorldItemBehavior>(this));
    mAnimation->OnComplete(ITweenable::CompleteCallback([weak](const Value&) {
        if (const Ref<PortalToNexusWorldItemBehavior> portal = weak.lock()) {
            portal->onSwellComplete();
        }
    }));
    mAnimation->Start();
}

void PortalToNexusWorldItemBehavior::onSwellComplete() {
    mAnimation = nullptr;
    if (isDisposed()) {
        return;
    }
    // Only lobby modes get past onValidated, so anything other than 6 is the plain lobby, mode 1.
    SceneManager::GetInstance()->ChangeScene(mGameMode == GAME_MODE_VIP_LOBBY ? SceneManager::SCENE_ID_VIP_LOBBY
                                                                              : SceneManager::SCENE_ID_LOBBY);
}

void PortalToNexusWorldItemBehavior::OnDispose() {
    if (Ref<Sound3D> loop = std::move(mLoopSound)) {
        loop->Dispose();
    }
    if (Ref<TweenTimeline> animation = std::move(mAnimation)) {
        animation->Dispose();
    }
    if (Ref<Resource> texture = std::move(mTextureResource)) {
        // Unload receives the same listener that LoadAndPointee was given, which pairs the two
        // calls.
        texture->Unload(Ref<IResourceListener>(this));
    }
    // The material may outlive the portal, so the picture is swapped for the blank one and the
    // material no longer holds the season's texture. A material without a picture is left as it
    // is.
    if (Ref<ShaderMaterial3D> material = std::move(mMaterial); material && Material3DUtils::PictureOf(material)) {
        Material3DUtils::SetPicture(material, BlankTexture());
    }
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
