#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class ArenaCreatorBaseState;
class ArenaWorldItemConnectionRenderer;
class RotationBlockForeground;
class BaseEditorTool;
class BaseMeshParticleSpawner;
class CameraLockPoint;
class CombinedMovementBehaviorConfiguration;
class ServerError;
class UserArenaValueObject;
class UserContentValueObject;
class VoxelsLayoutCatalogItemValueObject;
class WorldThemesCatalogItemValueObject;

/// The world editor: one of the player's worlds, or another player's world visited to build together, edited
/// with the world's tools. On entry it has a new world given a size, fills the world from an autosave, repairs a
/// floor with holes, builds the editor and starts the editing state in the easy or the advanced mode.
class ArenaCreatorScene : public EditorScene {
public:
    /// Milliseconds of frame time between two looks at whether anyone else is still in the room.
    static constexpr double ROOM_STATE_CHECK_TIME = 120000;
    static constexpr const char* SCENE_NAME = "ArenaCreatorScene";
    static constexpr int32_t STATE_EDITOR = 0;
    static constexpr int32_t STATE_VIEWER = 1;
    static constexpr const char* MUSIC_ID = "music.creator_arena_music";
    /// A world of this layout keeps its floor as it is.
    static constexpr const char* LAYOUT_WITHOUT_FLOOR_REPAIR = "world_layout_09";
    /// The block and colour of a repaired floor.
    static constexpr int32_t FLOOR_REPAIR_TILE = 10;
    static constexpr int32_t FLOOR_REPAIR_COLOR = 0x00FF55;
    /// Tiles below this one are empty cells or cells that a placed item takes.
    static constexpr int32_t FIRST_BLOCK_TILE = 10;
    /// An empty cell, and the cell that a block being placed holds until its animation ends.
    static constexpr int32_t EMPTY_TILE = 0;
    static constexpr int32_t PLACEHOLDER_TILE = 3;
    /// The theme id that a new world without a chosen theme is created with.
    static constexpr int32_t DEFAULT_THEME_ID = 1;

    explicit ArenaCreatorScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<ArenaCreatorScene> current();
    /// Opens the editor on a new world of the player, made for a game mode (-1 for none).
    static void OpenWithNewArena(int32_t relatedGameMode = -1);
    /// Opens the editor on a copy of a world; a clone becomes a new creation of the player, and `limitMeshItems`
    /// trims its placed items to the catalogue's limits.
    static void OpenWithArena(const Ref<UserContentValueObject>& world, bool isClone, bool limitMeshItems);

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return 2; }
    std::string moderationLocation() const override { return "VMR_ChatCoopArena"; }
    Ref<ChunkManager> chunkManager() const override;
    int32_t GetThemeId() const override;
    bool IsContentEmpty() const override;
    Ref<GameObject> GetUserControlledGameObject() override;

    /// Builds the world of the layout, from the autosave or else the theme's template, and the editor on it.
    void OnLayoutSelected(const Ref<VoxelsLayoutCatalogItemValueObject>& layout, const std::optional<Bytes>& template_,
                          const Ref<WorldThemesCatalogItemValueObject>& theme = nullptr);
    /// When a corner of the lowest layer holds no block, fills that layer's empty cells with the repair block;
    /// whether it did.
    static bool RepairFloor(ChunkManager& chunks);
    /// Moves the camera to where it sees the whole world.
    void MoveCameraToShowPosition(bool animate = true);
    /// Whether the player builds in the easy mode: the own robot, the play camera and the simple add tools.
    bool IsOnEasyMode() const;
    Ref<BaseEditorTool> GetDefaultAddTool() const;
    void ResetRoomStateCheck() { mRoomCheckTime = 0; }
    /// The room numbered a step that this world holds now.
    void NoteRoomStep(int32_t number);
    /// The owner hands the room the world as it stands, with the number of the room's last step it holds, so that
    /// players who join later build on it ("ncld"); nothing outside the owner's own world in a room.
    void SendWorldToRoom();
    /// The editing state, or null before the world is built.
    Ref<ArenaCreatorBaseState> editingState() const;

    Ref<UserArenaValueObject> pArenaVO;
    /// The hints between linked items and on items whose facing matters; made once the world is built.
    Ref<ArenaWorldItemConnectionRenderer> pArenaConnectionsRenderer;
    Ref<CameraLockPoint> pCameraLockPoint;
    Ref<BaseMeshParticleSpawner> pHeavyEmitter;
    /// The animated frame round the screen, shown only while the world is tried out.
    Ref<RotationBlockForeground> pTestModeBackground;

protected:
    bool CanReconnect() const override;
    void OnPreInitialization() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void InitScene3D() override {}
    void OnUpdate(double time, double deltaTime) override;
    void OnInitCameraConfig() override;
    void InitCommandHandlers() override;
    void OnReconnectedSuccess() override;
    void OnDisposeUI() override;
    void OnDispose3D() override;
    void OnFullyDisposed() override;
    /// Asks the room that the world's descriptor names to let the player in, once the world stands; nothing
    /// without a room.
    void enterRoom();

private:
    void registerPreparation();
    void createTestModeFrame();
    void prepareOwnRobot();
    void openThemePicker();
    void onThemeChosen(const Ref<WorldThemesCatalogItemValueObject>& theme);
    void onThemePickerBack();
    void fillWorldRecord(const std::optional<Bytes>& template_, const Ref<WorldThemesCatalogItemValueObject>& theme);
    void applyPreselectedItem();
    void repairFloor();
    void checkRoom(double deltaTime);
    /// No other player than this one is in the room's roster.
    bool aloneInRoom() const;
    void onEntered(const Value& reply);
    void onEnterFailed(const Ref<ServerError>& error);

    Ref<WorldThemesCatalogItemValueObject> mSelectedTheme;
    double mRoomCheckTime = 0;
    /// The number of the room's last step that this world holds.
    int32_t mLastRoomStep = 0;
};

}  // namespace tl
