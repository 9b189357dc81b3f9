/*
 * Builds a robot from its stored record: a voxel body in its own chunk manager, a chassis model,
 * and weapons mounted on the body's cells. Init resolves the catalogue items, imports the body
 * and, for an own robot outside a preview, starts loading the chassis; other robots load when
 * first seen or when told to. The chassis's loaded signal leads to OnChassisLoaded, which hangs
 * the body on the model, mounts the weapons, gathers the wheels and reports the robot ready. A
 * chassis that fails gives way to a fallback while a retry waits for it. Edits change record and
 * scene together, and GetUpdatedVO writes the live state back.
 */
#include "client/game/components/avatar/RobotAvatar.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarChassisTrailBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarHoverCraftMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarJetpackMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarSpheroMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarWheelsMovementBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarFloorMarkerBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {

namespace {

/// Skill types of the passive-skill catalogue that show on the robot.
constexpr int32_t PASSIVE_SKILL_SHIELD_SMALL = 2;
constexpr int32_t PASSIVE_SKILL_SHIELD_BIG = 3;
constexpr int32_t PASSIVE_SKILL_CIRCLE_OF_DAMAGE = 4;
constexpr int32_t PASSIVE_SKILL_CIRCLE_OF_VIRUS = 9;

/// Chassis types of the body catalogue that have a movement behaviour.
constexpr int32_t WHEEL_TYPE_WHEELS = 0;
constexpr int32_t WHEEL_TYPE_TREADS = 1;
constexpr int32_t WHEEL_TYPE_HOVERCRAFT = 2;
constexpr int32_t WHEEL_TYPE_JET_PACK = 4;
constexpr int32_t WHEEL_TYPE_SPHERO = 6;
// Matches no case in chassisBehaviorFor, so a robot without a chassis item gets no movement
// behaviour.
constexpr int32_t NO_CHASSIS_TYPE = -1;

// Only `name` is lowered, so `prefix` has to be in lower case already: "Wheel_1" starts with
// "wheel", but nothing starts with "Wheel". An empty prefix fits every name.
bool startsWithLowerCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) {
        return false;
    }
    for (size_t index = 0; index < prefix.size(); ++index) {
        // The cast matters for names with bytes above 127: where char is signed they are negative,
        // and std::tolower is undefined for negative values other than EOF.
        if (std::tolower(static_cast<unsigned char>(name[index])) != prefix[index]) {
            return false;
        }
    }
    return true;
}

// Makes a new behaviour at each call. A type without one gives null, which AddBodyBehaviors takes
// as nothing to add.
Ref<Behavior> chassisBehaviorFor(int32_t chassisType) {
    switch (chassisType) {
    case WHEEL_TYPE_WHEELS:
        return New<RobotAvatarWheelsMovementBehavior>();
    case WHEEL_TYPE_TREADS:
        return New<RobotAvatarTreadsMovementBehavior>();
    case WHEEL_TYPE_HOVERCRAFT:
        return New<RobotAvatarHoverCraftMovementBehavior>();
    case WHEEL_TYPE_JET_PACK:
        return New<RobotAvatarJetpackMovementBehavior>();
    case WHEEL_TYPE_SPHERO:
        return New<RobotAvatarSpheroMovementBehavior>();
    default:
        return nullptr;
    }
}

// Takes the member itself by reference, so that it is null once the signal is released. Signals
// are made on first request, so a member that nobody asked for is still null here and is skipped.
template <class Signal>
void releaseRobotSignal(Ref<Signal>& signal) {
    if (signal) {
        Signal::releaseSignal(signal);
        signal = nullptr;
    }
}

/// The cells that a composition takes from an anchor cell.
std::vector<Ref<IntVector>> CellsFrom(int32_t x, int32_t y, int32_t z, const VoxelComposition& composition) {
    // The offsets are relative to the anchor: with the anchor at (3, 5, 2), an offset of (1, 0, 0)
    // gives cell (4, 5, 2). The composition's own vectors are left unchanged, since new ones are
    // made.
    std::vector<Ref<IntVector>> cells;
    for (const Ref<IntVector>& offset : composition.cells()) {
        cells.push_back(New<IntVector>(x + offset->pX, y + offset->pY, z + offset->pZ));
    }
    return cells;
}

/// Scratch list shared by all robots within one call.
std::vector<Ref<Pivot3D>>& nodeHelper() {
    // One list for all callers, so a second use begun inside the first would clear it under the
    // first. collectWheels empties it before filling and again when done.
    static std::vector<Ref<Pivot3D>> nodes;
    return nodes;
}

/// Lets the scene draw the chassis's parts among the other robots' draws of one program and texture: each mesh of
/// the loaded model belongs to this chassis, so that its parts, which meet at equal depths, keep the order of their
/// draws; the surfaces of its plain meshes (the loader's meshes of rigid parts and their joined node, not emitters
/// or a skinned mesh, whose bones are posed for its draw) may be drawn one by one.
void PrepareChassisForDrawingByState(const DynamicMesh& chassis, const Pivot3D& node) {
    for (const Ref<Pivot3D>& child : node.children()) {
        if (const Ref<Mesh3D> mesh = As<Mesh3D>(child)) {
            mesh->pDrawOwner = &chassis;
            // The typeid test wants exactly Mesh3D, so classes derived from it, which As would let
            // through, fail it. The joined node is let in by its name instead, which is why Join
            // has to run before this function.
            const bool plain = typeid(*mesh) == typeid(Mesh3D) || child->name == JoinedChassisParts::NODE_NAME;
            mesh->pDrawnBySurface = plain && (!mesh->skin() || mesh->skin()->bonesInScene());
        }
        // Goes on below nodes that are not meshes too, as meshes may hang under plain pivots.
        PrepareChassisForDrawingByState(chassis, *child);
    }
}

}  // namespace

// Sets the sort mode of whole layers of the scene and touches no robot, so it concerns the scene's
// setup and not that of a single robot.
void RobotAvatar::DrawByDrawState(Scene3D& scene) {
    scene.setLayerSortMode(LAYER_CHASSIS, SortMode::ByDrawState);
    // The bodies drawn without cutting out and those that may cut out take two programs.
    scene.setLayerSortMode(LAYER_BODY, SortMode::ByDrawState);
}

RobotAvatar::RobotAvatar() : GameObject(NODE_NAME) {
    // Stays false until OnChassisLoaded calls DispatchReady, and is set back to false by Init,
    // Clean and reloadChassisModel.
    pIsReady = false;
}

void RobotAvatar::OnConstructed() {
    GameObject::OnConstructed();
    setLayer(LAYER_ROBOT, false);
    // Made once, before a record arrives, so RefreshTooltipPivotPosition and Init use the pivot
    // without a test for null. OnDispose disposes it but leaves the member set.
    pToolTipPivot = New<CustomPivot3D>(false, "tooltip_pivot");
    pToolTipPivot->setLayer(LAYER_ROBOT);
    addChild(pToolTipPivot);
    pFrontPivot = New<CustomPivot3D>(false, "front_pivot");
    pFrontPivot->setLayer(LAYER_ROBOT);
    addChild(pFrontPivot);
}

Vec3 RobotAvatar::position() const {
    Vec3 out;
    return getPosition(out, false);
}

// Assembly.

