// tessaloom-robots: players for measuring the game under load. They sign up on a running backend, enter the
// lobby's room as the game does (or by quick play the open deathmatch with --battle, the open chat room in the
// hazard park with --hub) and drive round a ring in
// front of the first player who is not one of them, so that the player's client receives them over the wire as it
// receives everyone else. In a battle they fire across the ring at its middle as fast as their weapons let them.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "robots/LobbyRobot.h"
#include "robots/RobotBackend.h"

namespace {

constexpr int EXIT_FAILED = 1;
constexpr const char* ROBOT_PASSWORD = "robot-password";
/// The kinds of pet, numbered from 1, that a newcomer can afford: the puppy and the kitten.
constexpr int PET_KINDS = 2;
/// The game modes entered by quick play: the deathmatch and the chat rooms.
constexpr int32_t DEATHMATCH = 0;
constexpr int32_t CHAT_ROOMS = 3;
/// The ring: its centre lies this far ahead of the player, its robots at three radii.
constexpr double RING_AHEAD = 110;
constexpr double RING_RADIUS = 40;
constexpr double RING_RADIUS_STEP = 15;
constexpr int RING_RADII = 3;
/// A robot drives round the ring at this many radians a second, about a walking robot's speed.
constexpr double RING_TURN_RATE = 0.8;
constexpr double LOOK_AHEAD = 5;
constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
/// The game's position sender sends every 100 ms, and its connections say they are alive every minute.
constexpr auto SEND_PERIOD = std::chrono::milliseconds(100);
constexpr double KEEP_ALIVE_SECONDS = 60;
/// In a battle each robot fires once every third position: the starter weapon fires every 250 ms, and the room
/// takes a shot no sooner than 0.9 of that after the last.
constexpr int SENDS_A_SHOT = 3;
/// Shots aim at the ring's middle this high, where a robot's body is.
constexpr double AIM_HEIGHT = 14;

volatile std::sig_atomic_t sStopRequested = 0;

void RequestStop(int) {
    sStopRequested = 1;
}

/// The robots of one run and the ring that they drive round.
class RobotRing final {
public:
    RobotRing(std::vector<tl::robots::LobbyRobot> robots, bool firing) : mRobots(std::move(robots)), mFiring(firing) {}

