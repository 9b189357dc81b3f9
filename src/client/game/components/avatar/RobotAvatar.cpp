#include "client/game/components/avatar/RobotAvatar.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/chassis/RobotAvatarChassisTrailBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarHoverCraftMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarJetpackMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarSpheroMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarWheelsMovementBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {

namespace {

/// Chassis types of the body catalogue that have a movement behaviour.
constexpr int32_t WHEEL_TYPE_WHEELS = 0;
constexpr int32_t WHEEL_TYPE_TREADS = 1;
constexpr int32_t WHEEL_TYPE_HOVERCRAFT = 2;
constexpr int32_t WHEEL_TYPE_JET_PACK = 4;
constexpr int32_t WHEEL_TYPE_SPHERO = 6;
constexpr int32_t NO_CHASSIS_TYPE = -1;

bool startsWithLowerCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) {
        return false;
    }
    for (size_t index = 0; index < prefix.size(); ++index) {
        if (std::tolower(static_cast<unsigned char>(name[index])) != prefix[index]) {
            return false;
        }
    }
    return true;
}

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

template <class Signal>
void releaseRobotSignal(Ref<Signal>& signal) {
    if (signal) {
        Signal::releaseSignal(signal);
        signal = nullptr;
    }
}

/// Scratch list shared by all robots within one call.
std::vector<Ref<Pivot3D>>& nodeHelper() {
    static std::vector<Ref<Pivot3D>> nodes;
    return nodes;
}

}  // namespace

RobotAvatar::RobotAvatar() : GameObject(NODE_NAME) {
    pIsReady = false;
}

void RobotAvatar::OnConstructed() {
    GameObject::OnConstructed();
    setLayer(LAYER_ROBOT, false);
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

void RobotAvatar::Init(const Ref<UserVehicleValueObject>& record, bool preview) {
    if (!record || pDisposed) {
        return;
    }
    Ref<RobotAvatar> self(this);
    pIsReady = false;
    pChassisCatalogItem = resolveChassis(*record);
    pVoxelConfig = layoutGridOf(*record);
    if (!pVoxelConfig) {
        LogWarn("robot {}: the catalogue holds no robot layout", record->ContentId);
        return;
    }
    if (pRobotVO) {
        record->OwnerId = pRobotVO->OwnerId;
    }
    pRobotVO = record;
    mHasBeenVisibleOnce = preview ? false : record->isOwn();
    const Ref<GameScene> scene = GameScene::current();
    if (record->isOwn() && scene && scene->pMainUserRobot.get() == this) {
        SetupTransparency();
        pToolTipPivot->pAlwaysVisible = true;
    }
    createBody();
    if (pChunkContainer) {
        pChunkContainer->removeFromParent();
    }
    importBody();
    createChassis();
    pChassis->Clean();
    if (!mListeningToChassis) {
        pChassis->loaded()->add(Bind(this, &RobotAvatar::OnChassisLoaded));
        pChassis->error()->add(Bind(this, &RobotAvatar::OnChassisError));
        mListeningToChassis = true;
    }
    RefreshTooltipPivotPosition();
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
    if (!pChunkContainer) {
        pChunkContainer = New<Pivot3D>("chunk_container");
    }
    pChunkContainer->setLayer(LAYER_BODY);
    placeBodyContainer();
    pChunkManager = New<RobotChunkManager>(pChunkContainer, pVoxelConfig, pMaterialParameters);
    pChunkManager->Init();
    mBodyConfig = pVoxelConfig;
}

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
    if (!pRobotVO->ParsedWeaponData || pRobotVO->ParsedWeaponData->empty()) {
        pChunkManager->RemoveAllVoxels(VOXEL_TYPE_MESH);
    }
}

void RobotAvatar::createChassis() {
    if (pChassis) {
        return;
    }
    const std::string group = pChassisCatalogItem ? pChassisCatalogItem->AnimationGroupId : std::string();
    pChassis = New<AnimatedColorizableMesh>(group, CHASSIS_NODE_NAME, LAYER_CHASSIS);
    pChassis->pMaterialParameters = pMaterialParameters;
    addChild(pChassis);
}

