/*
 * Builds a playable voxel world from a world record and keeps record, chunks, renderer and placed
 * items in step while it is played or edited. A content blob is first parsed into a record, and
 * Init then fills the chunk manager, sets up the renderer, places the items and attaches their
 * behaviours, in that order. Later edits to water, sky and music go through the arena so that the
 * record changes along with what is shown or heard. Items are looked up by walking the children,
 * as no separate index is kept. Before Init there is no chunk manager, renderer or record, so most
 * entry points check for them.
 */
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/MiningWorldChunkManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "platform/Clock.h"
#include "platform/TimingLog.h"

namespace tl {
namespace {

constexpr std::string_view ARENA_NODE_NAME = "Arena_PIVOT";
constexpr std::string_view CHUNK_PIVOT_NAME = "arena_chunk_pivot";
/// The timing log's name of the reading of a world's chunk data into its chunks.
constexpr const char* CHUNKS_FILLED_STEP = "world-chunks-filled";
constexpr int32_t GAME_MODE_DEATHMATCH = 0;
constexpr int32_t GAME_MODE_CHAT_ROOM = 3;
constexpr int32_t GAME_MODE_PARKOUR = 4;
// Stands both for "no game scene is running" and for an item that is not tied to a mode.
constexpr int32_t NO_GAME_MODE = -1;
// With FIRST_NIGHT_HOUR this bounds the day on a 24-hour clock: 4 is the first hour of day, 21 the
// first of night.
constexpr int32_t FIRST_DAY_HOUR = 4;
constexpr int32_t FIRST_NIGHT_HOUR = 21;

// Init asks this to decide whether an official world's content is loaded or replaced by a bare
// floor.
bool IsEditorRunning() {
    return ArenaCreatorScene::current() || PrefabCreatorScene::current() || VehicleCreatorScene::current() ||
           PetEditorScene::current();
}

// Gives null for a null record or one without a catalogue id, so callers need a single null check
// before they skip the record.
Ref<WorldItemCatalogItemValueObject> WorldItemOf(const Ref<BaseVoxelMeshValueObject>& record) {
    return record && record->CatalogId ? CatalogsModel::pWorldItemsCatalog->GetValueObject(*record->CatalogId)
                                       : nullptr;
}

/// Whether the pack's manifest lists the model: one that it does not list can never come.
bool IsInPack(const std::string& modelId) {
    return static_cast<bool>(
        ResourceManager::GetInstance()->GetResource(modelId, std::string(DynamicMesh::RESOURCE_TYPE)));
}

/// A marker's model is for the builder alone: it goes while the world is tried out or pictured, and comes back for
/// the editing.
void ShowMarkerModel(const Ref<VoxelMeshObject>& placed, bool editing) {
    const auto item = placed ? As<WorldItemCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
    const Ref<Pivot3D> model = item && item->IsMarker() ? placed->GetDynamicMesh() : nullptr;
    if (!model) {
        return;
    }
    if (editing) {
        model->show();
    } else {
        model->hide(true);
    }
}

// Returns the first match in the behaviour list; a second world-item behaviour on the same object
// would not be seen by the searches built on this.
Ref<WorldItemBehavior> WorldItemBehaviorOf(const GameObject& item) {
    for (const Ref<Behavior>& behavior : item.behaviors()) {
        if (const auto worldItem = As<WorldItemBehavior>(behavior)) {
            return worldItem;
        }
    }
    return nullptr;
}

// Searches depth first and counts the root itself, so a behaviour on the arena is found as well as
// one on an item or on an item's child.
bool HasBehaviorBelow(const GameObject& root, int32_t type) {
    if (root.GetBehaviorByType(type)) {
        return true;
    }
    return std::any_of(root.gameObjects().begin(), root.gameObjects().end(),
                       [type](const Ref<GameObject>& child) { return child && HasBehaviorBelow(*child, type); });
}

// The record is created on the first call and lives as long as the process, so it is shared by
// every arena and not held per instance.
const Ref<ZozozaVadmsActiveData>& SharedSocialItemUses() {
    static const Ref<ZozozaVadmsActiveData> uses = New<ZozozaVadmsActiveData>();
    return uses;
}

}  // namespace

// Builds nothing yet: the options are only stored, and Init hands them to the chunk manager's
// config and to the renderer.
Arena::Arena(bool useSkydome, bool useFog, const std::optional<Vec3>& offset, bool forceMeshRenderer, bool isPreview)
    : GameObject(ARENA_NODE_NAME), mUseSkydome(useSkydome), mUseFog(useFog), mOffset(offset),
      mForceMeshRenderer(forceMeshRenderer), mIsPreview(isPreview) {
    setLayer(LAYER);
    // The arena is built by its scene, not when it first comes into view.
    mHasBeenVisibleOnce = true;
}

// The catalogue check comes before any change, which is what lets a refused record leave the
// current world intact. Pivot, chunk manager and renderer are made on the first successful call
// and reused by later ones; the record, chunks and items are what a rebuild replaces.
bool Arena::Init(const Ref<UserArenaValueObject>& record) {
    const std::string layoutId = record && record->LayoutId ? *record->LayoutId : std::string();
    const auto layout = CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(layoutId);
    if (!layout || !layout->pVoxelConfig) {
        LogWarn("arena: the layout \"{}\" is not in the catalogue; the world stays as it was", layoutId);
        return false;
    }
    const Ref<VoxelConfig>& voxelConfig = layout->pVoxelConfig;
    // The pivot must exist before the chunk manager, which is constructed with it, and before any
    // item, since AddGameObject hangs items under it.
    if (!mChunkPivot) {
        mChunkPivot = New<CustomPivot3D>(false, CHUNK_PIVOT_NAME);
        mChunkPivot->setLayer(CHUNK_LAYER);
        mChunkPivot->setPosition(voxelConfig->pOffsetTileXInUnits, 0, voxelConfig->pOffsetTileZInUnits);
        addChild(mChunkPivot);
    }
    if (!pChunkManager) {
        // The layout id picks the variant: MINING_GAME_LAYOUT gets the mining manager, and
        // WORLD_LAYOUT_MINING_LAYER is the one layout with improveFloor off. The two ids differ,
        // so a layout never has both settings.
        ChunkManagerConfig config;
        config.useAngledVoxelOcclusion = true;
        config.allowCustomMaterials = true;
        config.isMiningMode = layoutId == MINING_GAME_LAYOUT;
        config.improveFloor = layoutId != WORLD_LAYOUT_MINING_LAYER;
        // Runs after the general settings because it overrides allowCustomMaterials, which was
        // switched on above.
        if (mIsPreview) {
            config.allowCustomMaterials = false;
            config.isContentPreview = true;
            config.useTransparent = false;
        }
        if (config.isMiningMode) {
            pChunkManager = New<MiningWorldChunkManager>(mChunkPivot, voxelConfig->Clone(), config);
        } else {
            // The manager gets a clone of the voxel config, so it does not work on the object held
            // by the catalogue's layout, which other arenas can look up too.
            pChunkManager = New<WorldChunkManager>(mChunkPivot, voxelConfig->Clone(), config);
        }
        pChunkManager->Init();
    } else {
        // On a rebuild the same manager is emptied and refilled, so the renderer that was given it
        // at construction stays connected to the right one.
        pChunkManager->Clean();
    }
    if (!pArenaRenderer) {
        pArenaRenderer =
            New<ArenaRenderer>(pChunkManager, mUseSkydome, mUseFog, mOffset, mForceMeshRenderer, mIsPreview);
        addChild(pArenaRenderer);
    }
    // Set before the content steps because the sky code further down reads and writes the record
    // through pVo.
    pVo = record;
    // Both conditions must hold to skip the content: an official world opened in one of the
    // editors starts as a plain floor, while the same record in play, or an unofficial one in an
    // editor, is loaded.
    const bool loadContent = !(record->OfficalWorldMarker && IsEditorRunning());
    mUnreadableChunkData = false;
    if (loadContent) {
        const uint32_t fillStep = TimingLog::BeginStep(CHUNKS_FILLED_STEP);
        const bool read = pChunkManager->FillWithData(record);
        TimingLog::EndStep(CHUNKS_FILLED_STEP, fillStep);
        // A failed read counts as unreadable only if there were bytes to read. A record with no
        // chunk data, or with empty data, leaves the flag false even when FillWithData returns
        // false.
        mUnreadableChunkData = !read && record->ChunkData && !record->ChunkData->empty();
        // The previous world's items go before the new records are placed; otherwise a rebuild
        // would show both sets.
        RemoveAllGameObjects(true);
        if (record->ParsedMeshesData) {
            AddMeshData(*record->ParsedMeshesData);
        }
    } else {
        BuildFloor(record);
    }
    pArenaRenderer->FitToWorld();
    // Has to follow the placing of items and precede the attaching of behaviours, so that a portal
    // without a partner is gone before anything is attached to it.
    RemoveSinglePortals();
    if (!mIsPreview) {
        BehaviorFactory::AddBehaviorsToArena(Ref<Arena>(this));
    }
    // The renderer gets null when the content was skipped, so it does not take its settings from a
    // record whose world is not shown.
    pArenaRenderer->Init(loadContent ? record : nullptr);
    // Comes after the renderer's Init because it replaces the sky that the renderer has by then.
    if (pRealTimeSkydome) {
        EnableTimeBasedSkydome();
    }
    // The fog object belongs to the global data and not to this arena, so a preview must not
    // change it for the scene around it.
    if (!mIsPreview) {
        if (const Ref<Fog>& fog = GlobalData::GetInstance()->fog()) {
            fog->setIntensity(record->FogIntensity);
        }
    }
    return true;
}

bool Arena::InitFromBytearray(std::span<const uint8_t> bytes, Ref<UserArenaValueObject> out) {
    if (bytes.empty()) {
        return false;
    }
    if (!out) {
        // A caller that passes no record can still reach the one made here through pVo once Init
        // has accepted it.
        out = New<UserArenaValueObject>();
    }
    // Parsing is finished before anything is built, so a bad blob leaves the world on screen
    // untouched.
    if (!LoadFromBytearray(bytes, out)) {
        return false;
    }
    return Init(out);
}

// Empty input fails silently, while a blob that the parser rejects is logged with the parser's
// error.
bool Arena::LoadFromBytearray(std::span<const uint8_t> bytes, const Ref<UserArenaValueObject>& out) {
    if (bytes.empty()) {
        return false;
    }
    const auto read = ContentBlobParser::Arena.Import(bytes, out);
    if (!read.ok()) {
        LogWarn("arena: {}", read.error());
    }
    return read.ok();
}

Bytes Arena::ToBytearray() {
    // The exporter is given the arena itself and not just pVo, so it can reach the live chunk
    // manager and HasUnreadableChunkData as well as the record.
    return ContentBlobParser::Arena.Export(*this);
}

// Null until Init has accepted a record, and null again after disposal.
Ref<UserContentValueObject> Arena::valueObject() const {
    return pVo;
}

void Arena::Clean(bool recreateFloor) {
    // Without a chunk manager, Init has not got as far as building, so there are only children to
    // remove. Past this point the renderer exists too, as Init creates both and OnDispose drops
    // both; the unchecked call at the end relies on that.
    if (!pChunkManager) {
        RemoveAllGameObjects(true);
        return;
    }
    pChunkManager->Clean();
    if (recreateFloor) {
        BuildFloor(pVo);
    }
    RemoveAllGameObjects(true);
    if (pVo) {
        // Leaves a list that is present but empty, not an absent one, so code that tests
        // ParsedMeshesData before using it still finds a list.
        pVo->ParsedMeshesData.emplace();
        pVo->WaterLevel = 0;
        pVo->FogIntensity = 0;
    }
    pArenaRenderer->ChangeWaterLevel(0);
}

// Falls back to the default colours from the game parameters in three cases: no record, a record
// without floor colours, and an empty colour list.
void Arena::BuildFloor(const Ref<UserArenaValueObject>& record) {
    const auto colors = record ? record->FloorColors() : std::nullopt;
    pChunkManager->CreateFloor(colors && !colors->empty() ? *colors
                                                          : CatalogsModel::pGameParameters->pArenaFloorDefaultColors);
}

// The mode is read once for the whole batch. Records that yield no catalogue item are skipped
// without a log line, whereas an item that cannot be placed is logged.
void Arena::AddMeshData(const std::vector<Ref<BaseVoxelMeshValueObject>>& records) {
    const Ref<GameScene> scene = GameScene::current();
    const int32_t mode = scene ? scene->gameMode() : NO_GAME_MODE;
    const bool gameRelated = GameModeCatalogItemValueObject::IsGameRelated(mode);
    for (const Ref<BaseVoxelMeshValueObject>& record : records) {
        const auto item = WorldItemOf(record);
        if (!item) {
            continue;
        }
        // The filter applies only while a game-related mode runs. There, an item with mode -1
        // stays in every mode, and an item tied to another mode is dropped. With no game scene,
        // items are not filtered by mode.
        if (gameRelated && item->GameMode != NO_GAME_MODE &&
            !GameModeCatalogItemValueObject::IsEqual(item->GameMode, mode)) {
            continue;
        }
        auto placed = New<VoxelMeshObject>(VoxelMeshObject::LAYER_WORLD_ENTITIES);
        placed->Initialize(record, pChunkManager, item, nullptr);
        if (!EditorScene::current() && (item->IsMarker() || !IsInPack(placed->viewId()))) {
            // Play draws nothing at a marker, nor a model that the pack lacks (the editors say so to the builder):
            // nothing is asked for and no loading effect shows there.
            placed->LeaveModelOut();
        }
        if (!placed->pComposition) {
            // An item without a composition for its stored face and rotation has nowhere to stand.
            LogWarn("arena: {} has no placement for face {} and rotation {}; left out", *record->CatalogId,
                    record->Face, record->Rotation);
            // The object was never added to the arena, so no parent will dispose of it later.
            placed->Dispose();
            continue;
        }
        // Leaves process at false, so no behaviour is attached here. Init attaches them for the
        // whole arena afterwards, when linked items are all in place.
        AddGameObject(placed);
    }
}

// The custom pivot argument is ignored: children go under the chunk pivot so that they share the
// chunks' offset. Passing process as true is for adding a single item to a world already built,
// since it attaches that item's behaviours at once. Previews and objects other than voxel meshes
// stop after being added.
void Arena::AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>&, bool process) {
    GameObject::AddGameObject(child, mChunkPivot);
    const auto placed = As<VoxelMeshObject>(child);
    if (mIsPreview || !process || !placed) {
        return;
    }
    placed->RefreshPosition();
    Ref<VoxelMeshObject> partner;
    if (placed->pVO && placed->pVO->IsConnectedToOtherObject()) {
        // The link is stored as a grid cell, so the partner is whichever item takes that cell now.
        // It stays null if nothing stands there, and the behaviour factory is then given no
        // partner.
        partner =
            GetMeshAt(placed->pVO->ConnectedToGridX, placed->pVO->ConnectedToGridY, placed->pVO->ConnectedToGridZ);
    }
    BehaviorFactory::AddBehaviorToMesh(placed, partner);
}

