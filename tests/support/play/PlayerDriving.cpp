#include "support/play/PlayerDriving.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <numbers>
#include <regex>
#include <span>
#include <thread>
#include <vector>

#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// The lobby's way to the battle portal, in cells from the corner of the game gates' item, which the game's log
/// places: the foot of the terrace's ramp, its top, on along the terrace well behind its front edge to a point in
/// front of the western gate, straight south of the portal, and from there in one run through the gate into the
/// portal, which is one cell wide.
constexpr double WAY[][2] = {{0.5, -22}, {0.5, -16}, {0.5, -10}, {0.5, -3}, {-9.5, -3.5}, {-9.5, 0.5}};
/// The way to the homes' portal: up the ramp as to the battle, west along the terrace to a point a few cells south
/// of the portal, and from wherever that point was reached straight at the portal, which is one cell wide.
constexpr double HOME_WAY[][2] = {{0.5, -22}, {0.5, -16},    {0.5, -10},   {0.5, -3},
                                  {-9, -3},   {-15.5, -4.5}, {-15.5, -1.5}};
/// The way to the VIP garden's portal, the homes' mirrored: east along the terrace to a point a few cells south of
/// the portal at its eastern end, and from there straight at the portal.
constexpr double VIP_WAY[][2] = {{0.5, -22}, {0.5, -16}, {0.5, -10}, {0.5, -3}, {9, -3}, {16.5, -4.5}, {16.5, -1.5}};
/// The way to the chat rooms' portal, the battle's mirrored: along the terrace east to the front of the eastern gate
/// and through it into the portal.
constexpr double CHAT_WAY[][2] = {{0.5, -22}, {0.5, -16}, {0.5, -10}, {0.5, -3}, {12, -3}, {12.5, 1}};
/// The way to the parkour portal behind the terrace's middle gate. In the parkour's pack the featured world's portal
/// stands at the foot of the ramp and is entered by touch, so the way keeps to a line east of it: into the plaza east
/// of its middle, straight north on that line to the top of the ramp's eastern half, across the terrace to the front
/// of the middle gate, and from there in one run through the gate into the portal.
constexpr double PARKOUR_WAY[][2] = {{4, -34}, {4, -20}, {3.75, -10}, {0.5, -5}, {0.5, 2}, {0.5, 5.5}};
constexpr double TURN_TOLERANCE_DEGREES = 5;
/// The game's line when the lobby puts the own robot at a spawn point.
constexpr char LOBBY_START[] = "lobby: the own robot starts at";
/// The game's line when a robot that was let go has slid to a stop.
constexpr char COMES_TO_REST[] = "robot: the own robot comes to rest at";
/// A drive lasts what the robot's fastest speed so far needs for the distance, within these; a busy machine draws
/// fewer frames a second, and a robot moves by frames. Reckoned by the fastest speed, a drive falls short rather than
/// past its point, where it could run into another portal of the terrace; a short one is followed by the next step.
constexpr int SHORT_DRIVE_MS = 500;
constexpr int LONG_DRIVE_MS = 6000;
/// A robot's speed, in units a millisecond, before it has driven: a game at full speed.
constexpr double FIRST_SPEED = 0.125;
constexpr int MAX_STEPS = 60;
/// On the lobby's way a drive is short and the next starts where the robot came to rest, so that it neither curves
/// through a turn with the speed it had nor heads on from where it let go: a robot slides on by frames, which a busy
/// machine draws few of, for as far as it drove in the last few hundred milliseconds. Each drive is reckoned for the
/// distance less the slide seen last, so that it ends near its point rather than past it (past the ramp's top, and
/// off the terrace's side).
constexpr int CAREFUL_DRIVE_MS = 700;
constexpr int CAREFUL_SHORT_DRIVE_MS = 150;
constexpr int CAREFUL_STEPS = 120;
/// A drive that moved the robot less than this, and after which it came to rest as near, was caught on something.
constexpr double STUCK_DISTANCE = 4;
/// A short drive's slide is waited for so long: on a busy machine a robot that let go after a few units slid on for
/// 5 to 8 s before it came to rest, 7 to 34 units on. Not as long as a wait that is reported as missed.
constexpr int SLIDE_WAIT_MS = 9000;
/// Steps in a row that brought the robot no nearer its point of the way than it had come, after which the way begins
/// anew at the ramp's foot: a robot that drove past the ramp's top and fell beside the terrace pushes into its wall
/// from below for as long as it heads for a point up on the terrace.
constexpr int FRUITLESS_STEPS = 4;
/// A robot held for so many rounds of fruitless steps, reaching no point of the way between them, is caught for good,
/// and the walk gives up, naming where. At the way's first point there is no earlier point to begin anew from: a
/// robot caught there (in the fountain's basin, behind its one-cell rim and beside its column of water) would push on
/// until the step count ran out, minutes later. There each round hops out as a player would: straight at the point,
/// then to either side of it.
constexpr int CAUGHT_ROUNDS = 5;
/// A hop aside aims this far off the line to the point, and this far back from where the robot stands.
constexpr double HOP_ASIDE = 3 * WORLD_CELL;
constexpr double HOP_BACK = 2 * WORLD_CELL;
/// A hop is a jump with the drive key down, for this long.
constexpr int HOP_MS = 900;
/// A run into a portal aims this far past its middle, so that it goes through rather than stops short of it; a run
/// that did not enter goes back to the point before the portal, and after so many of them the way begins anew at the
/// ramp's foot. Short steps up to so narrow a portal slide past it by as much as it is wide, and circle it for
/// minutes.
constexpr double RUN_PAST = 2 * WORLD_CELL;
constexpr int MISSED_RUNS = 3;
/// The game's line when the own robot touches a portal to a game mode.
constexpr char ENTERS_PORTAL[] = "portal: the own robot enters the portal";
/// After a portal took the robot in, the game shows the training's offer or changes to the mode within this, on the
/// machine's clock: the mode's room and world come from the backend, which a busy machine answers late, and until
/// then the robot takes no drive.
constexpr int ENTERED_MS = 120000;
constexpr int POLL_MS = 100;
constexpr int OFFER_FADE_MS = 2000;
constexpr int UNSTICK_MS = 700;
constexpr double UNSTICK_TURN_DEGREES = 45;
/// How far an unstick's moves can carry a robot: each is blind, and a busy machine slides the robot on after it for
/// as far again (a back-off and its slide, or a drive and its slide, went up to 72 units), with the reach of a
/// portal's touch beyond.
constexpr double UNSTICK_REACH = 7 * WORLD_CELL;
/// A place within an unstick's reach lies behind a robot when it lies this far or farther round from its heading.
constexpr double BEHIND_DEGREES = 90;
/// The portals of the lobby's terrace, in cells from the corner of the game gates' item, as the ways' points name
/// them: the battle's in the western gate, the chat rooms' in the eastern gate, the parkour's in the gate at the back,
/// the homes' at the western end, the VIP garden's at the eastern end, and the featured world's below the terrace,
/// west of the ramp's foot. A walk keeps its unsticks clear of all of them but its own.
constexpr double TERRACE_PORTALS[][2] = {{-9.5, 0.5},   {12.5, 0.5},  {0.5, 6.5},
                                         {-15.5, -1.5}, {16.5, -1.5}, {-8.5, -16.5}};
