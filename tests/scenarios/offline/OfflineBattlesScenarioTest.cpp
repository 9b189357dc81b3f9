// The offline battles in the real program against the real backend: a new player opens the battle training from
// the play menu, picks a weapon, follows the hints, blasts the ducks, Duckie and the guide, and ends with the photo;
// back in the lobby the training menu shows the training done and the horde open, also after a new login. Then a
// player who has trained faces the horde: a weapon, the first wave on the circle, standing still until blasted, the
// result popup; again, the first wave fought by moving and firing, its drop, "Wave cleared!" and the second wave;
// and the lobby. Neither battle opens a room. Pictures in build/screens/horde-*.png.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialObjectiveProcesses.h"
#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/battletutorial/NpcHandlerTutorial.h"
#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Blastina";
constexpr const char* PASSWORD = "ducks-in-a-row-7";
constexpr int32_t OPEN_TURNS = 900;
constexpr int32_t SETTLE_TURNS = 40;
constexpr int32_t SCENE_TURNS = 4000;
constexpr const char* TRAINING_MENU = "choice_battle_training";
constexpr const char* TRAINING_STEP = "tutorial_battle_training";
/// The game reports completed steps 20 s after the first of a batch, and the backend stores them: a wait by the
/// machine's clock, since fast turns would leave a count of them too little time for the backend.
constexpr std::chrono::milliseconds STEP_REPORT_WAIT{60000};
/// The game mode that the offline battles name, and whose room they never open.
constexpr int32_t OFFLINE_GAME_MODE = 0;
constexpr const char* TRAINING_TILE = "choice_overlay_battle_training_1";
constexpr const char* HORDE_TILE = "choice_overlay_battle_training_2";
/// The homing rocket, which finds runners and curves round the guide.
constexpr const char* TRAINING_WEAPON = "weapon_tile_3";
constexpr const char* HORDE_WEAPON = "weapon_tile_3";

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("horde-" + name, *world.context()->drawToBitmap());
}

std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner, int32_t turns = OPEN_TURNS) {
    return world.TurnUntil([&owner] { return OwnerShown() == owner; }, turns);
}

bool PopupShown(const std::string& name) {
    const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
    return shown && shown->popupName() == name && shown->pIsLoaded;
}

std::string CurrentPopupName() {
    const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
    return shown ? shown->popupName() : std::string("no popup");
}

Ref<ChoiceOverlayItemRenderer> ShownTile(const std::string& id);

bool TapTile(ProgramWorld& world, const std::string& id) {
    const Ref<ChoiceOverlayItemRenderer> tile = ShownTile(id);
    if (!tile) {
        return false;
    }
    world.TapOn(tile);
    return true;
}

Ref<ChoiceOverlayItemRenderer> ShownTile(const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay ? overlay->GetItemRendererOption(id) : nullptr;
}

/// Whether the shown menu's tile carries the check mark of a training done.
bool TileChecked(const std::string& id) {
    const Ref<ChoiceOverlayItemRenderer> tile = ShownTile(id);
    return tile && tile->checkMarkShown();
}

/// Whether the shown menu's tile takes taps and is not greyed out as locked.
bool TileOpen(const std::string& id) {
    const Ref<ChoiceOverlayItemRenderer> tile = ShownTile(id);
    return tile && tile->tapEnable() && tile->alpha() >= 1 && !tile->lockShown();
}

bool TapWhenShown(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_TURNS)) {
        return false;
    }
    world.Settle(SETTLE_TURNS);
    return world.TapOn(name);
}

/// The lobby's first greetings out of the way.
void CloseGreetings(ProgramWorld& world) {
    for (int32_t round = 0; round < 4 && PopupManager::GetInstance()->GetCurrent(); ++round) {
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button")) {
            break;
        }
        world.Settle(SETTLE_TURNS);
    }
}

/// Play, battle, the training offer's yes or the battle menu's training tile: the battle-training menu.
void OpenTrainingMenu(ProgramWorld& world, const std::string& picture) {
    ASSERT_TRUE(TapWhenShown(world, "play_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_game_modes"));
    world.Settle(SETTLE_TURNS);
    if (!picture.empty()) {
        Save(world, picture + "-play");
    }
    ASSERT_TRUE(TapTile(world, "0"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return OwnerShown() == TRAINING_MENU || OwnerShown() == "choice_play_battle" || PopupShown("TrainingPopup");
        },
        OPEN_TURNS))
        << CurrentPopupName() << " over " << OwnerShown();
    if (PopupShown("TrainingPopup")) {
        // The offer's yes goes straight in; the player takes the way through the menus instead.
        world.Settle(SETTLE_TURNS);
        ASSERT_TRUE(world.TapOn("cancel_button"));
    }
    ASSERT_TRUE(world.TurnUntil([] { return OwnerShown() == TRAINING_MENU || OwnerShown() == "choice_play_battle"; },
                                OPEN_TURNS));
    if (OwnerShown() == "choice_play_battle") {
        ASSERT_TRUE(TapTile(world, "choice_overlay_play_training"));
        ASSERT_TRUE(WaitForOverlay(world, TRAINING_MENU));
    }
    world.Settle(SETTLE_TURNS);
    if (!picture.empty()) {
        Save(world, picture + "-menu");
    }
}