bool RobotAvatar::InitFromBytearray(std::span<const uint8_t> blob) {
    if (blob.empty()) {
        return false;
    }
    Result<Ref<UserVehicleValueObject>> record = ContentBlobParserVehicle().Import(blob);
    if (!record) {
        LogWarn("a robot blob cannot be read: {}", record.error());
        return false;
    }
    RemoveAllWeapons();
    Init(record.value());
    if (!mHasBeenVisibleOnce) {
        mHasBeenVisibleOnce = true;
        OnFirstTimeVisible();
    }
    return true;
}

void RobotAvatar::SetupTransparency() {
    if (!pMaterialParameters) {
        pMaterialParameters = New<MaterialParameters>(true);
    }
}

void RobotAvatar::OnFirstTimeVisible() {
    if (!pRobotVO || pDisposed) {
        return;
    }
    if (pChunkManager) {
        pChunkManager->ProcessAllNow();
    }
    loadChassisModel();
}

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

void RobotAvatar::OnChassisError(Ref<DynamicMesh> /*mesh*/) {
    if (pDisposed || !pChassisCatalogItem) {
        return;
    }
    const std::string failed = pChassisCatalogItem->Get3DPreviewViewId();
    if (mFallbackChassis) {
        LogWarn("robot chassis model {} cannot be loaded, nor the default chassis", failed);
        return;
    }
    LogWarn("robot chassis model {} cannot be loaded; showing the default chassis", failed);
    mFallbackChassis = true;
    pChassisCatalogItem = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem(
        BaseSkinsCatalogItemCollection::FALLBACK_PART_ID, UserVehicleValueObject::NO_SKIN));
    loadChassisModel();
}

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

void RobotAvatar::OnChassisLoaded() {
    if (pDisposed || !pChassis || !pChassis->pIsLoaded) {
        return;
    }
    Ref<RobotAvatar> self(this);
    paintChassis();
    placeBodyContainer();
    AttachVoxelsToChassis();
    pWheels.clear();
    pWheelEffects.clear();
    if (pRobotVO->ParsedWeaponData) {
        UpdateWeaponData(&*pRobotVO->ParsedWeaponData);
    }
    collectWheels();
    RefreshTooltipPivotPosition();
    renewPostRender();
    DispatchReady();
    if (mChassisChanged && !mChassisChanged->isEmpty()) {
        mChassisChanged->dispatch(pChassisCatalogItem);
    }
}

void RobotAvatar::AttachVoxelsToChassis() {
    if (pDisposed || !pChunkContainer) {
        return;
    }
    pChunkPivot = nullptr;
    if (pChassisCatalogItem && !pChassisCatalogItem->SkeletonId.empty()) {
        pChunkPivot = pChassis;
        if (!pChassis->pSubMeshes.empty()) {
            pChunkContainer->AttachToBone(pChassis->pSubMeshes.front(), BODY_PIVOT_NAME);
        }
    } else if (Ref<Pivot3D> feet = pChassis->getChildByName(BODY_PIVOT_NAME)) {
        feet->setRotation(0, 0, 0);
        pChunkPivot = feet;
    }
    (pChunkPivot ? pChunkPivot : Ref<Pivot3D>(this))->addChild(pChunkContainer);
}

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

void RobotAvatar::renewPostRender() {
    if (Ref<Behavior> postRender = GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER)) {
        RemoveBehavior(postRender, false);
        postRender->Reset();
        AddBehavior(postRender);
    }
}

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

// Weapons: the weapon object arrives with the combat presentation.

Ref<WeaponBase> RobotAvatar::AddWeapon(const Ref<BaseVoxelMeshValueObject>& /*record*/) {
    NotBuiltYet("robot weapons");
    return nullptr;
}