/// A robot that makes way for another's drive stands at least this far from its line and its end once it has: a
/// robot's width, the slide of a drive that stops beside it, and room for the other's view of what it drives to.
constexpr double CLEAR_OF_A_WAY = 3 * WORLD_CELL;
/// A step aside is this short; a side that so many steps did not clear is given up for the other.
constexpr int ASIDE_MS = 400;
constexpr int STEPS_ASIDE = 6;
/// A point of the way counts as reached this near.
constexpr double REACHED = 2.5 * WORLD_CELL;
/// Within this of the point that it drives up to, a robot edges forward by drives this short, so that it does not
/// slide on far past the point.
constexpr double NUDGE_DISTANCE = 2 * REACHED;
constexpr int NUDGE_MS = 250;
/// A robot that drove stops and the game logs where within this.
constexpr int QUIET_MS = 5000;
/// Drives in a row that the game answered with no let-go line, after which a walk gives up: the robot is not being
/// driven (the game is in another scene, a popup covers the lobby, or the game is stalled).
constexpr int UNANSWERED_DRIVES = 3;
constexpr char LET_GO[] = "robot: the own robot lets go at";
/// The game's line when the own robot starts to drive.
constexpr char DRIVES_OFF[] = "robot: the own robot drives off at";
/// The game's line when the room puts the own robot somewhere.
constexpr char PUT_AT[] = "robot: the own robot is put at";
/// The training's offer on the way in: the column right of its "play now" button's label, the rows where the button
/// can lie (the popup is centred below whatever bars the lobby shows at the top), on the 1024 x 768 screen
/// (`OnTheOffer`), and the button's red.
constexpr int REFERENCE_WIDTH = 1024;
constexpr int REFERENCE_HEIGHT = 768;
constexpr int TRAINING_NO_X = 492;
/// The offer's other button, "let's practise", on the same row right of it.
constexpr int TRAINING_YES_X = 630;
constexpr int OFFER_TOP = 480;
constexpr int OFFER_BOTTOM = 700;
constexpr uint32_t NO_BUTTON_RED = 0xD4462A;
constexpr int NO_BUTTON_TOLERANCE = 24;
/// So many red pixels in a row of the column make the button, not a red flower behind the popup.
constexpr int NO_BUTTON_ROWS = 12;