    /// One step at `seconds` since the start: what came in is read, and every robot sends its place.
    void Step(double seconds) {
        if (seconds >= mNextKeepAlive) {
            mNextKeepAlive = seconds + KEEP_ALIVE_SECONDS;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            for (tl::robots::LobbyRobot& robot : mRobots) {
                robot.KeepAlive(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
            }
        }
        for (tl::robots::LobbyRobot& robot : mRobots) {
            for (const tl::robots::RelayedPlace& place : robot.ReadRoom()) {
                if (!isRobot(place.userId)) {
                    follow(place);
                }
            }
        }
        if (!mCentre) {
            return;
        }
        const double count = static_cast<double>(mRobots.size());
        for (size_t i = 0; i < mRobots.size(); ++i) {
            const double radius = RING_RADIUS + RING_RADIUS_STEP * static_cast<double>(i % RING_RADII);
            const double angle = 2 * std::numbers::pi * static_cast<double>(i) / count + RING_TURN_RATE * seconds;
            const tl::Vec3 position(mCentre->x + radius * std::cos(angle), mCentre->y,
                                    mCentre->z + radius * std::sin(angle));
            const tl::Vec3 lookAt(position.x - LOOK_AHEAD * std::sin(angle), position.y,
                                  position.z + LOOK_AHEAD * std::cos(angle));
            mRobots[i].SendPosition(position, lookAt, RING_TURN_RATE * radius, RING_TURN_RATE * DEGREES_PER_RADIAN);
            if (mFiring && (mSteps + i) % SENDS_A_SHOT == 0) {
                mRobots[i].Fire(tl::Vec3(position.x, position.y + AIM_HEIGHT, position.z),
                                tl::Vec3(mCentre->x, mCentre->y + AIM_HEIGHT, mCentre->z));
            }
        }
        ++mSteps;
    }

    size_t Dropped() const {
        size_t dropped = 0;
        for (const tl::robots::LobbyRobot& robot : mRobots) {
            dropped += robot.Dropped() ? 1 : 0;
        }
        return dropped;
    }

private:
    bool isRobot(int32_t userId) const {
        for (const tl::robots::LobbyRobot& robot : mRobots) {
            if (robot.userId() == userId) {
                return true;
            }
        }
        return false;
    }

    void follow(const tl::robots::RelayedPlace& player) {
        double aheadX = player.lookAt.x - player.position.x;
        double aheadZ = player.lookAt.z - player.position.z;
        const double length = std::hypot(aheadX, aheadZ);
        if (length > 0) {
            aheadX /= length;
            aheadZ /= length;
        } else {
            aheadZ = 1;
        }
        const bool first = !mCentre;
        mCentre = tl::Vec3(player.position.x + RING_AHEAD * aheadX, player.position.y,
                           player.position.z + RING_AHEAD * aheadZ);
        if (first) {
            std::printf("robots follow player %d at %.0f %.0f %.0f\n", player.userId, player.position.x,
                        player.position.y, player.position.z);
            std::fflush(stdout);
        }
    }

    std::vector<tl::robots::LobbyRobot> mRobots;
    bool mFiring;
    size_t mSteps = 0;
    std::optional<tl::Vec3> mCentre;
    double mNextKeepAlive = KEEP_ALIVE_SECONDS;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tessaloom-robots: %s\n", message.c_str());
    return EXIT_FAILED;
}

}  // namespace

int main(int argc, char** argv) {
    std::string backendAddress;
    int count = 19;
    double seconds = 0;
    std::string signUpName;
    std::string signUpPassword;
    std::string namePrefix = "Robot";
    bool battle = false;
    bool pets = false;
    CLI::App app{"Players for measuring the game: robots that enter the lobby's room and drive in it."};
    app.add_option("--backend", backendAddress, "Base address of the running backend")->required();
    app.add_option("--count", count, "How many robots enter the lobby's room")->capture_default_str();
    app.add_option("--seconds", seconds, "How long they stay; 0 until the program is ended")->capture_default_str();
    app.add_option("--name-prefix", namePrefix, "Robots are named by it and their number")->capture_default_str();
    bool hub = false;
    app.add_flag("--battle", battle, "Enter the open deathmatch by quick play and fire across the ring");
    app.add_flag("--hub", hub, "Enter the open chat room, in the hazard park, by quick play")->excludes("--battle");
    app.add_flag("--pets", pets, "Each robot adopts a pet and brings it into the room, where it follows the robot");
    app.add_option("--sign-up", signUpName, "Only makes a player of this name (with --password) and ends");
    app.add_option("--password", signUpPassword, "The password of --sign-up's player");
    CLI11_PARSE(app, argc, argv);

    tl::robots::RobotBackend backend(backendAddress);
    std::string error;
    if (!signUpName.empty()) {
        if (!backend.SignUp(signUpName, signUpPassword, error)) {
            return Fail(error);
        }
        std::printf("signed up %s\n", signUpName.c_str());
        return 0;
    }
    const std::optional<uint16_t> port = backend.MultiplayerPort(error);
    if (!port) {
        return Fail(error);
    }
    std::vector<tl::robots::LobbyRobot> robots;
    std::vector<int32_t> vehicles;
    for (int i = 1; i <= count; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s%02d", namePrefix.c_str(), i);
        std::optional<tl::robots::RobotAccount> account = backend.SignUp(name, ROBOT_PASSWORD, error);
        if (!account) {
            return Fail(error);
        }
        tl::robots::LobbyRobot robot(std::move(*account), *port);
        if (!robot.LogInToLobby(error)) {
            return Fail(error);
        }
        if (vehicles.empty()) {
            vehicles = robot.FeaturedRobots();
        }
        const int32_t vehicle = vehicles.empty() ? 0 : vehicles[static_cast<size_t>(i - 1) % vehicles.size()];
        const bool entered = battle ? robot.EnterQuickPlayRoom(DEATHMATCH, vehicle, error)
                             : hub  ? robot.EnterQuickPlayRoom(CHAT_ROOMS, vehicle, error)
                                    : robot.EnterLobbyRoom(vehicle, error);
        if (!entered) {
            return Fail(error);
        }
        // The affordable kinds in turn, so that the room holds both.
        if (pets && !robot.BringPet((i - 1) % PET_KINDS + 1, tl::Vec3(), error)) {
            return Fail(error);
        }
        robots.push_back(std::move(robot));
    }
    std::printf("robots ready %d\n", count);
    std::fflush(stdout);

    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    RobotRing ring(std::move(robots), battle);
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (sStopRequested == 0) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > 0 && elapsed >= seconds) {
            break;
        }
        ring.Step(elapsed);
        if (const size_t dropped = ring.Dropped()) {
            return Fail(std::to_string(dropped) + " robots lost their connection");
        }
        next += SEND_PERIOD;
        std::this_thread::sleep_until(next);
    }
    return 0;
}
