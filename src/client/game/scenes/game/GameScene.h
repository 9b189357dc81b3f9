#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "base/math/Vec3.h"
#include "client/managers/scene/BaseScene.h"

namespace tl {

class Arena;
class BaseMeshParticleSpawner;
class BaseRemotePetController;
class BaseRemoteRobotController;
class BaseTooltip;
class CameraController;
class ChatLogDisplayer;
class UnitProgressHealthBar;
class CustomCamera3D;
class CustomMouseMeshCollision;
class CustomPhysics;
class BulletManager;
class DropManager;
class FloatingTextNotificationDisplayer;
class GameCommandHandler;
class GameObject;
class InputScheme;
class MeshBatchesCollection;
class RobotAvatar;
class SceneStateManager;
class SoundConfig;
class SmartPhysicsSolver;
class InventoryHud;
class PetAvatar;
class SocialActionsHud;
class UserPetValueObject;
class UserVehicleValueObject;
class VoxelEditorAnimationManager;
class VoxelMeshObject;

/// The base of every 3D play scene: the own robot, the arena, the camera, tap picking, the rosters, the pick-ups
/// and the client physics, run in one fixed order each frame and disposed in one fixed order.
class GameScene : public BaseScene {
public:
    /// Game modes whose music is never the world's own.
    static constexpr int32_t GAME_MODE_LOBBY = 1;
    static constexpr int32_t GAME_MODE_VIP_LOBBY = 6;
    static constexpr int32_t GAME_MODE_PARKOUR_TRAINING = 7;
    static constexpr int32_t GAME_MODE_MINING = 8;
    /// Catalogue unique ids of world characters that are not highlighted as guides.
    static constexpr int32_t NO_GUIDE_ITEM = 39;
    static constexpr int32_t NO_GUIDE_ITEM_TOO = 51;

    static constexpr const char* PARAM_AGGREGATE = "Aggregate";
    static constexpr const char* PARAM_LEVEL_DATA = "UserArenaValueObject";
    /// Between the latest change of the own robot and its snapshot and announcement to the room.
    static constexpr double CHANGE_ROBOT_WAIT_TIME = 5000;
    static constexpr int32_t ROBOT_CHANGE_IDLE = -1;
    /// The render layer of the scene's transparent batches.
    static constexpr int32_t ALPHA_BATCH_LAYER = 500;
    /// The heading that keeps a robot's facing when it is placed.
    static constexpr double KEEP_HEADING = -999;

    explicit GameScene(Value params);
    void OnConstructed() override;

    /// The running scene as a play scene, or null.
    static Ref<GameScene> current();
    /// The resources that every play scene preloads: its chat log's layouts.
    static const std::vector<std::string>& PreloadedByEveryPlayScene();

    using TooltipMap = std::unordered_map<int32_t, Ref<BaseTooltip>>;

    Ref<RobotAvatar> pMainUserRobot;
    /// The 3D scene's physics world, shared by every play scene.
    Ref<CustomPhysics> pPhysics;
    Ref<Arena> pArena;
    Ref<CustomCamera3D> pCamera;
    /// The game object of the scene's camera, whose behaviours move and colour the view.
    Ref<CameraController> pCameraController;
    Ref<CustomMouseMeshCollision> pMouseCollision;
    /// Speech bubbles and name tags over robots, keyed by server user id.
    TooltipMap pTextBubblesTooltips;
    TooltipMap pNameTagsTooltips;
    Ref<SceneStateManager> pStateManager;
    /// The placement animations of edits; the editors and the modes that edit their world make one.
    Ref<VoxelEditorAnimationManager> pVoxelAnimationManager;
    /// Voxel debris over a robot that loses health.
    Ref<BaseMeshParticleSpawner> pEmitter;
    Ref<DropManager> pDropManager;
    Ref<BulletManager> pBulletManager;
    /// The damage and health numbers that rise over the play view.
    Ref<FloatingTextNotificationDisplayer> pDamageNotificationDisplayer;
    /// The last room state received: -1 limbo, 0 in round, 1 end, 2 post-round.
    int32_t pGameRoomState = 0;
    /// Set by the mode: the roster of robots, the own robot's input and the binding of the room's commands.
    Ref<BaseRemoteRobotController> pRemoteRobotController;
    /// The pets in the scene, by their record and by their owner.
    Ref<BaseRemotePetController> pRemotePetController;
    Ref<InputScheme> pInputScheme;
    Ref<GameCommandHandler> pCommandHandler;

