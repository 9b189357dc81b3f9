/*
 * Feeds raw control values into GameControllers and checks the sequence of (code, value) changes
 * that Gamepad sends out after mapping them through a GamepadProfile. The profile depends on
 * controller name, platform code and operating system, so the shared start step fakes the
 * platform, initializes Gamepad and then plugs in the controller, in that order. Expected lists
 * are compared whole, which pins order and sign and rules out extra changes. Gamepad,
 * GameControllers and PlatformDescription are reached through static calls and keep state between
 * tests, hence the resets around them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/input/gamepad/GamepadProfile.h"
#include "platform/PlatformDescription.h"
#include "platform/stage/GameControllers.h"
#include "platform/stage/Stage.h"

namespace tl::test {
namespace {

using Changes = std::vector<std::pair<double, double>>;

class GamepadTest : public ::testing::Test {
protected:
    static constexpr int32_t PAD_ID = 7;

    void SetUp() override { Gamepad::resetForTests(); }
    void TearDown() override {
        // The device goes while Gamepad still exists; the platform description is put back last,
        // so the next test does not inherit a faked system.
        GameControllers::GetInstance()->removeDevice(PAD_ID);
        Gamepad::resetForTests();
        PlatformDescription::Reset();
    }
    /// A gamepad on a runtime of that platform code, with one controller of that name, recording its changes.
    void start(const std::string& platformCode, const std::string& padName) {
        PlatformDescription description = PlatformDescription::Current();
        // The platform code leads the version string, as in "WIN 11,0,0,0". It is set before init
        // so that the profile choice can see it.
        description.runtimeVersion = platformCode + " 11,0,0,0";
        PlatformDescription::Set(description);
        const Ref<Gamepad>& gamepad = Gamepad::init(stage);
        // Attached before the device is added, so a change sent on plugging in would be recorded
        // too. The lambda captures the fixture, which outlives the Gamepad reset in TearDown.
        gamepad->changed()->add([this](double code, double value) { changes.emplace_back(code, value); });
        GameControllers::GetInstance()->addDevice(PAD_ID, padName);
    }
    void set(const std::string& control, double value) {
        GameControllers::GetInstance()->setControlValue(PAD_ID, control, value);
    }

    Ref<Stage> stage = New<Stage>(320, 240);
    Changes changes;
};

TEST(GamepadProfileTest, ChoiceByNameAndPlatform) {
    struct Case {
        const char* name;
        const char* platform;
        const char* os;
        const char* profile;
    };
    // The trailing space in "USB Gamepad " counts: with it the name gets its own profile, without
    // it ouya/ouya. The "Xbox 360 Controller" rows show the system name deciding within WIN, and
    // LNX falling back to ouya/ouya.
    const Case cases[] = {
        {"Generic X-Box pad", "WIN", "Windows 10", "ouya/ouya"},
        {"Generic X-Box pad", "AND", "Linux", "ouya/xbox"},
        {"USB Gamepad", "WIN", "Windows 10", "ouya/ouya"},
        {"USB Gamepad ", "WIN", "Windows 10", "windows/USB Gamepad"},
        {"OUYA Game Controller 360", "WIN", "Windows 10", "ouya/ouya"},
        {"Xbox 360 Controller", "WIN", "Windows XP 64", "windowsxp/xbox360"},
        {"Xbox 360 Controller", "WIN", "Windows 7", "windows/xbox360"},
        {"Xbox 360 Controller", "MAC", "Mac OS 10.15", "mac/xbox360"},
        {"Xbox 360 Controller", "LNX", "Linux", "ouya/ouya"},
        {"PLAYSTATION(R)3 Controller", "MAC", "Mac OS 10.15", "mac/ps3"},
        {"Wireless Controller", "WIN", "Windows 10", "windows/ps4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GamepadProfile::Choose(c.name, c.platform, c.os).name, c.profile) << c.name << " on " << c.platform;
    }
}

TEST_F(GamepadTest, TheDeadZoneSilencesARestingAxisAndZeroesItOnce) {
    start("WIN", "Xbox 360 Controller");
    // A resting axis stays silent at 0.05 and 0.08. Then 0.3 goes out unscaled, the next 0.05 goes
    // out as 0, and 0.04 adds nothing because zero has already been reported.
    for (double value : {0.05, 0.08, 0.3, 0.05, 0.04}) {
        set("AXIS_0", value);
    }
    EXPECT_EQ(changes, (Changes{{Gamepad::LSTICK_X, 0.3}, {Gamepad::LSTICK_X, 0}}));
}

TEST_F(GamepadTest, EmulationPressesOncePerCrossingOfHalfWay) {
    start("WIN", "Xbox 360 Controller");
    set("AXIS_1", 0.8);
    set("AXIS_1", 0.3);
    set("BUTTON_11", 0.6);
    set("BUTTON_11", 0.4);
    // The analog change comes before the press derived from it. Raw 0.8 leaves as -0.8 because
    // this profile flips the axis; its size is past one half, so D_UP becomes 1, and 0.3 takes it
    // back to 0. The trigger does the same with 0.6 and 0.4, without the flip.
    EXPECT_EQ(changes, (Changes{{Gamepad::LSTICK_Y, -0.8},
                                {Gamepad::D_UP, 1},
                                {Gamepad::LSTICK_Y, -0.3},
                                {Gamepad::D_UP, 0},
                                {Gamepad::RT_X, 0.6},
                                {Gamepad::RT, 1},
                                {Gamepad::RT_X, 0.4},
                                {Gamepad::RT, 0}}));
}

TEST_F(GamepadTest, ADigitalTriggerAlsoGivesAnAnalogValue) {
    start("MAC", "PLAYSTATION(R)3 Controller");
    set("BUTTON_12", 1);
    set("BUTTON_12", 0);
    set("BUTTON_1", 1);  // a raw id that the profile does not know
    // Emulation in the other direction: the button's own code goes first, then the same value as
    // LT_X, on press and on release.
    EXPECT_EQ(changes, (Changes{{Gamepad::LT, 1}, {Gamepad::LT_X, 1}, {Gamepad::LT, 0}, {Gamepad::LT_X, 0}}));
}

TEST_F(GamepadTest, TheSystemsStandardLayoutPlaysTheDefaultProfile) {
    start("LNX", "Xbox 360 Controller");
    set("AXIS_1", -0.9);  // left stick pushed up
    set("AXIS_3", 0.7);   // right stick pulled down
    set("AXIS_5", 0.8);   // right trigger
    set("BUTTON_0", 1);   // bottom face
    set("BUTTON_13", 1);  // pad left
    set("BUTTON_6", 1);   // start: no code in the default profile
    // Both vertical stick axes change sign, so up is positive here, and the stick adds no pad
    // press, unlike in the Windows case above.
    EXPECT_EQ(changes, (Changes{{Gamepad::LSTICK_Y, 0.9},
                                {Gamepad::RSTICK_Y, -0.7},
                                {Gamepad::RT_X, 0.8},
                                {Gamepad::RT, 1},
                                {Gamepad::A_DOWN, 1},
                                {Gamepad::D_LEFT, 1}}));
}

TEST_F(GamepadTest, DevicesAreAnnouncedAndASecondInitFails) {
    std::vector<std::string> notices;
    PlatformDescription::Reset();
    const Ref<Gamepad>& gamepad = Gamepad::init(stage);
    gamepad->added()->add([&](const Ref<GameInputDevice>& device, int32_t index) {
        notices.push_back("added " + device->name() + " " + std::to_string(index));
    });
    gamepad->removed()->add([&](const Ref<GameInputDevice>& device, int32_t index) {
        notices.push_back("removed " + device->name() + " " + std::to_string(index));
    });
    EXPECT_FALSE(gamepad->isAvailable());
    GameControllers::GetInstance()->addDevice(PAD_ID, "pad");
    EXPECT_TRUE(gamepad->isAvailable());
    EXPECT_TRUE(GameControllers::GetInstance()->getDeviceAt(0)->enabled());
    GameControllers::GetInstance()->removeDevice(PAD_ID);
    EXPECT_EQ(notices, (std::vector<std::string>{"added pad 0", "removed pad 0"}));
    // A second init throws instead of replacing the instance; the check after the catch confirms
    // that the first one is still in use.
    try {
        Gamepad::init(stage);
        ADD_FAILURE() << "a second init must fail";
    } catch (const ProgramError& error) {
        EXPECT_STREQ(error.what(), "Gamepad has already been initialized.");
    }
    EXPECT_EQ(Gamepad::get(), gamepad);
    // Both listeners refer to the local notices, so they are dropped before it goes out of scope.
    gamepad->added()->clean();
    gamepad->removed()->clean();
}

}  // namespace
}  // namespace tl::test
