#pragma once

#include <optional>
#include <span>
#include <string>

namespace tl::test {

class PlayerWindow;

/// Where a player's robot stands in its world, in units, and where it heads, in degrees (0 along z, 90 along x).
struct Place {
    double x = 0;
    double z = 0;
    double heading = 0;
};

/// A cell of a world is 16 units.
constexpr double WORLD_CELL = 16;
/// A drag of the view by one pixel turns it this far.
constexpr double MOUSE_DEGREES_PER_PIXEL = 0.2;

/// The place that a log line names: "(x, z)", with " heading h" after it when the line says.
std::optional<Place> PlaceIn(const std::string& line);
/// Where the own robot stood last by the game's log: where it last stopped driving, or where the room put it, or
/// where the lobby started it, whichever the log said last.
Place CurrentPlace(PlayerWindow& player);
/// Where the own robot stands by the game's log: `CurrentPlace`, or where the robot came to rest after it when the
/// log said that last (a robot slides on after it lets go, by as far as it drove in the last few hundred ms).
Place StandingPlace(PlayerWindow& player);
/// Where the own robot came to rest after its latest drive, by the game's log, waiting a little for the line;
/// `otherwise` when the log does not say in time.
Place RestingPlace(PlayerWindow& player, const Place& otherwise);
/// Turns the robot by dragging the view until it heads for (x, z), as far as a drag can tell; returns the turn
/// dragged, 0 when it already headed there.
double TurnTowards(PlayerWindow& player, const Place& from, double x, double z);
/// Turns towards (x, z) and drives for `milliseconds`; a robot caught on an edge or a wall backs off, hops and turns
/// a little, as a player would, keeping those blind moves clear of the places in `keepClearOf` (other modes'
/// portals). A robot that let go at once and slid on was not caught. Where it stands afterwards, by its log.
Place DriveStep(PlayerWindow& player, const Place& at, double x, double z, int milliseconds,
                std::span<const Place> keepClearOf = {});
/// Drives the player's robot aside, out of the way that another robot is about to drive from `from` to (x, z), until
/// it has come to rest, by its own log, far enough from that way to be passed: a robot that slides into another stops
/// against it, and a tap meant for what lies beyond lands on the robot in front. It steps away on the side of the way
/// that it stands on, and on the other side when that one is blocked. False when it found room on neither.
bool MakeWay(PlayerWindow& player, const Place& from, double x, double z);
/// Drives step by step to (x, z), as a player would, until it is within reach of it; where it stands then.
Place DriveTo(PlayerWindow& player, double x, double z);
/// Drives up to (x, z) in short steps, each after the robot has come to rest, until the game has written `line` in
/// a line from the one at `fromLine` on, as a player drives up to something until it answers; near the point the
/// steps are nudges. False when the line does not come.
bool DriveUpUntil(PlayerWindow& player, double x, double z, const std::string& line, size_t fromLine);
/// Drives the player's robot from where it stands in the lobby along the way to the battle portal until the game
/// changes to the battle; the training's offer, when it comes, is declined.
bool DriveIntoTheBattlePortal(PlayerWindow& player);
/// Drives the player's robot from where it stands in the lobby along the way to the parkour portal, behind the
/// terrace's middle gate, until the game changes to the parkour; the training's offer is declined, or taken when
/// `practise` is set, and then the game changes to the parkour's training.
bool DriveIntoTheParkourPortal(PlayerWindow& player, bool practise = false);
/// Drives the player's robot from where it stands in the lobby up onto the terrace and into the homes' portal at its
/// western end, until the game changes to the home scene.
bool DriveIntoTheHomePortal(PlayerWindow& player);
/// Drives the player's robot from where it stands in the lobby along the way to the chat rooms' portal, in the
/// terrace's eastern gate, until the game changes to a chat room.
bool DriveIntoTheChatPortal(PlayerWindow& player);
/// Drives the player's robot from where it stands in the lobby up onto the terrace and into the VIP garden's portal
/// at its eastern end, until the portal has said whether the way is open to the player.
bool DriveIntoTheVipPortal(PlayerWindow& player);

}  // namespace tl::test
