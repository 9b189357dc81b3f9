/*
 * Asks the content service for one creation and builds a small display of it on the pedestal.
 * OnReady chooses the request by the trigger id, onReply passes the result to ShowContent, and
 * that sets up the tooltips and branches on the creation's type. Robots and photos finish later
 * through callbacks, which check mDisposed because they may arrive after the pedestal is gone.
 * mContent remembers what is shown, so that a deletion of the same creation can replace it with
 * the question mark. disposeDisplay clears the display both for a deletion and for the final
 * disposal.
 */
#include "client/game/components/worlditems/lobby/LobbyUserContentTriggerWorldItemBehavior.h"

#include <utility>

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/socialitems/PolaroidDisplayer.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyUserContentPreviewTooltip.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/process/specific/ProcessRunServiceCall.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* PICTURE_LABEL = "lobby pedestal photo";

// Empties the reference before detaching and disposing the node, so a null or already cleared one
// is accepted.
template <class T>
void DisposeNode(Ref<T>& node) {
    if (Ref<T> held = std::move(node)) {
        held->setParent(nullptr);
        held->dispose();
    }
}

}  // namespace

// The record is built on the first call and shared by all callers, so a change made to it through
// one pedestal would show in the others.
const Ref<UserArenaValueObject>& LobbyUserContentTriggerWorldItemBehavior::EmptyWorld() {
    static const Ref<UserArenaValueObject> world = [] {
        Ref<UserArenaValueObject> empty = UserArenaValueObject::GetEmpty();
        empty->LayoutId = EMPTY_WORLD_LAYOUT;
        return empty;
    }();
    return world;
}

LobbyUserContentTriggerWorldItemBehavior::LobbyUserContentTriggerWorldItemBehavior(int32_t uniqueId)
    : LobbyTriggerWorldItemBehavior(uniqueId) {}

void LobbyUserContentTriggerWorldItemBehavior::OnInitialize() {
    LobbyTriggerWorldItemBehavior::OnInitialize();
    EmptyWorld();
    UserContentCacheUpdater::ContentDeleted->add(
        Bind(this, &LobbyUserContentTriggerWorldItemBehavior::OnContentDeleted));
    // Records that the listener was added, so that OnDispose removes it once and skips the removal
    // if initialization never got this far.
    mListening = true;
}

void LobbyUserContentTriggerWorldItemBehavior::OnReady(const Ref<GameObject>& gameObject) {
    LobbyTriggerWorldItemBehavior::OnReady(gameObject);
    // The conditional yields a copy of the id, and binding it to the reference keeps that copy
    // alive to the end of the method. Without a catalogue entry neither request is made.
    const std::string& trigger = mCatalogItem ? mCatalogItem->TriggerId : std::string();
    const auto answer = Bind(this, &LobbyUserContentTriggerWorldItemBehavior::onReply);
    const Ref<Object> owner(this);
    if (!ServiceManager::pContentService) {
        // A plaza drawn without a backend (a picture of its world) leaves its pedestals empty.
        return;
    }
    if (trigger == LATEST_USER_CONTENT) {
        mRequest = ProcessRunServiceCall::Run(ServiceManager::pContentService, &ContentService::GetLatestUserContent,
                                              trigger, owner, answer);
    } else if (trigger == CONTENT_OF_THE_DAY) {
        mRequest = ProcessRunServiceCall::Run(ServiceManager::pContentService,
                                              &ContentService::GetHighlightedGameContent, trigger, owner, answer);
    } else {
        LogDebug("lobby: pedestal {} has no creation for trigger \"{}\"", catalogUniqueId(), trigger);
    }
}

void LobbyUserContentTriggerWorldItemBehavior::onReply(Ref<ProcessRunServiceCall> request, bool answered) {
    // The call has finished, so OnDispose must not dispose it again; the parameter keeps it alive
    // while its data is read. A failed call counts as no creation and leads to the question mark.
    mRequest = nullptr;
    ShowContent(answered ? request->pData.asObjectOf<UserContentValueObject>() : nullptr);
}

