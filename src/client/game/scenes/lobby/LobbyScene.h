#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/scenes/game/GameScene.h"

namespace tl {

class BaseSeasonCatalogItemValueObject;
class ChoiceOverlayConfiguration;
class GameJoinerFlow;
class LobbyHUD;
class LobbyIntroFlow;
class VastRequest;
class PopupQueueHandler;
class VoxelMeshObject;

/// The social hub: the season's lobby world, the player's own robot and the other players of the lobby's game
/// room. It places the robot by the scene the player comes from, joins the room once the start-up popups are
/// queued and joins it again after a lost connection.
class LobbyScene final : public GameScene {
public:
    static constexpr const char* SCENE_NAME = "LobbyScene";
    static constexpr int32_t GAME_MODE = 1;
    static constexpr double FIELD_OF_VIEW = 52;
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatNexus";
    /// Anchor items by catalogue unique id, near which a player coming back from a kind of scene appears.
    static constexpr int32_t ANCHOR_EDITORS = 37;
    static constexpr int32_t ANCHOR_GAMES = 38;
    static constexpr int32_t ANCHOR_MINING = 83;
    static constexpr int32_t ANCHOR_PET_EDITOR = 53;
    static constexpr int32_t NO_ANCHOR = -1;
    /// World item types that the placement looks for.
    static constexpr int32_t TYPE_SPAWN_POINT = 10;
    static constexpr int32_t TYPE_DIRECTIONAL_SPAWN_POINT = 21;
    static constexpr int32_t TYPE_LOOK_AT = 40;
    static constexpr const char* DEFAULT_SPAWN_TRIGGER = "default";
    /// Random spawns face this point of the world.
    static constexpr double RANDOM_SPAWN_FACING_X = 750;
    static constexpr double RANDOM_SPAWN_FACING_Z = 750;
    /// Robots whose centres are nearer than this many grid cells stand in each other.
    static constexpr double SPAWN_SEPARATION_CELLS = 1.5;
    /// A free spot is looked for in the placement's own area: whole cells up to this far from the spawn item's.
    static constexpr int32_t SPAWN_REACH_CELLS = 2;
    /// For this long after the placement (frame time, ms), a robot that was in the room first and turns out to
    /// stand on the own robot's spot makes the own robot step aside, as long as the player has not driven off.
    static constexpr double SPAWN_WATCH_MS = 10000;
    /// How much more a free spot's distance ahead or behind counts than its distance to the side.
    static constexpr double SPAWN_AHEAD_WEIGHT = 4;

    explicit LobbyScene(Value params);
    void OnConstructed() override;

    /// The running scene as the lobby, or null.
    static Ref<LobbyScene> current();
    /// The resources that the lobby preloads: its interface's layouts, its world, its characters' robots and the
    /// season's files.
    static std::vector<std::string> PreloadedResourceIds();
    /// What the lobby preloads with what every play scene does, all known before the scene is made: what a change
    /// to the lobby loads while it leaves the scene before.
    static std::vector<std::string> ResourceIdsKnownAhead();
    /// Whether this visit opens with the welcome cut-scene: a first session's first visit.
    static bool PlaysTheWelcome();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    /// Places the own robot: by the scene the player comes from, at a random spawn point or at the world's
    /// default one. `resettingPosition` is set when the robot fell out of the world or was handed back.
    void SetSpawnPosition(bool resettingPosition);
    /// Joins the lobby's game room; nothing while the first-visit introduction holds the scene.
    void ConnectToChatServer();
    void Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                   const Callback<void()>& fail) override;
    /// The start-up step once the scene is up: the queued popups, then the room.
    void OnIntroDone();
    /// The device-kind question's answer: 0 yes, 1 no (the lobby is rebuilt as Android's), 2 closed (asked again).
    void OnChromeBookQuestion(int32_t reply);
    /// The new season's news has closed: the lobby is built again in the season's look.
    void OnSeasonPromptConfirmation();
    /// The storage permission's popup has closed: the platform is asked.
    void OnPermissionsPrompt();
    /// The platform's answer is in: the file caches, loaders and known accounts start again under it.
    void OnPermissionsChanged();
    /// The answer to restoring an autosaved creation: 0 restores it, anything else forgets it.
    void OnLoadPendingContent(int32_t response);
    /// The overlay that a browser opened from `overlay` leads back to: through overlays opened from browsers,
    /// outwards to the first that was not.
    static Ref<ChoiceOverlayConfiguration> OutermostOverlayOf(Ref<ChoiceOverlayConfiguration> overlay);

