/*
 * Runs the editor in which a player builds a prefab, either a world prefab or a robot part, out of
 * voxels in a box. An opening function puts the content into the shared editor session and changes
 * the scene; the new scene takes it from there. The box cannot be built until its layout is known,
 * so initialization either goes straight on with a known layout or shows the size overlay and
 * waits. SelectLayout is where both ways meet: it applies recovered data, sets up camera, box and
 * voxels, and starts the states, in an order that its steps depend on.
 */
#include "client/game/scenes/editors/PrefabCreatorScene.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorLayouts.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/scenes/editors/PrefabCreatorSceneContext.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorItemSelector.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotBitmapdataLoading.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using Messages = LoadingMessageConstants;

constexpr const char* CHUNK_CONTAINER_NAME = "prefab_chunk_container";
constexpr const char* ARROW_NAME = "prefab_front_arrow";
/// The arrow's place and size per unit of the box's width over 8.
constexpr double ARROW_UNITS = 8;
constexpr double ARROW_Y = -0.06;
constexpr double ARROW_Z = 4.7;
constexpr double ARROW_SCALE = 0.22;
/// How far the backdrop's wall stands at least from the box's middle, in box widths.
constexpr double BACKDROP_REACH = 1.1;
/// The popup layer of the size overlay, above the editor's own.
constexpr int32_t PREFAB_SIZE_OVERLAY_LAYER = 1;
constexpr int32_t MUSIC_PRIORITY = 1;
/// The client's own copies of the built-in prefabs, and the version of their data.
constexpr const char* BUILT_IN_DATA_PREFIX = "world.prefab.";
constexpr int32_t BUILT_IN_DATA_VERSION = 1;
/// Chunk data this short holds no block.
constexpr size_t EMPTY_CHUNK_DATA_BYTES = 1;

const std::vector<std::string>& PrefabPreloadIds() {
    static const std::vector<std::string> ids = {
        "editor_base_hud_json_sprite",
        PrefabCreatorHUD::LAYOUT,
        PrefabCreatorItemSelector::LAYOUT,
        "input_virtual_joystick_json_sprite",
        "input_battle_mobile_virtual_joystick_json_sprite",
        EditorBaseItemSelector::LAYOUT,
        "editor_base_item_selector_item_json_sprite",
        std::string(EditorBackgroundMesh::MODEL_ID),
        "mesh.selector",
        "mesh.selector_triangle",
        "mesh.gradient_circle",
        "mesh.line_mesh",
        PrefabCreatorScene::ARROW_MODEL,
        "mesh.cube",
        "mesh.grid_center",
        EditorScene::SMALL_CELLS_BLAST_EFFECT,
    };
    return ids;
}

/// The content group of robot parts; world prefabs are the other group.
constexpr int32_t ROBOT_PART_GROUP = 1;

// Any group other than ROBOT_PART_GROUP counts as a world prefab. The answer decides the
// sub-feature name, the list of sizes in the overlay and the mode of the chunk manager.
bool IsRobotPart(const UserPrefabValueObject& prefab) {
    return prefab.ActualContentGroup == ROBOT_PART_GROUP;
}

// Preloading and loading both build the id here, so they cannot drift apart. A view id of "tree"
// would give "world.prefab.tree".
std::string builtInDataId(const UserPrefabValueObject& prefab) {
    return BUILT_IN_DATA_PREFIX + prefab.GameContentViewId;
}

}  // namespace

PrefabCreatorScene::PrefabCreatorScene(Value params) : EditorScene(std::move(params)) {}

void PrefabCreatorScene::OnConstructed() {
    mSceneContext = New<PrefabCreatorSceneContext>(Ref<PrefabCreatorScene>(this));
    // The lock point starts with its default place; OnInitCameraConfig moves it to the height that
    // the layout's camera preset looks at.
    pCameraLockPoint = New<CameraLockPoint>();
    EditorScene::OnConstructed();
}

Ref<PrefabCreatorScene> PrefabCreatorScene::current() {
    return As<PrefabCreatorScene>(BaseScene::current());
}

// Starts an empty prefab of the given group; without a group nothing happens. When no user is
// loaded, the prefab is created with NO_ACTOR as its owner.
void PrefabCreatorScene::OpenWithNewPrefab(const Ref<ContentGroup>& group) {
    if (!group) {
        return;
    }
    auto prefab = New<UserPrefabValueObject>();
    const Ref<UserModel>& user = GameModels::pUser;
    prefab->CreateFrom(user ? user->ActorId : UserModel::NO_ACTOR, nullptr, group->value);
    // A new prefab must carry no layout, because an empty LayoutId is what lets OnInitialized
    // choose the default layout or ask for a size.
    prefab->LayoutId.reset();
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    editor->pCurrentContent = prefab;
    editor->pIsClone = false;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_PREFAB_CREATOR);
}