Ref<BodySkinCatalogItemValueObject> RobotAvatar::resolveChassis(const UserVehicleValueObject& record) {
    // Also sets mFallbackChassis, which later steps rely on: paintChassis then leaves the record's
    // colours alone, and OnChassisError gives up instead of trying the fallback twice. The result
    // is null when the catalogue lacks the fallback as well, and loadChassisModel then does
    // nothing. The catalogue has to be loaded before this is called.
    const auto& catalog = CatalogsModel::pBodySkinsCatalog;
    auto skin = As<BodySkinCatalogItemValueObject>(
        catalog->GetSkinForItem(record.ChassisCatalogId, record.ChassisSkinUniqueId));
    mFallbackChassis = false;
    if (skin) {
        return skin;
    }
    // A robot is never shown without legs: the record keeps its chassis, the robot stands on the fallback one.
    LogWarn("robot {} names chassis \"{}\" skin {}, which the catalogue lacks; showing the default chassis",
            record.ContentId, record.ChassisCatalogId, record.ChassisSkinUniqueId);
    mFallbackChassis = true;
    return As<BodySkinCatalogItemValueObject>(
        catalog->GetSkinForItem(BaseSkinsCatalogItemCollection::FALLBACK_PART_ID, UserVehicleValueObject::NO_SKIN));
}

// Tries the layout that the record names, then the default one of the vehicle group. Null makes
// Init stop before it builds a body, with the robot not ready.
Ref<VoxelConfig> RobotAvatar::layoutGridOf(const UserVehicleValueObject& record) const {
    const auto& layouts = CatalogsModel::pVoxelsLayoutsCatalog;
    auto layout = As<VoxelsLayoutCatalogItemValueObject>(layouts->GetBaseValueObject(record.LayoutId.value_or("")));
    if (!layout) {
        // A robot needs a grid: one of a layout the catalogue lacks takes the default robot layout's.
        LogWarn("robot {} names layout \"{}\", which the catalogue lacks", record.ContentId,
                record.LayoutId.value_or(""));
        layout = layouts->GetDefaultLayoutForContentGroup(*ContentGroup::CONTENT_GROUP_VEHICLE);
    }
    return layout ? layout->pVoxelConfig : nullptr;
}

// May be called again on the same robot: the chassis mesh, its signal handlers and a body of the
// same grid are kept and filled anew. With `preview` even an own robot's chassis model waits for
// LoadWithoutBeingSeen or for the first time in view. A null record or a disposed robot changes
// nothing.
void RobotAvatar::Init(const Ref<UserVehicleValueObject>& record, bool preview) {
    if (!record || pDisposed) {
        return;
    }
    // Keeps the robot alive to the end of the call, even if something called below lets go of the
    // last other reference to it.
    Ref<RobotAvatar> self(this);
    pIsReady = false;
    // A retry still waiting for the previous record's chassis would otherwise put that model on
    // the robot of the new record.
    stopChassisRetry();
    pChassisCatalogItem = resolveChassis(*record);
    pVoxelConfig = layoutGridOf(*record);
    if (!pVoxelConfig) {
        LogWarn("robot {}: the catalogue holds no robot layout", record->ContentId);
        return;
    }
    // A robot that gets a new record keeps its owner: the owner of the old record is written into
    // the new one.
    if (pRobotVO) {
        record->OwnerId = pRobotVO->OwnerId;
    }
    pRobotVO = record;
    // Decides whether the end of Init loads the model at once. While it is false,
    // LoadWithoutBeingSeen can still do so; once true, that method does nothing.
    mHasBeenVisibleOnce = preview ? false : record->isOwn();
    const Ref<GameScene> scene = GameScene::current();
    // Has to come before createBody and createChassis, which hand pMaterialParameters to the chunk
    // manager and to the chassis mesh when they make them. Parameters made later would not reach
    // those two.
    if (record->isOwn() && scene && scene->pMainUserRobot.get() == this) {
        SetupTransparency();
        pToolTipPivot->pAlwaysVisible = true;
    }
    createBody();
    // The body leaves the scene until AttachVoxelsToChassis puts it back, so that it does not hang
    // on the previous record's chassis while the new model loads.
    if (pChunkContainer) {
        pChunkContainer->removeFromParent();
    }
    importBody();
    // Makes the mesh on the first call only. On a later one the mesh is reused, and the Clean
    // below is what parts it from the model it had.
    createChassis();
    pChassis->Clean();
    // The chassis mesh outlives repeated calls of Init, so the handlers are bound once; binding
    // them at each call could run OnChassisLoaded more than once for one load.
    if (!mListeningToChassis) {
        pChassis->loaded()->add(Bind(this, &RobotAvatar::OnChassisLoaded));
        pChassis->error()->add(Bind(this, &RobotAvatar::OnChassisError));
        mListeningToChassis = true;
    }
    RefreshTooltipPivotPosition();
    // Comes last so that the body, the chassis and the handlers are in place should the load
    // signal its end at once.
    if (mHasBeenVisibleOnce) {
        OnFirstTimeVisible();
    }
}

void RobotAvatar::createBody() {
    // A record of another grid gets a body of its own grid: importing into the old grid would cut it.
    if (pChunkManager && mBodyConfig == pVoxelConfig) {
        return;
    }
    if (pChunkManager) {
        pChunkManager->Dispose();
        pChunkManager = nullptr;
    }
    // The container survives a change of grid; only the chunk manager that fills it is replaced.
    // It is placed again because its offset depends on the grid's size.
    if (!pChunkContainer) {
        pChunkContainer = New<Pivot3D>("chunk_container");
    }
    pChunkContainer->setLayer(LAYER_BODY);
    placeBodyContainer();
    pChunkManager = New<RobotChunkManager>(pChunkContainer, pVoxelConfig, pMaterialParameters);
    pChunkManager->Init();
    // Remembers the grid that the manager was built for. pVoxelConfig cannot tell, as Init has
    // already overwritten it with the new record's grid when createBody compares the two.
    mBodyConfig = pVoxelConfig;
}

// Centres the body over the robot's origin, as its cells count from the container's corner. A grid
// 8 units wide and 6 deep puts the container at (-4, 0, -3); the height stays 0, so the body
// stands on its pivot.
void RobotAvatar::placeBodyContainer() {
    if (pChunkContainer && pVoxelConfig) {
        pChunkContainer->setPosition(-pVoxelConfig->pWidthInUnits * 0.5, 0, -pVoxelConfig->pDepthInUnits * 0.5);
    }
}

void RobotAvatar::importBody() {
    const std::optional<Bytes>& data = pRobotVO->ChunkData;
    if (!data || data->size() <= 1) {
        return;
    }
    pChunkManager->Clean();
    mBodyImportFailed = !ChunkParser::Import(*pChunkManager, pRobotVO->ChunkDataVersion, *data);
    if (mBodyImportFailed) {
        // The stored body stays in the record: saving this robot keeps it rather than an empty body.
        LogWarn("robot {}: its body of version {} cannot be read; it shows empty and its stored body is kept",
                pRobotVO->ContentId, pRobotVO->ChunkDataVersion);
        return;
    }
    // Mesh voxels are the cells that a weapon takes, as ChangeWeapon marks them. Without a weapon
    // record they would stay taken with nothing standing there.
    if (!pRobotVO->ParsedWeaponData || pRobotVO->ParsedWeaponData->empty()) {
        pChunkManager->RemoveAllVoxels(ChunkConstants::VOXEL_TYPE_MESH);
    }
}

void RobotAvatar::createChassis() {
    if (pChassis) {
        return;
    }
    // The group given here counts for the first model alone: loadChassisModel sets it again before
    // each load, so a reused mesh follows a change of chassis.
    const std::string group = pChassisCatalogItem ? pChassisCatalogItem->AnimationGroupId : std::string();
    pChassis = New<AnimatedColorizableMesh>(group, CHASSIS_NODE_NAME, LAYER_CHASSIS);
    pChassis->pMaterialParameters = pMaterialParameters;
    addChild(pChassis);
}