void RobotAvatar::UpdateWeaponData(const WeaponRecords* records) {
    if (!records || records->empty()) {
        return;
    }
    NotBuiltYet("robot weapons");
}

Ref<WeaponBase> RobotAvatar::GetWeapon() const {
    return nullptr;
}

Ref<WeaponBase> RobotAvatar::GetWeaponAt(int32_t /*x*/, int32_t /*y*/, int32_t /*z*/) const {
    return nullptr;
}

void RobotAvatar::RemoveFoundWeapon(const Ref<WeaponBase>& weapon) {
    if (weapon) {
        NotBuiltYet("robot weapons");
    }
}

void RobotAvatar::RemoveAllWeapons() {}

RobotAvatar::WeaponRecords RobotAvatar::WeaponRecordsToSave() const {
    // No weapon is mounted yet, so every record of the robot is one that saving must keep.
    return pRobotVO && pRobotVO->ParsedWeaponData ? *pRobotVO->ParsedWeaponData : WeaponRecords();
}

void RobotAvatar::paintWeaponWhenReady(Ref<GameObject> /*weapon*/) {}

// Geometry.

double RobotAvatar::GetHighestYBasedOnData() const {
    if (!pChassisCatalogItem || !pChunkManager || !pVoxelConfig) {
        return 0;
    }
    const int32_t highest = pChunkManager->GetHighestHeightMapTile();
    return pChassisCatalogItem->Height + (highest + 1) * pVoxelConfig->pGridSize;
}

Vec3& RobotAvatar::GetCenter(Vec3& out) const {
    out.init(pPosition.x, pPosition.y + GetHighestYBasedOnData() * 0.5, pPosition.z);
    return out;
}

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

int32_t RobotAvatar::GetWidthBasedOnData() const {
    if (!pChassisCatalogItem) {
        return 0;
    }
    const int32_t body = pChunkManager ? pChunkManager->GetWidestSide() : 0;
    return std::max(pChassisCatalogItem->Width, body);
}

void RobotAvatar::RefreshTooltipPivotPosition() {
    pToolTipPivot->setPosition(0, GetHighestYBasedOnData(), 0);
    if (pToolTipPivot->parent().get() != this) {
        addChild(pToolTipPivot);
    }
}

// Behaviour sets.

void RobotAvatar::AddBodyBehaviors() {
    const int32_t type = pChassisCatalogItem ? pChassisCatalogItem->Type : NO_CHASSIS_TYPE;
    if (Ref<Behavior> behavior = chassisBehaviorFor(type)) {
        AddBehavior(behavior);
    }
    if (pChassisCatalogItem && pChassisCatalogItem->HasTrailEffects()) {
        AddBehavior(New<RobotAvatarChassisTrailBehavior>());
    }
}

void RobotAvatar::AddWeaponsBehaviors() {
    if (GetWeapon()) {
        NotBuiltYet("weapon behaviours");
    }
}

void RobotAvatar::AddPassiveSkillsBehaviors() {
    if (pRobotVO && pRobotVO->ParsedPassiveSkills && !pRobotVO->ParsedPassiveSkills->empty()) {
        NotBuiltYet("passive skill behaviours");
    }
}

// Activities and rendering.

void RobotAvatar::UpdateActivity(int32_t activityId) {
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
        fading->pCalculateAlpha = enable;
    }
}

void RobotAvatar::CleanWeaponTargets() {
    if (GetWeapon()) {
        NotBuiltYet("weapon behaviours");
    }
}

void RobotAvatar::ShowWeaponTargets() {
    if (GetWeapon()) {
        NotBuiltYet("weapon behaviours");
    }
}

void RobotAvatar::CleanMarkers() {
    if (GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_DAMAGE) ||
        GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_VIRUS)) {
        NotBuiltYet("floor markers of robot powers");
    }
}

// Signals.