// The editor works on a copy in both cases. Only a clone is also cleaned, so that it starts as a
// creation of its own, while a plain opening keeps the identity of the prefab and edits that one.
// The session is filled before the scene change, since the new scene reads it.
void PrefabCreatorScene::OpenWithPrefab(const Ref<UserContentValueObject>& prefab, bool isClone) {
    if (!prefab) {
        return;
    }
    Ref<UserContentValueObject> copy = prefab->Clone();
    if (isClone) {
        copy->CleanForCloning();
    }
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    editor->pCurrentContent = copy;
    editor->pIsClone = isClone;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_PREFAB_CREATOR);
}

// Reads the session and not pVO, so the answer is right even before OnInitialized has set pVO.
// Content that is not a prefab gets the plain scene name.
std::string PrefabCreatorScene::subFeature() const {
    const auto prefab = As<UserPrefabValueObject>(UserSessionHelper::pEditor->pCurrentContent);
    return prefab && IsRobotPart(*prefab) ? ROBOT_PART_SUB_FEATURE : SCENE_NAME;
}

Ref<ChunkManager> PrefabCreatorScene::chunkManager() const {
    return pPrefabChunkManager;
}

bool PrefabCreatorScene::HasAnyBlock() const {
    return pPrefabChunkManager && pPrefabChunkManager->pTotalActiveVoxels > 0;
}

// This is not simply the opposite of HasAnyBlock: before the box exists both return false, because
// nothing is known about the content yet. Content counts as empty only when there is a box with no
// active voxel in it.
bool PrefabCreatorScene::IsContentEmpty() const {
    return pPrefabChunkManager && !HasAnyBlock();
}

Ref<PrefabCreatorEditorState> PrefabCreatorScene::editingState() const {
    return pStateManager ? As<PrefabCreatorEditorState>(pStateManager->GetState(STATE_EDITOR)) : nullptr;
}

void PrefabCreatorScene::setArrowShown(bool shown) {
    if (!pArrowMesh) {
        return;
    }
    if (shown) {
        pArrowMesh->show();
    } else {
        pArrowMesh->hide();
    }
}

void PrefabCreatorScene::PrepareForSnapshot() {
    // Arrow and backdrop are hidden and not removed from the view, so their place and colours stay
    // as they are until SnapshotTaken shows them again.
    setArrowShown(false);
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->hide();
    }
}

void PrefabCreatorScene::SnapshotTaken() {
    setArrowShown(true);
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->show();
    }
}

// Preparation.

void PrefabCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    PreloadResources(PrefabPreloadIds());
    PreloadResource(MUSIC_ID);
    const auto prefab = As<UserPrefabValueObject>(UserSessionHelper::pEditor->pCurrentContent);
    // loadPrefabVoxels fetches this resource in the middle of building the box and has no way to
    // wait for it, so it is preloaded here under the same id.
    if (prefab && prefab->IsGameContent) {
        PreloadResource(builtInDataId(*prefab));
    }
    registerPreparation();
}

void PrefabCreatorScene::registerPreparation() {
    pInitializationProcessQueue->Register(New<ProcessTryToLoadContentViewer>());
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    // Only content that already has a saved id registers the loading of its picture; a new prefab
    // carries UNSAVED_CONTENT_ID and skips this step.
    if (content && content->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID) {
        pInitializationProcessQueue->Register(
            New<ProcessSnapshotBitmapdataLoading>(content, Messages::KT_LOADING_STEP_GETTING_CONTENT_SNAPSHOT));
    }
}

// Building the scene.

void PrefabCreatorScene::OnInitUI() {
    pHud = New<PrefabCreatorHUD>(Ref<GameScene>(this));
    pPlovetteView->addChild(pHud);
    // The bar must exist before SelectLayout, which passes it to ChunkBaseEditor. It is put at
    // index 0, ahead of the children that the HUD already has.
    auto bar = New<PrefabCreatorItemSelector>();
    bar->InitManually();
    pHud->addChildAt(bar, 0);
    pItemSelector = bar;
    EditorScene::OnInitUI();
}