// Works from the outside in: first the tiles that the item put into the chunks, then behaviours,
// then the object itself. The tiles need the item's record, so they are dealt with before the base
// class may dispose of the child.
void Arena::RemoveGameObject(const Ref<GameObject>& child, bool dispose) {
    const auto placed = As<VoxelMeshObject>(child);
    if (placed && placed->pVO && pChunkManager && placed->pVoxelMeshCatalogItem &&
        placed->pVoxelMeshCatalogItem->RemoveTiles) {
        const std::vector<CompositionDataEntry> cells = placed->pVO->TileCells();
        pChunkManager->RemoveTileList(&cells);
    }
    if (child) {
        child->RemoveAllBehaviors(true);
        // Goes one level down only; behaviours on deeper descendants are not removed by this loop.
        for (const Ref<GameObject>& grandChild : child->gameObjects()) {
            if (grandChild) {
                grandChild->RemoveAllBehaviors(true);
            }
        }
    }
    GameObject::RemoveGameObject(child, dispose);
}

// Trims records and placed items together until the limits hold. Walking from the end means the
// latest records go first and that erasing does not shift the indices still to be visited. With
// Limit 2 and four placed copies, the last record sees 2 < 4 and goes, the third sees 2 < 3 and
// goes, and the second sees 2 < 2, so the first two stay.
void Arena::ApplyLimits() {
    if (!pVo || !pVo->ParsedMeshesData) {
        return;
    }
    auto& records = *pVo->ParsedMeshesData;
    for (size_t i = records.size(); i-- > 0;) {
        const auto item = WorldItemOf(records[i]);
        if (!item) {
            continue;
        }
        // A limit of -1 means none. An item's own Limit takes precedence: TypeLimit is looked at
        // only when Limit is -1, so an item within its own limit is kept however many of its type
        // there are.
        const bool broken =
            item->Limit != -1 ? item->Limit < CountChildMeshesWithCatalogId(item->Id)
                              : item->TypeLimit != -1 && item->TypeLimit < CountChildMeshesWithCatalogType(item->Type);
        if (!broken) {
            continue;
        }
        // Keeps the record alive past the erase, as its grid position is still needed to find the
        // placed item.
        const Ref<BaseVoxelMeshValueObject> record = records[i];
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        if (const auto placed = GetMeshAt(record->GridX, record->GridY, record->GridZ)) {
            RemoveGameObject(placed, true);
        }
    }
}

