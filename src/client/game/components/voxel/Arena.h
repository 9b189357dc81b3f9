#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/math/Vec3.h"
#include "client/game/components/objects/GameObject.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {

class ArenaRenderer;
class BaseCatalogItemValueObject;
class BaseVoxelMeshValueObject;
class UserArenaValueObject;
class UserContentValueObject;
class VoxelMeshObject;
class WorldItemBehavior;
class WorldMusicCatalogItemValueObject;
class ZozozaVadmCatalogItemValueObject;
class ZozozaVadmsActiveData;

/// The playable world of a scene: its chunk manager, its renderers, its world record and every item placed on its
/// grid, built from a record or an arena content blob and written back to one. Placed items are its children and
/// hang with the chunks under the chunk pivot, which stands at the layout's tile offsets.
class Arena final : public GameObject {
public:
    static constexpr std::string_view MINING_GAME_LAYOUT = "world_layout_08";
    /// The one layout whose chunk manager does not keep its floor row flat.
    static constexpr std::string_view WORLD_LAYOUT_MINING_LAYER = "world_layout_09";
    static constexpr int32_t LAYER = 11;
    static constexpr int32_t CHUNK_LAYER = 10;

    explicit Arena(bool useSkydome = true, bool useFog = true, const std::optional<Vec3>& offset = std::nullopt,
                   bool forceMeshRenderer = false, bool isPreview = false);

    /// Builds or rebuilds the world for a record; a record whose layout the catalogue does not know is refused,
    /// leaving the arena as it was.
    bool Init(const Ref<UserArenaValueObject>& record);
    /// Reads an arena blob into `out` (or a new record) and builds it; no bytes change nothing. A blob that does
    /// not read is reported and builds nothing.
    bool InitFromBytearray(std::span<const uint8_t> bytes, Ref<UserArenaValueObject> out = nullptr);
    /// Reads an arena blob into the record without building anything.
    bool LoadFromBytearray(std::span<const uint8_t> bytes, const Ref<UserArenaValueObject>& out);
    /// The arena blob. A world whose stored chunk data could not be read keeps that data in the blob: the floor
    /// shown in its place is never saved over it.
    Bytes ToBytearray();
    /// Whether the record's chunk data could not be read when the world was built.
    bool HasUnreadableChunkData() const { return mUnreadableChunkData; }
    Ref<UserContentValueObject> valueObject() const;
    /// Empties the world: chunks (a floor again when asked), items, water; the record's items and fog go too.
    void Clean(bool recreateFloor = true);

    // Placed items.
    /// One placed item per record of a world item that the running mode keeps; outside the editors, markers and items
    /// whose model the pack lacks take none.
    void AddMeshData(const std::vector<Ref<BaseVoxelMeshValueObject>>& records);
    void AddGameObject(const Ref<GameObject>& child, const Ref<Pivot3D>& customPivot = nullptr,
                       bool process = false) override;
    void RemoveGameObject(const Ref<GameObject>& child, bool dispose = false) override;
    void ApplyLimits();
    void RemoveSinglePortals();
    void CalculateGameModeCompatibilities();
    Ref<VoxelMeshObject> GetMeshAt(int32_t x, int32_t y, int32_t z) const;
    Ref<VoxelMeshObject> GetMeshByType(int32_t type) const;
    Ref<VoxelMeshObject> GetMeshByCatalogId(std::string_view id) const;
    Ref<VoxelMeshObject> GetMeshByServerId(std::string_view id) const;
    int32_t GetItemsCount(const Ref<BaseCatalogItemValueObject>& catalogItem) const;
    int32_t GetItemsCountByOwner(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t actorId) const;

    // World-item behaviours of the placed items.
    Ref<WorldItemBehavior> GetWorldItemBehaviorByUniqueId(int32_t uniqueId) const;
    Ref<WorldItemBehavior> GetWorldItemBehaviorByType(int32_t type) const;
    Ref<WorldItemBehavior> GetWorldItemBehaviorByTriggerId(const std::optional<std::string>& triggerId) const;
    Ref<WorldItemBehavior> GetWorldItemBehaviorByNextTriggerId(const std::optional<std::string>& triggerId) const;
    Ref<WorldItemBehavior> GetWorldItemBehaviorAt(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const;
    Ref<WorldItemBehavior> GetWorldItemBehaviorAtTiles(int32_t uniqueId, int32_t x, int32_t y, int32_t z) const;
    bool WorldClientTestMode() const { return mClientWorldTestMode; }
    void setWorldClientTestMode(bool value);
    /// Editing on or off (the try-out and the world's picture turn it off): the items' name tags and the markers'
    /// models go with it.
    void setEditMode(bool value);
    /// The room's uses of a social item, in one record shared by every call.
    Ref<ZozozaVadmsActiveData> GetZozozaVadmsDataRelatedTo(const Ref<ZozozaVadmCatalogItemValueObject>& zozozaVadm,
                                                           bool own = true, bool alsoChildren = true,
                                                           bool checkUniqueTypes = false);

    // Environment.
    /// Switches to the sky dome of the local hour (now when none is given).
    void EnableTimeBasedSkydome(std::optional<int32_t> localHour = std::nullopt);
    /// Whether the remembered hour is 21 to 3.
    bool IsNight();
    /// Whether a local hour is one of the night's, 21 to 3.
    static bool IsNightHour(int32_t hour);
    void ChangeWaterLevel(int32_t level);
    void ChangeWaterFogColor(uint32_t color);
    void SetWorldMusic(int32_t uniqueId, bool play);
    void SetWorldMusicFromVO(const Ref<WorldMusicCatalogItemValueObject>& music, bool play);
    void setGpuUsage(bool value);

    Ref<WorldChunkManager> pChunkManager;
    Ref<UserArenaValueObject> pVo;
    Ref<ArenaRenderer> pArenaRenderer;
    bool pRealTimeSkydome = false;

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnFirstTimeVisible() override;
    void OnDispose() override;

private:
    template <class Test>
    Ref<WorldItemBehavior> FindWorldItemBehavior(Test test) const;
    void BuildFloor(const Ref<UserArenaValueObject>& record);

    Ref<Pivot3D> mChunkPivot;
    bool mUseSkydome;
    bool mUseFog;
    std::optional<Vec3> mOffset;
    bool mForceMeshRenderer;
    bool mIsPreview;
    std::optional<int32_t> mSkydomeHour;
    bool mClientWorldTestMode = false;
    bool mUnreadableChunkData = false;
};

}  // namespace tl