bool IsNoButtonRed(uint32_t pixel) {
    for (const int shift : {0, 8, 16}) {
        const int actual = static_cast<int>((pixel >> shift) & 0xFF);
        const int wanted = static_cast<int>((NO_BUTTON_RED >> shift) & 0xFF);
        if (std::abs(actual - wanted) > NO_BUTTON_TOLERANCE) {
            return false;
        }
    }
    return true;
}

/// Where a point of the training offer on the 1024 x 768 screen lies on the player's: the offer stands in the middle
/// of the screen and grows by the smaller of its width's and its height's scales, as the game's layouts do.
int OnTheOffer(int at, int referenceLength, int length, double scale) {
    return static_cast<int>(std::lround(length / 2.0 + (at - referenceLength / 2.0) * scale));
}

double OfferScale(const PlayerWindow& player) {
    return std::min(player.width() / static_cast<double>(REFERENCE_WIDTH),
                    player.height() / static_cast<double>(REFERENCE_HEIGHT));
}

/// The column of the training offer's "play now" button that the button's red is looked for in, and tapped.
int NoButtonColumn(const PlayerWindow& player) {
    return OnTheOffer(TRAINING_NO_X, REFERENCE_WIDTH, player.width(), OfferScale(player));
}

/// The row of the middle of the training offer's "play now" button on the player's screen; none when no offer shows.
std::optional<int> OfferedNoButtonRow(const PlayerWindow& player) {
    const Ref<Bitmap> screen = player.Screen();
    if (!screen) {
        return std::nullopt;
    }
    const double scale = OfferScale(player);
    const int column = NoButtonColumn(player);
    const int bottom = OnTheOffer(OFFER_BOTTOM, REFERENCE_HEIGHT, player.height(), scale);
    int run = 0;
    for (int y = OnTheOffer(OFFER_TOP, REFERENCE_HEIGHT, player.height(), scale); y <= bottom; ++y) {
        run = IsNoButtonRed(screen->getPixel32(column, y)) ? run + 1 : 0;
        if (run == NO_BUTTON_ROWS) {
            return y - NO_BUTTON_ROWS / 2;
        }
    }
    return std::nullopt;
}

std::string PlaceText(double x, double z) {
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(z)) + ")";
}

/// The point of the segment from `from` to (x, z) nearest `point`.
Place NearestOnSegment(const Place& point, const Place& from, double x, double z) {
    const double dx = x - from.x;
    const double dz = z - from.z;
    const double squared = dx * dx + dz * dz;
    const double along =
        squared > 0 ? std::clamp(((point.x - from.x) * dx + (point.z - from.z) * dz) / squared, 0.0, 1.0) : 0.0;
    return {from.x + along * dx, from.z + along * dz};
}

/// Each player's robot's fastest speed over a drive.
std::map<const PlayerWindow*, double>& Speeds() {
    static std::map<const PlayerWindow*, double> speeds;
    return speeds;
}

int DriveMsFor(const PlayerWindow& player, double distance, int shortest = SHORT_DRIVE_MS) {
    const auto found = Speeds().find(&player);
    const double speed = found == Speeds().end() ? FIRST_SPEED : found->second;
    return std::clamp(static_cast<int>(distance / speed), shortest, LONG_DRIVE_MS);
}

void NoteSpeed(const PlayerWindow& player, double moved, int milliseconds) {
    double& fastest = Speeds().try_emplace(&player, FIRST_SPEED).first->second;
    fastest = std::max(fastest, moved / milliseconds);
}

