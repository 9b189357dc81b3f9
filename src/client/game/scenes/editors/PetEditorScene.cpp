/*
 * Runs the pet editor from hand-over to disposal. A clone of the player's pet goes into the shared
 * editor session, and the scene change that follows creates a scene that reads the pet back from
 * there. Preparation registers the accessory load and then the building of the avatar. After that
 * the 3D scene, the camera and the two states are set up round that avatar. A scene without a pet
 * still opens, because the steps that touch the avatar test for null. The stage and the shadow are
 * drawn through the shared alpha list, so snapshots and disposal must take them off that list as
 * well.
 */
#include "client/game/scenes/editors/PetEditorScene.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/scenes/editors/PetEditorSceneContext.h"
#include "client/game/scenes/editors/pet/PetEditorItemSelector.h"
#include "client/game/scenes/editors/pet/PetEditorStates.h"
#include "client/game/scenes/editors/pet/ProcessLoadPetAccessories.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr const char* PET_STAGE_NAME = "scenario";
constexpr const char* PET_SHADOW_NAME = "robot_shadow";

// The list is built once, on the first call, and lives until the program ends, so callers may keep
// the reference. The pet's own model depends on the pet and is added separately in
// OnPreInitialization.
const std::vector<std::string>& PetPreloadIds() {
    static const std::vector<std::string> ids = {
        PetEditorScene::STAGE_MODEL,
        std::string(EditorBackgroundMesh::MODEL_ID),
        "mesh.selector",
        "mesh.selector_triangle",
        "mesh.gradient_circle",
        "mesh.line_mesh",
        "mesh.cube",
        "mesh.grid_center",
        "mesh.cube_white",
        "mesh.robot_builder_icon",
        PetEditorScene::SHADOW_MODEL,
        "editor_base_item_selector_item_json_sprite",
        EditorBaseItemSelector::LAYOUT,
        PetEditorHUD::LAYOUT,
        PetEditorItemSelector::LAYOUT,
        "input_virtual_joystick_json_sprite",
        "input_battle_mobile_virtual_joystick_json_sprite",
        "vehicle_creator_hud_json_sprite",
        "big_asset.battle_weapon_background",
        EditorScene::SMALL_CELLS_BLAST_EFFECT,
    };
    return ids;
}

// Gives null both when the session holds nothing and when it holds another kind of content, so
// callers test the result before use.
Ref<UserPetValueObject> EditedPet() {
    return As<UserPetValueObject>(UserSessionHelper::pEditor->pCurrentContent);
}

}  // namespace

PetEditorScene::PetEditorScene(Value params) : EditorScene(std::move(params)) {}

void PetEditorScene::OnConstructed() {
    // The context and the lock point are set before the base step runs, so that they are already
    // in place for it and for everything after it.
    mSceneContext = New<PetEditorSceneContext>(Ref<PetEditorScene>(this));
    pCameraLockPoint = New<CameraLockPoint>(LOCK_X, LOCK_Y, LOCK_Z);
    EditorScene::OnConstructed();
}

Ref<PetEditorScene> PetEditorScene::current() {
    return As<PetEditorScene>(BaseScene::current());
}

// Content that is not a pet is ignored and the current scene stays. The session must be filled
// before ChangeScene, since the new scene finds its pet only there.
void PetEditorScene::OpenWithPet(const Ref<UserContentValueObject>& pet) {
    if (!As<UserPetValueObject>(pet)) {
        return;
    }
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    // Editing works on a clone, so the object passed in is not the one the editor changes.
    // pIsClone stays false all the same: the flag marks a new creation made from another, not this
    // working copy.
    editor->pCurrentContent = pet->Clone();
    editor->pIsClone = false;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_PET_EDITOR);
}

Ref<PetEditorDefaultState> PetEditorScene::editingState() const {
    return pStateManager ? As<PetEditorDefaultState>(pStateManager->GetState(STATE_DEFAULT)) : nullptr;
}

