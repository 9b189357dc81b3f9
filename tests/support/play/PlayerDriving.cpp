#include "support/play/PlayerDriving.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>

#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// The lobby's way to the battle portal, in cells from the corner of the game gates' item, which the game's log
/// places: the foot of the terrace's ramp, its top, the front of the western gate and through it into the portal.
constexpr double WAY[][2] = {{0.5, -16}, {0.5, -5}, {-9.5, -4}, {-9.5, 1}};
constexpr double TURN_TOLERANCE_DEGREES = 8;
/// A drive lasts what the robot's last speed needs for the distance, within these; a busy machine draws fewer frames
/// a second, and a robot moves by frames.
constexpr int SHORT_DRIVE_MS = 500;
constexpr int LONG_DRIVE_MS = 6000;
/// A robot's speed, in units a millisecond, before it has driven: a game at full speed.
constexpr double FIRST_SPEED = 0.125;
constexpr double SLOWEST_SPEED = 0.002;
constexpr int MAX_STEPS = 60;
/// A drive that moved the robot less than this was caught on something.
constexpr double STUCK_DISTANCE = 4;
constexpr int UNSTICK_MS = 700;
constexpr double UNSTICK_TURN_DEGREES = 45;
/// A point of the way counts as reached this near.
constexpr double REACHED = 2.5 * WORLD_CELL;
/// A robot that drove stops and the game logs where within this.
constexpr int QUIET_MS = 5000;
/// The training's offer on the way in: a spot on its "play now" button's red, right of the label, and that red.
constexpr int TRAINING_NO_X = 492;
constexpr int TRAINING_NO_Y = 540;
constexpr uint32_t NO_BUTTON_RED = 0xD4462A;
constexpr int NO_BUTTON_TOLERANCE = 24;
constexpr int OFFER_WAIT_MS = 400;

/// Each player's robot's speed on its last drive.
std::map<const PlayerWindow*, double>& Speeds() {
    static std::map<const PlayerWindow*, double> speeds;
    return speeds;
}

int DriveMsFor(const PlayerWindow& player, double distance) {
    const auto found = Speeds().find(&player);
    const double speed = found == Speeds().end() ? FIRST_SPEED : found->second;
    return std::clamp(static_cast<int>(distance / speed), SHORT_DRIVE_MS, LONG_DRIVE_MS);
}

void NoteSpeed(const PlayerWindow& player, double moved, int milliseconds) {
    Speeds()[&player] = std::max(moved / milliseconds, SLOWEST_SPEED);
}

}  // namespace

std::optional<Place> PlaceIn(const std::string& line) {
    static const std::regex numbers(R"(\((-?[0-9.]+), (-?[0-9.]+)\)(?: heading (-?[0-9.]+))?)");
    std::smatch found;
    if (!std::regex_search(line, found, numbers)) {
        return std::nullopt;
    }
    Place place;
    place.x = std::stod(found[1]);
    place.z = std::stod(found[2]);
    if (found[3].matched) {
        place.heading = std::stod(found[3]);
    }
    return place;
}

Place CurrentPlace(PlayerWindow& player) {
    const std::string text = player.program().Text();
    size_t latest = std::string::npos;
    for (const char* said :
         {"robot: the own robot lets go at", "robot: the own robot is put at", "lobby: the own robot starts at"}) {
        const size_t at = text.rfind(said);
        if (at != std::string::npos && (latest == std::string::npos || at > latest)) {
            latest = at;
        }
    }
    if (latest == std::string::npos) {
        return {};
    }
    return PlaceIn(text.substr(latest, text.find('\n', latest) - latest)).value_or(Place{});
}

double TurnTowards(PlayerWindow& player, const Place& from, double x, double z) {
    const double wanted = std::atan2(x - from.x, z - from.z) * 180 / std::numbers::pi;
    const double turn = std::remainder(wanted - from.heading, 360.0);
    if (std::abs(turn) <= TURN_TOLERANCE_DEGREES) {
        return 0;
    }
    player.Drag(static_cast<int>(std::lround(turn / MOUSE_DEGREES_PER_PIXEL)));
    return turn;
}

Place DriveStep(PlayerWindow& player, const Place& at, double x, double z, int milliseconds) {
    TurnTowards(player, at, x, z);
    player.Hold("w", milliseconds);
    if (!player.WaitForLine("robot: the own robot lets go at", QUIET_MS)) {
        SaveScreen("gamerooms-stopped-" + player.name(), *player.Screen());
        return at;
    }
    const Place now = CurrentPlace(player);
    const double moved = std::hypot(now.x - at.x, now.z - at.z);
    NoteSpeed(player, moved, milliseconds);
    if (moved >= STUCK_DISTANCE) {
        return now;
    }
    SaveScreen("gamerooms-stuck-" + player.name(), *player.Screen());
    player.Hold("s", UNSTICK_MS);
    player.Hold("space", UNSTICK_MS);
    player.Drag(static_cast<int>(UNSTICK_TURN_DEGREES / MOUSE_DEGREES_PER_PIXEL));
    player.Hold("w", UNSTICK_MS);
    player.WaitForLine("robot: the own robot lets go at", QUIET_MS);
    return CurrentPlace(player);
}

bool DriveIntoTheBattlePortal(PlayerWindow& player) {
    const std::optional<std::string> gatesLine = player.program().LastLine("lobby: item 38 waits at");
    const std::optional<Place> gates = gatesLine ? PlaceIn(*gatesLine) : std::nullopt;
    if (!gates) {
        return false;
    }
    Place at = CurrentPlace(player);
    size_t leg = 0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        if (player.program().CountLines("scene: changing to BattleScene") > 0) {
            return true;
        }
        const double x = gates->x + WAY[leg][0] * WORLD_CELL;
        const double z = gates->z + WAY[leg][1] * WORLD_CELL;
        const double distance = std::hypot(x - at.x, z - at.z);
        // In the gate the training is offered first: the players go straight to the battle.
        if (player.WaitForColour(TRAINING_NO_X, TRAINING_NO_Y, NO_BUTTON_RED, NO_BUTTON_TOLERANCE, OFFER_WAIT_MS)) {
            SaveScreen("gamerooms-training-offer-" + player.name(), *player.Screen());
            player.Click(TRAINING_NO_X, TRAINING_NO_Y);
            if (player.WaitForLine("scene: changing to BattleScene", QUIET_MS)) {
                return true;
            }
        }
        if (distance < REACHED && leg + 1 < std::size(WAY)) {
            ++leg;
            continue;
        }
        at = DriveStep(player, at, x, z, DriveMsFor(player, distance));
    }
    return player.WaitForLine("scene: changing to BattleScene", QUIET_MS);
}

Place DriveTo(PlayerWindow& player, double x, double z) {
    Place at = CurrentPlace(player);
    for (int step = 0; step < MAX_STEPS && std::hypot(x - at.x, z - at.z) >= REACHED; ++step) {
        const double distance = std::hypot(x - at.x, z - at.z);
        at = DriveStep(player, at, x, z, DriveMsFor(player, distance));
    }
    return at;
}

}  // namespace tl::test
