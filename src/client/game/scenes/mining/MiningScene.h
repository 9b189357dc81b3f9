#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/scenes/game/GameScene.h"

namespace tl {

class CollectibleCatalogItemValueObject;
class DynamicMesh;
class LavaSurgeHandler;
class MiningChestsHandler;
class MiningChunkHider;
class MiningCommandHandler;
class MiningGameData;
class MiningLayerPreloader;
class MiningLayersCatalogItemValueObject;
class MiningLoadPetsProcess;
class MiningPetHandler;
class MiningModeCrystals;
class MiningMusicHandler;
class MiningRemoteRobotController;
class MiningSceneContext;
class MiningSceneHUD;
class ServerError;

/// The mine: the players of a room dig one mine that the room serves as a stack of layers, rebuilt for every round.
/// The room decides what is dug, what is found and when the round states change; the scene builds the mine from the
/// room's record and the layer files, puts the own robot on the surface, enters the room and shows what the room
/// says. The mining bots, the chests and the HUD's mining displays are built apart.
class MiningScene : public GameScene {
public:
    static constexpr const char* SCENE_NAME = "MiningScene";
    static constexpr int32_t GAME_MODE = 8;
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatMining";
    static constexpr const char* WORLD_LAYOUT = "world_layout_08";
    static constexpr int32_t STATE_LIMBO = -1;
    static constexpr int32_t STATE_IN_ROUND = 0;
    static constexpr int32_t STATE_END = 1;
    static constexpr int32_t STATE_POST_ROUND = 2;
    /// The bottom row of every mine.
    static constexpr int32_t BEDROCK_TILE = 140;
    /// The participant state of the own robot before the room's first word about it.
    static constexpr int32_t PLAYER_STATE_SPAWNED = 6;
    static constexpr const char* HEALTH_STAT = "Health";
    /// Where the robot comes in when the mine has no spawn point.
    static constexpr int32_t FALLBACK_SPAWN_X = 24;
    static constexpr int32_t FALLBACK_SPAWN_Y = 125;
    static constexpr int32_t FALLBACK_SPAWN_Z = 24;
    static constexpr uint32_t LAVA_FOG_COLOR = 0xFF7200;
    static constexpr const char* LAVA_TEXTURE = "texture.lava_texture";
    /// The mine's pictures and effect textures that its screens and effects take from memory once it is built.
    static constexpr const char* LIGHTNING_TEXTURE = "texture.lightning_texture";
    static constexpr const char* MINE_PICTURES[] = {"big_asset.info_mining_01", "big_asset.info_mining_02",
                                                    "big_asset.loading_mining_02", "big_asset.loading_mining_03",
                                                    "big_asset.ground_layers"};
    /// The placed item where the mine's pets go looking for treasure.
    static constexpr int32_t PET_PORTAL_ITEM_TYPE = 59;
    /// The placed item in the middle of the mine's pit, which arriving robots face.
    static constexpr int32_t MINING_AREA_ITEM_TYPE = 40;
    /// Blocks that only dynamite breaks, and blocks that nothing breaks.
    static constexpr const char* BLOCK_TYPE_DYNAMITE_ONLY = "1";
    static constexpr const char* BLOCK_TYPE_DYNAMITE_ONLY_TOO = "17";
    static constexpr const char* BLOCK_TYPE_UNMINABLE = "16";
    static constexpr const char* TEXT_TOP_LAYER = "KT_UNMINABLE_TOP_LAYER";
    static constexpr const char* TEXT_TOP_LAYER_BELOW = "KT_UNMINABLE_TOP_LAYER_BELOW";
    static constexpr const char* TEXT_UNMINABLE_BLOCK = "KT_UNMINABLE_BLOCK";
    static constexpr const char* TEXT_ONLY_DYNAMITE = "KT_ONLY_DYNAMITE";
    static constexpr double REFUSAL_HOLD_MS = 1500;
    /// The reason bit that holds the mine's characters and machines off after the round.
    static constexpr int32_t ROUND_OVER_REASON = 2;
    /// The dynamite that every round starts with, as many as the game parameters say.
    static constexpr const char* STARTING_DYNAMITE = "mining_tool_dynamite_normal";
    /// The earth that frames the mine below its top layer, where the world's edge would show the unmeshed rows.
    static constexpr const char* CHUNK_HIDER_MODEL = "mesh.mining.chunk_hider";
    static constexpr const char* CHUNK_HIDER_NAME = "chunk_hider";
    static constexpr int32_t CHUNK_HIDER_LAYER = 5;

    explicit MiningScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<MiningScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    /// Enters a round state that the room announced; one announced before the states exist is kept and entered as
    /// soon as they do.
    void ChangeRoundState(int32_t state);
    /// The mine of a new round: the world is built again from the record and its layers.
    void RestartLevelWith(const Ref<MiningGameData>& record);
    /// Asks the room for the next round's mine; when it comes, the interface shows again and the mine is rebuilt.
    void RequestNextMine();
    /// How many rounds' mines were built again since the scene began.
    int32_t minesRebuilt() const { return mMinesRebuilt; }
    /// Puts the own robot on a spawn point of the surface.
    void SpawnUserFacingMiningArea();
    /// The round is over: the mine's characters and machines rest.
    void OnGameEnded();
    /// Where the mine's pets go searching and come back: the pet portal's place, (0, 0, 0) in a mine without one.
    Vec3 GetMiningPetPortalPosition();
    /// The round's starting dynamite into the per-round holdings.
    virtual void AddInitialItems();
    /// The HUD's health bar shows the own record's health, maximum and shield.
    void InitOwnHealthBar();

