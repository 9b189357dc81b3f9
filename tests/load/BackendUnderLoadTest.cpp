// Fifty players on the wire, spread over rooms of every mode that a player can open, stay for ten minutes while the
// real backend program is killed (SIGKILL, as a crash) three times and started again on its ports and data. Each
// player keeps driving, buys a social item, saves a prefab and spins the wheel in turn, and after each kill logs in
// again and goes back to a room of its mode. Whatever the backend acknowledged must be in its database at the end, the
// database must pass its integrity check, and every player must have come back after every restart.
// TL_LOAD_SECONDS sets the stay (600 by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "backend/social/SocialStore.h"
#include "backend/store/LobbyStore.h"
#include "backend/store/SqliteDatabase.h"
#include "robots/LobbyRobot.h"
#include "robots/RobotBackend.h"
#include "support/play/PlayBackend.h"

namespace tl::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr int ROBOTS = 50;
constexpr int DEFAULT_SECONDS = 600;
constexpr int KILLS = 3;
constexpr const char* PASSWORD = "load-robot-password";
/// The online modes that quick play opens a room of in a fresh backend; the lobby's own room and the VIP lobby's,
/// which their scenes join with no world; and the co-building room of a world of the player's own. The parkour
/// training is played alone, off the wire, so it has no room.
constexpr int32_t LOBBY_MODE = 1;
constexpr int32_t COOP_BUILDING_MODE = 2;
constexpr int32_t VIP_LOBBY_MODE = 6;
const std::vector<int32_t> MODES = {LOBBY_MODE, 0, 3, 4, 5, 8, 9, 10, COOP_BUILDING_MODE, VIP_LOBBY_MODE};
constexpr int32_t NO_WORLD = -1;
constexpr const char* VIP_TIER = "VIP";
/// The game sends its position every 100 ms.
constexpr milliseconds STEP{100};
/// Each player does one chore this often, the players' chores spread over the period.
constexpr milliseconds CHORE_PERIOD{3000};
constexpr milliseconds RECONNECT_PERIOD{1000};
/// The backend stays down this long after a kill, so that the players find it gone.
constexpr milliseconds DOWN_FOR{2000};
/// Every player must be back in its room within this of the backend's restart.
constexpr seconds BACK_WITHIN{60};
/// A social item of the pack that is used up, so that a player buys it again and again, for soft currency, in the
/// social items' catalogue space; a newcomer's coins buy five.
constexpr const char* BOUGHT_ITEM = "social_dynamite";
constexpr int32_t SOCIAL_ITEMS_SPACE = 10;
constexpr int32_t PURCHASES_AFFORDED = 5;
constexpr int32_t BUY_FOR_SOFT = 20;
constexpr int32_t BOUGHT = 0;
constexpr int32_t UNAFFORDABLE = 2;
/// The pack's wheel season, running all this winter, and the wheel's answers. A day holds the wheel's daily spin
/// and then its king spin: a spin paid beyond them is a reward that a restart forgot.
constexpr int32_t WHEEL_SEASON = 1;
constexpr int64_t SPINS_A_DAY = 2;
constexpr int32_t SPUN = 0;
constexpr int32_t NO_SPIN_LEFT = 2;
/// The refusal of a prefab saved new by a player who holds as many as the game lets it.
constexpr int32_t SAVE_REFUSED = 18;
const std::vector<uint8_t> PREFAB_VOXELS = {0x78, 0x9c, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01};

int StaySeconds() {
    const char* text = std::getenv("TL_LOAD_SECONDS");
    return text ? std::max(1, std::atoi(text)) : DEFAULT_SECONDS;
}

/// What the backend answered a player, counted: acknowledged, refused, and asked but never answered (the backend
/// died on it, so it may or may not have kept it).
struct Answers {
    int32_t purchases = 0;
    int32_t purchasesUnanswered = 0;
    /// The prefabs saved new, and the version that the last acknowledged save of each was given.
    std::vector<int32_t> prefabs;
    std::map<int32_t, int64_t> versions;
    int32_t saves = 0;
    int32_t savesUnanswered = 0;
    int32_t spins = 0;
    int32_t spinsUnanswered = 0;
    std::map<std::string, int32_t> refusals;
};