constexpr double STAGE_MIDDLE_X = 512;
constexpr double STAGE_MIDDLE_Y = 384;
constexpr double PIXELS_PER_DEGREE = 3;
constexpr double MAX_DRAG = 80;
constexpr double AIMED_DEGREES = 3;
/// Smaller drags fall under the gestures' threshold and turn nothing.
constexpr double MIN_DRAG = 12;
/// Drags to bring the crosshair onto a target.
constexpr int32_t AIM_STEPS = 80;
constexpr int32_t SDL_KEY_FIRE = SDLK_e;
/// Turns spent firing at a target once aimed at, before it is aimed at again.
constexpr int32_t FIRING_TURNS = 20;
/// Long enough for five ducks to cross the circle and wear the robot down.
constexpr int32_t BLASTED_TURNS = 8000;
/// The weapon choice comes this soon after Again when no introduction plays before it.
constexpr int32_t AGAIN_TURNS = 300;

constexpr double HIT_CENTRE_RISE = 16;
/// The guide takes every shot that passes this near her, and a shot is aimed this much clear of that.
constexpr double GUIDE_BLOCK_RADIUS = 24;
constexpr double GUIDE_MARGIN_DEGREES = 4;

Ref<BattleTutorialScene> Training() {
    return BattleTutorialScene::current();
}

Ref<HordeScene> Horde() {
    return HordeScene::current();
}

/// The running offline battle's camera, and its computer-controlled robots.
Ref<CustomCamera3D> BattleCamera() {
    if (const Ref<BattleTutorialScene> training = Training()) {
        return training->pCamera;
    }
    const Ref<HordeScene> horde = Horde();
    return horde ? horde->pCamera : nullptr;
}

const std::vector<Ref<RobotAvatar>>* BattleNpcs() {
    if (const Ref<BattleTutorialScene> training = Training(); training && training->pNpcHandler) {
        return &training->pNpcHandler->pNPCs;
    }
    const Ref<HordeScene> horde = Horde();
    return horde && horde->pNpcHandler ? &horde->pNpcHandler->pNPCs : nullptr;
}

/// A point's bearing and elevation from the camera's view line, in degrees; positive to the right and up.
std::pair<double, double> OffAim(const Vec3& at) {
    const Ref<CustomCamera3D> camera = BattleCamera();
    Vec3 from;
    Vec3 dir;
    camera->getPosition(from, false);
    camera->getDir(dir, false);
    const double dx = at.x - from.x;
    const double dy = at.y - from.y;
    const double dz = at.z - from.z;
    double bearing = std::atan2(dx, dz) - std::atan2(dir.x, dir.z);
    while (bearing > M_PI) {
        bearing -= 2 * M_PI;
    }
    while (bearing < -M_PI) {
        bearing += 2 * M_PI;
    }
    const double elevation = std::atan2(dy, std::hypot(dx, dz)) - std::atan2(dir.y, std::hypot(dir.x, dir.z));
    return {bearing * 180 / M_PI, elevation * 180 / M_PI};
}

/// Drags the view as a player does with the mouse, by `dx` and `dy` pixels.
void DragView(ProgramWorld& world, double dx, double dy) {
    world.MouseDown(STAGE_MIDDLE_X, STAGE_MIDDLE_Y);
    world.MouseMove(STAGE_MIDDLE_X + dx / 2, STAGE_MIDDLE_Y + dy / 2, true);
    world.Turn();
    world.MouseMove(STAGE_MIDDLE_X + dx, STAGE_MIDDLE_Y + dy, true);
    world.Turn();
    world.MouseUp(STAGE_MIDDLE_X + dx, STAGE_MIDDLE_Y + dy);
    world.Turns(2);
}

/// Turns the view until the crosshair lies on the point that `where` gives (its height too, when `level` is false);
/// whether it does. The drag's direction is learnt from the first drag, as a player finds it out.
bool AimAtPoint(ProgramWorld& world, const std::function<std::optional<Vec3>()>& where, bool level = false,
                int32_t maxSteps = AIM_STEPS) {
    double signX = 1;
    double signY = 1;
    for (int32_t step = 0; step < maxSteps; ++step) {
        const std::optional<Vec3> at = where();
        if (!at) {
            return false;
        }
        const auto [bearing, rawElevation] = OffAim(*at);
        const double elevation = level ? 0 : rawElevation;
        if (std::abs(bearing) < AIMED_DEGREES && std::abs(elevation) < AIMED_DEGREES) {
            return true;
        }
        double dx = std::clamp(bearing * PIXELS_PER_DEGREE * signX, -MAX_DRAG, MAX_DRAG);
        if (std::abs(dx) < MIN_DRAG) {
            dx = dx < 0 ? -MIN_DRAG : MIN_DRAG;
        }
        const double dy = std::clamp(-elevation * PIXELS_PER_DEGREE * signY, -MAX_DRAG, MAX_DRAG);
        DragView(world, std::abs(bearing) < AIMED_DEGREES ? 0 : dx, dy);
        const std::optional<Vec3> next = where();
        if (!next) {
            return false;
        }
        const auto [nextBearing, nextElevation] = OffAim(*next);
        if (std::abs(nextBearing) > std::abs(bearing) + 0.5) {
            signX = -signX;
        }
        if (!level && std::abs(nextElevation) > std::abs(elevation) + 0.5) {
            signY = -signY;
        }
    }
    return false;
}