void PrefabCreatorScene::InitScene3D() {
    // The backdrop and the arrow are created here, but their places depend on the box. The
    // backdrop joins the view in SelectLayout, and the arrow gets its final place and size at the
    // end of that method.
    pDefaultEditorBackground = New<EditorBackgroundMesh>();
    pArrowMesh = New<DynamicMesh>(ARROW_NAME, ARROW_LAYER);
    pArrowMesh->Load(ARROW_MODEL);
    pKorvaneView->addChild(pArrowMesh);
}

void PrefabCreatorScene::OnInitialized() {
    pVO = As<UserPrefabValueObject>(UserSessionHelper::pEditor->pCurrentContent);
    // Without a prefab the scene stops here: no layout is selected, so no box is built and no
    // state is registered.
    if (!pVO) {
        LogWarn("prefab editor: no prefab was handed over");
        return;
    }
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Stop();
        music->Play(SoundConfig::GetFrom(MUSIC_ID, MUSIC_PRIORITY, 1, SoundConfig::GROUP_MUSIC));
    }
    if (pItemSelector) {
        pItemSelector->Refresh();
    }
    // The container has to be in place before SelectLayout, because the chunk manager is built on
    // it.
    mChunkContainer = New<CustomPivot3D>(false, CHUNK_CONTAINER_NAME);
    mChunkContainer->setLayer(Arena::CHUNK_LAYER);
    pKorvaneView->addChild(mChunkContainer);
    const Ref<UserModel>& user = GameModels::pUser;
    // The default layout spares a beginner the question of size. It applies when the prefab is
    // unsaved, has no layout and is the first of its group. A missing user or missing content list
    // counts as first too. For example, the first robot part opens at once in the default box,
    // while a second new one brings up the overlay.
    const bool firstOfGroup = !user || !user->Content || !user->Content->HasCreatedContentOf(pVO->ActualContentGroup);
    if (firstOfGroup && pVO->ContentId == UserContentValueObject::UNSAVED_CONTENT_ID && !pVO->LayoutId) {
        const Ref<ContentGroup> group = ContentGroup::GetByValue(pVO->ActualContentGroup);
        if (const auto layout =
                group ? CatalogsModel::pVoxelsLayoutsCatalog->GetDefaultLayoutForContentGroup(*group) : nullptr) {
            pVO->LayoutId = layout->Id;
        }
    }
    if (pDefaultEditorBackground) {
        pDefaultEditorBackground->setColors(pVO->EditorBackgroundColors());
    }
    // A layout id that the catalogue no longer knows gives null, just like no id at all, and both
    // lead to the size overlay.
    const auto layout = pVO->LayoutId ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*pVO->LayoutId) : nullptr;
    if (layout) {
        SelectLayout(layout);
        return;
    }
    // The HUD stays hidden and the waiting sky stands in for the stage until SelectLayout reverses
    // both.
    if (pHud) {
        pHud->setVisible(false);
    }
    ShowWaitingSky();
    openSizeOverlay();
}

void PrefabCreatorScene::openSizeOverlay() {
    Ref<ChoiceOverlayConfiguration> sizes;
    // pVO must be set here, since the group of the prefab decides which list of sizes is offered.
    if (IsRobotPart(*pVO)) {
        sizes = New<ChoiceOverlayConfigurationRobotPartsLayout>(nullptr, nullptr, PREFAB_SIZE_OVERLAY_LAYER);
    } else {
        sizes = New<ChoiceOverlayConfigurationPrefabsLayout>(nullptr, nullptr, PREFAB_SIZE_OVERLAY_LAYER);
    }
    ChoiceOverlayBasePopup::OpenWith(sizes, ClassOf<BasePopupTransition>::Of<NonePopupTransition>());
}