/// One player on the wire, with its own robot in a room of its mode, that comes back whenever its connections go.
class LoadRobot final {
public:
    /// `purchaseTurns`: the player buys on one purchase turn in so many, so that its coins last the stay.
    LoadRobot(robots::RobotAccount account, int32_t mode, int64_t purchaseTurns)
        : mAccount(std::move(account)), mMode(mode), mPurchaseTurns(purchaseTurns) {}

    bool Connect(uint16_t port, std::string& error) {
        mRobot = std::make_unique<robots::LobbyRobot>(mAccount, port);
        try {
            const bool entered = mRobot->LogInToLobby(error) && enterRoomOfMode(error);
            if (!entered) {
                mRobot.reset();
            }
            return entered;
        } catch (const std::exception& refused) {
            // The backend is not listening yet.
            error = refused.what();
            mRobot.reset();
            return false;
        }
    }

    bool connected() const { return mRobot && !mRobot->Dropped(); }
    void Drop() { mRobot.reset(); }

    /// Drives round a small circle of its own, reading what the room sends.
    void Move(double seconds, size_t index) {
        constexpr double RADIUS = 30;
        constexpr double SPREAD = 5;
        const double angle = seconds + static_cast<double>(index);
        const Vec3 centre(SPREAD * static_cast<double>(index % 10), 0, SPREAD * static_cast<double>(index / 10));
        const Vec3 position(centre.x + RADIUS * std::cos(angle), centre.y, centre.z + RADIUS * std::sin(angle));
        mRobot->ReadRoom();
        mRobot->SendPosition(position, centre, RADIUS, 1);
    }

    static constexpr int64_t CHORES = 3;

    /// The next chore in turn: a purchase, a prefab saved new, a spin of the wheel.
    void DoChore() {
        switch (mChores++ % CHORES) {
        case 0:
            buy();
            break;
        case 1:
            savePrefab();
            break;
        default:
            spin();
            break;
        }
    }

    const robots::RobotAccount& account() const { return mAccount; }
    int32_t mode() const { return mMode; }
    const Answers& answers() const { return mAnswers; }
    /// The world that a co-builder saved and opens its room in; none before its first save, and for other modes.
    std::optional<int32_t> world() const { return mWorld; }

private:
    bool enterRoomOfMode(std::string& error) {
        constexpr int32_t ANY_STARTER_ROBOT = 0;
        switch (mMode) {
        case LOBBY_MODE:
            return mRobot->EnterLobbyRoom(ANY_STARTER_ROBOT, error);
        case VIP_LOBBY_MODE:
            return mRobot->EnterRoomOfWorld(VIP_LOBBY_MODE, NO_WORLD, ANY_STARTER_ROBOT, error);
        case COOP_BUILDING_MODE:
            return saveOwnWorld(error) &&
                   mRobot->EnterRoomOfWorld(COOP_BUILDING_MODE, *mWorld, ANY_STARTER_ROBOT, error);
        default:
            return mRobot->EnterQuickPlayRoom(mMode, ANY_STARTER_ROBOT, error);
        }
    }

    /// A co-building room is opened by the world's owner alone: the player saves a world of its own once, as the
    /// world editor's first save does, and builds in it together after every restart.
    bool saveOwnWorld(std::string& error) {
        constexpr int32_t NEW_CREATION = 0;
        constexpr int32_t CHUNK_VERSION = 3;
        if (mWorld) {
            return true;
        }
        WireObject params;
        params.putInt("t", NEW_CREATION);
        params.putBytes("d", PREFAB_VOXELS);
        params.putInt("e", CHUNK_VERSION);
        params.putText("n", mAccount.name + "'s world");
        params.putBool("pb", false);
        const std::optional<WireObject> reply = mRobot->AskLobby("sis", params);
        if (!reply || !reply->containsKey("y") || reply->containsKey("cd")) {
            error = mAccount.name + " could not save a world" +
                    (reply && reply->containsKey("cd") ? ": error " + std::to_string(reply->getInt("cd")) : "");
            return false;
        }
        mWorld = reply->getInt("y");
        return true;
    }