    // What the own bot asks before it mines a block; a refusal says why.
    /// Whether the own bot's canister has no room for another crystal.
    bool IsLootFull() const;
    /// False for every row of the top chunk layer, which nobody digs.
    bool IsValidBlockHeight(int32_t tileY, int32_t face) const;
    /// False for a tile without a block and for blocks that only dynamite, or nothing, breaks.
    bool IsBlockTypeAllowed(int32_t tile) const;
    /// Whether a mine chest or the giant chest takes the cell.
    bool IsChestAt(int32_t x, int32_t y, int32_t z) const;
    /// Whether a crystal hides in the cell.
    bool IsMiningCrystal(int32_t x, int32_t y, int32_t z) const;
    /// The collectible of the crystal that hides in the cell, or null.
    Ref<CollectibleCatalogItemValueObject> CrystalAt(int32_t x, int32_t y, int32_t z) const;
    /// The cell's crystal is gone with its block.
    void RemoveCrystalAt(int32_t x, int32_t y, int32_t z);
    Ref<MiningSceneContext> miningContext() const;
    Ref<MiningRemoteRobotController> miningRoster() const;

    /// The crystals of the mine's chunks, made with the scene.
    Ref<MiningModeCrystals> pMiningModeCrystals;
    /// Which chunk rows of the mine show.
    Ref<MiningChunkHider> pChunkHider;
    /// The present mine's record and its layers, the top one first.
    Ref<MiningGameData> pGameModeData;
    std::vector<Ref<MiningLayersCatalogItemValueObject>> pCurrentLayers;
    Ref<MiningSceneHUD> pHud;
    /// The lava, which follows the room's orders.
    Ref<LavaSurgeHandler> pLavaHandler;
    /// The present mine's chests.
    Ref<MiningChestsHandler> pChestHandler;
    /// The pets that players brought into the mine.
    Ref<MiningPetHandler> pMiningPetHandler;

    Ref<MiningCommandHandler> miningCommandHandler() const;
    const std::optional<int32_t>& pendingRoundState() const { return mPendingRoundState; }

protected:
    /// The context and the roster, made before the play scene's own parts.
    virtual void CreateSceneElements();
    // The preparation's steps that a mine of another kind does otherwise.
    virtual void AddGetMiningDataProcess();
    virtual void AddEnterBattleProcess();
    virtual void AddGetLavaStateProcess();
    /// Brings the own selected pet into the mine when it is old enough, and loads the pets already in it.
    virtual void OnSpawnMiningPet();
    /// The mine's record has come: the layers load, then the world, the own robot and the chests are built.
    void OnGotMiningData(const Value& reply);
    void OnLavaState(const Value& reply);
    /// Builds the world of the present record: its layers in order, their items, the bedrock.
    virtual void CreateWorld();
    virtual void CreateUserRobot();
    virtual Ref<MiningSceneHUD> CreateHud();
    void InitCommandHandlers() override;
    void OnPreInitialization() override;
    void InitScene3D() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDisposeUI() override;

private:
    friend class ProcessPreloadMiningLayers;

    /// A cell of the mine as the crystal maps address it: its chunk and its place in the chunk.
    struct CrystalCell {
        int32_t chunkId = 0;
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
    };
    bool crystalCellOf(int32_t x, int32_t y, int32_t z, CrystalCell& out) const;

    void OnMiningDataFailed(const Ref<ServerError>& error);
    void LoadLayers();
    /// The next round's layers are loaded: its mine is built from them, with its chests, and the pets placed.
    void OnLayersLoaded();
    void OnLayersFailed();
    void LayBedrock();
    /// The chunk hider's earth at the bottom of the top chunk layer, around the middle of the mine, and the world's
    /// border ground just under it.
    void PlaceChunkHider();
    /// Builds the present record's chests and marks them on the HUD.
    void SetUpChests();
    void createInputScheme();
    void addOwnRobotToRoster();
    void startListening();
    void OnEnterFailed(const Ref<ServerError>& error);

    /// The lava's surface shows the pack's lava texture.
    void showLavaTexture();
    void RegisterGameStates();
    /// Leaves for the lobby with an error that the lobby shows.
    void LeaveWithError(const Ref<ServerError>& error);
    void ShowRefusal(const std::string& text) const;

    Ref<MiningLayerPreloader> mLayerPreloader;
    Ref<DynamicMesh> mChunkHiderMesh;
    Ref<MiningMusicHandler> mMusicHandler;
    Ref<MiningLoadPetsProcess> mPetLoader;
    std::optional<Vec3> mPetPortal;
    std::optional<int32_t> mPendingRoundState;
    bool mStatesRegistered = false;
    int32_t mMinesRebuilt = 0;
};

}  // namespace tl