    /// The scene's transparent instanced batches, drawn by the far-to-near pass; made on first request.
    const Ref<MeshBatchesCollection>& meshAlphaRenderBatch();

    /// The per-frame steps in their fixed order; modes extend them through `OnUpdate` and `OnLateUpdate`.
    void Update(double time, double deltaTime) final;
    void LateUpdate(double time, double deltaTime) final;
    void setGpuUsage(bool enabled) override;

    /// Where the scene's chat lines appear, for their moderation.
    virtual std::string moderationLocation() const { return "Unknown"; }
    /// The object that the player controls: the own robot unless the scene says otherwise.
    virtual Ref<GameObject> GetUserControlledGameObject();
    /// Re-keys the own robot under the server user id of a new room connection.
    void UpdateCredentials(int32_t newId);
    /// Rejoins the scene's room after a lost connection: `start` when real work begins, then `success` or `fail`.
    virtual void Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                           const Callback<void()>& fail);

    /// Builds the world from the loaded world file of that resource id and prepares its line checker; false, with
    /// an empty world, when the file is not loaded or does not read.
    bool InitArenaFromResource(const std::string& resourceId);

    // Placing the own robot; each answers whether it could.
    bool SpawnRobotByWorldItemType(int32_t type);
    /// At the course's start item.
    bool SpawnRobotByRelatedGameMode();
    bool SpawnRobotNearCamera();
    /// On a random column whose top is a safe block, facing the middle of the world.
    bool SpawnRobotOnRandomValidVoxel();
    void SpawnRobotOnCenterVoxel();
    /// Places any robot where the server says, facing `angle` degrees.
    void Spawn(const Ref<RobotAvatar>& robot, double x, double y, double z, double angle);

    // The camera's behaviours.
    void ResetCameraBehaviors();
    void AddCameraBehaviors(bool forceReset = false);
    /// Re-evaluates first or third person from the player's setting; the argument is not used.
    void SetCameraType(bool firstPersonEnabled);
    /// Whether the camera is under the world's water, as the camera's water behaviour sees it.
    bool IsCameraUnderWater() const;
    /// 1 aims with a crosshair, 2 by tapping the screen.
    virtual void SetControlsType(int32_t type);

    /// Rebuilds a robot of the roster from a record; the own robot's change reaches the room 5000 ms later.
    void ApplyVOToRobot(const Ref<RobotAvatar>& robot, const Ref<UserVehicleValueObject>& vo);

    /// Points the player at the robots of players they could befriend, and at the guide characters.
    void HighlightUsers();
    /// Highlights the robots of the world's characters, except the two that stand for no guide.
    void HighlightNPCS();
    /// The music of the scene: the world's own for modes that let worlds choose, else the season's of the mode;
    /// null for a mode the catalogue lacks.
    Ref<SoundConfig> GetMusicForScene() const;