void Arena::RemoveSinglePortals() {
    // A copy of the child list, because RemoveGameObject changes the original during the loop.
    const std::vector<Ref<GameObject>> children = gameObjects();
    for (size_t i = children.size(); i-- > 0;) {
        const auto placed = As<VoxelMeshObject>(children[i]);
        const auto item = placed ? As<WorldItemCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
        if (item && item->Type == WorldItemCatalogItemValueObject::TYPE_PORTAL && placed->pVO &&
            !placed->pVO->IsConnectedToOtherObject()) {
            RemoveGameObject(placed, true);
        }
    }
}

// Starts from a fresh list on each call, so repeated calls do not pile up entries: the result is
// {0, 3}, or {0, 3, 4} when both a parkour start and a parkour end are found. It looks for
// behaviours and not for records, so it must run after the items have been given theirs.
void Arena::CalculateGameModeCompatibilities() {
    if (!pVo) {
        return;
    }
    pVo->GameModeCompatibility = std::vector<int32_t>{GAME_MODE_DEATHMATCH, GAME_MODE_CHAT_ROOM};
    if (HasBehaviorBelow(*this, BehaviorType::BEHAVIOR_WORLD_PARKOUR_END) &&
        HasBehaviorBelow(*this, BehaviorType::BEHAVIOR_WORLD_PARKOUR_START)) {
        pVo->GameModeCompatibility->push_back(GAME_MODE_PARKOUR);
    }
}