/// Aims at a robot's hit centre for as long as it is there, within `maxSteps` drags.
bool AimAt(ProgramWorld& world, const Ref<RobotAvatar>& target, int32_t maxSteps = AIM_STEPS) {
    return AimAtPoint(
        world,
        [&target]() -> std::optional<Vec3> {
            if (!target || target->disposed()) {
                return std::nullopt;
            }
            Vec3 at = target->position();
            at.y += HIT_CENTRE_RISE;
            return at;
        },
        false, maxSteps);
}

/// The living computer-controlled robots of a kind.
std::vector<Ref<RobotAvatar>> Living(int32_t kind) {
    std::vector<Ref<RobotAvatar>> found;
    const std::vector<Ref<RobotAvatar>>* npcs = BattleNpcs();
    if (!npcs) {
        return found;
    }
    for (const Ref<RobotAvatar>& npc : *npcs) {
        if (npc->pGameModeData && npc->pGameModeData->ActorId == kind && npc->pGameModeData->State == 1) {
            found.push_back(npc);
        }
    }
    return found;
}

/// The guide of the running offline battle, who laughs off every shot.
Ref<RobotAvatar> Guide() {
    if (const Ref<BattleTutorialScene> training = Training()) {
        return training->pAnchorCharacter;
    }
    const Ref<HordeScene> horde = Horde();
    return horde ? horde->pAnchorCharacter : nullptr;
}

/// The player's own robot in the running offline battle.
Ref<RobotAvatar> OwnRobot() {
    if (const Ref<BattleTutorialScene> training = Training()) {
        return training->pMainUserRobot;
    }
    const Ref<HordeScene> horde = Horde();
    return horde ? horde->pMainUserRobot : nullptr;
}

/// Whether the guide stands in the way of a shot from the player's robot at `target`, across the floor: she is
/// nearer than the target and the line to it passes within her hit sphere, with a margin.
bool GuideInTheWay(const RobotAvatar& own, const RobotAvatar& guide, const RobotAvatar& target) {
    const Vec3 from = own.position();
    const Vec3 to = target.position();
    const Vec3 her = guide.position();
    const double guideDistance = std::hypot(her.x - from.x, her.z - from.z);
    const double targetDistance = std::hypot(to.x - from.x, to.z - from.z);
    if (guideDistance >= targetDistance || guideDistance <= 0) {
        return false;
    }
    double apart = std::atan2(to.x - from.x, to.z - from.z) - std::atan2(her.x - from.x, her.z - from.z);
    apart = std::abs(std::remainder(apart, 2 * M_PI));
    return apart < std::atan2(GUIDE_BLOCK_RADIUS, guideDistance) + GUIDE_MARGIN_DEGREES * M_PI / 180;
}

/// The living robot of the kind to shoot at next: the first that the guide does not stand in front of, as a player
/// picks one in the clear; the guide herself when she is the target.
Ref<RobotAvatar> NextTarget(int32_t kind) {
    const std::vector<Ref<RobotAvatar>> living = Living(kind);
    const Ref<RobotAvatar> guide = Guide();
    const Ref<RobotAvatar> own = OwnRobot();
    if (living.empty() || !guide || !own || guide->disposed() || !guide->visible() || living.front() == guide) {
        return living.empty() ? nullptr : living.front();
    }
    for (const Ref<RobotAvatar>& robot : living) {
        if (!GuideInTheWay(*own, *guide, *robot)) {
            return robot;
        }
    }
    return living.front();
}

/// Aims at each living robot of the kind, the first in the clear, and fires while aimed until all of them went;
/// whether they did. The last burst stops with the last blast, so that what the game shows for a moment after it
/// (the objective's count turned green) is still there however long a busy machine's turns last.
bool BlastAll(ProgramWorld& world, int32_t kind, int32_t maxRounds = 40) {
    for (int32_t round = 0; round < maxRounds && !Living(kind).empty(); ++round) {
        if (AimAt(world, NextTarget(kind))) {
            world.KeyDown(SDL_KEY_FIRE);
            world.TurnUntil([kind] { return Living(kind).empty(); }, FIRING_TURNS);
            world.KeyUp(SDL_KEY_FIRE);
        }
    }
    world.Turns(2);
    if (!Living(kind).empty()) {
        Save(world, "not-blasted-" + std::to_string(kind));
        return false;
    }
    return true;
}

double OwnHealth() {
    const Ref<HordeScene> horde = Horde();
    return horde && horde->pMainUserRobot->pGameModeData ? horde->pMainUserRobot->pGameModeData->Health : -1;
}

/// The view turned as a player does who keeps the mouse button down and moves it a little at a time. The gestures
/// turn nothing until the mouse has moved past their least movement; the grip goes out past it and back, which
/// turns the view there and back again, and after that every pixel turns it.
class HeldDrag {
public:
    explicit HeldDrag(ProgramWorld& world) : mWorld(world) {}
    HeldDrag(const HeldDrag&) = delete;
    HeldDrag& operator=(const HeldDrag&) = delete;
    ~HeldDrag() { Release(); }

    /// Moves the held mouse by whole pixels; the fractions carry over to the next move.
    void By(double dx, double dy) {
        if (!mHeld) {
            grip();
        }
        mRestX += dx;
        mRestY += dy;
        const double stepX = std::trunc(mRestX);
        const double stepY = std::trunc(mRestY);
        mRestX -= stepX;
        mRestY -= stepY;
        mX += stepX;
        mY += stepY;
        mWorld.MouseMove(mX, mY, true);
        if (std::abs(mX - STAGE_MIDDLE_X) > REGRIP_REACH || std::abs(mY - STAGE_MIDDLE_Y) > REGRIP_REACH) {
            Release();
        }
    }