// Builds the box and starts editing. An existing chunk manager shows that a layout was already
// taken, so a second call does nothing and the box keeps its size for as long as the manager
// exists. A layout without a voxel configuration is refused as well, because the box takes its
// measures from it.
void PrefabCreatorScene::SelectLayout(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) {
    if (!pVO || !layout || !layout->pVoxelConfig || pPrefabChunkManager) {
        return;
    }
    Ref<PrefabCreatorScene> self(this);
    pVO->LayoutId = layout->Id;
    // Recovered data has to be in pVO before loadPrefabVoxels decodes it. The camera configuration
    // also comes before the box, since placeBackdrop, called from buildBox, reads the preset.
    fillFromRecovery();
    InitCameraConfig();
    if (pDefaultEditorBackground) {
        pKorvaneView->addChild(pDefaultEditorBackground);
    }
    HideWaitingSky();
    if (pHud) {
        pHud->setVisible(true);
        pHud->StartInitAnim();
    }
    // Set before buildBox, which takes offsets and width from it.
    pVoxelConfig = layout->pVoxelConfig;
    buildBox();
    loadPrefabVoxels();
    // The animation manager takes the chunk manager, so it can only be made after buildBox.
    pVoxelAnimationManager = New<VoxelEditorAnimationManager>(pPrefabChunkManager);
    pChunkBaseEditor = New<ChunkBaseEditor>(pItemSelector);

    auto editing = New<PrefabCreatorEditorState>(self);
    // All three states are registered before one is entered. Content launched for viewing opens in
    // the viewer state, and everything else opens for editing.
    pStateManager->RegisterState(editing, STATE_EDITOR);
    pStateManager->RegisterState(New<PrefabCreatorSnapshotState>(self), STATE_SNAPSHOT);
    pStateManager->RegisterState(New<PrefabCreatorViewerState>(self), STATE_VIEWER);
    const bool viewing = ProcessTryToLoadContentViewer::ShowsLaunchContent();
    pStateManager->ChangeState(viewing ? STATE_VIEWER : STATE_EDITOR);
    if (viewing) {
        LogInfo("prefab editor: viewing creation {}, blocks: {}", pVO->ContentId,
                pPrefabChunkManager ? pPrefabChunkManager->pTotalActiveVoxels : -1);
    }
    // Cleared so that an item chosen for this opening does not carry over to the next one.
    UserSessionHelper::pEditor->pPreselectedItem = nullptr;
    // The backup starts only now, when earlier recovery data is used up and the voxels are loaded,
    // so it begins from the full content and not from an empty box.
    UserContentBackupRecovery::StartWith(self);
    placeArrow();
}

// Lays an autosave over the prefab that was handed over. The autosave supplies the content, but
// owner, id, name and version stay those of the prefab in the session, so a later save still goes
// to the same creation. Without recovery data nothing changes.
void PrefabCreatorScene::fillFromRecovery() {
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    if (editor->pRecoveryFileData.empty()) {
        return;
    }
    // Taking the data out of the session empties it there, so the same autosave is not applied
    // again when another editor opens.
    const Bytes recovery = std::exchange(editor->pRecoveryFileData, Bytes());
    const int32_t owner = pVO->OwnerId;
    const int32_t id = pVO->ContentId;
    const std::string name = pVO->ContentName;
    const int32_t version = pVO->ContentVersion;
    // The import writes straight into pVO. The four kept values are put back after a failure too,
    // since a failed read may already have changed some of them.
    Result<Ref<UserPrefabValueObject>> read = ContentBlobParser::Prefab.Import(recovery, pVO);
    if (!read) {
        LogWarn("prefab editor: the autosave does not read: {}", read.error());
    }
    pVO->OwnerId = owner;
    pVO->ContentId = id;
    pVO->ContentName = name;
    pVO->ContentVersion = version;
    // A composition decoded earlier belongs to the old chunk data. Dropping it makes
    // loadPrefabVoxels decode the recovered data; otherwise the old blocks would appear.
    pVO->PrefabVoxelComposition = nullptr;
}

void PrefabCreatorScene::buildBox() {
    const bool robotPart = IsRobotPart(*pVO);
    pPrefabChunkManager = New<WorldPrefabChunkManager>(mChunkContainer, pVoxelConfig, robotPart);
    pPrefabChunkManager->Init();
    // The box stands centred on the stage, as a world stands on its layout's offsets.
    mChunkContainer->setPosition(pVoxelConfig->pOffsetTileXInUnits, 0, pVoxelConfig->pOffsetTileZInUnits);
    placeBackdrop();
    // Called last, when the manager is initialized and its container stands in its final place.
    pPrefabChunkManager->OnContext3DReady();
}