// If several items take the cell, the first in child order wins. Partner lookup and ApplyLimits
// both depend on this method to get from a grid position to an object.
Ref<VoxelMeshObject> Arena::GetMeshAt(int32_t x, int32_t y, int32_t z) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (placed && placed->pVO && placed->pVO->TakesCell(x, y, z)) {
            return placed;
        }
    }
    return nullptr;
}

Ref<VoxelMeshObject> Arena::GetMeshByType(int32_t type) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (placed && placed->baseCatalogItem() && placed->baseCatalogItem()->Type == type) {
            return placed;
        }
    }
    return nullptr;
}

Ref<VoxelMeshObject> Arena::GetMeshByCatalogId(std::string_view id) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (placed && placed->baseCatalogItem() && placed->baseCatalogItem()->Id == id) {
            return placed;
        }
    }
    return nullptr;
}

// Compares with the id in the record's extra data, so an item without a record is passed over.
Ref<VoxelMeshObject> Arena::GetMeshByServerId(std::string_view id) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (placed && placed->pVO && placed->pVO->ExtraData->pServerGUID == id) {
            return placed;
        }
    }
    return nullptr;
}

int32_t Arena::GetItemsCount(const Ref<BaseCatalogItemValueObject>& catalogItem) const {
    // The smallest int32 serves as "any owner" and therefore cannot be used as a real actor id.
    return GetItemsCountByOwner(catalogItem, std::numeric_limits<int32_t>::min());
}