void LobbyUserContentTriggerWorldItemBehavior::ShowContent(const Ref<UserContentValueObject>& creation) {
    if (mDisposed) {
        return;
    }
    if (!creation) {
        ShowEmptyContent();
        return;
    }
    // Set before the display is built, because onPolaroidLoaded takes the picture's address from
    // it.
    mContent = creation;
    if (mBaseTitleTooltip) {
        mBaseTitleTooltip->Setup(std::nullopt, creation);
    }
    auto preview = New<LobbyUserContentPreviewTooltip>(gameObject(), mCenterTooltipPivot, false);
    preview->Setup(std::nullopt, creation);
    // The preview starts hidden and is enabled by OnTrigger when the player comes near.
    preview->HideNow();
    TooltipManager::GetInstance()->AddTooltip(preview);
    mSpecialTooltip = preview;
    if (As<UserArenaValueObject>(creation)) {
        showWorld();
    } else if (const auto robot = As<UserVehicleValueObject>(creation)) {
        showRobot(robot);
    } else if (const auto prefab = As<UserPrefabValueObject>(creation)) {
        showPrefab(prefab);
    } else if (const auto photo = As<UserPhotoValueObject>(creation)) {
        showPhoto(photo);
    }
    // Registered after the display is built, so that meshes already attached are included. A robot
    // that becomes ready later registers once more in onRobotReady.
    OnRegisterMeshCollision();
}

// Null when the item has no placed model; the callers then build their display without attaching
// it.
Ref<Pivot3D> LobbyUserContentTriggerWorldItemBehavior::modelNode() const {
    const Ref<VoxelMeshObject> placed = mesh();
    return placed ? placed->referenceMesh() : nullptr;
}

void LobbyUserContentTriggerWorldItemBehavior::showWorld() {
    // The world's own voxels are not loaded: a miniature terrain of the small layout stands for it.
    mPivot = New<CustomPivot3D>(false, PREFAB_PIVOT_NAME);
    mPivot->setLayer(PREVIEW_LAYER);
    mWorld = New<Arena>(false, false, std::nullopt, true, true);
    if (!mWorld->Init(EmptyWorld()) || !mWorld->pChunkManager) {
        LogWarn("lobby: the pedestals' miniature layout {} is missing", EMPTY_WORLD_LAYOUT);
        return;
    }
    // The terrain is created and processed within this call, before the world is attached to the
    // pivot.
    mWorld->pChunkManager->CreateTerrain(EMPTY_WORLD_LAYOUT);
    mWorld->pChunkManager->ProcessAllNow();
    const VoxelConfig& config = *mWorld->pChunkManager->pVoxelsConfig;
    // Centres the terrain on the pivot by taking away half its size and its own tile offset. With
    // a width of 100 and an offset of -10 it spans -10 to 90, and the shift of -50 + 10 = -40
    // moves it to -50 to 50.
    mWorld->setPosition(-config.pWidthInUnits / 2.0 - config.pOffsetTileXInUnits, 0,
                        -config.pDepthInUnits / 2.0 - config.pOffsetTileZInUnits);
    mPivot->addChild(mWorld);
    mPivot->setPosition(0, WORLD_HEIGHT, 0);
    if (const Ref<Pivot3D> model = modelNode()) {
        model->addChild(mPivot);
    }
}

void LobbyUserContentTriggerWorldItemBehavior::showRobot(const Ref<UserVehicleValueObject>& robot) {
    mRobot = New<RobotAvatar>();
    mRobot->Init(robot, true);
    mRobot->setPosition(0, ROBOT_HEIGHT, 0);
    if (const Ref<Pivot3D> model = modelNode()) {
        model->addChild(mRobot);
    }
    // mRobot is already set, so meshToScale names the robot and not the whole pedestal. It rests
    // at 0.9, is pressed to 0.81 and is released near the player at 1.125.
    SetMeshScale(ROBOT_SCALE);
    mRobot->WhenReady(Bind(this, &LobbyUserContentTriggerWorldItemBehavior::onRobotReady));
}

void LobbyUserContentTriggerWorldItemBehavior::onRobotReady(const Ref<GameObject>&) {
    if (!mDisposed) {
        OnRegisterMeshCollision();
    }
}