// Preparation.

void PetEditorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    PreloadResource(EditorPictureUpdatePopup::LAYOUT);
    PreloadResources(PetPreloadIds());
    // The preview model is found through the pet's catalogue entry. With no pet, or an id that the
    // catalogue does not know, only the fixed list is preloaded.
    if (const Ref<UserPetValueObject> pet = EditedPet()) {
        if (const auto kind = CatalogsModel::pPetsCatalog->GetByUniqueId(pet->CatalogUniqueId)) {
            PreloadResource(kind->Get3DPreviewViewId());
        }
    }
    Ref<PetEditorScene> self(this);
    // The accessories are registered ahead of the callback that builds the avatar, so that their
    // load comes first in the queue. The callback holds a strong reference and keeps the scene
    // alive as long as the queue holds it.
    pInitializationProcessQueue->Register(New<ProcessLoadPetAccessories>(EditedPet()));
    pInitializationProcessQueue->Register(New<ProcessCallback>(Callback<void()>([self] { self->buildPet(); })));
}

// Returning early leaves pPet and pPetShadow null, and InitScene3D then adds neither to the view.
void PetEditorScene::buildPet() {
    const Ref<UserPetValueObject> record = EditedPet();
    if (!record) {
        LogWarn("pet editor: no pet was handed over");
        return;
    }
    pPet = New<PetAvatar>();
    pPet->Init(record);
    pPet->InitializeNow();
    pPet->AddBehavior(New<PetBlinkingBehavior>());
    pPet->AddBehavior(New<PetAnimationBehavior>());
    pPetShadow = New<ShadowMesh>(PET_SHADOW_NAME);
    pPetShadow->Load(SHADOW_MODEL);
    // The alpha list is separate from the scene tree: the shadow joins the list here and becomes a
    // child of the view in InitScene3D. Each membership has to be undone by itself.
    KorvaneRendererAlphaList::GetInstance()->Add(pPetShadow);
}

// Building the scene.

void PetEditorScene::OnInitUI() {
    pHud = New<PetEditorHUD>(Ref<GameScene>(this));
    pPlovetteView->addChild(pHud);
    // The bar goes in at index 0, ahead of the children that the HUD already has. Both pHud and
    // pItemSelector are set before the base step, which can then rely on them.
    auto bar = New<PetEditorItemSelector>();
    bar->InitManually();
    pHud->addChildAt(bar, 0);
    pItemSelector = bar;
    EditorScene::OnInitUI();
}

void PetEditorScene::InitScene3D() {
    pStage = New<DynamicMesh>(PET_STAGE_NAME, STAGE_LAYER);
    pStage->Load(STAGE_MODEL);
    KorvaneRendererAlphaList::GetInstance()->Add(pStage);
    // The backdrop is only created here. OnInitialized colours and places it before adding it to
    // the view, so it does not appear half set up.
    pDefaultEditorBackground = New<EditorBackgroundMesh>();
    if (pPet) {
        pKorvaneView->addChild(pPet);
    }
    if (pPetShadow) {
        pKorvaneView->addChild(pPetShadow);
    }
    // The preset must place the camera before OnInitCameraConfig runs, because the first turn
    // starts from wherever the camera stands.
    pCameraConfig = CatalogsModel::pCameraCatalog->GetValueObject(CAMERA_PRESET);
    if (pCameraConfig && pCamera) {
        CatalogsModel::pCameraCatalog->SetupCamera(pCamera.get(), pCameraConfig->Id);
    }
    OnInitCameraConfig();
}

void PetEditorScene::OnInitCameraConfig() {
    if (!pCameraConfig) {
        return;
    }
    MakeCombinedMovementConfig(false, true);
    turnCameraRoundThePet();
}