    void buy() {
        if (mOutOfMoney || mPurchaseTurnsTaken++ % mPurchaseTurns != 0) {
            return;
        }
        WireObject params;
        params.putInt("oa", BUY_FOR_SOFT);
        params.putText("ls", BOUGHT_ITEM);
        params.putInt("cs", SOCIAL_ITEMS_SPACE);
        const std::optional<WireObject> reply = mRobot->AskLobby("ah", params);
        if (!reply) {
            ++mAnswers.purchasesUnanswered;
        } else if (reply->getInt("z") == BOUGHT && !reply->containsKey("cd")) {
            ++mAnswers.purchases;
        } else {
            mOutOfMoney = reply->getInt("z") == UNAFFORDABLE;
            refused("ah", *reply);
        }
    }

    /// Saves a new prefab until the player holds as many as the game lets it, then saves its own again in turn.
    void savePrefab() {
        constexpr int32_t NEW_CREATION = 0;
        constexpr int32_t CHUNK_VERSION = 3;
        constexpr int32_t PREFAB_GROUP = 2;
        const bool again = mPrefabsFull && !mAnswers.prefabs.empty();
        const int32_t id =
            again ? mAnswers.prefabs[static_cast<size_t>(mSavesAgain++) % mAnswers.prefabs.size()] : NEW_CREATION;
        WireObject params;
        params.putInt("t", id);
        params.putBytes("d", PREFAB_VOXELS);
        params.putInt("e", CHUNK_VERSION);
        params.putText("n", "Load " + std::to_string(mChores));
        params.putText("pl", "layout_prefab");
        params.putInt("g", PREFAB_GROUP);
        const std::optional<WireObject> reply = mRobot->AskLobby("sisp", params);
        if (!reply) {
            ++mAnswers.savesUnanswered;
        } else if (reply->containsKey("lid") && !reply->containsKey("cd")) {
            const int32_t saved = reply->getInt("lid");
            if (!again) {
                mAnswers.prefabs.push_back(saved);
            }
            mAnswers.versions[saved] = reply->getInt("lv");
            ++mAnswers.saves;
        } else if (!again && reply->getInt("cd") == SAVE_REFUSED) {
            mPrefabsFull = true;
        } else {
            refused("sisp", *reply);
        }
    }

    void spin() {
        WireObject params;
        params.putInt("i", WHEEL_SEASON);
        params.putBool("v", false);
        const std::optional<WireObject> reply = mRobot->AskLobby("stw", params);
        if (!reply) {
            ++mAnswers.spinsUnanswered;
        } else if (reply->getInt("c") == SPUN && !reply->containsKey("cd")) {
            ++mAnswers.spins;
        } else if (reply->getInt("c") != NO_SPIN_LEFT) {
            refused("stw", *reply);
        }
    }

    void refused(const std::string& command, const WireObject& reply) {
        const std::string code = reply.containsKey("cd") ? "error " + std::to_string(reply.getInt("cd"))
                                                         : "answer " + std::to_string(reply.getInt("z")) + "/" +
                                                               std::to_string(reply.getInt("c"));
        ++mAnswers.refusals[command + " " + code];
    }

    robots::RobotAccount mAccount;
    int32_t mMode;
    int64_t mPurchaseTurns;
    int64_t mPurchaseTurnsTaken = 0;
    std::unique_ptr<robots::LobbyRobot> mRobot;
    int64_t mChores = 0;
    bool mOutOfMoney = false;
    bool mPrefabsFull = false;
    int32_t mSavesAgain = 0;
    std::optional<int32_t> mWorld;
    Answers mAnswers;
};