// True means that the blob was read and handed to Init, not that the model is on screen: that
// comes with the chassis's loaded signal. An empty or unreadable blob leaves the robot as it was.
bool RobotAvatar::InitFromBytearray(std::span<const uint8_t> blob) {
    if (blob.empty()) {
        return false;
    }
    Result<Ref<UserVehicleValueObject>> record = ContentBlobParserVehicle().Import(blob);
    if (!record) {
        LogWarn("a robot blob cannot be read: {}", record.error());
        return false;
    }
    // Goes before Init for two reasons: the weapons' cells are freed in the body they stand in,
    // and UpdateWeaponData mounts nothing while game objects are left on the robot.
    RemoveAllWeapons();
    Init(record.value());
    LoadWithoutBeingSeen();
    return true;
}

void RobotAvatar::LoadWithoutBeingSeen() {
    // An own robot has been loaded by Init already, and a second call would load its model twice.
    if (mHasBeenVisibleOnce || !pRobotVO) {
        return;
    }
    mHasBeenVisibleOnce = true;
    OnFirstTimeVisible();
}

void RobotAvatar::SetupTransparency() {
    // Made at most once, because the chunk manager, the chassis and the weapons are given this
    // same object.
    if (!pMaterialParameters) {
        pMaterialParameters = New<MaterialParameters>(true);
    }
}

void RobotAvatar::OnFirstTimeVisible() {
    if (!pRobotVO || pDisposed) {
        return;
    }
    // The body's chunks are worked off in one go here, before the chassis is asked for, instead of
    // being left to the updates of later frames.
    if (pChunkManager) {
        pChunkManager->ProcessAllNow();
    }
    loadChassisModel();
}

// Starts a load and returns; the outcome arrives through OnChassisLoaded or OnChassisError, which
// Init bound. An item with a SkeletonId loads its model together with that skeleton. Own robots
// ask for priority.
void RobotAvatar::loadChassisModel() {
    if (!pChassisCatalogItem || !pChassis) {
        return;
    }
    pChassis->pAnimationGroupId = pChassisCatalogItem->AnimationGroupId;
    const std::string model = pChassisCatalogItem->Get3DPreviewViewId();
    const bool prioritized = pRobotVO && pRobotVO->isOwn();
    if (!pChassisCatalogItem->SkeletonId.empty()) {
        pChassis->LoadWithSkeleton(model, pChassisCatalogItem->SkeletonId, prioritized);
    } else {
        pChassis->Load(model, prioritized);
    }
}

// Handles two kinds of failure. When the robot's own model fails, a retry is started for it and
// the fallback is loaded; when the fallback fails, which mFallbackChassis tells, the method only
// logs, so that a failing fallback does not load itself over and over.
void RobotAvatar::OnChassisError(Ref<DynamicMesh> /*mesh*/) {
    if (pDisposed || !pChassisCatalogItem) {
        return;
    }
    const std::string failed = pChassisCatalogItem->Get3DPreviewViewId();
    if (mFallbackChassis) {
        LogWarn("robot chassis model {} cannot be loaded, nor the default chassis", failed);
        return;
    }
    LogWarn("robot chassis model {} cannot be loaded; showing the default chassis until it can", failed);
    // A model that failed while the content server was away loads once it answers again: the robot is not left
    // on the stand-in for its whole stay.
    mChassisAwaited = pChassisCatalogItem;
    if (!mChassisRetry) {
        // Weak, so that a robot its owner lets go without disposing is not kept by the retry that it holds.
        Weak<RobotAvatar> weak{Ref<RobotAvatar>(this)};
        mChassisRetry = New<ModelRetry>(Callback<void()>([weak] {
            if (Ref<RobotAvatar> robot = weak.lock()) {
                robot->OnOwnChassisModelLoaded();
            }
        }));
    }
    // The retry is kept and started again with the new model's name, so a robot holds at most one.
    mChassisRetry->Start(failed, pRobotVO && pRobotVO->isOwn());
    // Set before the load below, so that its failure ends at the early return above.
    mFallbackChassis = true;
    pChassisCatalogItem = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem(
        BaseSkinsCatalogItemCollection::FALLBACK_PART_ID, UserVehicleValueObject::NO_SKIN));
    loadChassisModel();
}

void RobotAvatar::OnOwnChassisModelLoaded() {
    // Emptied as it is read, so a second call finds nothing to do. stopChassisRetry empties it
    // too, which makes a call arriving after the player chose another chassis harmless to that
    // choice.
    const Ref<BodySkinCatalogItemValueObject> own = std::exchange(mChassisAwaited, nullptr);
    if (pDisposed || !own || !pRobotVO) {
        return;
    }
    Ref<RobotAvatar> self(this);
    LogInfo("robot {} puts on its own chassis model {}", pRobotVO->ContentId, own->Get3DPreviewViewId());
    // The chassis behaviours were chosen for the stand-in and hold its wheels: they are chosen again.
    const bool hadChassisBehaviors = !GetBehaviorList<RobotAvatarBaseChassisBehavior>().empty();
    if (hadChassisBehaviors) {
        RemoveBehaviorByClass<RobotAvatarBaseChassisBehavior>();
    }
    // The item has to be in place before the reload and before AddBodyBehaviors, since the model,
    // the movement type and the trail are all read from it.
    pChassisCatalogItem = own;
    mFallbackChassis = false;
    // Cleaned first: when the record's chassis is the fallback itself, the chassis still names the model that
    // failed and would not load it again.
    if (pChassis) {
        pChassis->Clean();
    }
    reloadChassisModel();
    // Put back only if they were there: a robot that had no chassis behaviours before the swap
    // gets none through it.
    if (hadChassisBehaviors) {
        AddBodyBehaviors();
    }
}

void RobotAvatar::stopChassisRetry() {
    mChassisAwaited = nullptr;
    if (mChassisRetry) {
        mChassisRetry->Stop();
    }
}

// Stored colours count only when there are as many as the item has defaults: with 3 defaults and 2
// stored colours the defaults are shown. On the robot's own chassis they then also replace the
// record's colours. On the fallback the record is left as it is, since its colours belong to the
// chassis it names.
void RobotAvatar::paintChassis() {
    if (!pChassisCatalogItem || !pChassisCatalogItem->Colorizable) {
        return;
    }
    const std::vector<uint32_t> defaults = pChassisCatalogItem->DefaultColors().value_or(std::vector<uint32_t>());
    const std::optional<std::vector<uint32_t>> colors = pRobotVO->ChassisColors();
    if (mFallbackChassis) {
        pChassis->setColors(colors && colors->size() == defaults.size() ? colors : defaults);
        return;
    }
    if (!colors || colors->size() != defaults.size()) {
        pRobotVO->setChassisColors(defaults);
    }
    pChassis->setColors(pRobotVO->ChassisColors());
}

// The order matters. The body is attached before the weapons are mounted, because they stand in
// its container; the wheels are gathered from the nodes as loaded, before Join works on the parts;
// and drawing is prepared after Join, so that it meets the joined node. Listeners hear of the new
// chassis last, when all this is in place.
void RobotAvatar::OnChassisLoaded() {
    if (pDisposed || !pChassis || !pChassis->pIsLoaded) {
        return;
    }
    // A listener of the signals sent below may drop the robot; this reference keeps it until the
    // method returns.
    Ref<RobotAvatar> self(this);
    paintChassis();
    placeBodyContainer();
    AttachVoxelsToChassis();
    // collectWheels only appends, so nodes of the previous model have to go first.
    pWheels.clear();
    pWheelEffects.clear();
    if (pRobotVO->ParsedWeaponData) {
        UpdateWeaponData(&*pRobotVO->ParsedWeaponData);
    }
    collectWheels();
    JoinedChassisParts::Join(*pChassis);
    if (const Ref<Pivot3D>& model = pChassis->mesh()) {
        PrepareChassisForDrawingByState(*pChassis, *model);
    }
    RefreshTooltipPivotPosition();
    // The chassis's meshes are new, so the post-render behaviour is made to start over with them.
    renewPostRender();
    DispatchReady();
    // The member is tested rather than chassisChanged() called, which would take a signal though
    // nobody listens.
    if (mChassisChanged && !mChassisChanged->isEmpty()) {
        mChassisChanged->dispatch(pChassisCatalogItem);
    }
}

