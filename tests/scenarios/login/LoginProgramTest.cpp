// The login as a player meets it in the real program: the game and the backend run as their own programs, the
// game on a display of its own, driven by real clicks and keys; the test waits on the game's log and saves a picture
// of each state (build/screens/play-login-*.png).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/store/CreationBlobs.h"
#include "backend/store/LobbyStore.h"
#include "client/app/Tessaloom.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/image/Bitmap.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"
#include "support/TestKeyring.h"
#include "support/play/LoggedProgram.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;
constexpr int32_t START_MS = 60000;
constexpr int32_t MAX_ACCOUNTS = 100;
/// How long a step of the login may take on a busy machine: the answer of a tap as well as the platform's.
constexpr int32_t LOGIN_MS = 60000;
// The login chain reaches the lobby within a few frames of the platform's answer: a step that is to come between
// the two is looked for this often.
constexpr int32_t QUICK_POLL_MS = 2;
// Panels slide for 250 ms and the camera flies for 1000 ms; a software renderer on a busy machine is slower.
constexpr int32_t SETTLE_MS = 2000;
constexpr const char* PASSWORD = "sesame77";

struct Point {
    int32_t x;
    int32_t y;
};

// Where the controls stand on a 1024x768 stage, as the login layouts dock them.
constexpr Point NEW_ROBOT{135, 604};
constexpr Point LOG_IN{342, 604};
constexpr Point BODY_NEXT{280, 355};
constexpr Point RIDE_COLOURS{175, 460};
constexpr Point NEW_NAME{780, 298};
constexpr Point NEW_PASSWORD{780, 428};
constexpr Point START{850, 668};
constexpr Point LOGIN_NAME{780, 253};
constexpr Point LOGIN_PASSWORD{780, 380};
constexpr Point LOGIN_BUTTON{850, 625};
constexpr Point CONFIRM_ROBOT{505, 675};
constexpr Point DIALOG_OK{512, 490};
/// The message popup's button, below its text in the middle of the stage.
constexpr Point ERROR_OK{512, 500};
/// The longest that a request of the test's own to the backend may take: a backend that hangs fails the step.
constexpr int32_t REQUEST_SECONDS = 30;
// The colour strip: beside the editor, or at the stage's right edge in the robot confirmation.
constexpr int32_t STRIP_X = 374;
constexpr int32_t CONFIRM_STRIP_X = 956;
constexpr int32_t MAX_SWATCH_SHIFT = 10;

std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof(chunk), pipe)) {
            output += chunk;
        }
        ::pclose(pipe);
    }
    return output;
}

void Sleep(int32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

/// A text of the starter pack in English, as the game shows it.
std::string Text(const std::string& key) {
    for (const auto& entry : std::filesystem::directory_iterator("content/texts")) {
        std::ifstream file(entry.path());
        const nlohmann::json texts = nlohmann::json::parse(file, nullptr, false);
        if (texts.contains("en_US") && texts["en_US"].contains(key)) {
            return texts["en_US"][key].get<std::string>();
        }
    }
    ADD_FAILURE() << "no text " << key;
    return key;
}

/// A swatch of the colour strip: its middle and its colour.
struct Swatch {
    int32_t y;
    uint32_t rgb;
};

/// The swatches down a column of a picture: long runs of one colour that the strip's white paper or a swatch's
/// golden frame (which only the cell tapped last wears) closes in at both ends.
std::vector<Swatch> SwatchesAt(const Bitmap& picture, int32_t x) {
    constexpr uint32_t PAPER = 0xFFFFFF;
    constexpr uint32_t FRAME = 0xFFD23F;
    constexpr int32_t MIN_SWATCH = 24;
    constexpr int32_t MAX_EDGE = 6;  // the shading between the paper or a frame and the colour inside it
    struct Run {
        int32_t start;
        int32_t end;
        uint32_t rgb;
    };
    std::vector<Run> runs;
    for (int32_t y = 0; y < picture.height(); ++y) {
        const uint32_t rgb = picture.getPixel32(x, y) & 0xFFFFFF;
        if (runs.empty() || runs.back().rgb != rgb) {
            runs.push_back({y, y + 1, rgb});
        } else {
            runs.back().end = y + 1;
        }
    }
    auto edgeNear = [&runs](int32_t y) {
        return std::any_of(runs.begin(), runs.end(), [y](const Run& run) {
            return (run.rgb == PAPER || run.rgb == FRAME) && run.start <= y + MAX_EDGE && run.end >= y - MAX_EDGE;
        });
    };
    std::vector<Swatch> swatches;
    for (const Run& run : runs) {
        if (run.rgb != PAPER && run.end - run.start >= MIN_SWATCH && edgeNear(run.start) && edgeNear(run.end)) {
            swatches.push_back({(run.start + run.end) / 2, run.rgb});
        }
    }
    return swatches;
}

bool SameSwatches(const std::vector<Swatch>& a, const std::vector<Swatch>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Swatch& x, const Swatch& y) { return x.y == y.y && x.rgb == y.rgb; });
}