// Rotates the camera's horizontal offset from the lock point and keeps its height and distance.
// With -45 degrees, c is about 0.707 and s about -0.707, so an offset of x 0, z 10 becomes x
// -7.07, z 7.07. The turn is relative: calling this twice turns the camera by 90 degrees.
void PetEditorScene::turnCameraRoundThePet() {
    if (!pCamera) {
        return;
    }
    const Vec3& lock = pCameraLockPoint->point;
    const double radians = FIRST_CAMERA_TURN * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double x = pCamera->x() - lock.x;
    const double z = pCamera->z() - lock.z;
    pCamera->setPosition(lock.x + x * c + z * s, pCamera->y(), lock.z - x * s + z * c, false);
    // The move alone does not aim the camera at the pet from its new place, so it is pointed at
    // the lock point again.
    pCamera->lookAt(lock.x, lock.y, lock.z);
}

void PetEditorScene::OnInitialized() {
    Ref<PetEditorScene> self(this);
    // Both states are registered before the first ChangeState, so a switch to the snapshot state
    // finds its target from the start.
    pStateManager->RegisterState(New<PetEditorDefaultState>(self), STATE_DEFAULT);
    pStateManager->RegisterState(New<PetEditorSnapshotState>(self), STATE_SNAPSHOT);
    pStateManager->ChangeState(STATE_DEFAULT);
    if (pDefaultEditorBackground) {
        // Without a pet the backdrop keeps the colours it was created with, but it is still placed
        // and shown.
        if (const Ref<UserPetValueObject> record = EditedPet()) {
            pDefaultEditorBackground->setColors(record->EditorBackgroundColors());
        }
        pDefaultEditorBackground->PlaceBehindStage();
        pKorvaneView->addChild(pDefaultEditorBackground);
    }
    if (pHud) {
        pHud->StartInitAnim();
    }
}

// Frames.

void PetEditorScene::OnUpdate(double time, double deltaTime) {
    EditorScene::OnUpdate(time, deltaTime);
    if (pPet) {
        pPet->Update(time, deltaTime);
    }
}

void PetEditorScene::OnLateUpdate(double time, double deltaTime) {
    EditorScene::OnLateUpdate(time, deltaTime);
    if (pPet) {
        pPet->LateUpdate(time, deltaTime);
    }
}

// Pictures.

void PetEditorScene::PrepareForSnapshot() {
    // Leaves the pet without stage, shadow and backdrop for the picture. The members keep their
    // references, so the same objects can be put back. SnapshotTaken has to follow, or the editor
    // goes on without its surroundings.
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    pass->Remove(pStage);
    pass->Remove(pPetShadow);
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->removeFromParent();
    }
}

void PetEditorScene::SnapshotTaken() {
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    pass->Add(pStage);
    pass->Add(pPetShadow);
    // The backdrop kept its colours and place while it was detached, so adding it to the view
    // again is enough.
    if (pDefaultEditorBackground) {
        pKorvaneView->addChild(pDefaultEditorBackground);
    }
}

// Disposal.

void PetEditorScene::OnDispose3D() {
    EditorScene::OnDispose3D();
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    // Moving each member into a local empties the member first, so a repeated call skips it, while
    // the local keeps the object alive until its disposal is done. The mesh leaves the alpha list
    // before Dispose, or the shared list would go on holding a disposed mesh.
    if (Ref<DynamicMesh> stage = std::move(pStage)) {
        pass->Remove(stage);
        stage->Dispose();
    }
    if (Ref<PetAvatar> pet = std::move(pPet)) {
        pet->setParent(nullptr);
        pet->Dispose();
    }
    if (Ref<ShadowMesh> shadow = std::move(pPetShadow)) {
        pass->Remove(shadow);
        shadow->Dispose();
    }
}

void PetEditorScene::OnFullyDisposed() {
    // The pet editor keeps no autosave and leaves the rest of the editor session as it is.
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
    // Calls GameScene's step directly and so passes over whatever EditorScene does at this point.
    GameScene::OnFullyDisposed();
}

}  // namespace tl