void LobbyUserContentTriggerWorldItemBehavior::showPrefab(const Ref<UserPrefabValueObject>& prefab) {
    const auto layout = prefab->LayoutId && CatalogsModel::pVoxelsLayoutsCatalog
                            ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*prefab->LayoutId)
                            : nullptr;
    // Without a layout and its voxel config no pivot is made: the tooltips remain, but no model
    // stands on the pedestal.
    if (!layout || !layout->pVoxelConfig) {
        return;
    }
    const VoxelConfig& layoutConfig = *layout->pVoxelConfig;
    // The copy keeps the layout's cell counts and changes the grid size to 2, so the prefab comes
    // out small while the catalogue's config stays as it is.
    Ref<VoxelConfig> config =
        layoutConfig.CloneAndResize(layoutConfig.pWidth, layoutConfig.pHeight, layoutConfig.pDepth, PREFAB_GRID_SIZE);
    mPivot = New<CustomPivot3D>(false, PREFAB_PIVOT_NAME);
    mPivot->setLayer(PREVIEW_LAYER);
    mPivot->setPosition(0, PREFAB_HEIGHT, 0);
    if (const Ref<Pivot3D> model = modelNode()) {
        model->addChild(mPivot);
    }
    SetMeshScale(1);
    // Two nested pivots split the work: the outer one takes the height and the press scale, the
    // inner one the centring shift. With both on one node, a press would scale the prefab about
    // its corner instead of its middle.
    mInnerPivot = New<CustomPivot3D>(false, PREFAB_INNER_PIVOT_NAME);
    mInnerPivot->setLayer(PREVIEW_LAYER);
    mPivot->addChild(mInnerPivot);
    mPrefab = New<WorldPrefabChunkManager>(mInnerPivot, config, prefab->ActualContentGroup == ROBOT_PART_GROUP);
    mPrefab->Init();
    // A width of 16 units moves the voxels by -8, which puts their middle over the outer pivot.
    mInnerPivot->setPosition(-config->pWidthInUnits / 2.0, 0, -config->pDepthInUnits / 2.0);
    // The parsed composition stays on the record, so that a record shown again is not parsed again.
    if (!prefab->PrefabVoxelComposition && prefab->ChunkData) {
        auto composition = std::make_shared<PrefabComposition>();
        // Only a composition that parsed without error is kept. After a failure the record stays
        // without one, the pivot stays empty, and the next display of the record tries again.
        if (composition->LoadFromByteArray(prefab->ChunkDataVersion, *prefab->ChunkData).ok()) {
            prefab->PrefabVoxelComposition = std::move(composition);
        }
    }
    const std::shared_ptr<PrefabComposition>& composition = prefab->PrefabVoxelComposition;
    const Ref<PrefabCompositionData> first =
        composition ? composition->variant(PrefabComposition::ROTATION_CASE_0) : nullptr;
    // A variant can be found only when there is a composition, so this test also covers the
    // dereference below.
    if (first) {
        mPrefab->AddPrefab(first->pBaseX, first->pBaseY, first->pBaseZ, *composition);
    }
    mPrefab->ProcessAllNow();
}

void LobbyUserContentTriggerWorldItemBehavior::showPhoto(const Ref<UserPhotoValueObject>&) {
    mPolaroidDisplayer = New<PolaroidDisplayer>();
    mPolaroid = New<DynamicMesh>(POLAROID_NODE_NAME, POLAROID_LAYER);
    if (const Ref<Pivot3D> model = modelNode()) {
        model->addChild(mPolaroid);
    }
    // The listener is added before Load, so that a model which is available at once is not missed.
    // The photo then passes through three steps: the polaroid model, the picture, and the 3D
    // context.
    mPolaroid->loaded()->add(Bind(this, &LobbyUserContentTriggerWorldItemBehavior::onPolaroidLoaded));
    mPolaroid->Load(PolaroidDisplayer::MODEL_ID);
}

void LobbyUserContentTriggerWorldItemBehavior::onPolaroidLoaded() {
    const std::string url = mContent ? mContent->SnapshotURL() : std::string();
    // A loader that already exists means that the picture was requested, so a repeated loaded
    // event does not start a second download.
    if (mDisposed || mPictureLoader || url.empty()) {
        return;
    }
    mPictureLoader =
        New<CustomLoader>(PICTURE_LABEL, url, Bind(this, &LobbyUserContentTriggerWorldItemBehavior::onPictureLoaded),
                          Bind(this, &LobbyUserContentTriggerWorldItemBehavior::onPictureFailed));
    // The local reference keeps the loader alive through Start, even if a callback clears the
    // member meanwhile.
    Ref<ILoader> loader = mPictureLoader;
    loader->Start();
}