int32_t Arena::GetItemsCountByOwner(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t actorId) const {
    int32_t count = 0;
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        // Items are matched by reference and not by Id, so callers should pass the catalogue's own
        // object.
        if (!placed || placed->baseCatalogItem() != catalogItem) {
            continue;
        }
        const bool anyOwner = actorId == std::numeric_limits<int32_t>::min();
        // The whole || expression is the condition of the ?: operator. With items owned by 7, 7
        // and 9, asking for 7 gives 2 and asking for any owner gives 3. An item without a record
        // counts only for any owner.
        count += anyOwner || (placed->pVO && placed->pVO->ExtraData->pOwnerId == actorId) ? 1 : 0;
    }
    return count;
}

// Shared walk behind most of the behaviour lookups: it applies the test to the first world-item
// behaviour of each child and stops at the first hit. The test runs during the call only, so
// lambdas may capture arguments by reference.
template <class Test>
Ref<WorldItemBehavior> Arena::FindWorldItemBehavior(Test test) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        if (!child) {
            continue;
        }
        const Ref<WorldItemBehavior> behavior = WorldItemBehaviorOf(*child);
        if (behavior && test(*behavior, *child)) {
            return behavior;
        }
    }
    return nullptr;
}

Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorByUniqueId(int32_t uniqueId) const {
    // -1 means "no id" here; returning early keeps it from matching a catalogue item that carries
    // the same value.
    if (uniqueId == -1) {
        return nullptr;
    }
    return FindWorldItemBehavior([uniqueId](const WorldItemBehavior& behavior, const GameObject&) {
        return behavior.catalogItem() && behavior.catalogItem()->UniqueId == uniqueId;
    });
}

Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorByType(int32_t type) const {
    // Zero is a valid type, so only negative values are turned away.
    if (type < 0) {
        return nullptr;
    }
    return FindWorldItemBehavior([type](const WorldItemBehavior& behavior, const GameObject&) {
        return behavior.catalogItem() && behavior.catalogItem()->Type == type;
    });
}

Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorByTriggerId(const std::optional<std::string>& triggerId) const {
    // The catalogue keeps an absent trigger id as empty text, so an empty id names no item.
    if (!triggerId || triggerId->empty()) {
        return nullptr;
    }
    return FindWorldItemBehavior([&triggerId](const WorldItemBehavior& behavior, const GameObject&) {
        return behavior.catalogItem() && behavior.catalogItem()->TriggerId == *triggerId;
    });
}