void RobotAvatar::AttachVoxelsToChassis() {
    if (pDisposed || !pChunkContainer) {
        return;
    }
    // Three cases. With a skeleton the container is a child of the chassis and follows the body
    // bone of its first submesh, if it has one. Without a skeleton it goes under the model's body
    // pivot. Where that pivot is missing, it goes straight under the robot and pChunkPivot stays
    // null, which OnDispose allows for.
    pChunkPivot = nullptr;
    if (pChassisCatalogItem && !pChassisCatalogItem->SkeletonId.empty()) {
        pChunkPivot = pChassis;
        if (!pChassis->pSubMeshes.empty()) {
            pChunkContainer->AttachToBone(pChassis->pSubMeshes.front(), BODY_PIVOT_NAME);
        }
    } else if (Ref<Pivot3D> feet = pChassis->getChildByName(BODY_PIVOT_NAME)) {
        // Clears a rotation that the model gives its pivot, which the body would take over as its
        // child.
        feet->setRotation(0, 0, 0);
        pChunkPivot = feet;
    }
    (pChunkPivot ? pChunkPivot : Ref<Pivot3D>(this))->addChild(pChunkContainer);
}

// For a model with a skeleton the wheels are its bones, so nodes with a wheel's name are not
// counted as wheels; effect pivots are taken from nodes and bones alike. Otherwise both come from
// the nodes. A node or bone that counts as a wheel is not tried as an effect pivot.
void RobotAvatar::collectWheels() {
    const auto gather = [this](const Ref<Pivot3D>& root, bool wheels) {
        std::vector<Ref<Pivot3D>>& nodes = nodeHelper();
        nodes.clear();
        Utils::GetKorvaneChildrenByClass(root, nullptr, nodes);
        for (const Ref<Pivot3D>& node : nodes) {
            if (wheels && startsWithLowerCase(node->name, WHEEL_MESH_NAME)) {
                pWheels.push_back(node);
            } else if (startsWithLowerCase(node->name, WHEEL_EFFECT_PIVOT_NAME)) {
                pWheelEffects.push_back(node);
            }
        }
        // Lets go of the nodes: the list is static, and its references would keep a model's nodes
        // alive after the robot is gone.
        nodes.clear();
    };
    const bool skeleton = pChassisCatalogItem && !pChassisCatalogItem->SkeletonId.empty();
    gather(pChassis, !skeleton);
    if (skeleton && !pChassis->pSubMeshes.empty() && pChassis->pSubMeshes.front()->skin()) {
        for (const Ref<Pivot3D>& bone : pChassis->pSubMeshes.front()->skin()->bones()) {
            if (startsWithLowerCase(bone->name, WHEEL_MESH_NAME)) {
                pWheels.push_back(bone);
            } else if (startsWithLowerCase(bone->name, WHEEL_EFFECT_PIVOT_NAME)) {
                pWheelEffects.push_back(bone);
            }
        }
    }
}

// Takes the behaviour off, resets it and adds the same object back, so that it starts again with
// the models the robot has now. Used after a chassis has loaded and after a weapon was changed; a
// robot without the behaviour is left alone.
void RobotAvatar::renewPostRender() {
    if (Ref<Behavior> postRender = GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER)) {
        RemoveBehavior(postRender, false);
        postRender->Reset();
        AddBehavior(postRender);
    }
}

// Empties the body, the weapons and the record but keeps the chunk manager, the container and the
// chassis mesh, so that a later Init can fill them.
void RobotAvatar::Clean() {
    if (pChunkManager) {
        pChunkManager->Clean();
    }
    RemoveAllWeapons();
    if (pRobotVO) {
        pRobotVO->Clean();
    }
    pIsReady = false;
}

// Weapons.

Ref<WeaponBase> RobotAvatar::AddWeapon(const Ref<BaseVoxelMeshValueObject>& record) {
    // Mounts a weapon without marking the cells it takes; ChangeWeapon does that itself, and an
    // imported body brings them along. Null means that nothing was mounted, for want of a record
    // or of a skin in the catalogue.
    if (!record || !pRobotVO || !CatalogsModel::pWeaponSkinsCatalog) {
        return nullptr;
    }
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(record->CatalogId.value_or(""), record->MeshSkinId));
    if (!skin) {
        return nullptr;
    }
    auto weapon = New<WeaponBase>(LAYER_WEAPON);
    weapon->setMaterialParameters(pMaterialParameters);
    // Registered before Init and InitializeNow, so that the weapon is painted even if it becomes
    // ready during them.
    weapon->WhenReady(Bind(this, &RobotAvatar::paintWeaponWhenReady));
    // A record without weapon colours takes the skin's defaults, and does so before the weapon can
    // get ready, as paintWeaponWhenReady reads them from the record.
    if (!pRobotVO->WeaponColors()) {
        pRobotVO->setWeaponColors(skin->DefaultColors());
    }
    weapon->Init(Ref<RobotAvatar>(this), record, As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem),
                 skin);
    // The parent is the body's container, so the weapon moves with the body and is placed in the
    // same space as its cells.
    AddGameObject(weapon, pChunkContainer);
    weapon->InitializeNow();
    fadeWeaponModels(weapon);
    return weapon;
}

// Runs after each chassis load. The first time it mounts the records; later, as when the fallback
// gives way to the robot's own chassis, the weapons are still there and are only placed again,
// which keeps them from being mounted twice. A game object of another kind also counts as
// something mounted.
void RobotAvatar::UpdateWeaponData(const WeaponRecords* records) {
    if (!records || records->empty()) {
        return;
    }
    if (!gameObjects().empty()) {
        for (const Ref<GameObject>& child : gameObjects()) {
            if (const auto weapon = As<WeaponBase>(child)) {
                weapon->RefreshPosition();
            }
        }
        return;
    }
    for (const Ref<BaseVoxelMeshValueObject>& record : *records) {
        if (record && !AddWeapon(record)) {
            // The record stays in the robot's record, and saving the robot keeps it.
            LogWarn("robot {}: the weapon {} with skin {} cannot be mounted; its record is kept",
                    pRobotVO ? pRobotVO->ContentId : 0, record->CatalogId.value_or(""), record->MeshSkinId);
        }
    }
}

// Gives the first weapon among the children. Weapon behaviours, new colours and mirroring go
// through this method, so on a robot with several weapons they reach that one alone.
Ref<WeaponBase> RobotAvatar::GetWeapon() const {
    for (const Ref<GameObject>& child : gameObjects()) {
        if (auto weapon = As<WeaponBase>(child)) {
            return weapon;
        }
    }
    return nullptr;
}

Ref<WeaponBase> RobotAvatar::GetWeaponAt(int32_t x, int32_t y, int32_t z) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        auto weapon = As<WeaponBase>(child);
        // Each cell that the weapon covers finds it, not just the anchor cell in its record.
        if (weapon && weapon->pVO && weapon->pVO->TakesCell(x, y, z)) {
            return weapon;
        }
    }
    return nullptr;
}

// The cells come from the weapon's record, so they have to be freed before that record is moved or
// changed.
void RobotAvatar::freeWeaponCells(const WeaponBase& weapon) {
    if (pChunkManager && weapon.pVO) {
        const std::vector<CompositionDataEntry> cells = weapon.pVO->TileCells();
        pChunkManager->RemoveTileList(&cells);
    }
}

void RobotAvatar::RemoveFoundWeapon(const Ref<WeaponBase>& weapon) {
    if (!weapon) {
        return;
    }
    freeWeaponCells(*weapon);
    // The behaviours go explicitly, because the weapon itself lives on: RemoveWeapon returns it to
    // its caller. That is also why false is passed below, where RemoveAllWeapons passes true.
    weapon->RemoveAllBehaviors(true);
    RemoveGameObject(weapon, false);
}