    void Release() {
        if (mHeld) {
            mWorld.MouseUp(mX, mY);
            mHeld = false;
        }
    }

private:
    /// Far enough from the middle, the mouse lets go and takes hold at the middle again.
    static constexpr double REGRIP_REACH = 300;

    void grip() {
        mX = STAGE_MIDDLE_X;
        mY = STAGE_MIDDLE_Y;
        mWorld.MouseDown(mX, mY);
        mWorld.MouseMove(mX + MIN_DRAG, mY, true);
        mWorld.Turn();
        mWorld.MouseMove(mX, mY, true);
        mHeld = true;
    }

    ProgramWorld& mWorld;
    double mX = STAGE_MIDDLE_X;
    double mY = STAGE_MIDDLE_Y;
    double mRestX = 0;
    double mRestY = 0;
    bool mHeld = false;
};

/// The movement keys held, as the player drives: the four keys nearest a way across the floor, told by the robot's
/// own axes, for it turns with the view.
class DrivingKeys {
public:
    explicit DrivingKeys(ProgramWorld& world) : mWorld(world) {}
    DrivingKeys(const DrivingKeys&) = delete;
    DrivingKeys& operator=(const DrivingKeys&) = delete;
    ~DrivingKeys() { Stop(); }

    /// Drives along (`x`, `z`) across the floor; a zero way stands still.
    void Toward(const RobotAvatar& robot, double x, double z) {
        const double length = std::hypot(x, z);
        if (length <= 0) {
            Stop();
            return;
        }
        const Mat44& axes = robot.world();
        const double forward = (x * axes.e02 + z * axes.e22) / (length * std::hypot(axes.e02, axes.e22));
        const double right = (x * axes.e00 + z * axes.e20) / (length * std::hypot(axes.e00, axes.e20));
        hold(SDLK_w, forward > DIAGONAL_SHARE);
        hold(SDLK_s, forward < -DIAGONAL_SHARE);
        hold(SDLK_d, right > DIAGONAL_SHARE);
        hold(SDLK_a, right < -DIAGONAL_SHARE);
    }

    void Stop() {
        for (const int32_t key : {SDLK_w, SDLK_s, SDLK_a, SDLK_d}) {
            hold(key, false);
        }
    }

private:
    /// A way this near a diagonal takes two keys: the sine of half the eighth of a turn.
    static constexpr double DIAGONAL_SHARE = 0.38;

    void hold(int32_t key, bool down) {
        bool& held = mHeld[key];
        if (held != down) {
            down ? mWorld.KeyDown(key) : mWorld.KeyUp(key);
            held = down;
        }
    }

    ProgramWorld& mWorld;
    std::map<int32_t, bool> mHeld;
};

Vec3 OwnPosition() {
    return OwnRobot()->position();
}

double FloorDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Ref<RobotAvatar> Nearest(const std::vector<Ref<RobotAvatar>>& robots) {
    const Vec3 own = OwnPosition();
    Ref<RobotAvatar> nearest;
    double best = 0;
    for (const Ref<RobotAvatar>& robot : robots) {
        const double distance = FloorDistance(robot->position(), own);
        if (!nearest || distance < best) {
            nearest = robot;
            best = distance;
        }
    }
    return nearest;
}

/// The hunters come on at a fraction of the player's pace; backing away from them while firing keeps them out of
/// reach. The way leads from them, the nearer the more, and along the arena's wall instead of into it.
constexpr double KITE_FROM = 160;
constexpr double KITE_UNTIL = 240;
constexpr double WALL_KEEP = 420;
constexpr double WALL_PUSH = 100;

std::pair<double, double> AwayFrom(const std::vector<Ref<RobotAvatar>>& hunters) {
    const Ref<HordeScene> horde = Horde();
    const Vec3 own = OwnPosition();
    double x = 0;
    double z = 0;
    for (const Ref<RobotAvatar>& hunter : hunters) {
        const Vec3 at = hunter->position();
        const double distance = std::max(1.0, FloorDistance(at, own));
        x += (own.x - at.x) / (distance * distance);
        z += (own.z - at.z) / (distance * distance);
    }
    const double length = std::hypot(x, z);
    if (length <= 0) {
        return {0, 0};
    }
    x /= length;
    z /= length;
    const double fromCentre = FloorDistance(own, horde->pCenterPos);
    if (fromCentre > WALL_KEEP) {
        const double outX = (own.x - horde->pCenterPos.x) / fromCentre;
        const double outZ = (own.z - horde->pCenterPos.z) / fromCentre;
        const double outward = std::max(0.0, x * outX + z * outZ);
        const double push = (fromCentre - WALL_KEEP) / WALL_PUSH;
        x -= outX * (outward + push);
        z -= outZ * (outward + push);
    }
    return {x, z};
}

/// The view's turn for a pixel of drag, learnt as a player finds it out: a small drag, and how far a point that
/// stands still moved across the view.
struct ViewGearing {
    double pixelsPerDegreeX = PIXELS_PER_DEGREE;
    double pixelsPerDegreeY = -PIXELS_PER_DEGREE;
};