// Looks backwards along a trigger chain: if item A has NextTriggerId "b", asking for "b" returns
// A's behaviour, whereas GetWorldItemBehaviorByTriggerId returns that of the item whose own id is
// "b".
Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorByNextTriggerId(const std::optional<std::string>& triggerId) const {
    // The catalogue keeps an absent trigger id as empty text, so an empty id names no item.
    if (!triggerId || triggerId->empty()) {
        return nullptr;
    }
    return FindWorldItemBehavior([&triggerId](const WorldItemBehavior& behavior, const GameObject&) {
        return behavior.catalogItem() && behavior.catalogItem()->NextTriggerId == *triggerId;
    });
}

// Leaves the comparison of id and position to the behaviour's own IsValid, unlike
// GetWorldItemBehaviorAtTiles, which goes by the cells that the item's record takes.
Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorAt(int32_t uniqueId, int32_t gridX, int32_t gridY,
                                                     int32_t gridZ) const {
    return FindWorldItemBehavior([&](const WorldItemBehavior& behavior, const GameObject&) {
        return behavior.IsValid(uniqueId, gridX, gridY, gridZ);
    });
}

Ref<WorldItemBehavior> Arena::GetWorldItemBehaviorAtTiles(int32_t uniqueId, int32_t x, int32_t y, int32_t z) const {
    for (const Ref<GameObject>& child : gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (!placed || !placed->pVO || !placed->pVO->TakesCell(x, y, z)) {
            continue;
        }
        const Ref<WorldItemBehavior> behavior = WorldItemBehaviorOf(*placed);
        // A mismatch moves on to the next child instead of ending the search, so an item with
        // another id on the same cell does not hide the wanted one.
        if (behavior && behavior->pUniqueId == uniqueId) {
            return behavior;
        }
    }
    return nullptr;
}

// The flag is stored for WorldClientTestMode and also pushed to the items present at the time of
// the call.
void Arena::setWorldClientTestMode(bool value) {
    mClientWorldTestMode = value;
    for (const Ref<GameObject>& child : gameObjects()) {
        if (const Ref<WorldItemBehavior> behavior = child ? WorldItemBehaviorOf(*child) : nullptr) {
            behavior->setClientTestMode(value);
        }
    }
}

void Arena::setEditMode(bool value) {
    for (const Ref<GameObject>& child : gameObjects()) {
        if (const Ref<WorldItemBehavior> behavior = child ? WorldItemBehaviorOf(*child) : nullptr) {
            behavior->setEditMode(value);
        }
        // Called for every child, with or without a behaviour; ShowMarkerModel itself ignores
        // whatever is not a marker with a model.
        ShowMarkerModel(As<VoxelMeshObject>(child), value);
    }
}