void RobotAvatar::RemoveAllWeapons() {
    // A copy, since removing a weapon changes the list that gameObjects() gives.
    const std::vector<Ref<GameObject>> children = gameObjects();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const auto weapon = As<WeaponBase>(*child)) {
            freeWeaponCells(*weapon);
            RemoveGameObject(weapon, true);
        }
    }
}

RobotAvatar::WeaponRecords RobotAvatar::WeaponRecordsToSave() const {
    WeaponRecords records;
    for (const Ref<GameObject>& child : gameObjects()) {
        if (const auto weapon = As<WeaponBase>(child); weapon && weapon->pVO) {
            records.push_back(weapon->pVO);
        }
    }
    // Records that mount nothing (a skin the catalogue lacks) are the player's all the same: saving keeps them.
    if (pRobotVO && pRobotVO->ParsedWeaponData) {
        for (const Ref<BaseVoxelMeshValueObject>& record : *pRobotVO->ParsedWeaponData) {
            // The search compares references, so a mounted weapon's record is not saved a second
            // time. With A mounted and A and B in the robot's record, B being one that could not
            // be mounted, the result is A, B.
            if (record && std::find(records.begin(), records.end(), record) == records.end()) {
                records.push_back(record);
            }
        }
    }
    return records;
}

// Hooks onto the model's loaded signal, so the model joins the robot's fading when it arrives and
// not when the weapon is mounted.
void RobotAvatar::fadeWeaponModels(const Ref<WeaponBase>& weapon) {
    const Ref<DynamicMesh> model = As<DynamicMesh>(weapon->GetDynamicMesh());
    if (!model) {
        return;
    }
    // A weapon shows its model once it is in view, which in a room is after the robot's fading has begun.
    const Weak<RobotAvatar> robot(Ref<RobotAvatar>(this));
    // Both references are weak: the model's own signal holds the handler, and a strong one to the
    // model would form a ring that never frees it.
    const Weak<DynamicMesh> shown(model);
    model->loaded()->add([robot, shown] {
        const Ref<RobotAvatar> owner = robot.lock();
        const Ref<DynamicMesh> loaded = shown.lock();
        if (owner && loaded) {
            owner->fadeWithTheRobot(loaded);
        }
    });
}

void RobotAvatar::fadeWithTheRobot(const Ref<Pivot3D>& model) {
    // Without a post-render behaviour there is no fading to join, and the model is left as it is.
    if (const auto fading =
            As<RobotAvatarPostRenderBaseBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))) {
        fading->AddChildrenForAlpha(model);
    }
}

void RobotAvatar::paintWeaponWhenReady(Ref<GameObject> weapon) {
    const auto mounted = As<WeaponBase>(weapon);
    if (!mounted || !pRobotVO) {
        return;
    }
    // Reads the colours when the weapon gets ready, so a change made while it was loading is not
    // lost.
    if (const std::optional<std::vector<uint32_t>> colors = pRobotVO->WeaponColors()) {
        mounted->setColors(colors);
    }
}

// Geometry.

double RobotAvatar::GetHighestYBasedOnData() const {
    if (!pChassisCatalogItem || !pChunkManager || !pVoxelConfig) {
        return 0;
    }
    const int32_t highest = pChunkManager->GetHighestHeightMapTile();
    // Adds up chassis, body and weapon. Rows count from 0, hence the + 1: a chassis of height 2, a
    // highest filled row 4, cells of 0.5 and a weapon 3 cells high give 2 + 5 * 0.5 + 3 * 0.5 = 6.
    return pChassisCatalogItem->Height + (highest + 1) * pVoxelConfig->pGridSize +
           weaponHeightAbove(highest) * pVoxelConfig->pGridSize;
}

int32_t RobotAvatar::weaponHeightAbove(int32_t highest) const {
    if (!pRobotVO || !pRobotVO->ParsedWeaponData || pRobotVO->ParsedWeaponData->empty() ||
        !CatalogsModel::pWeaponSkinsCatalog) {
        return 0;
    }
    // Asks the record and not the mounted weapon, so that the height is known before weapons are
    // mounted; Init places the tooltip at that stage. Only the first record counts, and a weapon
    // on a side or on a lower column adds nothing.
    const Ref<BaseVoxelMeshValueObject>& record = pRobotVO->ParsedWeaponData->front();
    // A weapon on the top face stands in the free cell over the column it is mounted on.
    if (!record || record->Face != ChunkConstants::FACE_TOP || record->GridY != highest + 1) {
        return 0;
    }
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(record->CatalogId.value_or(""), record->MeshSkinId));
    const Ref<VoxelLayoutConfig> layout = skin ? skin->Layout() : nullptr;
    return layout ? layout->pHeight : 0;
}

Vec3& RobotAvatar::GetCenter(Vec3& out) const {
    // Halfway up the robot as its data describe it, above its position in the parent's space; the
    // loaded models are not measured.
    out.init(pPosition.x, pPosition.y + GetHighestYBasedOnData() * 0.5, pPosition.z);
    return out;
}

// The middle of the grid's front side in the robot's own space, whatever cells are filled. A
// chassis of height 2 and a grid 8 cells high and 10 deep, with cells of 0.5, give (0, 2 + 2,
// 2.5). With no grid the point is on top of the chassis.
Vec3& RobotAvatar::GetFrontPosition(Vec3& out) const {
    const double chassis = pChassisCatalogItem ? pChassisCatalogItem->Height : 0;
    const Ref<VoxelConfig>& grid = pChunkManager ? pChunkManager->pVoxelsConfig : pVoxelConfig;
    if (!grid) {
        out.init(0, chassis, 0);
        return out;
    }
    out.init(0, chassis + grid->pVoxelsPerHeight * grid->pGridSize * 0.5,
             grid->pVoxelsPerDepth * grid->pGridSize * 0.5);
    return out;
}

// The wider of chassis and body. Without a chassis item the result is 0, even if there is a body.
int32_t RobotAvatar::GetWidthBasedOnData() const {
    if (!pChassisCatalogItem) {
        return 0;
    }
    const int32_t body = pChunkManager ? pChunkManager->GetWidestSide() : 0;
    return std::max(pChassisCatalogItem->Width, body);
}

void RobotAvatar::RefreshTooltipPivotPosition() {
    pToolTipPivot->setPosition(0, GetHighestYBasedOnData(), 0);
    // Brings the pivot back under the robot should other code have hung it elsewhere, because the
    // height just set is meant in the robot's space.
    if (pToolTipPivot->parent().get() != this) {
        addChild(pToolTipPivot);
    }
}

// Behaviour sets.

void RobotAvatar::AddBodyBehaviors() {
    // Adds without looking for behaviours of an earlier chassis: whoever changes the chassis
    // removes those first, as OnOwnChassisModelLoaded does.
    const int32_t type = pChassisCatalogItem ? pChassisCatalogItem->Type : NO_CHASSIS_TYPE;
    if (Ref<Behavior> behavior = chassisBehaviorFor(type)) {
        AddBehavior(behavior);
    }
    if (pChassisCatalogItem && pChassisCatalogItem->HasTrailEffects()) {
        AddBehavior(New<RobotAvatarChassisTrailBehavior>());
    }
}

void RobotAvatar::AddWeaponsBehaviors() {
    // The behaviour goes on the weapon and not on the robot, so it leaves with the weapon. It is
    // chosen by the weapon's item and by whether the robot is the player's own.
    const Ref<WeaponBase> weapon = GetWeapon();
    if (!weapon) {
        return;
    }
    if (Ref<WeaponBehavior> behavior =
            WeaponBehavior::GetBehaviorByType(weapon->weaponItem(), pRobotVO && pRobotVO->isOwn())) {
        weapon->AddBehavior(behavior);
    }
}