const Ref<RobotAvatar::ChassisSignal>& RobotAvatar::chassisChanged() {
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

const Ref<RobotAvatar::PetSignal>& RobotAvatar::petChanged() {
    if (!mPetChanged) {
        mPetChanged = PetSignal::getSignal();
    }
    return mPetChanged;
}

// Changes and saving.

Ref<UserVehicleValueObject> RobotAvatar::GetUpdatedVO() {
    if (!pRobotVO) {
        return nullptr;
    }
    pRobotVO->OwnerId = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    pRobotVO->TempWeaponData = MeshParser::ExportRecords(WeaponRecordsToSave());
    pRobotVO->WeaponDataVersion = UserVehicleValueObject::DEFAULT_WEAPON_DATA_VERSION;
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
    pRobotVO->ChassisCatalogId = part ? part->Id : pRobotVO->ChassisCatalogId;
    pRobotVO->ChassisSkinUniqueId = newSkin->UniqueId;
    pRobotVO->setChassisColors(newSkin->DefaultColors());
    pChassisCatalogItem = newSkin;
    mFallbackChassis = false;
    if (oldSkin && oldSkin->ViewId() == newSkin->ViewId() && pChassis && pChassis->pIsLoaded) {
        return;
    }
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
    if (pChassis && pChassis->pIsLoaded) {
        pChassis->setColors(pRobotVO->ChassisColors());
    }
}

void RobotAvatar::ChangeWeaponColors(const std::vector<uint32_t>& colors) {
    if (pRobotVO) {
        pRobotVO->setWeaponColors(colors);
    }
}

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
    const size_t count = std::min(colors.size(), groups->pGroups.size());
    for (size_t index = 0; index < count; ++index) {
        for (const ChunkColorGroupEntry& entry : groups->pGroups[index]->pComposition) {
            if (entry.pChunk < 0 || static_cast<size_t>(entry.pChunk) >= pChunkManager->pChunks.size()) {
                continue;
            }
            const Ref<Chunk>& chunk = pChunkManager->pChunks[static_cast<size_t>(entry.pChunk)];
            if (!chunk || !chunk->hasStorage()) {
                continue;
            }
            chunk->SetColor(entry.pVoxel, static_cast<int32_t>(colors[index]));
            chunk->pDirty = true;
            chunk->pIsFullyBlocked = false;
        }
    }
}

void RobotAvatar::ChangeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& skin) {
    if (skin) {
        NotBuiltYet("robot weapons");
    }
}

Ref<WeaponBase> RobotAvatar::RemoveWeapon(int32_t x, int32_t y, int32_t z) {
    Ref<WeaponBase> weapon = GetWeaponAt(x, y, z);
    if (weapon) {
        RemoveFoundWeapon(weapon);
    }
    if (pRobotVO && pRobotVO->ParsedWeaponData) {
        std::erase_if(*pRobotVO->ParsedWeaponData, [&](const Ref<BaseVoxelMeshValueObject>& record) {
            return record && record->GridX == x && record->GridY == y && record->GridZ == z;
        });
    }
    return weapon;
}

void RobotAvatar::MirrorX() {
    if (pChunkManager) {
        pChunkManager->MirrorX();
    }
}

// Frames and disposal.

void RobotAvatar::OnUpdate(double time, double deltaTime) {
    pScaleData.Update();
    if (pChunkManager) {
        pChunkManager->Update(time, deltaTime);
    }
}

void RobotAvatar::OnDispose() {
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    particles->RemoveParticleFromPivot(Ref<Pivot3D>(this));
    if (pChunkPivot) {
        particles->RemoveParticleFromPivot(pChunkPivot);
    }
    releaseRobotSignal(mChassisChanged);
    releaseRobotSignal(mDamaged);
    releaseRobotSignal(mJump);
    releaseRobotSignal(mPetChanged);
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
    if (pChassis) {
        pChassis->Dispose();
        pChassis = nullptr;
    }
    pWheels = {};
    pWheelEffects = {};
    pChassisCatalogItem = nullptr;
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