Ref<ZozozaVadmsActiveData> Arena::GetZozozaVadmsDataRelatedTo(const Ref<ZozozaVadmCatalogItemValueObject>& zozozaVadm,
                                                              bool own, bool alsoChildren, bool checkUniqueTypes) {
    const Ref<ZozozaVadmsActiveData>& uses = SharedSocialItemUses();
    // The shared record is reset on each call, so a caller must read its result before asking
    // again, and earlier results change with it. The largest double remains as nextExpiration when
    // no timed use is found.
    uses->nextExpiration = std::numeric_limits<double>::max();
    uses->roomTotal = 0;
    uses->userTotal = 0;
    if (own) {
        for (const Ref<Behavior>& behavior : behaviors()) {
            const auto social = As<ZozozaVadmBaseBehavior>(behavior);
            const Ref<ZozozaVadmCatalogItemValueObject> item = social ? social->catalogItem() : nullptr;
            // Normally only the very same catalogue item counts. With checkUniqueTypes, a
            // different item of the same Type counts as well.
            if (!item || !zozozaVadm || (item != zozozaVadm && (!checkUniqueTypes || item->Type != zozozaVadm->Type))) {
                continue;
            }
            ++uses->roomTotal;
            if (const auto timed = As<ZozozaVadmTimedBehavior>(social)) {
                uses->nextExpiration = std::min(uses->nextExpiration, timed->pExpiration);
            }
        }
    }
    if (alsoChildren) {
        // Falls back to 0 when no user is loaded. Only placed items can raise userTotal; uses
        // attached to the arena itself count for the room alone.
        const int32_t actorId = GameModels::pUser ? GameModels::pUser->ActorId : 0;
        const auto& children = gameObjects();
        for (size_t i = children.size(); i-- > 0;) {
            const auto placed = As<VoxelMeshObject>(children[i]);
            if (!placed || placed->baseCatalogItem() != zozozaVadm) {
                continue;
            }
            ++uses->roomTotal;
            if (placed->pVO && placed->pVO->ExtraData->pOwnerId == actorId) {
                ++uses->userTotal;
            }
            if (const auto removal = As<RemoveGameObjectBehavior>(
                    placed->GetBehaviorByType(BehaviorType::BEHAVIOR_REMOVE_GAME_OBJECT))) {
                // Keeps the earliest end among timed uses and placed items: with expirations of
                // 120 and 95 the result is 95.
                uses->nextExpiration = std::min(uses->nextExpiration, removal->pExpiration);
            }
        }
    }
    return uses;
}

void Arena::EnableTimeBasedSkydome(std::optional<int32_t> localHour) {
    // Remembered before any of the early returns, so IsNight follows this hour even when the sky
    // itself is not changed.
    mSkydomeHour = localHour.value_or(Clock::LocalHourNow());
    const auto dynamic = CatalogsModel::pWorldSkydomesCatalog->GetValueObject(
        WorldSkydomeCatalogItemValueObject::DEFAULT_DYNAMIC_SKYDOME_ID);
    if (!dynamic) {
        return;
    }
    const auto current = dynamic->GetSkydomeBasedOnHour(*mSkydomeHour);
    if (!current || !pArenaRenderer) {
        return;
    }
    // The theme set appears twice in the id: a theme "dusk" gives the prefix followed by
    // "dusk.skydome_dusk". It has to match the sky dome's own id format for the check below to
    // recognise a sky already shown.
    const std::string resourceId = std::string(WorldSkydomeCatalogItemValueObject::WORLD_SKYDOME_RENDERER_PREFIX) +
                                   current->ThemeSet + ".skydome_" + current->ThemeSet;
    if (pArenaRenderer->pSkyDome->resourceId() == resourceId) {
        return;
    }
    std::optional<std::vector<uint32_t>> colors;
    if (pVo) {
        // The record itself is updated, not just the view. Without a record, colors stays empty
        // unless the sky is one that takes no colours.
        pVo->SkydomeUniqueId = current->UniqueId;
        colors = pVo->SkydomeColors();
    }
    // The record's colours are those of the sky its maker chose: a sky of the hour that takes no colours (the
    // night's stars and moon) shows its own, never a day's blue under its dark clouds and fog.
    if (!current->Colorizable) {
        colors = current->DefaultColors();
    }
    pArenaRenderer->ChangeSkydome(current->ThemeSet, colors, current->RotationSpeed,
                                  static_cast<uint32_t>(current->FogColor));
}