/// A way along the lobby's terrace: its points, in cells from the corner of the game gates' item, and the game's
/// line once the robot is through. The battle's and the parkour's offer the training on the way, which is declined
/// or, with `practise`, taken, and end in a straight run into their portal from the point before it.
struct TerraceWay {
    std::span<const double[2]> points;
    const char* arrived;
    bool trainingOffered;
    bool runsIntoThePortal = false;
    bool practise = false;
    /// The pictures of the offer are named after the test's area.
    const char* pictures = "gamerooms";
};

/// Answers the training's offer whose buttons lie on the screen's row `row`, by the way's choice.
void AnswerTheTraining(PlayerWindow& player, const TerraceWay& way, int row) {
    SaveScreen(std::string(way.pictures) + "-training-offer-" + player.name(), *player.Screen());
    const int column = way.practise ? TRAINING_YES_X : TRAINING_NO_X;
    player.Click(OnTheOffer(column, REFERENCE_WIDTH, player.width(), OfferScale(player)), row);
}

/// Answers the training's offer when it shows and waits until the game writes the way's line more often than
/// `arrivals` times. On a way to a mode that offers no training, an offer means that the robot ran into another
/// mode's portal on the way, from which every answer leads on into that mode: it is reported, not answered.
bool AnswerTheTrainingUntil(PlayerWindow& player, const TerraceWay& way, int arrivals, int timeoutMs) {
    const std::string arrived = way.arrived;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto nextClick = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
        if (player.program().CountLines(arrived) > arrivals) {
            return true;
        }
        // A declined offer fades out: its button is not tapped again while it goes.
        const std::optional<int> row =
            std::chrono::steady_clock::now() >= nextClick ? OfferedNoButtonRow(player) : std::nullopt;
        if (row && !way.trainingOffered) {
            SaveScreen(std::string(way.pictures) + "-another-portal-" + player.name(), *player.Screen());
            player.ReportMissedStep("\"" + arrived + "\" after a portal took the robot in",
                                    "the robot ran into another mode's portal, whose training is offered");
            return false;
        }
        if (row) {
            AnswerTheTraining(player, way, *row);
            nextClick = std::chrono::steady_clock::now() + std::chrono::milliseconds(OFFER_FADE_MS);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    }
    return player.program().CountLines(arrived) > arrivals;
}

/// Holds the keys (a drive key among them) for `milliseconds`, and on until the game says that the robot drives off:
/// a busy machine draws few frames a second, and keys that are down and up again between two of them are never
/// seen. The waits for lines that follow look only at what the game wrote from the drive on: a slow game writes a
/// drive's let-go late, after the next drive's wait would otherwise have taken an earlier one for it. Whether the
/// game drove within the wait.
bool HoldDrive(PlayerWindow& player, const std::string& keys, int milliseconds) {
    player.program().SkipWrittenLines();
    const size_t since = player.program().LinesWritten();
    const auto held = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    return player.HoldUntil(
        keys,
        [&] {
            return std::chrono::steady_clock::now() >= held && player.program().CountLinesFrom(since, DRIVES_OFF) > 0;
        },
        QUIET_MS + milliseconds);
}

/// How far round from `heading` the bearing from `at` to `place` lies, in degrees from 0 to 180.
double DegreesOff(const Place& at, double heading, const Place& place) {
    const double bearing = std::atan2(place.x - at.x, place.z - at.z) * 180 / std::numbers::pi;
    return std::abs(std::remainder(bearing - heading, 360.0));
}

/// How far round from `heading` the nearest of the places within an unstick's reach of `at` lies; 180 when none is.
double ClearanceOf(const Place& at, double heading, std::span<const Place> places) {
    double clearance = 180;
    for (const Place& place : places) {
        if (std::hypot(place.x - at.x, place.z - at.z) < UNSTICK_REACH) {
            clearance = std::min(clearance, DegreesOff(at, heading, place));
        }
    }
    return clearance;
}