void RobotAvatar::AddPassiveSkillsBehaviors() {
    if (!pRobotVO || !pRobotVO->ParsedPassiveSkills || !CatalogsModel::pVehiclePassiveSkillsCatalog) {
        return;
    }
    using Skill = VehiclePassiveSkillCatalogItemValueObject;
    for (int32_t skillId : *pRobotVO->ParsedPassiveSkills) {
        // An id of 0 is not looked up, and an id that the catalogue lacks is passed over like it.
        const auto skill =
            skillId != 0 ? As<Skill>(CatalogsModel::pVehiclePassiveSkillsCatalog->GetByUniqueId(skillId)) : nullptr;
        if (!skill) {
            continue;
        }
        // The rings' reach is the skill's distance in cells, any fraction cut off.
        const int32_t size = ToInt32(skill->GetPropertyAsNumber(Skill::SKILL_PROPERTY_MIN_DISTANCE));
        switch (skill->Type) {
        case PASSIVE_SKILL_SHIELD_SMALL:
        case PASSIVE_SKILL_SHIELD_BIG:
            // Both shield skills share one behaviour, so a robot with the two gets a single
            // shield. The rings work alike: the first skill of a kind decides the reach, and a
            // second one adds nothing.
            if (!GetBehaviorByType(BehaviorType::BEHAVIOR_SHIELD)) {
                AddBehavior(New<RobotAvatarShieldBehavior>());
            }
            break;
        case PASSIVE_SKILL_CIRCLE_OF_DAMAGE:
            if (!GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_DAMAGE)) {
                AddBehavior(New<RobotAvatarCircleOfDamageBehavior>(size));
            }
            break;
        case PASSIVE_SKILL_CIRCLE_OF_VIRUS:
            if (!GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_VIRUS)) {
                AddBehavior(New<RobotAvatarCircleOfVirusBehavior>(size));
            }
            break;
        default:
            break;
        }
    }
}

// Activities and rendering.

void RobotAvatar::UpdateActivity(int32_t activityId) {
    // The two photo-mode activities put on and take off the camera prop. They then go on as
    // ACTIVITY_NONE, so that an activity shown before is replaced by none.
    if (activityId == ACTIVITY_PHOTO_MODE_OPENED) {
        AddBehavior(New<RobotAvatarFrontPropBehavior>(RobotAvatarFrontPropBehavior::PHOTO_CAMERA_MODEL));
        activityId = ACTIVITY_NONE;
    } else if (activityId == ACTIVITY_PHOTO_MODE_CLOSED) {
        RemoveBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_FRONT_PROP);
        activityId = ACTIVITY_NONE;
    }
    if (auto activity = As<RobotAvatarActivityBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
        activity->ShowActivity(activityId);
    }
}

void RobotAvatar::SetRenderingState(bool visible) {
    // While the lock is on, calls are dropped and not remembered: lifting it does not bring the
    // last requested state about.
    if (mRenderStateLocked) {
        return;
    }
    mAvoidRendering = !visible;
    setPVisible(visible);
    if (visible) {
        ShowShadow();
    } else {
        HideShadow();
    }
    if (pChunkManager) {
        pChunkManager->setForceVisibility(visible ? -1 : 0);
    }
    // The player's own robot is left out of show and hide; for it the visible flag, the shadow and
    // the chunks are switched, nothing more.
    if (pRobotVO && !pRobotVO->isOwn()) {
        if (visible) {
            show();
        } else {
            hide();
        }
    }
}

void RobotAvatar::HideShadow() {
    if (auto shadow = As<ShadowBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW))) {
        shadow->HideShadow();
    }
}

void RobotAvatar::ShowShadow() {
    if (auto shadow = As<ShadowBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW))) {
        shadow->ShowShadow();
    }
}

void RobotAvatar::TryToEnableAlphaRendering(bool enable) {
    if (auto fading = As<RobotAvatarPostRenderBaseBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))) {
        // Sets a flag on the behaviour in place now. With none there the request is lost and has
        // to be made again after one is added.
        fading->pCalculateAlpha = enable;
    }
}

void RobotAvatar::CleanWeaponTargets() {
    // AddWeaponsBehaviors puts the behaviour on the weapon, so the search is made with true to
    // reach beyond the robot's own list.
    if (const auto behavior = GetBehavior<WeaponBehavior>(true)) {
        behavior->CleanTarget();
    }
}

void RobotAvatar::ShowWeaponTargets() {
    if (const auto behavior = GetBehavior<WeaponBehavior>(true)) {
        behavior->ShowTarget();
    }
}

void RobotAvatar::CleanMarkers() {
    // The rings are hidden, but their behaviours stay on the robot.
    for (int32_t type : {BehaviorType::BEHAVIOR_CIRCLE_OF_DAMAGE, BehaviorType::BEHAVIOR_CIRCLE_OF_VIRUS}) {
        if (const auto marker = As<RobotAvatarFloorMarkerBehavior>(GetBehaviorByType(type))) {
            marker->Hide(true);
        }
    }
}

// Signals.

const Ref<RobotAvatar::ChassisSignal>& RobotAvatar::chassisChanged() {
    // Taken on first request, like the other signals below, so a robot that nobody listens to
    // holds none. This one sends null when the chassis is about to be replaced and the catalogue
    // item once the new model is in place.
    if (!mChassisChanged) {
        mChassisChanged = ChassisSignal::getSignal();
    }
    return mChassisChanged;
}

const Ref<CustomSignal<>>& RobotAvatar::damaged() {
    if (!mDamaged) {
        mDamaged = CustomSignal<>::getSignal();
    }
    return mDamaged;
}

const Ref<CustomSignal<>>& RobotAvatar::jump() {
    if (!mJump) {
        mJump = CustomSignal<>::getSignal();
    }
    return mJump;
}

Ref<RobotAvatarPositionInterpolatorBehavior> RobotAvatar::positionInterpolator() {
    return mPositionInterpolator.of(*this, BehaviorType::BEHAVIOR_INTERPOLATOR);
}

Ref<RobotAvatarBackflipAnimationBehavior> RobotAvatar::backflipAnimation() {
    return mBackflipAnimation.of(*this, BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION);
}

const Ref<RobotAvatar::PetSignal>& RobotAvatar::petChanged() {
    if (!mPetChanged) {
        mPetChanged = PetSignal::getSignal();
    }
    return mPetChanged;
}

// Changes and saving.

Ref<UserVehicleValueObject> RobotAvatar::GetUpdatedVO() {
    // Changes the robot's own record and returns that same object, not a copy. Each call raises
    // ContentVersion by one, so it belongs once in a save. Without a record the result is null.
    if (!pRobotVO) {
        return nullptr;
    }
    pRobotVO->OwnerId = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    pRobotVO->TempWeaponData = MeshParser::ExportRecords(WeaponRecordsToSave());
    pRobotVO->WeaponDataVersion = UserVehicleValueObject::DEFAULT_WEAPON_DATA_VERSION;
    // The same holds when there is no chunk manager, as after Init found no grid: the stored body
    // and its version stay.
    if (pChunkManager && !mBodyImportFailed) {
        pRobotVO->ChunkData = ChunkParser::Export(*pChunkManager);
        pRobotVO->ChunkDataVersion = ChunkParser::CurrentVersion();
    }
    pRobotVO->ModifiedOn = SFSConnection::GetLocalUtcTime();
    ++pRobotVO->ContentVersion;
    return pRobotVO;
}

Bytes RobotAvatar::ToBytearray() {
    return ContentBlobParserVehicle().Export(*this);
}