// Fills the box from the prefab's chunk data. Missing data, or data of 0 or 1 bytes, leaves the
// box empty; decoding starts at 2 bytes.
void PrefabCreatorScene::loadPrefabVoxels() {
    if (!pVO->ChunkData || pVO->ChunkData->size() <= EMPTY_CHUNK_DATA_BYTES) {
        return;
    }
    // A composition that is already present is used as it is, and the bytes are not read again.
    if (!pVO->PrefabVoxelComposition) {
        if (pVO->IsGameContent) {
            // A built-in prefab always starts from the client's own copy of its data.
            const Ref<Resource> own = ResourceManager::GetInstance()->GetResource(builtInDataId(*pVO));
            if (own && own->content().isBytes()) {
                pVO->ChunkData = own->content().asBytes();
                // Data and version are replaced together, because the version tells the decoder
                // how to read the bytes. If the resource is missing or holds no bytes, both keep
                // the values that came with the prefab.
                pVO->ChunkDataVersion = BUILT_IN_DATA_VERSION;
            }
        }
        auto composition = std::make_shared<PrefabComposition>();
        Result<bool> loaded = composition->LoadFromByteArray(pVO->ChunkDataVersion, *pVO->ChunkData);
        if (!loaded) {
            LogWarn("prefab editor: the prefab's voxels do not read: {}", loaded.error());
            return;
        }
        // Stored only after a successful read, so pVO does not keep a half-read composition. After
        // a failure the box stays empty and the chunk data in pVO is left untouched.
        pVO->PrefabVoxelComposition = std::move(composition);
    }
    const std::shared_ptr<PrefabComposition>& composition = pVO->PrefabVoxelComposition;
    // The unrotated variant gives the base coordinates at which the blocks are added. Without that
    // variant nothing is added.
    if (const Ref<PrefabCompositionData> first = composition->variant(PrefabComposition::ROTATION_CASE_0)) {
        pPrefabChunkManager->AddPrefab(first->pBaseX, first->pBaseY, first->pBaseZ, *composition);
    }
}

void PrefabCreatorScene::placeBackdrop() {
    if (!pDefaultEditorBackground) {
        return;
    }
    // The tube's floor stands just below the box and its wall rounds the box's corners with room to spare; the
    // layout's camera first looks from several box widths away, and the tube grows round that place too, so that
    // nothing beyond its floor and wall shows.
    const Vec3 camera = pCameraConfig ? CameraFirstPlace(*pCameraConfig) : Vec3();
    // For a box 8 units wide the reach is 8.8. The corners of a square box of that width lie about
    // 5.66 from its middle, so the wall clears them. Without a camera preset the view point is the
    // origin, and only the reach counts.
    pDefaultEditorBackground->PlaceRoundView(camera.x, camera.z, BACKDROP_REACH * pVoxelConfig->pWidthInUnits);
}

// Scales place and size with the width of the box, so the arrow keeps its proportions. A width of
// 8 gives s = 1. A width of 16 gives s = 2, which puts the arrow at y -0.12 and z 9.4 with a scale
// of 0.44; the front edge of the centred box is then at z 8.
void PrefabCreatorScene::placeArrow() {
    if (!pArrowMesh || !pVoxelConfig) {
        return;
    }
    const double s = pVoxelConfig->pWidthInUnits / ARROW_UNITS;
    pArrowMesh->setPosition(0, ARROW_Y * s, ARROW_Z * s);
    pArrowMesh->setScale(ARROW_SCALE * s, ARROW_SCALE * s, ARROW_SCALE * s);
}

// The camera.

void PrefabCreatorScene::OnInitCameraConfig() {
    // Without a preset the camera and the lock point stay as they are.
    if (!pCameraConfig) {
        return;
    }
    const CameraConfigCatalogItemValueObject& preset = *pCameraConfig;
    MakeCombinedMovementConfig(false, true);
    // The boxes' presets look at a box as the previews place it, beside the origin; the editor centres the box on
    // the stage, so it keeps the preset's view and height but turns it about the box's middle.
    pCameraLockPoint->point = Vec3(0, preset.pLookY, 0);
    if (pCamera) {
        const Vec3 first = CameraFirstPlace(preset);
        pCamera->setPosition(first.x, first.y, first.z, false);
        pCamera->lookAt(0, preset.pLookY, 0);
    }
}

// Moves the preset's start by the same horizontal amount that brings its look point to the origin,
// so direction and distance do not change. A start of (20, 12, 20) looking at (4, 3, 4) becomes
// (16, 12, 16) looking at (0, 3, 0). The height is not shifted, because the look height is kept as
// well.
Vec3 PrefabCreatorScene::CameraFirstPlace(const CameraConfigCatalogItemValueObject& preset) {
    return Vec3(preset.pStartX - preset.pLookX, preset.pStartY, preset.pStartZ - preset.pLookZ);
}

// Disposal.

void PrefabCreatorScene::OnDispose3D() {
    EditorScene::OnDispose3D();
    // The member is emptied before the mesh is disposed, so a later setArrowShown finds null and
    // returns, and a repeated disposal skips it.
    if (Ref<DynamicMesh> arrow = std::move(pArrowMesh)) {
        arrow->removeFromParent();
        arrow->Dispose();
    }
    if (Ref<Pivot3D> container = std::move(mChunkContainer)) {
        container->removeFromParent();
        container->dispose();
    }
    // The scene only refers to these configurations, so it lets go of them without disposing them.
    pVoxelConfig = nullptr;
    pCameraConfig = nullptr;
}

}  // namespace tl