constexpr double GEARING_DRAG = 30;
/// The point that the gearing watches stands this far ahead of the camera when it is learnt.
constexpr double GEARING_POINT_DISTANCE = 300;

Vec3 PointAhead() {
    const Ref<CustomCamera3D> camera = BattleCamera();
    Vec3 from;
    Vec3 dir;
    camera->getPosition(from, false);
    camera->getDir(dir, false);
    const double length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    const double scale = GEARING_POINT_DISTANCE / length;
    return Vec3(from.x + dir.x * scale, from.y + dir.y * scale, from.z + dir.z * scale);
}
constexpr int32_t GEARING_SETTLE_TURNS = 6;

ViewGearing LearnGearing(ProgramWorld& world, HeldDrag& drag, const Vec3& still) {
    ViewGearing gearing;
    drag.By(0, 0);
    world.Turns(GEARING_SETTLE_TURNS);
    const auto [bearing0, elevation0] = OffAim(still);
    drag.By(GEARING_DRAG, GEARING_DRAG);
    world.Turns(GEARING_SETTLE_TURNS);
    const auto [bearing1, elevation1] = OffAim(still);
    drag.By(-GEARING_DRAG, -GEARING_DRAG);
    world.Turns(GEARING_SETTLE_TURNS);
    // The view turns towards a drag across, so the point moves against it; a drag down may tilt it either way.
    if (std::abs(bearing1 - bearing0) > 1) {
        gearing.pixelsPerDegreeX = GEARING_DRAG / (bearing0 - bearing1);
    }
    if (std::abs(elevation1 - elevation0) > 1) {
        gearing.pixelsPerDegreeY = GEARING_DRAG / (elevation0 - elevation1);
    }
    return gearing;
}

/// The share of the crosshair's distance from its target that a turn's drag takes off: the view eases after a drag.
constexpr double AIM_GAIN = 0.5;
constexpr double MAX_AIM_STEP = 40;
/// A duck's hit sphere, against which the crosshair counts as on it.
constexpr double DUCK_HIT_RADIUS = 14;
constexpr double FIGHT_SECONDS = 100;

/// Fights the running wave as a player does: the crosshair kept on the nearest hunter, firing while it is on it,
/// and backing away once they come near, until the wave ends; whether it was cleared. Standing still does not
/// clear the first wave: its five ducks close in together and out-hit the weapon.
bool FightWave(ProgramWorld& world, int32_t kind) {
    const ProgramWorld::SteadySteps steady(world);
    HeldDrag drag(world);
    DrivingKeys driving(world);
    const ViewGearing gearing = LearnGearing(world, drag, PointAhead());
    bool kiting = false;
    bool firing = false;
    const auto fire = [&](bool down) {
        if (down != firing) {
            down ? world.KeyDown(SDL_KEY_FIRE) : world.KeyUp(SDL_KEY_FIRE);
            firing = down;
        }
    };
    const bool ended = world.TurnUntil(
        [&] {
            const Ref<HordeScene> scene = Horde();
            if (!scene || scene->pStateManager->pCurrentStateId != HordeScene::STATE_WAVE) {
                return true;
            }
            const std::vector<Ref<RobotAvatar>> hunters = Living(kind);
            const Ref<RobotAvatar> target = Nearest(hunters);
            if (!target) {
                fire(false);
                driving.Stop();
                return false;
            }
            Vec3 at = target->position();
            at.y += HIT_CENTRE_RISE;
            const auto [bearing, elevation] = OffAim(at);
            const double distance = FloorDistance(at, OwnPosition());
            drag.By(std::clamp(bearing * gearing.pixelsPerDegreeX * AIM_GAIN, -MAX_AIM_STEP, MAX_AIM_STEP),
                    std::clamp(elevation * gearing.pixelsPerDegreeY * AIM_GAIN, -MAX_AIM_STEP, MAX_AIM_STEP));
            const double onIt = std::max(1.0, std::atan2(DUCK_HIT_RADIUS, distance) * 180 / M_PI);
            fire(std::abs(bearing) < onIt && std::abs(elevation) < onIt);
            kiting = distance < KITE_FROM || (kiting && distance < KITE_UNTIL);
            // The robot stands its ground until the first blow, which leaves the wave's drop something to heal.
            if (kiting && OwnHealth() < HordeScene::PLAYER_HEALTH) {
                const auto [x, z] = AwayFrom(hunters);
                driving.Toward(*scene->pMainUserRobot, x, z);
            } else {
                driving.Stop();
            }
            return false;
        },
        static_cast<int32_t>(FIGHT_SECONDS * 1000 / ProgramWorld::FRAME_MS));
    fire(false);
    driving.Stop();
    drag.Release();
    world.Turns(2);
    return ended && Horde() && Horde()->pStateManager->pCurrentStateId == HordeScene::STATE_POST_WAVE;
}

constexpr int32_t DRIVE_TURNS = 900;
constexpr int32_t HEAL_TURNS = 300;
constexpr const char* WAVE_CLEARED = "Wave cleared!";
constexpr int32_t BANNER_FADE_TURNS = 20;