/// When a kill happened and when the backend listened again, and how many players were back by when.
struct Outage {
    Clock::time_point killed;
    std::optional<Clock::time_point> restarted;
    int32_t back = 0;
    milliseconds slowest{0};
};

/// The backend's databases as it left them, read once it has ended.
class StoredState final {
public:
    explicit StoredState(const std::filesystem::path& dataDir) {
        std::string error;
        EXPECT_TRUE(mLobby.Open(dataDir / backend::LobbyStore::DATABASE_FILE, error)) << error;
        EXPECT_TRUE(mSocial.Open(dataDir / backend::SocialStore::FILE_NAME, error)) << error;
    }

    static std::string IntegrityOf(backend::SqliteDatabase& database) {
        backend::SqliteStatement check = database.Prepare("PRAGMA integrity_check");
        std::string result;
        while (check.step()) {
            result += check.columnText(0);
        }
        return result;
    }

    backend::SqliteDatabase& lobby() { return mLobby; }
    backend::SqliteDatabase& social() { return mSocial; }

    std::optional<int64_t> ActorOf(const std::string& profileId) {
        backend::SqliteStatement query = mLobby.Prepare("SELECT actor_id FROM accounts WHERE profile_id = ?");
        query.bind(1, profileId);
        return query.step() ? std::optional<int64_t>(query.columnInt(0)) : std::nullopt;
    }

    int64_t ItemsHeld(int64_t actor) {
        backend::SqliteStatement query =
            mLobby.Prepare("SELECT amount FROM inventory WHERE actor_id = ? AND catalog_id = ?");
        query.bind(1, actor).bind(2, std::string_view(BOUGHT_ITEM));
        return query.step() ? query.columnInt(0) : 0;
    }

    /// The version of a creation of the owner's; none when the owner has no such creation.
    std::optional<int64_t> VersionOf(int64_t creation, int64_t owner) {
        backend::SqliteStatement query = mLobby.Prepare("SELECT version FROM creations WHERE id = ? AND owner = ?");
        query.bind(1, creation).bind(2, owner);
        return query.step() ? std::optional<int64_t>(query.columnInt(0)) : std::nullopt;
    }

    int64_t SpinsTaken(int64_t actor) {
        backend::SqliteStatement query = mLobby.Prepare("SELECT normal_spins FROM wheel_days WHERE actor_id = ?");
        query.bind(1, actor);
        return query.step() ? query.columnInt(0) : 0;
    }

private:
    backend::SqliteDatabase mLobby;
    backend::SqliteDatabase mSocial;
};

/// Gives the login its VIP tier in the platform's store, as the data folder is edited by hand.
void GrantVipTier(const std::filesystem::path& dataDir, const std::string& name) {
    backend::SqliteDatabase social;
    std::string error;
    ASSERT_TRUE(social.Open(dataDir / backend::SocialStore::FILE_NAME, error)) << error;
    social.Prepare("UPDATE logins SET vip_tier = ? WHERE name = ?")
        .bind(1, std::string_view(VIP_TIER))
        .bind(2, std::string_view(name))
        .run();
    ASSERT_EQ(social.changes(), 1) << "no login is called " << name;
}

std::filesystem::path LoadFolder() {
    return std::filesystem::current_path() / "build" / "load" / std::to_string(::getpid());
}