void RobotAvatar::ChangeChassis(const Ref<BodySkinCatalogItemValueObject>& newSkin) {
    if (!newSkin || newSkin == pChassisCatalogItem || !pRobotVO) {
        return;
    }
    const Ref<BodySkinCatalogItemValueObject> oldSkin = pChassisCatalogItem;
    const auto part = newSkin->ParentSkinneableItem;
    // A skin without a parent item leaves the record's chassis id as it was and changes only the
    // skin.
    pRobotVO->ChassisCatalogId = part ? part->Id : pRobotVO->ChassisCatalogId;
    pRobotVO->ChassisSkinUniqueId = newSkin->UniqueId;
    // Colours are matched to an item by their count, so those of the old skin are replaced by the
    // new skin's defaults.
    pRobotVO->setChassisColors(newSkin->DefaultColors());
    pChassisCatalogItem = newSkin;
    mFallbackChassis = false;
    // Otherwise the retry could later bring back the chassis that the player has just replaced.
    stopChassisRetry();
    // Both skins use the same model and it is loaded, so there is nothing to reload, and the body
    // and weapons stay where they are.
    if (oldSkin && oldSkin->ViewId() == newSkin->ViewId() && pChassis && pChassis->pIsLoaded) {
        return;
    }
    reloadChassisModel();
}

// Clears what hangs on the old model before the new one is asked for: the wheel lists, the body's
// place under it, and, through the null sent to listeners, whatever they hold of it. The robot is
// not ready again until OnChassisLoaded has run.
void RobotAvatar::reloadChassisModel() {
    Ref<RobotAvatar> self(this);
    pWheels.clear();
    pWheelEffects.clear();
    if (pChunkContainer) {
        pChunkContainer->removeFromParent();
    }
    if (mChassisChanged && !mChassisChanged->isEmpty()) {
        mChassisChanged->dispatch(nullptr);
    }
    pIsReady = false;
    loadChassisModel();
}

void RobotAvatar::ChangeChassisColors(const std::vector<uint32_t>& colors) {
    if (!pRobotVO) {
        return;
    }
    pRobotVO->setChassisColors(colors);
    // Before the model has loaded the record alone takes the colours; for a colourable chassis
    // paintChassis reads them from there.
    if (pChassis && pChassis->pIsLoaded) {
        pChassis->setColors(pRobotVO->ChassisColors());
    }
}

void RobotAvatar::ChangeWeaponColors(const std::vector<uint32_t>& colors) {
    if (pRobotVO) {
        pRobotVO->setWeaponColors(colors);
    }
    // A weapon that is not ready yet gets the colours from the record, through
    // paintWeaponWhenReady.
    if (const Ref<WeaponBase> weapon = GetWeapon(); weapon && weapon->pIsReady) {
        weapon->setColors(colors);
    }
}

// Paints colour group by colour group: colours[i] goes to the cells of group i. Groups that are
// not given come from the record, and with none there nothing is painted.
void RobotAvatar::ChangeChunkDataColors(const std::vector<uint32_t>& colors, Ref<ChunkColorData> groups) {
    if (!pChunkManager) {
        return;
    }
    if (!groups && pRobotVO) {
        groups = pRobotVO->ParsedColorData;
    }
    if (!groups) {
        return;
    }
    // The shorter list decides: with 3 colours and 2 groups the third colour is unused, and with 2
    // colours and 3 groups the third group keeps its own.
    const size_t count = std::min(colors.size(), groups->pGroups.size());
    for (size_t index = 0; index < count; ++index) {
        for (const ChunkColorGroupEntry& entry : groups->pGroups[index]->pComposition) {
            // The entries come from stored data, so those that name a chunk outside this body's
            // grid are skipped; chunks without storage have no cell to colour.
            if (entry.pChunk < 0 || static_cast<size_t>(entry.pChunk) >= pChunkManager->pChunks.size()) {
                continue;
            }
            const Ref<Chunk>& chunk = pChunkManager->pChunks[static_cast<size_t>(entry.pChunk)];
            if (!chunk || !chunk->hasStorage()) {
                continue;
            }
            chunk->SetColor(entry.pVoxel, static_cast<int32_t>(colors[index]));
            // The colours are part of the chunk's built mesh, so it has to be built again before
            // they show.
            chunk->pDirty = true;
            chunk->pIsFullyBlocked = false;
        }
    }
}

Ref<BaseVoxelMeshValueObject> RobotAvatar::weaponRecordToMount(const Ref<WeaponSkinCatalogItemValueObject>& skin) {
    // The place of the robot's present weapon is reused: first from its record, then from the
    // mounted weapon. Both are cloned, because ChangeWeapon writes the new skin into the result
    // while the old weapon still needs its own record to free its cells. The caller makes sure
    // that pRobotVO is set.
    if (pRobotVO->ParsedWeaponData && !pRobotVO->ParsedWeaponData->empty() && pRobotVO->ParsedWeaponData->front()) {
        return pRobotVO->ParsedWeaponData->front()->Clone();
    }
    if (const Ref<WeaponBase> weapon = GetWeapon(); weapon && weapon->pVO) {
        return weapon->pVO->Clone();
    }
    // A robot without a weapon gets one on top of its body's highest column.
    auto record = New<BaseVoxelMeshValueObject>();
    record->Face = ChunkConstants::FACE_TOP;
    const Ref<IntVector> top = pChunkManager ? pChunkManager->GetFirstEmptyTile() : New<IntVector>();
    // The search starts in the empty cell above the top of the highest column, where a weapon on top stands.
    const Ref<VoxelCompositionPlacement> placement =
        findWeaponPlacement(skin, ChunkConstants::FACE_TOP, top->pX, top->pY + 1, top->pZ);
    if (placement && placement->pComposition) {
        record->GridX = placement->pX;
        record->GridY = placement->pY;
        record->GridZ = placement->pZ;
        record->Rotation = placement->pCompositionIndex;
    } else if (pChunkManager && pChunkManager->pVoxelsConfig) {
        // No fitting place was found: the weapon goes over the middle of the grid, in the row just
        // above it. A grid 9 wide, 6 high and 9 deep gives (4, 6, 4), the halves of 4.5 being cut
        // off.
        const VoxelConfig& grid = *pChunkManager->pVoxelsConfig;
        record->GridX = ToInt32(grid.pVoxelsPerWidth * 0.5);
        record->GridY = grid.pVoxelsPerHeight;
        record->GridZ = ToInt32(grid.pVoxelsPerDepth * 0.5);
    }
    return record;
}

Ref<VoxelCompositionPlacement> RobotAvatar::findWeaponPlacement(const Ref<WeaponSkinCatalogItemValueObject>& skin,
                                                                int32_t face, int32_t x, int32_t y, int32_t z) {
    const Ref<VoxelMeshOrientationData> orientations = skin->OrientationData();
    const Ref<VoxelLayoutConfig> layout = skin->Layout();
    // Null here means that the weapon cannot stand on this face, and the callers treat it like a
    // search that found no room.
    const auto* compositions = orientations ? orientations->GetCompositionsPerFace(face) : nullptr;
    if (!pChunkManager || !compositions || !layout) {
        return nullptr;
    }
    return pChunkManager->GetAllowedComposition(x, y, z, *compositions, layout->pBaseWidth, layout->pBaseDepth);
}