// The hour is read from the clock only if none is remembered, and then kept. Asked first at 20, it
// still answers false at 22 until EnableTimeBasedSkydome sets a new hour.
bool Arena::IsNight() {
    if (!mSkydomeHour) {
        mSkydomeHour = Clock::LocalHourNow();
    }
    return IsNightHour(*mSkydomeHour);
}

bool Arena::IsNightHour(int32_t hour) {
    // The night wraps past midnight, so the two tests are joined with "or": 23 passes the first
    // and 2 the second, while 4 and 20 pass neither.
    return hour >= FIRST_NIGHT_HOUR || hour < FIRST_DAY_HOUR;
}

void Arena::ChangeWaterLevel(int32_t level) {
    // Negative levels become 0, and the record and the renderer both receive the clamped value.
    level = std::max(level, 0);
    if (pVo) {
        pVo->WaterLevel = level;
    }
    if (pArenaRenderer) {
        pArenaRenderer->ChangeWaterLevel(level);
    }
}

void Arena::ChangeWaterFogColor(uint32_t color) {
    if (pVo) {
        // The record holds the colour as a signed number with the same bits: 0xFF0000FF is stored
        // as -16776961 and casts back to the same colour.
        pVo->WaterFogColor = static_cast<int32_t>(color);
    }
    if (!pArenaRenderer) {
        return;
    }
    if (pArenaRenderer->pWater) {
        pArenaRenderer->pWater->setColor(color);
    }
    const Ref<GameScene> scene = GameScene::current();
    // The fog takes the water's colour only while the camera is below the surface; without this
    // check the view above water would be tinted too.
    if (scene && scene->IsCameraUnderWater()) {
        pArenaRenderer->ChangeWaterFogColor(color);
    }
}

void Arena::SetWorldMusic(int32_t uniqueId, bool play) {
    // An id that the catalogue does not know gives null, which SetWorldMusicFromVO ignores,
    // leaving record and player as they were.
    SetWorldMusicFromVO(
        As<WorldMusicCatalogItemValueObject>(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(uniqueId)), play);
}

void Arena::SetWorldMusicFromVO(const Ref<WorldMusicCatalogItemValueObject>& music, bool play) {
    if (!music || !pVo) {
        return;
    }
    // The choice is recorded even when play is false; in that case whatever is playing goes on.
    pVo->WorldMusicId = music->UniqueId;
    if (!play) {
        return;
    }
    const Ref<DistanceBasedMusicPlayer>& player = GlobalData::GetInstance()->pMusicPlayer;
    if (!player) {
        return;
    }
    // Stops the old track before choosing the new one, so music id 0 outside the arena creator, or
    // an entry without a config, leaves silence.
    player->Stop();
    if (music->UniqueId == 0) {
        if (ArenaCreatorScene::current()) {
            player->Play(SoundConfig::CREATOR_ARENA_MUSIC());
        }
    } else if (music->Config) {
        player->Play(music->Config);
    }
}

void Arena::setGpuUsage(bool value) {
    // The value is not stored, so a call made before Init has no effect on the manager created
    // later.
    if (pChunkManager) {
        pChunkManager->setGpuUsage(value);
    }
}

void Arena::OnUpdate(double time, double deltaTime) {
    if (pArenaRenderer) {
        pArenaRenderer->Update(time, deltaTime);
    }
}

void Arena::OnLateUpdate(double time, double deltaTime) {
    if (pChunkManager) {
        pChunkManager->Update(time, deltaTime);
    }
}

void Arena::OnFirstTimeVisible() {
    // Only a preview initialises its items at this point; for other arenas the call does nothing.
    if (!mIsPreview) {
        return;
    }
    for (const Ref<GameObject>& child : gameObjects()) {
        if (child) {
            child->InitializeNow();
        }
    }
}

void Arena::OnDispose() {
    // Taken down in the reverse order of construction: the renderer was given the chunk manager,
    // and the chunk manager was given the pivot. Each reference is cleared as well, so the null
    // checks in the update and setter methods hold if they are called afterwards.
    if (pArenaRenderer) {
        pArenaRenderer->Dispose();
        pArenaRenderer = nullptr;
    }
    if (pChunkManager) {
        pChunkManager->Dispose();
        pChunkManager = nullptr;
    }
    if (mChunkPivot) {
        mChunkPivot->removeFromParent();
        mChunkPivot->dispose();
        mChunkPivot = nullptr;
    }
    pVo = nullptr;
}

}  // namespace tl