TEST(BackendUnderLoad, KeepsWhatItAcknowledgedThroughThreeKillsAndTakesEveryPlayerBack) {
    const std::filesystem::path folder = LoadFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PlayBackend backend(folder);
    robots::RobotBackend http(backend.address());
    std::string error;
    const std::optional<uint16_t> port = http.MultiplayerPort(error);
    ASSERT_TRUE(port) << error;

    const int stay = StaySeconds();
    const int64_t purchaseTurns =
        std::max<int64_t>(1, stay * 1000 / (CHORE_PERIOD.count() * LoadRobot::CHORES * PURCHASES_AFFORDED));
    std::vector<LoadRobot> robots;
    for (int i = 1; i <= ROBOTS; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "Loader%02d", i);
        std::optional<robots::RobotAccount> account = http.SignUp(name, PASSWORD, error);
        ASSERT_TRUE(account) << error;
        const int32_t mode = MODES[static_cast<size_t>(i - 1) % MODES.size()];
        if (mode == VIP_LOBBY_MODE) {
            // The tier reaches the player's connections through the tokens of its next login.
            ASSERT_NO_FATAL_FAILURE(GrantVipTier(folder / "data", name));
            account = http.LogIn(name, PASSWORD, error);
            ASSERT_TRUE(account) << error;
        }
        robots.emplace_back(std::move(*account), mode, purchaseTurns);
        ASSERT_TRUE(robots.back().Connect(*port, error))
            << name << " in game mode " << robots.back().mode() << ": " << error;
    }
    std::printf("%d players in %zu modes\n", ROBOTS, MODES.size());
    std::fflush(stdout);

    const Clock::time_point start = Clock::now();
    const auto at = [&](double part) {
        return start + milliseconds(static_cast<int64_t>(stay * 1000 * part));
    };
    std::vector<Clock::time_point> kills;
    for (int kill = 1; kill <= KILLS; ++kill) {
        kills.push_back(at(static_cast<double>(kill) / (KILLS + 1)));
    }
    std::vector<Outage> outages;
    std::vector<Clock::time_point> nextChore(robots.size());
    std::vector<Clock::time_point> nextAttempt(robots.size(), start);
    for (size_t i = 0; i < robots.size(); ++i) {
        nextChore[i] = start + CHORE_PERIOD * static_cast<int64_t>(i) / ROBOTS;
    }
    bool up = true;
    for (Clock::time_point now = start; now < at(1); now = Clock::now()) {
        if (up && outages.size() < kills.size() && now >= kills[outages.size()]) {
            backend.Kill();
            outages.push_back(Outage{now, std::nullopt, 0, milliseconds{0}});
            up = false;
            std::printf("backend killed at %.0f s\n", std::chrono::duration<double>(now - start).count());
            std::fflush(stdout);
        }
        if (!up && now >= outages.back().killed + DOWN_FOR) {
            ASSERT_TRUE(backend.Start()) << "the backend did not start again after kill " << outages.size();
            up = true;
            outages.back().restarted = Clock::now();
        }
        const double elapsed = std::chrono::duration<double>(now - start).count();
        for (size_t i = 0; i < robots.size(); ++i) {
            LoadRobot& robot = robots[i];
            if (!robot.connected()) {
                robot.Drop();
                if (up && now >= nextAttempt[i]) {
                    nextAttempt[i] = now + RECONNECT_PERIOD;
                    if (robot.Connect(*port, error)) {
                        if (!outages.empty() && outages.back().restarted) {
                            Outage& outage = outages.back();
                            ++outage.back;
                            outage.slowest =
                                std::max(outage.slowest,
                                         std::chrono::duration_cast<milliseconds>(Clock::now() - *outage.restarted));
                        }
                    }
                }
                continue;
            }
            robot.Move(elapsed, i);
            if (now >= nextChore[i]) {
                nextChore[i] = now + CHORE_PERIOD;
                robot.DoChore();
            }
        }
        std::this_thread::sleep_until(now + STEP);
    }
    // The last players to come back get their bound, as after the other kills.
    const Clock::time_point lastChance = Clock::now() + BACK_WITHIN;
    while (Clock::now() < lastChance) {
        bool all = true;
        for (size_t i = 0; i < robots.size(); ++i) {
            if (!robots[i].connected() && robots[i].Connect(*port, error)) {
                ++outages.back().back;
            }
            all = all && robots[i].connected();
        }
        if (all) {
            break;
        }
        std::this_thread::sleep_for(RECONNECT_PERIOD);
    }

    size_t connected = 0;
    for (LoadRobot& robot : robots) {
        connected += robot.connected() ? 1 : 0;
        robot.Drop();
    }
    backend.program().Signal(SIGTERM);
    EXPECT_EQ(backend.program().WaitForExit(10000).value_or(-1), 0) << "the backend did not end cleanly on SIGTERM";
    const std::vector<std::string> errors = backend.program().Errors();
    EXPECT_TRUE(errors.empty()) << "the backend logged errors, the first: " << (errors.empty() ? "" : errors.front());

    EXPECT_EQ(outages.size(), static_cast<size_t>(KILLS));
    for (size_t kill = 0; kill < outages.size(); ++kill) {
        std::printf("kill %zu: %d of %d players back, the slowest %lld ms after the restart\n", kill + 1,
                    outages[kill].back, ROBOTS, static_cast<long long>(outages[kill].slowest.count()));
        EXPECT_EQ(outages[kill].back, ROBOTS) << "not every player came back after kill " << kill + 1;
        EXPECT_LE(outages[kill].slowest, BACK_WITHIN) << "kill " << kill + 1;
    }
    EXPECT_EQ(connected, robots.size()) << "players still away at the end";

    StoredState stored(folder / "data");
    EXPECT_EQ(StoredState::IntegrityOf(stored.lobby()), "ok");
    EXPECT_EQ(StoredState::IntegrityOf(stored.social()), "ok");
    Answers all;
    int32_t spins = 0;
    for (const LoadRobot& robot : robots) {
        const Answers& answers = robot.answers();
        const std::string& name = robot.account().name;
        const std::optional<int64_t> actor = stored.ActorOf(robot.account().profileId);
        ASSERT_TRUE(actor) << name << " has no game account";
        const int64_t items = stored.ItemsHeld(*actor);
        EXPECT_GE(items, answers.purchases) << name << ": an acknowledged purchase was lost";
        EXPECT_LE(items, answers.purchases + answers.purchasesUnanswered) << name << ": a purchase never made";
        for (const auto& [prefab, version] : answers.versions) {
            const std::optional<int64_t> storedVersion = stored.VersionOf(prefab, *actor);
            EXPECT_TRUE(storedVersion) << name << ": the saved prefab " << prefab << " was lost";
            EXPECT_GE(storedVersion.value_or(-1), version) << name << ": a save of prefab " << prefab << " was lost";
        }
        if (const std::optional<int32_t> world = robot.world()) {
            EXPECT_TRUE(stored.VersionOf(*world, *actor)) << name << ": the world built together was lost";
        }
        const int64_t spinsTaken = stored.SpinsTaken(*actor);
        EXPECT_GE(spinsTaken, answers.spins) << name << ": an acknowledged spin was lost";
        EXPECT_LE(spinsTaken, answers.spins + answers.spinsUnanswered) << name << ": a spin never made";
        EXPECT_LE(answers.spins, SPINS_A_DAY) << name << ": the wheel paid again after a restart";
        all.purchases += answers.purchases;
        all.purchasesUnanswered += answers.purchasesUnanswered;
        all.savesUnanswered += answers.savesUnanswered;
        all.saves += answers.saves;
        spins += answers.spins;
        for (const auto& [refusal, count] : answers.refusals) {
            all.refusals[refusal] += count;
        }
    }
    std::printf("acknowledged: %d purchases (%d unanswered), %d prefab saves (%d unanswered), %d spins\n",
                all.purchases, all.purchasesUnanswered, all.saves, all.savesUnanswered, spins);
    for (const auto& [refusal, count] : all.refusals) {
        std::printf("  refused %s: %d\n", refusal.c_str(), count);
    }
    // A run that acknowledged nothing proves nothing.
    EXPECT_GT(all.purchases, 0);
    EXPECT_GT(all.saves, 0);
    EXPECT_GT(spins, 0);
    for (const auto& [refusal, count] : all.refusals) {
        EXPECT_EQ(refusal.rfind("ah answer 2", 0), 0u) << "refused " << refusal << " " << count << " times";
    }
}

}  // namespace
}  // namespace tl::test