/// A drive that let go before the robot had gone far may have been short rather than held back: a busy machine draws
/// it in a frame or two, and the robot slides on after it, for seconds of the machine's clock. Whether the robot came
/// to rest far enough from `at` to have been free, or had not come to rest within the wait, and so still slid; the
/// next wait for a line still looks on from the let-go.
bool SlidOnFrom(PlayerWindow& player, const Place& at) {
    const size_t afterLetGo = player.program().WaitedUpTo();
    const bool rested = player.WaitForLine(COMES_TO_REST, SLIDE_WAIT_MS);
    const std::optional<std::string> line = rested ? player.program().LastLine(COMES_TO_REST) : std::nullopt;
    const std::optional<Place> rest = line ? PlaceIn(*line) : std::nullopt;
    player.program().LookAfterLine(afterLetGo - 1, LET_GO);
    return !rested || !rest || std::hypot(rest->x - at.x, rest->z - at.z) >= STUCK_DISTANCE;
}

/// Frees a robot caught on an edge or a wall at `at` as a player would: backs off, hops, turns a little and drives on.
/// Each move is blind and slides on after it, so the robot does not back towards any of `keepClearOf` within reach,
/// and turns to whichever side heads farther from them.
void Unstick(PlayerWindow& player, const Place& at, std::span<const Place> keepClearOf) {
    if (ClearanceOf(at, at.heading + 180, keepClearOf) > 180 - BEHIND_DEGREES) {
        HoldDrive(player, "s", UNSTICK_MS);
        player.WaitForLine(LET_GO, QUIET_MS);
    }
    player.Hold("space", UNSTICK_MS);
    const Place hopped = StandingPlace(player);
    const bool left = ClearanceOf(hopped, hopped.heading - UNSTICK_TURN_DEGREES, keepClearOf) >
                      ClearanceOf(hopped, hopped.heading + UNSTICK_TURN_DEGREES, keepClearOf);
    const double turn = left ? -UNSTICK_TURN_DEGREES : UNSTICK_TURN_DEGREES;
    player.Drag(static_cast<int>(std::lround(turn / MOUSE_DEGREES_PER_PIXEL)));
    HoldDrive(player, "w", UNSTICK_MS);
    player.WaitForLine(LET_GO, QUIET_MS);
}

/// Turns towards the portal at (x, z) and drives through it in one run; true once the game says that the portal took
/// the robot in. The input stops as the portal takes it, so no let-go line need come.
bool RunIntoThePortal(PlayerWindow& player, const Place& at, double x, double z) {
    const int entries = player.program().CountLines(ENTERS_PORTAL);
    TurnTowards(player, at, x, z);
    HoldDrive(player, "w", DriveMsFor(player, std::hypot(x - at.x, z - at.z) + RUN_PAST));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(QUIET_MS);
    while (std::chrono::steady_clock::now() < until) {
        if (player.program().CountLines(ENTERS_PORTAL) > entries) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
    }
    return false;
}

/// The place that the latest of the log's lines holding one of `said` names; none of them: the origin.
Place LatestPlace(PlayerWindow& player, std::initializer_list<const char*> said) {
    const std::string text = player.program().Text();
    size_t latest = std::string::npos;
    for (const char* line : said) {
        const size_t at = text.rfind(line);
        if (at != std::string::npos && (latest == std::string::npos || at > latest)) {
            latest = at;
        }
    }
    if (latest == std::string::npos) {
        return {};
    }
    return PlaceIn(text.substr(latest, text.find('\n', latest) - latest)).value_or(Place{});
}

/// Counts the steps in a row that brought the robot no nearer the point it heads for than it had already come.
class FruitlessSteps {
public:
    /// Takes the distance left to the way's point `leg` after a step; true once so many steps in a row came no nearer
    /// that the way should begin anew, after which the count starts over.
    bool AfterStep(size_t leg, double distance) {
        if (leg != mLeg || distance < mNearest - STUCK_DISTANCE) {
            mLeg = leg;
            mNearest = distance;
            mSteps = 0;
            return false;
        }
        if (++mSteps < FRUITLESS_STEPS) {
            return false;
        }
        mLeg = SIZE_MAX;
        return true;
    }

private:
    size_t mLeg = SIZE_MAX;
    double mNearest = 0;
    int mSteps = 0;
};