/// Drives onto what `where` shows across the floor until it is gone, as a pick-up goes once taken; whether it went.
bool DriveOnto(ProgramWorld& world, const std::function<std::optional<Vec3>()>& where) {
    DrivingKeys driving(world);
    const bool taken = world.TurnUntil(
        [&] {
            const std::optional<Vec3> at = where();
            if (!at || !Horde()) {
                return true;
            }
            const Vec3 own = OwnPosition();
            driving.Toward(*Horde()->pMainUserRobot, at->x - own.x, at->z - own.z);
            return false;
        },
        DRIVE_TURNS);
    driving.Stop();
    return taken && !where();
}

Ref<UserVehicleValueObject> OwnRobotRecord() {
    return GameModels::pUser->Session->Vehicle->selectedVehicle();
}

/// The weapons of a robot record, with their skins, and its weapon colours, as one text.
std::string WeaponsOf(const UserVehicleValueObject& robot) {
    std::string text;
    for (const Ref<BaseVoxelMeshValueObject>& weapon :
         robot.ParsedWeaponData.value_or(std::vector<Ref<BaseVoxelMeshValueObject>>{})) {
        text += weapon->CatalogId.value_or("") + "/" + std::to_string(weapon->MeshSkinId) + ";";
    }
    for (const uint32_t colour : robot.WeaponColors().value_or(std::vector<uint32_t>{})) {
        text += std::to_string(colour) + ",";
    }
    return text;
}

std::string FirstWeaponOf(const UserVehicleValueObject& robot) {
    const auto& weapons = robot.ParsedWeaponData;
    if (!weapons || weapons->empty()) {
        return "none";
    }
    return weapons->front()->CatalogId.value_or("") + "/" + std::to_string(weapons->front()->MeshSkinId);
}

std::string MountedWeaponOf(const RobotAvatar& robot) {
    const Ref<WeaponBase> weapon = robot.GetWeapon();
    if (!weapon || !weapon->pVO) {
        return "none";
    }
    return weapon->pVO->CatalogId.value_or("") + "/" + std::to_string(weapon->pVO->MeshSkinId);
}

std::string ShownText(ProgramWorld& world, const char* name) {
    const Ref<TextField> field = As<TextField>(world.FindShown(name));
    return field ? field->text() : std::string("no ") + name;
}

bool InScene(ProgramWorld& world, int32_t scene) {
    return world.TurnUntil([&world, scene] { return world.SceneId() == scene && world.SceneReady(); }, SCENE_TURNS);
}

/// The text of a field of the horde's HUD while it is drawn: the battle's banner takes no taps, so it is not found
/// as shown, and it sets its lines as marked-up text.
std::string HudMessage(const char* name) {
    const Ref<HordeScene> horde = Horde();
    const Ref<TextField> field = horde && horde->pHud ? horde->pHud->GetComponentByName<TextField>(name) : nullptr;
    if (!field || !field->stage()) {
        return std::string("no ") + name;
    }
    for (DisplayObject* at = field.get(); at; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return std::string("hidden ") + name;
        }
    }
    return field->htmlText();
}

/// The wave's number as the horde's HUD shows it.
std::string WaveLabel() {
    const Ref<HordeScene> horde = Horde();
    const Ref<TextField> field =
        horde && horde->pHud ? horde->pHud->GetComponentByName<TextField>("current_wave_text") : nullptr;
    return field ? field->text() : std::string("no wave label");
}

std::optional<Vec3> FirstDrop() {
    const Ref<HordeScene> horde = Horde();
    if (!horde || !horde->pDropManager || horde->pDropManager->pDrops.empty()) {
        return std::nullopt;
    }
    return horde->pDropManager->pDrops.front()->pPosition;
}

/// The first wave fought by moving and firing: it falls, its last duck leaves a drop that heals the robot, "Wave
/// cleared!" shows, and the second wave's five ducks come.
void FightTheFirstWave(ProgramWorld& world) {
    const bool cleared = FightWave(world, HordeWaveCatalog::DUCK_01);
    if (!cleared) {
        Save(world, "wave-not-cleared");
    }
    ASSERT_TRUE(cleared) << "health " << OwnHealth() << ", ducks left " << Living(HordeWaveCatalog::DUCK_01).size();
    ASSERT_TRUE(world.TurnUntil([] { return HudMessage("super_message_text") == WAVE_CLEARED; }, OPEN_TURNS))
        << HudMessage("super_message_text");
    world.Turns(BANNER_FADE_TURNS);
    Save(world, "wave-cleared");
    ASSERT_TRUE(world.TurnUntil([] { return FirstDrop().has_value(); }, OPEN_TURNS));
    const double hurt = OwnHealth();
    ASSERT_LT(hurt, HordeScene::PLAYER_HEALTH) << "the ducks' blows told";
    ASSERT_TRUE(DriveOnto(world, FirstDrop)) << "the drop was taken";
    ASSERT_TRUE(world.TurnUntil([hurt] { return OwnHealth() > hurt; }, HEAL_TURNS)) << "health " << OwnHealth();
    Save(world, "drop-heals");
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return Horde()->pStateManager->pCurrentStateId == HordeScene::STATE_WAVE &&
                   Living(HordeWaveCatalog::DUCK_02).size() == 5;
        },
        SCENE_TURNS));
    EXPECT_EQ(Horde()->pWaveHandler->OverallWaveNumber(), 2);
    EXPECT_EQ(WaveLabel(), "Wave 2");
    world.Turns(30);
    Save(world, "wave-2");
}