void LobbyUserContentTriggerWorldItemBehavior::onPictureLoaded(const std::string&, const Value& picture) {
    if (mDisposed) {
        return;
    }
    mPicture = picture.asObjectOf<Bitmap>();
    if (mPicture && !mWaitingForContext) {
        // Set before registering, since the registration may call OnContext3DReady at once. It
        // limits the pedestal to one registration, which lasts until disposeDisplay; mPicture is
        // kept so that each further call can hand it over again.
        mWaitingForContext = true;
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    }
}

void LobbyUserContentTriggerWorldItemBehavior::onPictureFailed() {
    // The polaroid stays without a picture.
    LogDebug("lobby: pedestal {} could not load its photo", catalogUniqueId());
}

void LobbyUserContentTriggerWorldItemBehavior::OnContext3DReady() {
    if (!mDisposed && mPolaroidDisplayer && mPicture) {
        mPolaroidDisplayer->SetData(gameObject(), mPolaroid, mPicture);
    }
}

void LobbyUserContentTriggerWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    LobbyTriggerWorldItemBehavior::OnUpdate(time, deltaTime);
    if (mRobot) {
        // The pedestal passes its own frame times on to the robot it shows.
        mRobot->Update(time, deltaTime);
    }
}

// The robot and the pivot go before the base class's choice. A photo sets neither, so a press on
// it scales the whole item.
Ref<Pivot3D> LobbyUserContentTriggerWorldItemBehavior::meshToScale() {
    if (mRobot) {
        return mRobot;
    }
    if (mPivot) {
        return mPivot;
    }
    return LobbyTriggerWorldItemBehavior::meshToScale();
}

void LobbyUserContentTriggerWorldItemBehavior::OnContentDeleted(const Ref<UserContentValueObject>& creation) {
    // Creations are compared by id, not by reference, because the deleted one may be described by
    // another record object.
    if (mDisposed || !mContent || !creation || creation->ContentId != mContent->ContentId) {
        return;
    }
    disposeDisplay();
    // The title goes as well, so ShowEmptyContent finds no tooltip to write into and just puts up
    // the question mark.
    DisposeTooltips();
    mContent = nullptr;
    ShowEmptyContent();
}

// Each step accepts a missing part, so this can run after a deletion and again on disposal. The
// context listener goes first, before the polaroid and picture that it uses.
void LobbyUserContentTriggerWorldItemBehavior::disposeDisplay() {
    if (std::exchange(mWaitingForContext, false)) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    if (Ref<RobotAvatar> robot = std::move(mRobot)) {
        robot->setParent(nullptr);
        robot->Dispose();
    }
    if (Ref<Arena> world = std::move(mWorld)) {
        world->setParent(nullptr);
        world->Dispose();
    }
    // The prefab manager was built on the inner pivot, so it is disposed before that pivot, and
    // the inner pivot before the outer one that carries it.
    if (Ref<WorldPrefabChunkManager> prefab = std::move(mPrefab)) {
        prefab->Dispose();
    }
    DisposeNode(mInnerPivot);
    DisposeNode(mPivot);
    if (Ref<DynamicMesh> polaroid = std::move(mPolaroid)) {
        polaroid->setParent(nullptr);
        polaroid->Dispose();
    }
    if (Ref<PolaroidDisplayer> displayer = std::move(mPolaroidDisplayer)) {
        displayer->Dispose();
    }
    if (Ref<ILoader> loader = std::move(mPictureLoader)) {
        loader->Stop();
    }
    mPicture = nullptr;
}

void LobbyUserContentTriggerWorldItemBehavior::OnDispose() {
    // A request still under way is dropped before the display is cleared, so that its answer does
    // not build a new one.
    if (Ref<ProcessRunServiceCall> request = std::move(mRequest)) {
        request->dispose();
    }
    if (std::exchange(mListening, false)) {
        UserContentCacheUpdater::ContentDeleted->remove(
            Bind(this, &LobbyUserContentTriggerWorldItemBehavior::OnContentDeleted));
    }
    disposeDisplay();
    mContent = nullptr;
    LobbyTriggerWorldItemBehavior::OnDispose();
}

}  // namespace tl