/// Hops the robot out of where fruitless steps held it, in the `round`th way of trying: straight at (x, z), then a
/// little back and to one side of the line to it, then to the other, and so on; where it stands afterwards, by its
/// log.
Place HopOut(PlayerWindow& player, const Place& at, double x, double z, int round) {
    const double length = std::max(1.0, std::hypot(x - at.x, z - at.z));
    const double alongX = (x - at.x) / length;
    const double alongZ = (z - at.z) / length;
    const int side = round % 3 == 1 ? 1 : round % 3 == 2 ? -1 : 0;
    const double hopX = side == 0 ? x : at.x - alongX * HOP_BACK + alongZ * side * HOP_ASIDE;
    const double hopZ = side == 0 ? z : at.z - alongZ * HOP_BACK - alongX * side * HOP_ASIDE;
    SaveScreen("gamerooms-caught-" + player.name(), *player.Screen());
    TurnTowards(player, at, hopX, hopZ);
    HoldDrive(player, "w+space", HOP_MS);
    player.WaitForLine(LET_GO, QUIET_MS);
    return RestingPlace(player, CurrentPlace(player));
}

/// The places of the terrace's portals other than the way's own, the one nearest its last point, by the game gates'
/// item at `gates`.
std::vector<Place> OtherPortals(const Place& gates, const TerraceWay& way) {
    const double* end = way.points.back();
    const auto cellsFromTheEnd = [end](const double* portal) {
        return std::hypot(portal[0] - end[0], portal[1] - end[1]);
    };
    const auto own =
        std::min_element(std::begin(TERRACE_PORTALS), std::end(TERRACE_PORTALS),
                         [&](const auto& a, const auto& b) { return cellsFromTheEnd(a) < cellsFromTheEnd(b); });
    std::vector<Place> others;
    for (const auto& portal : TERRACE_PORTALS) {
        if (&portal != own) {
            others.push_back({gates.x + portal[0] * WORLD_CELL, gates.z + portal[1] * WORLD_CELL});
        }
    }
    return others;
}

/// Drives the player's robot from where it stands in the lobby along a way of the terrace until the game writes
/// the way's line.
bool DriveTheWay(PlayerWindow& player, const TerraceWay& way) {
    const std::string arrived = way.arrived;
    const std::optional<std::string> gatesLine = player.program().LastLine("lobby: item 38 waits at");
    const std::optional<Place> gates = gatesLine ? PlaceIn(*gatesLine) : std::nullopt;
    if (!gates) {
        return false;
    }
    const std::vector<Place> otherPortals = OtherPortals(*gates, way);
    Place at = CurrentPlace(player);
    size_t leg = 0;
    int starts = player.program().CountLines(LOBBY_START);
    // A player who went that way before has the line in the log already.
    const int arrivals = player.program().CountLines(arrived);
    const int entries = player.program().CountLines(ENTERS_PORTAL);
    int unanswered = 0;
    int missedRuns = 0;
    int caughtRounds = 0;
    double slide = 0;
    FruitlessSteps fruitless;
    for (int step = 0; step < CAREFUL_STEPS; ++step) {
        if (player.program().CountLines(arrived) > arrivals) {
            return true;
        }
        // A robot that fell off the terrace starts again at one of the plaza's spawn points: the way begins anew.
        if (const int now = player.program().CountLines(LOBBY_START); now != starts) {
            starts = now;
            leg = 0;
        }
        // A step that touched the portal ends the way: the game opens the mode, and drives no more meanwhile.
        if (player.program().CountLines(ENTERS_PORTAL) > entries) {
            if (AnswerTheTrainingUntil(player, way, arrivals, ENTERED_MS)) {
                return true;
            }
            player.ReportMissedStep("\"" + arrived + "\" after the portal took the robot in",
                                    "the game did not open the way's mode");
            return false;
        }
        const double x = gates->x + way.points[leg][0] * WORLD_CELL;
        const double z = gates->z + way.points[leg][1] * WORLD_CELL;
        const double distance = std::hypot(x - at.x, z - at.z);
        if (fruitless.AfterStep(leg, distance)) {
            if (++caughtRounds > CAUGHT_ROUNDS) {
                player.ReportMissedStep("\"" + arrived + "\" on the way along the terrace",
                                        "the robot came no nearer the way's point " + std::to_string(leg) + " at " +
                                            PlaceText(x, z) + " than " + std::to_string(std::lround(distance)) +
                                            " units, standing at " + PlaceText(at.x, at.z));
                return false;
            }
            if (leg > 0) {
                SaveScreen("gamerooms-way-again-" + player.name(), *player.Screen());
                leg = 0;
            } else {
                at = HopOut(player, at, x, z, caughtRounds - 1);
            }
            continue;
        }
        // In the gate the training is offered first.
        if (const std::optional<int> row = way.trainingOffered ? OfferedNoButtonRow(player) : std::nullopt) {
            AnswerTheTraining(player, way, *row);
            if (player.WaitForLine(arrived, QUIET_MS)) {
                return true;
            }
        }
        if (distance < REACHED && leg + 1 < way.points.size()) {
            ++leg;
            caughtRounds = 0;
            continue;
        }
        if (way.runsIntoThePortal && leg + 1 == way.points.size()) {
            if (RunIntoThePortal(player, at, x, z)) {
                return AnswerTheTrainingUntil(player, way, arrivals, ENTERED_MS);
            }
            SaveScreen("gamerooms-missed-portal-" + player.name(), *player.Screen());
            at = RestingPlace(player, CurrentPlace(player));
            leg = ++missedRuns < MISSED_RUNS ? leg - 1 : 0;
            missedRuns = leg == 0 ? 0 : missedRuns;
            continue;
        }
        const int letGo = player.program().CountLines(LET_GO);
        const int driveMs = DriveMsFor(player, std::max(0.0, distance - slide), CAREFUL_SHORT_DRIVE_MS);
        const Place letGoAt = DriveStep(player, at, x, z, std::min(driveMs, CAREFUL_DRIVE_MS), otherPortals);
        unanswered = player.program().CountLines(LET_GO) > letGo ? 0 : unanswered + 1;
        if (player.program().CountLines(ENTERS_PORTAL) > entries) {
            continue;
        }
        if (unanswered >= UNANSWERED_DRIVES && player.program().CountLines(arrived) == arrivals) {
            player.ReportMissedStep("\"" + arrived + "\" on the way along the terrace",
                                    std::to_string(UNANSWERED_DRIVES) + " drives in a row went unanswered");
            return false;
        }
        at = RestingPlace(player, letGoAt);
        slide = std::hypot(at.x - letGoAt.x, at.z - letGoAt.z);
    }
    return player.WaitForLine(arrived, QUIET_MS);
}