    /// The anchor item for a previous scene id, or `NO_ANCHOR`.
    static int32_t AnchorForPreviousScene(int32_t previousScene);

    Ref<LobbyHUD> pHud;
    /// The HUD as the scene context hands it to the play scene; null before `OnInitUI`.
    Ref<Object> hudObject() const;
    Ref<PopupQueueHandler> popupQueue() const { return mPopupQueue; }
    Ref<LobbyIntroFlow> introFlow() const { return mIntroFlow; }
    bool isJoiningRoom() const { return static_cast<bool>(mJoinerFlow); }

protected:
    void OnPreInitialization() override;
    void InitCommandHandlers() override;
    void OnInitUI() override;
    void InitScene3D() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    /// Ends the start-up popups where the change away begins: a notice still waiting would otherwise come up over
    /// the next scene as soon as the popup on screen closes.
    void OnExit() override;
    void OnDisposeUI() override;
    void OnDispose3D() override;
    bool CanReconnect() const override { return true; }

private:
    void buildWorld();
    void enqueueReturningPlayerPopups();
    void reopenLastBrowser();
    void askDeviceKind();
    void createOwnRobot();
    void onRoomJoined();
    void onRoomEntered();
    void onRoomError();
    void clearPendingReconnect();
    void loadAdvertDocument();
    void logChatSystemLine(const std::string& key);
    void setChatEnabled(bool enabled);

    /// Where a robot stands on a placed item's cell: its centre in x and z, its floor in y.
    void cellBase(const Ref<VoxelMeshObject>& item, double& x, double& y, double& z) const;
    Ref<VoxelMeshObject> findItemByUniqueId(int32_t uniqueId) const;
    Ref<VoxelMeshObject> findNearestSpawnPoint(const Ref<VoxelMeshObject>& anchor) const;
    Ref<VoxelMeshObject> pickRandomItemOfType(int32_t type) const;
    Ref<VoxelMeshObject> findItemByTriggerId(const std::string& triggerId) const;
    double itemHeading(const Ref<VoxelMeshObject>& item) const;

    /// Where the other robots of the room stand; with `earlierOnly`, only those that came into the room before the
    /// own robot (the room numbers its players in the order they come).
    std::vector<Vec3> otherRobotPositions(bool earlierOnly) const;
    bool spotIsFree(double x, double z, const std::vector<Vec3>& others) const;
    /// The spot (x, z) when no other robot stands on it; else the free spot nearest to it among the whole cells
    /// around the spawn cell's centre (baseX, baseZ); none when every one is taken. Spots beside the robot, as it
    /// faces `heading` (degrees), come before spots ahead or behind, where the other robot would stand between
    /// the camera and the own one.
    std::optional<Vec3> freeSpotNear(double baseX, double baseZ, double x, double z, double heading,
                                     const std::vector<Vec3>& others) const;
    /// An arriving robot that finds its spot taken steps aside to a free one (see `SPAWN_WATCH_MS`).
    void keepSpawnSpotFree(double deltaTime);

    struct SpawnWatch {
        Vec3 base;
        Vec3 spot;
        double heading = 0;
        double leftMs = 0;
    };

    Callback<void()> mReconnectSuccess;
    Callback<void()> mReconnectFail;
    Ref<GameJoinerFlow> mJoinerFlow;
    Ref<LobbyIntroFlow> mIntroFlow;
    Ref<VastRequest> mAdvertRequest;  // the lobby advert's document, while it loads
    Ref<PopupQueueHandler> mPopupQueue;
    Ref<BaseSeasonCatalogItemValueObject> mSeasonWhenJoined;
    std::optional<SpawnWatch> mSpawnWatch;
};

}  // namespace tl