// The program runs once a process: each test runs in a process of its own, and tells its story step by step.
TEST(OfflineBattlesScenario, ANewPlayerTrainsToBattleAndFindsTheHordeOpenAlsoAfterARestart) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Settle(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    OpenTrainingMenu(world, "training");
    EXPECT_FALSE(TileOpen(HORDE_TILE)) << "the horde is locked until the training is done";
    ASSERT_TRUE(TapTile(world, TRAINING_TILE));
    ASSERT_TRUE(InScene(world, SceneManager::SCENE_ID_BATTLE_TUTORIAL));
    Save(world, "training-opening");
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("BattleTutorialWeaponChoicePopup"); }, SCENE_TURNS));
    world.Settle(SETTLE_TURNS);
    Save(world, "training-weapon");
    ASSERT_TRUE(world.TapOn(TRAINING_WEAPON));
    // The three standing ducks, once the objective shows.
    ASSERT_TRUE(world.TurnUntil([] { return Living(NpcHandlerTutorial::STATIC_TARGET_ID).size() == 3; }, SCENE_TURNS));
    const Ref<BattleTutorialHUD> hud = As<BattleTutorialHUD>(Training()->pHud);
    ASSERT_TRUE(world.TurnUntil([&hud] { return hud->pObjectiveText && hud->pObjectiveText->visible(); }, SCENE_TURNS));
    world.Turns(30);
    Save(world, "training-targets");
    ASSERT_TRUE(AimAt(world, Living(NpcHandlerTutorial::STATIC_TARGET_ID).front()));
    Save(world, "training-aimed");
    EXPECT_TRUE(hud->pObjectiveText->text().ends_with(" 0/3")) << hud->pObjectiveText->text();
    ASSERT_TRUE(BlastAll(world, NpcHandlerTutorial::STATIC_TARGET_ID));
    // The count turns green once the three are down, and stays a moment before the next objective.
    EXPECT_TRUE(hud->pObjectiveText->text().ends_with(" 3/3")) << hud->pObjectiveText->text();
    EXPECT_EQ(hud->pObjectiveText->color(), BattleTutorialProcessContinueOnBlastedTargets::COLOR_REACHED);
    world.Turns(10);
    Save(world, "training-three-blasted");
    // Five walking ducks, then Duckie, who shoots back.
    ASSERT_TRUE(world.TurnUntil([] { return Living(NpcHandlerTutorial::MOVING_TARGET_ID).size() == 5; }, SCENE_TURNS));
    ASSERT_TRUE(world.TurnUntil([&hud] { return hud->pObjectiveText->visible(); }, SCENE_TURNS));
    Save(world, "training-moving");
    ASSERT_TRUE(BlastAll(world, NpcHandlerTutorial::MOVING_TARGET_ID, 80));
    ASSERT_TRUE(world.TurnUntil([] { return Living(NpcHandlerTutorial::ATTACK_TARGET_ID).size() == 1; }, SCENE_TURNS));
    world.Turns(200);
    Save(world, "training-duckie");
    ASSERT_TRUE(world.TurnUntil([&hud] { return hud->pObjectiveText->visible(); }, SCENE_TURNS));
    ASSERT_TRUE(BlastAll(world, NpcHandlerTutorial::ATTACK_TARGET_ID, 120));
    // The guide's surprise: her jump, her blast of the player, and the chase after her.
    const Ref<RobotAvatar> guide = Training()->pAnchorCharacter;
    ASSERT_TRUE(world.TurnUntil([&guide] { return guide->position().y > 100; }, SCENE_TURNS));
    Save(world, "training-guide-jump");
    ASSERT_TRUE(world.TurnUntil([&hud] { return hud->pObjectiveText->visible(); }, SCENE_TURNS));
    Save(world, "training-chase");
    ASSERT_TRUE(BlastAll(world, NpcHandlerTutorial::ANCHOR_TARGET_ID, 120));
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("TrainingCompletedPopup"); }, SCENE_TURNS));
    world.Settle(SETTLE_TURNS);
    Save(world, "training-photo");
    ASSERT_TRUE(world.TapOn("continue_button"));
    ASSERT_TRUE(InScene(world, SceneManager::SCENE_ID_LOBBY));
    EXPECT_TRUE(TutorialManager::GetInstance()->IsStepCompleted(TRAINING_STEP));
    EXPECT_FALSE(ConnectionController::GetInstance()->ConnectionForGameModeExists(OFFLINE_GAME_MODE))
        << "the training's shots opened no room";
    // The backend keeps the step, which the game reports a while after it was done, for the next login's user data.
    const Ref<TutorialCatalogItemValueObject> trainingStep =
        CatalogsModel::pTutorialCatalog->GetValueObject(TRAINING_STEP);
    ASSERT_TRUE(trainingStep);
    EXPECT_TRUE(world.TurnUntil([&] { return world.backend().HasTutorialStep(PLAYER, trainingStep->UniqueId); },
                                STEP_REPORT_WAIT))
        << "the training's step is stored";
    world.Settle(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    OpenTrainingMenu(world, "");
    Save(world, "lobby-menu-after-training");
    EXPECT_TRUE(TileChecked(TRAINING_TILE));
    EXPECT_TRUE(TileOpen(HORDE_TILE));
    // As after a restart: the login clears what the game knew of the player, so the menu shows what the next
    // login's user data brings from the store.
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Settle(ScenarioSteps::SETTLE_TURNS);
    EXPECT_TRUE(std::none_of(PopupManager::GetInstance()->activePopups().begin(),
                             PopupManager::GetInstance()->activePopups().end(),
                             [](const Ref<BasePopup>& popup) { return As<ChoiceOverlayBasePopup>(popup); }))
        << "the menu remembered before the log-out came back after the new login";
    CloseGreetings(world);
    OpenTrainingMenu(world, "");
    Save(world, "lobby-menu-after-restart");
    EXPECT_TRUE(TileChecked(TRAINING_TILE)) << "the training's step came back in the user data";
    EXPECT_TRUE(TileOpen(HORDE_TILE));
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

// The horde: a weapon, the first wave of five ducks on the circle; standing still, the player is blasted and the
// result shows; again, without the introduction, a new first wave, fought and cleared, the drop taken and the second
// wave come; then the lobby, with the player's own weapon and colours. The player trained in an earlier session:
// the store holds the training's step, which the next login's user data brings.
TEST(OfflineBattlesScenario, APlayerWhoHasTrainedIsBlastedByTheHordeThenClearsItsFirstWave) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    const Ref<TutorialCatalogItemValueObject> trainingStep =
        CatalogsModel::pTutorialCatalog->GetValueObject(TRAINING_STEP);
    ASSERT_TRUE(trainingStep);
    world.backend().CompleteTutorialStep(PLAYER, trainingStep->UniqueId);
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Settle(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    OpenTrainingMenu(world, "");
    Save(world, "lobby-menu-trained");
    ASSERT_TRUE(TileOpen(HORDE_TILE)) << "the training's step came in the user data";

    const std::string ownWeapons = WeaponsOf(*OwnRobotRecord());
    ASSERT_TRUE(TapTile(world, HORDE_TILE));
    ASSERT_TRUE(InScene(world, SceneManager::SCENE_ID_HORDE_MODE));
    Save(world, "opening");
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("BattleTutorialWeaponChoicePopup"); }, SCENE_TURNS));
    world.Settle(SETTLE_TURNS);
    Save(world, "weapon");
    ASSERT_TRUE(world.TapOn(HORDE_WEAPON));
    EXPECT_FALSE(ConnectionController::GetInstance()->ConnectionForGameModeExists(OFFLINE_GAME_MODE));
    const auto inState = [](int32_t state) {
        return Horde() && Horde()->pStateManager->pCurrentStateId == state;
    };
    ASSERT_TRUE(world.TurnUntil([&] { return inState(HordeScene::STATE_WAVE); }, SCENE_TURNS));
    ASSERT_TRUE(world.TurnUntil([] { return Living(HordeWaveCatalog::DUCK_01).size() == 5; }, SCENE_TURNS));
    EXPECT_EQ(WaveLabel(), "Wave 1");
    world.Turns(30);
    Save(world, "wave-1");
    ASSERT_TRUE(world.TurnUntil([&] { return inState(HordeScene::STATE_GAME_OVER); }, BLASTED_TURNS))
        << "health " << OwnHealth();
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("BattleTutorialHordeCompletedPopup"); }, OPEN_TURNS));
    world.Settle(SETTLE_TURNS);
    Save(world, "result");
    EXPECT_EQ(ShownText(world, "wave_value"), "1");
    EXPECT_EQ(ShownText(world, "accuracy_value"), "-") << "no shot was fired";
    // The last blow may take the robot below nothing; the record counts all of it.
    EXPECT_GE(std::atoi(ShownText(world, "damage_taken_value").c_str()), HordeScene::PLAYER_HEALTH);
    ASSERT_TRUE(world.TapOn("again_button"));
    ASSERT_TRUE(world.TurnUntil([] { return PopupShown("BattleTutorialWeaponChoicePopup"); }, AGAIN_TURNS))
        << "again goes to the weapons without the introduction";
    world.Settle(SETTLE_TURNS);
    Save(world, "again-weapon");
    ASSERT_TRUE(world.TapOn(HORDE_WEAPON));
    ASSERT_TRUE(world.TurnUntil([&] { return inState(HordeScene::STATE_WAVE); }, SCENE_TURNS));
    ASSERT_TRUE(world.TurnUntil([] { return Living(HordeWaveCatalog::DUCK_01).size() == 5; }, SCENE_TURNS));
    EXPECT_EQ(OwnHealth(), HordeScene::PLAYER_HEALTH) << "a new attempt starts whole";
    EXPECT_EQ(Horde()->pStatsHandler->EnemiesBlasted(), 0) << "and counts anew";
    world.Turns(30);
    Save(world, "again-wave-1");
    FightTheFirstWave(world);
    ASSERT_TRUE(TapWhenShown(world, "lobby_button"));
    ASSERT_TRUE(TapWhenShown(world, ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(InScene(world, SceneManager::SCENE_ID_LOBBY));
    world.Settle(SETTLE_TURNS);
    Save(world, "back-in-lobby");
    EXPECT_EQ(WeaponsOf(*OwnRobotRecord()), ownWeapons) << "the battles changed a copy of the player's robot";
    const Ref<GameScene> lobby = GameScene::current();
    ASSERT_TRUE(lobby && lobby->pMainUserRobot);
    EXPECT_EQ(MountedWeaponOf(*lobby->pMainUserRobot), FirstWeaponOf(*OwnRobotRecord()))
        << "the lobby's robot carries the player's own weapon again, and no training weapon";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