/// `DriveTheWay`, after which the caller's next wait looks at every line from the way's own on. A drive still held
/// when the robot entered the portal reads on into the next scene, and its waits for letting go and coming to rest
/// would otherwise pass over what that scene wrote first.
bool DriveAlongTheTerrace(PlayerWindow& player, const TerraceWay& way) {
    const size_t since = player.program().LinesWritten();
    if (!DriveTheWay(player, way)) {
        return false;
    }
    player.program().LookAfterLine(since, way.arrived);
    return true;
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

Place RestingPlace(PlayerWindow& player, const Place& otherwise) {
    if (!player.WaitForLine(COMES_TO_REST, QUIET_MS)) {
        return otherwise;
    }
    const std::optional<std::string> line = player.program().LastLine(COMES_TO_REST);
    return line ? PlaceIn(*line).value_or(otherwise) : otherwise;
}

Place CurrentPlace(PlayerWindow& player) {
    return LatestPlace(player, {LET_GO, PUT_AT, LOBBY_START});
}

Place StandingPlace(PlayerWindow& player) {
    return LatestPlace(player, {LET_GO, COMES_TO_REST, PUT_AT, LOBBY_START});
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

Place DriveStep(PlayerWindow& player, const Place& at, double x, double z, int milliseconds,
                std::span<const Place> keepClearOf) {
    TurnTowards(player, at, x, z);
    HoldDrive(player, "w", milliseconds);
    if (!player.WaitForLine(LET_GO, QUIET_MS)) {
        SaveScreen("gamerooms-stopped-" + player.name(), *player.Screen());
        return at;
    }
    const Place now = CurrentPlace(player);
    const double moved = std::hypot(now.x - at.x, now.z - at.z);
    NoteSpeed(player, moved, milliseconds);
    if (moved >= STUCK_DISTANCE || SlidOnFrom(player, at)) {
        return now;
    }
    SaveScreen("gamerooms-stuck-" + player.name(), *player.Screen());
    Unstick(player, now, keepClearOf);
    return CurrentPlace(player);
}

bool DriveIntoTheBattlePortal(PlayerWindow& player) {
    return DriveAlongTheTerrace(player, {WAY, "scene: changing to BattleScene", true, true});
}

bool DriveIntoTheParkourPortal(PlayerWindow& player, bool practise) {
    const char* arrived = practise ? "scene: changing to ParkourTutorialScene" : "scene: changing to ParkourScene";
    return DriveAlongTheTerrace(player, {PARKOUR_WAY, arrived, true, true, practise, "parkour"});
}

bool DriveIntoTheHomePortal(PlayerWindow& player) {
    return DriveAlongTheTerrace(player, {HOME_WAY, "scene: changing to HomeScene", false});
}

bool DriveIntoTheChatPortal(PlayerWindow& player) {
    return DriveAlongTheTerrace(player, {CHAT_WAY, "scene: changing to ChatScene", false});
}

bool DriveIntoTheVipPortal(PlayerWindow& player) {
    return DriveAlongTheTerrace(player, {VIP_WAY, "portal: the way to game mode 6 is", false});
}

bool MakeWay(PlayerWindow& player, const Place& from, double x, double z) {
    const double wayLength = std::max(1.0, std::hypot(x - from.x, z - from.z));
    const double acrossX = -(z - from.z) / wayLength;
    const double acrossZ = (x - from.x) / wayLength;
    const auto clear = [&](const Place& at) {
        const Place nearest = NearestOnSegment(at, from, x, z);
        return std::hypot(at.x - nearest.x, at.z - nearest.z) >= CLEAR_OF_A_WAY;
    };
    Place at = StandingPlace(player);
    const Place first = NearestOnSegment(at, from, x, z);
    const double firstSide = (at.x - first.x) * acrossX + (at.z - first.z) * acrossZ >= 0 ? 1 : -1;
    for (const double side : {firstSide, -firstSide}) {
        for (int step = 0; step < STEPS_ASIDE && !clear(at); ++step) {
            const Place nearest = NearestOnSegment(at, from, x, z);
            const double aside = side * (CLEAR_OF_A_WAY + WORLD_CELL);
            at = RestingPlace(
                player, DriveStep(player, at, nearest.x + aside * acrossX, nearest.z + aside * acrossZ, ASIDE_MS));
        }
    }
    if (clear(at)) {
        return true;
    }
    player.ReportMissedStep("room beside the way from " + PlaceText(from.x, from.z) + " to " + PlaceText(x, z),
                            "the robot stands at " + PlaceText(at.x, at.z));
    return false;
}

Place DriveTo(PlayerWindow& player, double x, double z) {
    Place at = CurrentPlace(player);
    int unanswered = 0;
    for (int step = 0; step < MAX_STEPS && std::hypot(x - at.x, z - at.z) >= REACHED; ++step) {
        const double distance = std::hypot(x - at.x, z - at.z);
        const int letGo = player.program().CountLines(LET_GO);
        at = DriveStep(player, at, x, z, DriveMsFor(player, distance));
        unanswered = player.program().CountLines(LET_GO) > letGo ? 0 : unanswered + 1;
        if (unanswered >= UNANSWERED_DRIVES) {
            player.ReportMissedStep("the robot to reach " + std::to_string(std::lround(x)) + ", " +
                                        std::to_string(std::lround(z)),
                                    std::to_string(UNANSWERED_DRIVES) + " drives in a row went unanswered");
            break;
        }
    }
    return at;
}

bool DriveUpUntil(PlayerWindow& player, double x, double z, const std::string& line, size_t fromLine) {
    Place at = CurrentPlace(player);
    int unanswered = 0;
    for (int step = 0; step < CAREFUL_STEPS; ++step) {
        if (player.program().CountLinesFrom(fromLine, line) > 0) {
            return true;
        }
        const double distance = std::hypot(x - at.x, z - at.z);
        const int milliseconds =
            distance < NUDGE_DISTANCE ? NUDGE_MS : std::min(DriveMsFor(player, distance), CAREFUL_DRIVE_MS);
        const int letGo = player.program().CountLines(LET_GO);
        at = DriveStep(player, at, x, z, milliseconds);
        unanswered = player.program().CountLines(LET_GO) > letGo ? 0 : unanswered + 1;
        if (unanswered >= UNANSWERED_DRIVES) {
            break;
        }
        at = RestingPlace(player, at);
    }
    if (player.program().CountLinesFrom(fromLine, line) > 0) {
        return true;
    }
    player.ReportMissedStep(
        "\"" + line + "\" on driving up to " + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(z)),
        "the robot stands at " + std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.z)));
    return false;
}

}  // namespace tl::test