bool Near(uint32_t a, uint32_t b) {
    constexpr int32_t TOLERANCE = 6;
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF)) >
            TOLERANCE) {
            return false;
        }
    }
    return true;
}

std::string Describe(const std::optional<std::vector<uint32_t>>& colours) {
    std::string text;
    for (uint32_t colour : colours.value_or(std::vector<uint32_t>())) {
        char hex[16];
        std::snprintf(hex, sizeof(hex), " %06x", colour);
        text += hex;
    }
    return text;
}

bool HoldsColour(const std::optional<std::vector<uint32_t>>& colours, uint32_t rgb) {
    return colours && std::any_of(colours->begin(), colours->end(), [rgb](uint32_t c) { return Near(c, rgb); });
}

/// The robot that an account has selected, as the backend's store (in its data folder) holds its blob.
Ref<UserVehicleValueObject> SelectedRobotOf(const std::filesystem::path& backendData, const std::string& name) {
    backend::LobbyStore store;
    std::string error;
    if (!store.Open(backendData, error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    for (const backend::AccountRow& account : store.AccountsByExperience(0, MAX_ACCOUNTS, -1)) {
        if (account.name != name) {
            continue;
        }
        std::optional<backend::CreationRow> robot = store.FindCreation(account.selectedRobot);
        if (!robot) {
            return nullptr;
        }
        Result<Ref<UserVehicleValueObject>> read =
            ContentBlobParserVehicle().Import(backend::CreationBlobs::Of(*robot));
        return read ? read.value() : nullptr;
    }
    return nullptr;
}

/// Which of an account's pictures the backend's store holds: the face and the full picture of the player, and the
/// picture of the selected robot.
std::vector<std::string> PicturesOf(const std::filesystem::path& backendData, const std::string& name) {
    backend::LobbyStore store;
    std::string error;
    if (!store.Open(backendData, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    std::vector<std::string> kinds;
    for (const backend::AccountRow& account : store.AccountsByExperience(0, MAX_ACCOUNTS, -1)) {
        if (account.name != name) {
            continue;
        }
        for (const char* kind : {"face", "full"}) {
            if (store.FindPicture(kind, account.actorId)) {
                kinds.emplace_back(kind);
            }
        }
        if (store.FindPicture("vehicle", account.selectedRobot)) {
            kinds.emplace_back("vehicle");
        }
    }
    return kinds;
}

/// One player at the real game against a backend of the test's own.
class LoginProgram : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = std::filesystem::current_path() / "build" / "play" /
                ("login-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(mRoot);
        mBackend = std::make_unique<PlayBackend>(mRoot / "backend");
        mPlayer = std::make_unique<PlayerWindow>("Pixelfox", mRoot / "player", mBackend->address(), WIDTH, HEIGHT);
    }
    void TearDown() override {
        mPlayer.reset();
        mBackend.reset();
    }

    /// Starts the game (again) on the same data folder and waits for the scene that it opens with.
    PlayerWindow& StartGame(const std::string& firstScene) {
        EXPECT_TRUE(mPlayer->Start()) << mPlayer->program().Tail(20);
        EXPECT_TRUE(mPlayer->WaitForLine("scene: " + firstScene + " entered", START_MS)) << Tail();
        Sleep(SETTLE_MS);
        return *mPlayer;
    }
    std::string Tail() { return mPlayer->program().Tail(30); }
    void Picture(const std::string& name) { mPlayer->SaveScreen("login-" + name); }

    /// Taps a field and types into it at once, as a player does: what is typed while the field's text entry
    /// opens reaches it (the window has had the keyboard since `Start`).
    void TypeInto(Point field, const std::string& text) {
        mPlayer->Click(field.x, field.y);
        mPlayer->Type(text);
    }
    /// Taps a field and takes back what it holds.
    void Clear(Point field, int32_t characters) {
        mPlayer->Click(field.x, field.y);
        mPlayer->Key("End");
        for (int32_t i = 0; i < characters; ++i) {
            mPlayer->Key("BackSpace");
        }
    }

    /// Taps what opens the colour strip of a part of the robot ("body" or "ride") and waits until the game has
    /// given the strip that part's colours.
    void ShowColours(Point tap, const std::string& part) {
        mPlayer->program().SkipWrittenLines();
        mPlayer->Click(tap.x, tap.y);
        EXPECT_TRUE(mPlayer->WaitForLine("robot editor: the " + part + "'s colours")) << Tail();
    }
    /// Taps a cell of the colour strip that shows (the `index`-th, counted from the end when negative), which
    /// moves that cell on to the palette's next colour; returns the colour that the cell then shows.
    uint32_t PickColour(int32_t stripX, int32_t index, const std::string& picture) {
        // The strip is drawn at a later frame, and may fade in: its swatches are taken once three looks agree.
        std::vector<std::vector<Swatch>> looks;
        const std::vector<Swatch> before = WaitForSwatches(stripX, [&looks](const std::vector<Swatch>& swatches) {
            constexpr size_t AGREEING_LOOKS = 3;
            looks.push_back(swatches);
            return !swatches.empty() && looks.size() >= AGREEING_LOOKS &&
                   std::all_of(looks.end() - AGREEING_LOOKS, looks.end(),
                               [&](const std::vector<Swatch>& look) { return SameSwatches(look, swatches); });
        });
        Picture(picture);
        if (before.empty()) {
            ADD_FAILURE() << "no colour strip in " << picture;
            return 0;
        }
        const size_t at = index >= 0 ? std::min<size_t>(index, before.size() - 1)
                                     : before.size() - std::min<size_t>(-index, before.size());
        mPlayer->Click(stripX, before[at].y);
        // Only the cell tapped last keeps its frame, and it shows its next colour.
        auto tappedIn = [&](const std::vector<Swatch>& swatches) {
            return std::find_if(swatches.begin(), swatches.end(), [&](const Swatch& swatch) {
                return std::abs(swatch.y - before[at].y) <= MAX_SWATCH_SHIFT && swatch.rgb != before[at].rgb;
            });
        };
        const std::vector<Swatch> after = WaitForSwatches(
            stripX, [&](const std::vector<Swatch>& swatches) { return tappedIn(swatches) != swatches.end(); });
        Picture(picture + "_picked");
        const auto tapped = tappedIn(after);
        if (tapped == after.end()) {
            ADD_FAILURE() << "the tapped cell is not framed in a new colour in " << picture << "_picked";
            return 0;
        }
        return tapped->rgb;
    }
    /// Looks at the strip's column until `done` accepts its swatches or the game has had long enough; the last look.
    template <class Done>
    std::vector<Swatch> WaitForSwatches(int32_t stripX, Done done) {
        constexpr int32_t LOOK_EVERY_MS = 150;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PlayerWindow::WAIT_MS);
        std::vector<Swatch> swatches;
        do {
            const Ref<Bitmap> shown = mPlayer->Screen();
            swatches = shown ? SwatchesAt(*shown, stripX) : std::vector<Swatch>();
            if (done(swatches)) {
                break;
            }
            Sleep(LOOK_EVERY_MS);
        } while (std::chrono::steady_clock::now() < deadline);
        return swatches;
    }

    /// A login of the service platform alone, as another of the maker's apps makes it: no game account, no robot.
    void PlatformAccount(const std::string& name, const std::string& password) {
        const std::string body =
            "{\"username\": \"" + name + "\", \"password\": \"" + password + "\", \"region\": \"us\"}";
        const std::string reply = Shell("curl -s --max-time " + std::to_string(REQUEST_SECONDS) +
                                        " -X POST -H 'Content-Type: application/json' -d '" + body + "' " +
                                        mBackend->address() + "/halvane/loginidentity/v2/logins/create");
        ASSERT_NE(reply.find("\"created\":true"), std::string::npos) << reply;
    }

    /// The newcomer's way in: the welcome panel, the new-account state with the editor, another body, a body
    /// colour and a ride colour. Returns the ride colour picked.
    uint32_t ShapeARobot() {
        Picture("welcome");
        mPlayer->Click(NEW_ROBOT.x, NEW_ROBOT.y);
        EXPECT_TRUE(mPlayer->WaitForLine("login: state 3", LOGIN_MS)) << Tail();
        Sleep(SETTLE_MS);
        Picture("new_account");
        // Another body: the strip shows its colours.
        ShowColours(BODY_NEXT, "body");
        PickColour(STRIP_X, 1, "body_colours");
        ShowColours(RIDE_COLOURS, "ride");
        const uint32_t ride = PickColour(STRIP_X, -1, "ride_colours");
        Sleep(SETTLE_MS / 2);
        Picture("robot_shaped");
        return ride;
    }

    /// What the backend holds, read once it has been stopped.
    Ref<UserVehicleValueObject> StoredRobotOf(const std::string& name) {
        mBackend->Kill();
        return SelectedRobotOf(mRoot / "backend" / "data", name);
    }

    std::filesystem::path mRoot;
    std::unique_ptr<PlayBackend> mBackend;
    std::unique_ptr<PlayerWindow> mPlayer;
};

constexpr const char* LOGIN_SCENE = "GameLoginScene";
constexpr const char* LOBBY_ENTERED = "scene: LobbyScene entered";

std::string FormSays(const std::string& key) {
    return "login form: \"" + Text(key) + "\"";
}

/// Without a desktop keyring: the session bus that the game would look for it on does not exist.
class LoginProgramWithoutAKeyring : public LoginProgram {
protected:
    void SetUp() override {
        if (InPrivateSessionBus()) {
            GTEST_SKIP() << "a private bus has a keyring";
        }
        LoginProgram::SetUp();
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (mRoot / "no-bus").string()).c_str(), 1);
    }
};