// The old weapon is fully removed before a place is sought, so that its own cells do not stand in
// the way of the new one. If no place is found, the weapon stays mounted where the record puts it
// and no cells are marked.
void RobotAvatar::ChangeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& skin) {
    if (!skin || !pRobotVO) {
        return;
    }
    const Ref<BaseCatalogItemValueObject> weaponItem = skin->ParentSkinneableItem;
    const Ref<BaseVoxelMeshValueObject> record = weaponRecordToMount(skin);
    record->MeshSkinId = skin->UniqueId;
    if (weaponItem) {
        record->CatalogId = weaponItem->Id;
        record->UniqueId = weaponItem->UniqueId;
    }
    if (pChunkManager) {
        // Clears the weapon cells of the whole body, including those that no mounted weapon
        // accounts for.
        pChunkManager->RemoveAllVoxels(ChunkConstants::VOXEL_TYPE_MESH);
    }
    RemoveAllWeapons();
    pRobotVO->setWeaponColors(skin->DefaultColors());
    AddWeapon(record);
    const Ref<VoxelCompositionPlacement> placement =
        findWeaponPlacement(skin, record->Face, record->GridX, record->GridY, record->GridZ);
    if (placement && placement->pComposition) {
        pChunkManager->AddComposition(placement->pX, placement->pY, placement->pZ, *placement->pComposition,
                                      ChunkConstants::VOXEL_TYPE_MESH);
        // Records the cells that were marked, so that freeing them later takes away the same ones.
        // The anchor follows, as the search may have ended on another cell than it started from.
        record->TileList = CellsFrom(placement->pX, placement->pY, placement->pZ, *placement->pComposition);
        record->GridX = placement->pX;
        record->GridY = placement->pY;
        record->GridZ = placement->pZ;
    }
    if (!pRobotVO->ParsedWeaponData) {
        pRobotVO->ParsedWeaponData.emplace();
    }
    if (pRobotVO->ParsedWeaponData->empty()) {
        pRobotVO->ParsedWeaponData->push_back(record);
    } else {
        // Takes the first record's place; further records stay in the list.
        pRobotVO->ParsedWeaponData->front() = record;
    }
    renewPostRender();
}

// The weapon is handed over to the caller, taken off the robot and without behaviours. Null means
// that none covers the cell.
Ref<WeaponBase> RobotAvatar::RemoveWeapon(int32_t x, int32_t y, int32_t z) {
    Ref<WeaponBase> weapon = GetWeaponAt(x, y, z);
    if (weapon) {
        RemoveFoundWeapon(weapon);
    }
    // Done even when no weapon was found: a record that could not be mounted has no weapon on the
    // robot, yet WeaponRecordsToSave would go on keeping it.
    if (pRobotVO && pRobotVO->ParsedWeaponData) {
        std::erase_if(*pRobotVO->ParsedWeaponData, [&](const Ref<BaseVoxelMeshValueObject>& record) {
            return record && record->GridX == x && record->GridY == y && record->GridZ == z;
        });
    }
    return weapon;
}

void RobotAvatar::MirrorX() {
    if (!pChunkManager) {
        return;
    }
    const Ref<WeaponBase> weapon = GetWeapon();
    // Freed before the body is mirrored, or the weapon's cells would be mirrored as if they were
    // part of it; mirrorWeapon marks them anew at the weapon's new place.
    if (weapon) {
        freeWeaponCells(*weapon);
    }
    pChunkManager->MirrorX();
    if (weapon) {
        mirrorWeapon(*weapon);
    }
}

void RobotAvatar::mirrorWeapon(WeaponBase& weapon) {
    const Ref<BaseVoxelMeshValueObject>& record = weapon.pVO;
    const Ref<BaseVoxelMeshCatalogItemValueObject>& item = weapon.pVoxelMeshCatalogItem;
    const Ref<VoxelMeshOrientationData> orientations = item ? item->OrientationData() : nullptr;
    const Ref<VoxelLayoutConfig> layout = item ? item->Layout() : nullptr;
    if (!record || !orientations || !layout || !pChunkManager->pVoxelsConfig) {
        return;
    }
    // The sides swap; the other faces are kept. What follows, the compositions and the choice of
    // formula, goes by the face after the swap.
    if (record->Face == ChunkConstants::FACE_LEFT) {
        record->Face = ChunkConstants::FACE_RIGHT;
    } else if (record->Face == ChunkConstants::FACE_RIGHT) {
        record->Face = ChunkConstants::FACE_LEFT;
    }
    const auto* compositions = orientations->GetCompositionsPerFace(record->Face);
    if (!compositions || compositions->empty() || !compositions->front()) {
        return;
    }
    const Ref<VoxelComposition> first = compositions->front();
    const int32_t width = pChunkManager->pVoxelsConfig->pVoxelsPerWidth;
    if (record->Face == ChunkConstants::FACE_TOP) {
        // With a grid 10 wide and an offset of 1, a weapon two cells wide at x = 3 goes to 10 - 3
        // - 2 = 5: it took columns 3 and 4 and now takes 5 and 6, their mirror images.
        record->GridX = ToInt32(width - record->GridX - 2 * first->pOffsetX);
    } else if (record->Face == ChunkConstants::FACE_LEFT) {
        // The weapon comes from the right side. At x = 10 and y = 4, with a grid 10 wide, a base
        // width of 2 and an offset of 1, it goes to x = 10 - 10 - 1 = -1 and y = 4 - 2 + 1 = 3.
        record->GridX = ToInt32(width - record->GridX - first->pOffsetX);
        record->GridY = ToInt32(record->GridY - layout->pBaseWidth + first->pOffsetX);
    } else if (record->Face == ChunkConstants::FACE_RIGHT) {
        record->GridX = ToInt32(width - record->GridX + first->pOffsetY);
        record->GridY = ToInt32(record->GridY + layout->pBaseWidth + first->pOffsetY);
    }
    // Renewed from the new anchor before the cells are read back and marked, so that record and
    // body name the same ones.
    record->TileList = CellsFrom(record->GridX, record->GridY, record->GridZ, *first);
    const std::vector<CompositionDataEntry> taken = record->TileCells();
    pChunkManager->AddTileList(&taken, ChunkConstants::VOXEL_TYPE_MESH);
    weapon.pComposition = first;
    weapon.RefreshPosition();
    weapon.RefreshRotation();
    // The list of objects is the same, but its listeners are told because the weapon has moved.
    if (hasGameObjectsChangedSignal() && !gameObjectsChanged()->isEmpty()) {
        gameObjectsChanged()->dispatch(Ref<GameObject>(&weapon));
    }
}

// Frames and disposal.

void RobotAvatar::OnUpdate(double time, double deltaTime) {
    pScaleData.Update();
    // Null before Init has built a body and again after disposal.
    if (pChunkManager) {
        pChunkManager->Update(time, deltaTime);
    }
}

void RobotAvatar::OnDispose() {
    // Particles are taken off first, while the robot and the pivot under its body can still be
    // named.
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    particles->RemoveParticleFromPivot(Ref<Pivot3D>(this));
    if (pChunkPivot) {
        particles->RemoveParticleFromPivot(pChunkPivot);
    }
    releaseRobotSignal(mChassisChanged);
    releaseRobotSignal(mDamaged);
    releaseRobotSignal(mJump);
    releaseRobotSignal(mPetChanged);
    // The manager goes before the container that it was built on.
    if (pChunkManager) {
        pChunkManager->Dispose();
        pChunkManager = nullptr;
    }
    if (pChunkContainer) {
        pChunkContainer->removeFromParent();
        pChunkContainer->dispose();
        pChunkContainer = nullptr;
    }
    pChunkPivot = nullptr;
    // The member is emptied before the retry is disposed, so that nothing called on the way finds
    // it there.
    if (Ref<ModelRetry> retry = std::exchange(mChassisRetry, nullptr)) {
        retry->Dispose();
    }
    mChassisAwaited = nullptr;
    if (pChassis) {
        pChassis->Dispose();
        pChassis = nullptr;
    }
    pWheels = {};
    pWheelEffects = {};
    pChassisCatalogItem = nullptr;
    // From here on the methods that test pRobotVO do nothing, which covers calls that still reach
    // a disposed robot.
    pRobotVO = nullptr;
    if (pToolTipPivot) {
        pToolTipPivot->removeFromParent();
        pToolTipPivot->dispose();
    }
    pVoxelConfig = nullptr;
    mBodyConfig = nullptr;
    pInputScheme = nullptr;
    pMovementData.Dispose();
    pScaleData.Dispose();
}

}  // namespace tl
