#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/login/ArenaCell.h"

namespace tl {

class GameLoginSceneHUD;
class ProcessResourcesBundleLoading;
class GenericPickerSmall;
class ITweenable;
class UserVehicleValueObject;
class VehicleSimpleEditorDisplayer;
struct Vec3;

/// Where a player who is not logged in arrives: the login arena in 3D, the robot on show that the simple robot
/// editor reshapes, the robots of the accounts known on this device, and the HUD. Six states drive the camera and
/// the panels. Arriving here ends whatever session existed before: it is also the game's logout.
class GameLoginScene : public GameScene {
public:
    static constexpr int32_t STATE_PRESENTATION = 0;
    static constexpr int32_t STATE_LOGIN = 1;
    static constexpr int32_t STATE_LOGIN_WITH_USERS = 2;
    static constexpr int32_t STATE_NEW_ACCOUNT = 3;
    static constexpr int32_t STATE_CONFIRM_ROBOT = 4;
    static constexpr int32_t STATE_NEW_USER_INTRO = 5;
    /// The length of a camera flight between two state views.
    static constexpr double CAMERA_FLIGHT_TIME = 1000;
    /// The stage cell of the robot on show, and its heading.
    static constexpr ArenaCell ROBOT_CELL{14, 10, 35};
    static constexpr double ROBOT_HEADING = -37;
    static constexpr double EDITOR_SLIDE_MS = 250;
    /// How far left of its place the hidden editor waits, times the screen's smaller scale.
    static constexpr double EDITOR_SLIDE_DISTANCE = 300;
    /// The sound groups whose volume arrival resets.
    static constexpr int32_t MUSIC_GROUP = 1;
    static constexpr int32_t SOUND_GROUP = 0;

    explicit GameLoginScene(Value params);

    /// The running scene as this class (also the first-robot scene derived from it), or null.
    static Ref<GameLoginScene> current();
    /// The resources that the scene preloads before any state is built, with the login ambience of the day or of the
    /// night.
    static std::vector<std::string> PreloadedResourceIds(bool night);
    /// The models of the starting skins, which the scene loads with its arena's sky and landscape.
    static std::vector<std::string> InitialSkinModelIds();
    /// What the scene loads before its geometry is built, as far as it is known before the scene is made (all but
    /// the arena's sky and landscape), at the hour now: what a change to the scene loads while it leaves the one
    /// before.
    static std::vector<std::string> ResourceIdsKnownAhead();
    /// The arena's sky and landscape, which its world's record names: nothing until the world has loaded.
    static std::vector<std::string> ResourceIdsNamedByItsWorld();

    std::string sceneName() const override { return "GameLoginScene"; }

    void ToPresentation();
    /// The login form, beside the known accounts when the device knows any.
    void ToLogin();
    /// Account creation, where the edition offers it.
    void ToNewAccount();
    void ToConfirmRobot();
    void ToNewUserIntro();

    /// Flies the camera to a view; during the first set-up the camera is placed at once and silently.
    void MoveCameraTo(const Vec3& position, const Vec3& lookAt, bool playSound = true);
    /// Removes a running camera flight.
    void StopCameraMovement();
    /// Slides the robot editor in from the left, with its colour picker when a row has it open.
    void ShowEditor();
    /// Slides the robot editor out and hides it and its colour picker.
    void HideEditor();

    /// The lower corner of an arena cell in the scene.
    Vec3 CellCorner(const ArenaCell& cell) const;
    /// Where a robot stands on an arena cell: its corner plus half a cell in x and z.
    Vec3 CellStandPoint(const ArenaCell& cell) const;
    double HalfGridCell() const;

    /// The robot on show takes the id and region under which the server stored it as the first robot, which make
    /// its address: the pictures taken of it next are cached and refreshed there. A stored robot without a region
    /// leaves the one it has.
    void TakeStoredRobotAddress(const UserVehicleValueObject& stored);

    /// True while the first state is entered during preparation: moves jump to their end without sound.
    bool pFirstSetup = true;
    /// A new player's first robot waits for confirmation; reconnection runs meanwhile.
    bool pAwaitingConfirmation = false;
    Ref<GameLoginSceneHUD> pHud;
    Ref<GenericPickerSmall> pColorPicker;
    Ref<VehicleSimpleEditorDisplayer> pEditor;
    /// The name tags of the known accounts, by user name + "_" + country; disposed with the scene.
    std::unordered_map<std::string, Ref<BaseTooltip>> pAccountNameTags;

protected:
    void OnPreInitialization() override;
    void OnInitUI() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDisposeUI() override;

private:
    void resetSessionScreens();
    void preloadResources();
    void registerPreparation();
    void createArena();
    void loadArenaAssets();
    /// The arena's sky dome and landscape models join the arena assets, once the arena names them.
    void loadSkyAndLandscape();
    void buildInterface();
    void buildStates();
    void enterFirstState();
    void prepareGeometry();
    void setUpRobot();
    void placeRobot();
    void OnChassisLoaded();
    void endPreviousSession();
    void playAmbience();
    /// The id of the state that `ToLogin` opens.
    int32_t loginStateId() const;
    void changeState(int32_t id);
    bool hasRememberedLogin() const;
    bool knowsAccounts() const;
    void disposeEditorTween();

    double mEditorStartX = 0;
    Ref<ITweenable> mEditorTween;
    Ref<ProcessResourcesBundleLoading> mArenaAssets;
};

}  // namespace tl