TEST_F(LoginProgramWithoutAKeyring, ANewcomerSignsUpWithTheRobotShapedAndARestartAsksForThePasswordAgain) {
    ASSERT_NO_FATAL_FAILURE(PlatformAccount("Taken Name", PASSWORD));
    StartGame(LOGIN_SCENE);
    const uint32_t ride = ShapeARobot();

    TypeInto(NEW_NAME, "Taken Name");
    TypeInto(NEW_PASSWORD, PASSWORD);
    mPlayer->Click(START.x, START.y);
    EXPECT_TRUE(mPlayer->WaitForLine(FormSays("QT_ACCOUNT_USERNAMETAKEN"), LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("name_taken");
    Clear(NEW_NAME, 12);
    TypeInto(NEW_NAME, "xx shit xx");
    mPlayer->Click(START.x, START.y);
    EXPECT_TRUE(mPlayer->WaitForLine(FormSays("NAME_NOT_ALLOWED"), LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("name_forbidden");
    // Still usable: a free name goes through the whole chain, the lobby's error 40 for a newcomer included.
    Clear(NEW_NAME, 12);
    TypeInto(NEW_NAME, "Pixelfox");
    mPlayer->Click(START.x, START.y);
    ASSERT_TRUE(mPlayer->SkipIntro()) << Tail();
    ASSERT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_newcomer");
    mPlayer->Quit();
    EXPECT_FALSE(AnyFileHolds(mRoot / "player", PASSWORD)) << "the password was kept without a keyring";

    // The remembered login has no password, so the valley asks for it, with the name filled in.
    StartGame(LOGIN_SCENE);
    Picture("asks_again");
    TypeInto(LOGIN_PASSWORD, "not-it-77");
    mPlayer->Key("Return");
    EXPECT_TRUE(mPlayer->WaitForLine(FormSays("QT_WRONGUSERNAMEORPASSWORD"), LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("wrong_password");

    // The backend dies once the platform has let the player in, before the lobby has: whichever of the lobby's
    // steps was waiting, the form says that the login failed.
    Clear(LOGIN_PASSWORD, 12);
    TypeInto(LOGIN_PASSWORD, PASSWORD);
    LoggedProgram& game = mPlayer->program();
    const size_t typed = game.LinesWritten();
    mPlayer->Key("Return");
    ASSERT_EQ(game.WaitUntil([&] { return game.CountLinesFrom(typed, "the refresh token are not remembered") > 0; },
                             LOGIN_MS, QUICK_POLL_MS),
              LoggedProgram::WaitEnd::Arrived)
        << Tail();
    mBackend->Kill();
    EXPECT_TRUE(mPlayer->WaitForLine(FormSays("KT_GENERAL_ERROR"), LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("backend_died");
    // The game's network probe finds the backend gone and says so, before or after the form's error; the player
    // takes note, the backend comes back, and the player logs in again at once, before the probe has looked again.
    EXPECT_EQ(game.WaitUntil([&] { return game.CountLinesFrom(typed, "native_dialog shown: CONNECTION PROBLEM") > 0; },
                             LOGIN_MS, QUICK_POLL_MS * 25),
              LoggedProgram::WaitEnd::Arrived)
        << Tail();
    Sleep(SETTLE_MS);
    Picture("connection_problem");
    ASSERT_TRUE(mBackend->Start());
    mPlayer->Click(DIALOG_OK.x, DIALOG_OK.y);
    Sleep(SETTLE_MS / 2);
    Picture("backend_back");
    mPlayer->Click(LOGIN_BUTTON.x, LOGIN_BUTTON.y);
    EXPECT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_returning");
    mPlayer->Quit();

    // The backend holds the robot as the newcomer shaped it.
    const Ref<UserVehicleValueObject> robot = StoredRobotOf("Pixelfox");
    ASSERT_TRUE(robot) << "no robot stored";
    EXPECT_TRUE(HoldsColour(robot->ChassisColors(), ride))
        << std::hex << "the ride's colour " << ride << " among" << Describe(robot->ChassisColors()) << " /"
        << Describe(robot->WeaponColors());
}

TEST_F(LoginProgramWithoutAKeyring, AnAccountOfAnotherAppConfirmsItsFirstRobotInTheValley) {
    ASSERT_NO_FATAL_FAILURE(PlatformAccount("Clover", PASSWORD));
    StartGame(LOGIN_SCENE);
    mPlayer->Click(LOG_IN.x, LOG_IN.y);
    EXPECT_TRUE(mPlayer->WaitForLine("login: state 1", LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("login_form");
    TypeInto(LOGIN_NAME, "Clover");
    TypeInto(LOGIN_PASSWORD, PASSWORD);
    mPlayer->Key("Return");
    ASSERT_TRUE(mPlayer->WaitForLine("login: state 4", LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("confirm_robot");
    ShowColours(RIDE_COLOURS, "ride");
    const uint32_t ride = PickColour(CONFIRM_STRIP_X, 0, "confirm_ride_colours");
    mPlayer->Click(CONFIRM_ROBOT.x, CONFIRM_ROBOT.y);
    EXPECT_TRUE(mPlayer->WaitForLine("login: state 5", LOGIN_MS)) << Tail();
    ASSERT_TRUE(mPlayer->SkipIntro()) << Tail();
    ASSERT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_confirmed");
    EXPECT_EQ(mPlayer->program().CountLines("no snapshot address for content"), 0)
        << "the robot's pictures are refreshed at the stored robot's address\n"
        << Tail();
    mPlayer->Quit();

    const Ref<UserVehicleValueObject> robot = StoredRobotOf("Clover");
    ASSERT_TRUE(robot) << "no robot stored";
    EXPECT_TRUE(HoldsColour(robot->ChassisColors(), ride))
        << std::hex << "the ride's colour " << ride << " among" << Describe(robot->ChassisColors()) << " /"
        << Describe(robot->WeaponColors());
}

/// With a desktop keyring of the test's own on a private session bus; runs only in the child that the next test
/// starts there.
class LoginProgramOnAKeyring : public LoginProgram {
protected:
    void SetUp() override {
        if (!InPrivateSessionBus()) {
            GTEST_SKIP() << "runs only inside LoginProgramTest.OnADesktopKeyring";
        }
        LoginProgram::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        std::filesystem::create_directories(mRoot / "home");
        mKeyring = std::make_unique<TestKeyringDaemon>(mRoot / "home");
        ASSERT_TRUE(mKeyring->WaitUntilReady());
    }
    void TearDown() override {
        const bool ran = mKeyring && !HasFailure();
        LoginProgram::TearDown();
        mKeyring.reset();
        if (ran) {
            MarkPrivateBusTestRan();
        }
    }

    std::unique_ptr<TestKeyringDaemon> mKeyring;
};

TEST_F(LoginProgramOnAKeyring, ARestartLogsInByItselfWithTheRobot) {
    StartGame(LOGIN_SCENE);
    ShapeARobot();
    TypeInto(NEW_NAME, "Marigold");
    TypeInto(NEW_PASSWORD, PASSWORD);
    mPlayer->Click(START.x, START.y);
    ASSERT_TRUE(mPlayer->SkipIntro()) << Tail();
    ASSERT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_before_restart");
    mPlayer->Quit();
    EXPECT_FALSE(AnyFileHolds(mRoot / "player", PASSWORD)) << "the password is for the keyring alone";

    StartGame("AutoLoginScene");
    EXPECT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_automatic");
    EXPECT_EQ(Tail().find("login: state"), std::string::npos) << "the valley was shown";
}

/// The same on a bus of its own: one keyring daemon a bus.
class LoginProgramOnAKeyringWithoutARobot : public LoginProgramOnAKeyring {};

TEST_F(LoginProgramOnAKeyringWithoutARobot, ShapesTheFirstRobot) {
    // A login of another app, taken by the form, makes the game account; the player quits at the robot's
    // confirmation, so the account has no robot.
    ASSERT_NO_FATAL_FAILURE(PlatformAccount("Sorrel", PASSWORD));
    StartGame(LOGIN_SCENE);
    mPlayer->Click(LOG_IN.x, LOG_IN.y);
    EXPECT_TRUE(mPlayer->WaitForLine("login: state 1", LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    TypeInto(LOGIN_NAME, "Sorrel");
    TypeInto(LOGIN_PASSWORD, PASSWORD);
    mPlayer->Key("Return");
    ASSERT_TRUE(mPlayer->WaitForLine("login: state 4", LOGIN_MS)) << Tail();
    mPlayer->Quit();

    // The next start logs in by itself and has the player shape the first robot before anything else.
    StartGame("LoginRobotCreatorScene");
    Picture("first_robot_automatic");
    EXPECT_EQ(mPlayer->program().CountLines("scene: changing to LobbyScene"), 0) << "no lobby without a robot";
    mPlayer->Click(CONFIRM_ROBOT.x, CONFIRM_ROBOT.y);
    ASSERT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_after_first_robot");
    EXPECT_EQ(mPlayer->program().CountLines("has no robot to drive"), 0) << Tail();
    EXPECT_EQ(mPlayer->program().CountLines("no snapshot address for content"), 0)
        << "the robot's pictures are refreshed at the stored robot's address\n"
        << Tail();
    mPlayer->Quit();
    EXPECT_TRUE(StoredRobotOf("Sorrel")) << "the first robot is stored";
    EXPECT_EQ(PicturesOf(mRoot / "backend" / "data", "Sorrel"), (std::vector<std::string>{"face", "full", "vehicle"}))
        << "the player's and the robot's pictures are stored";
}

/// The same with a login of another app left on the device before the game's first start: the player's name and site
/// in the game's local store, the password in the keyring, as the game itself remembers a login, and automatic login
/// on. The service platform knows the player; the game has no account for them yet.
class LoginProgramOnAKeyringRememberingAPlatformLogin : public LoginProgramOnAKeyring {
protected:
    void RememberLogin(const std::string& name, const std::string& password) {
        PrivateFiles::SetApplicationRoot(mRoot / "player" / "data");
        const Ref<LocalStore> store = LocalStore::Open(SmartSharedObject::SHARED_OBJECT_NAME);
        ASSERT_TRUE(store) << "no local store below " << (mRoot / "player" / "data");
        const Value record = Value::MakeMap(
            {{"username", name}, {"password", ""}, {"site", SITE}, {"profileid", ""}, {"refreshtoken", ""}});
        ASSERT_TRUE(store->setAll({{LoginHelper::LOGIN_INFO_KEY, record},
                                   {LoginHelper::LOGIN_FLOW_KEY, Value(LoginHelper::FLOW_AUTOMATIC)},
                                   {LoginHelper::REMEMBER_PASSWORD_KEY, Value("true")},
                                   {Tessaloom::USER_CREDENTIALS_KEY, Value(CredentialsWord())}}));
        LocalStore::ForgetOpened();
        const nlohmann::json secrets = {{"password", password}, {"refreshtoken", ""}};
        ASSERT_EQ(Keyring::Store(LoginHelper::SECRETS_ITEM_KEY, secrets.dump()), KeyringResult::Done);
    }

    /// The pack's word of the remembered logins' format, which a remembered login carries to be kept.
    static double CredentialsWord() {
        std::ifstream file("content/catalogues/gameParameters.json");
        const nlohmann::json parameters = nlohmann::json::parse(file, nullptr, false);
        EXPECT_TRUE(parameters.contains("user_credentials_magic_word"));
        return std::stod(parameters.value("user_credentials_magic_word", std::string("0")));
    }

    /// The country of the backend's platform accounts.
    static constexpr const char* SITE = "us";
};

TEST_F(LoginProgramOnAKeyringRememberingAPlatformLogin, StartsAtTheFirstRobot) {
    ASSERT_NO_FATAL_FAILURE(PlatformAccount("Bramble", PASSWORD));
    ASSERT_NO_FATAL_FAILURE(RememberLogin("Bramble", PASSWORD));

    // The first start logs in by itself, which makes the game account, and has the player shape the first robot.
    StartGame("LoginRobotCreatorScene");
    Picture("first_robot_remembered_platform_login");
    EXPECT_EQ(mPlayer->program().CountLines("scene: AutoLoginScene entered"), 1) << Tail();
    EXPECT_EQ(mPlayer->program().CountLines("scene: GameLoginScene entered"), 0) << "the valley was shown";
    EXPECT_EQ(mPlayer->program().CountLines("scene: changing to LobbyScene"), 0) << "no lobby without a robot";
    mPlayer->Click(CONFIRM_ROBOT.x, CONFIRM_ROBOT.y);
    // It is the player's first session: the introduction comes next, and leads to the lobby.
    ASSERT_TRUE(mPlayer->SkipIntro()) << Tail();
    ASSERT_TRUE(mPlayer->WaitForLine(LOBBY_ENTERED, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("lobby_after_remembered_platform_login");
    mPlayer->Quit();
    EXPECT_TRUE(StoredRobotOf("Bramble")) << "the first robot is stored";
    EXPECT_EQ(PicturesOf(mRoot / "backend" / "data", "Bramble"), (std::vector<std::string>{"face", "full", "vehicle"}))
        << "the player's and the robot's pictures are stored";
}

/// The same against a backend whose levels allow no robot, so that it refuses the first robot's save: the error
/// shows and the robot keeps its confirmation. (Its cases' names are short: the keyring's socket lies in a folder
/// named by the case, and a socket's path has at most 107 characters.)
class LoginProgramOnAKeyringRefusingRobots : public LoginProgramOnAKeyring {
protected:
    void SetUp() override {
        LoginProgramOnAKeyring::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        mPlayer.reset();
        mBackend.reset();
        std::filesystem::remove_all(mRoot / "backend");
        const std::filesystem::path levels = mRoot / "userLevels.json";
        ASSERT_NO_FATAL_FAILURE(WriteLevelsWithoutRobots(levels));
        const std::filesystem::path pack =
            CompilePackWith(mRoot / "pack", {}, {{"catalogues/userLevels.json", levels}});
        mBackend = std::make_unique<PlayBackend>(mRoot / "backend", pack);
        mPlayer = std::make_unique<PlayerWindow>("Pixelfox", mRoot / "player", mBackend->address(), WIDTH, HEIGHT);
    }

    /// The pack's levels with no robot allowed at any of them.
    static void WriteLevelsWithoutRobots(const std::filesystem::path& file) {
        std::ifstream in("content/catalogues/userLevels.json");
        nlohmann::ordered_json levels = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(levels.is_object());
        for (auto& level : levels) {
            level["MaxVehicles"] = 0;
        }
        std::ofstream(file) << levels.dump(1);
    }
};

TEST_F(LoginProgramOnAKeyringRefusingRobots, KeepsTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(PlatformAccount("Yarrow", PASSWORD));
    StartGame(LOGIN_SCENE);
    mPlayer->Click(LOG_IN.x, LOG_IN.y);
    EXPECT_TRUE(mPlayer->WaitForLine("login: state 1", LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    TypeInto(LOGIN_NAME, "Yarrow");
    TypeInto(LOGIN_PASSWORD, PASSWORD);
    mPlayer->Key("Return");
    ASSERT_TRUE(mPlayer->WaitForLine("login: state 4", LOGIN_MS)) << Tail();
    mPlayer->Quit();

    StartGame("LoginRobotCreatorScene");
    const std::string failed = "first robot: the save failed";
    const std::string errorShown = "popups: a popup came in: jsonsprite.simple_text_popup_json_sprite";
    mPlayer->Click(CONFIRM_ROBOT.x, CONFIRM_ROBOT.y);
    ASSERT_TRUE(mPlayer->WaitForLine(failed, LOGIN_MS)) << Tail();
    ASSERT_TRUE(mPlayer->WaitForLine(errorShown, LOGIN_MS)) << Tail();
    Sleep(SETTLE_MS);
    Picture("first_robot_refused");
    // The player takes note of the error; the busy screen has gone with the save, and the confirmation, still there,
    // sends the robot again.
    mPlayer->Click(ERROR_OK.x, ERROR_OK.y);
    ASSERT_TRUE(mPlayer->WaitForLine("popups: a popup went: jsonsprite.simple_text_popup_json_sprite", LOGIN_MS))
        << Tail();
    Sleep(SETTLE_MS);
    Picture("first_robot_after_refusal");
    mPlayer->Click(CONFIRM_ROBOT.x, CONFIRM_ROBOT.y);
    EXPECT_TRUE(mPlayer->WaitForLine(failed, LOGIN_MS)) << Tail();
    EXPECT_EQ(mPlayer->program().CountLines("scene: changing to LobbyScene"), 0) << "no lobby without a robot";
    mPlayer->Quit();
    EXPECT_FALSE(StoredRobotOf("Yarrow")) << "the backend stored no robot";
}

TEST(LoginProgramTest, OnADesktopKeyring) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring case itself";
    }
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(RunInPrivateSessionBus("LoginProgramOnAKeyring.*")) << "the keyring case failed (see above)";
}

TEST(LoginProgramTest, OnADesktopKeyringWithoutARobot) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring case itself";
    }
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(RunInPrivateSessionBus("LoginProgramOnAKeyringWithoutARobot.*"))
        << "the keyring case failed (see above)";
}

TEST(LoginProgramTest, OnADesktopKeyringRememberingAPlatformLogin) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring case itself";
    }
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(RunInPrivateSessionBus("LoginProgramOnAKeyringRememberingAPlatformLogin.*"))
        << "the keyring case failed (see above)";
}

TEST(LoginProgramTest, OnADesktopKeyringRefusingTheFirstRobot) {
    if (InPrivateSessionBus()) {
        GTEST_SKIP() << "the child runs the keyring case itself";
    }
    if (!ProgramOnPath("dbus-run-session") || !ProgramOnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (tools/debian-packages.txt)";
    }
    EXPECT_TRUE(RunInPrivateSessionBus("LoginProgramOnAKeyringRefusingRobots.*"))
        << "the keyring case failed (see above)";
}

}  // namespace
}  // namespace tl::test