    /// Hides the on-screen controls for a reason.
    void HideInputSchemeView(int32_t reason);
    void ShowInputSchemeView(int32_t reason);
    /// Whether the own robot is in the photo camera mode.
    bool HasCameraModeBehavior() const;
    void SetCameraModeActive(bool active);
    /// Gives the own robot the photo camera mode.
    void StartCameraModeBehavior();
    void StopCameraModeBehavior();
    /// Whether a remote robot of the roster belongs to that profile.
    bool HasProfileInRoster(const std::string& profileId) const;
    /// The pet roster: whether a pet shows, its removal (disposing it) and a new pet with the player's effects on it.
    bool HasPetInRoster(int32_t contentId) const;
    void RemovePetFromRoster(int32_t contentId);
    void AddPetToRoster(const Ref<UserPetValueObject>& pet);
    /// The pet that the player chose earlier joins the room with the own robot.
    void AddOwnPetFromSession();
    /// Slides the social-items HUD closed and resets it after the slide, when the scene has one.
    void CloseSocialItemsHud();
    /// Shows the social-items HUD for a round in play, when the scene has one.
    virtual void ShowSocialItemsHud();
    /// Puts the social-items HUD out of sight between rounds, closed, when the scene has one.
    void HideSocialItemsHud();

    /// The chat log of the scene's HUD, found by `InitUI`; null when the HUD has none.
    const Ref<ChatLogDisplayer>& chatLog() const { return mChatLog; }
    /// The social actions panel and the inventory strip of the HUD, when its layout has them.
    const Ref<SocialActionsHud>& zozozaVadmsHud() const { return mZozozaVadmsHud; }
    const Ref<InventoryHud>& inventoryHud() const { return mInventoryHud; }
    /// The own robot's health and shield, when the HUD has them.
    const Ref<UnitProgressHealthBar>& healthBar() const { return mHealthBar; }

    /// Milliseconds left before the own robot's change is announced; -1 when none is pending.
    double robotChangeTimeLeft() const { return mRobotChangeTimer; }

protected:
    /// Adds the scene's music to its preloads, when it has any.
    void PreloadSceneMusic();
    /// The mode creates its `pCommandHandler` here, during its construction or preparation.
    virtual void InitCommandHandlers() {}
    /// The mode builds its HUD here, before the scene collects the HUD's components.
    virtual void OnInitUI() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnLateUpdate(double /*time*/, double /*deltaTime*/) {}
    /// Whether `Reconnect` may rejoin the room after a loss.
    virtual bool CanReconnect() const { return false; }
    /// Puts the own robot back on the roster and calls the pending success.
    virtual void OnReconnectedSuccess();
    /// Removes the tooltips of other robots; those of the own robot (under -1 while it is re-keyed) stay.
    void CleanTooltips();

    void InitUI() final;
    void OnDispose() final;
    void OnFullyDisposed() override;

    Ref<ChatLogDisplayer> mChatLog;
    Ref<UnitProgressHealthBar> mHealthBar;
    Ref<SocialActionsHud> mZozozaVadmsHud;
    Ref<InventoryHud> mInventoryHud;

    // Scratch vectors that the scene and its subclasses reuse instead of allocating.
    static inline Vec3 HELPER_POSITION;
    static inline Vec3 HELPER_SCREEN_POSITION;
    static inline Vec3 HELPER_ROTATION;

private:
    void announceOwnPet(PetAvatar& pet);
    void loadOwnPetDetails(int32_t contentId);
    void updateRobotChangeTimer(double deltaTime);
    void completeRobotChange();
    void forceRobotTo(double x, double y, double z, double angle, bool resetVelocities);
    bool placeRobotAtItem(const Ref<VoxelMeshObject>& item);
    void disposeTooltips(TooltipMap& map, bool keepOwn);
    static void moveTooltip(TooltipMap& map, int32_t from, int32_t to);

    Ref<SmartPhysicsSolver> mPhysicsSolver;
    Ref<MeshBatchesCollection> mMeshAlphaRenderBatch;
    double mRobotChangeTimer = ROBOT_CHANGE_IDLE;
    /// Whether the own robot changed since the timer last counted.
    bool mRobotChangedThisFrame = false;
    Callback<void()> mPendingReconnectSuccess;
    bool mWasOwnRobotOnRoster = false;
};

}  // namespace tl
