/*
 * Checks the parts of stage input that need no window: fitting a stage into a window of another
 * shape, turning SDL keys into key codes and characters, and tracking game controllers. The first
 * two are plain calculations, checked through tables of cases. The controller test is one running
 * story on a single object, in which a device is added, changed, enabled and removed, so its steps
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/stage/GameControllers.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/Letterbox.h"
#include "platform/stage/SdlKeyCodes.h"

namespace tl {
namespace {

TEST(LetterboxTest, FitsTheStageWholeAndMapsPositionsBack) {
    struct Case {
        const char* name;
        int32_t windowWidth;
        int32_t windowHeight;
        double scale;
        int32_t offsetX;
        int32_t offsetY;
        bool bars;
        bool unscaled;
    };
    // The smaller of the two ratios sets the scale. For 400 x 600 these are 400 / 800 = 0.5 and
    // 600 / 600 = 1, so the box is 400 x 300 and the 300 spare rows give an offset of 150. At 801
    // x 600 the one spare column halves to an offset of 0, yet there still is a bar.
    const Case cases[] = {
        {"same size", 800, 600, 1, 0, 0, false, true},
        {"twice the size", 1600, 1200, 2, 0, 0, false, false},
        {"a quarter larger", 1000, 750, 1.25, 0, 0, false, false},
        {"wider: bars left and right", 1000, 600, 1, 100, 0, true, true},
        {"wider by one pixel", 801, 600, 1, 0, 0, true, true},
        {"taller: bars above and below", 400, 600, 0.5, 0, 150, true, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Letterbox box = Letterbox::Fit(800, 600, testCase.windowWidth, testCase.windowHeight);
        EXPECT_DOUBLE_EQ(box.scale, testCase.scale);
        EXPECT_EQ(box.offsetX, testCase.offsetX);
        EXPECT_EQ(box.offsetY, testCase.offsetY);
        EXPECT_EQ(box.hasBars(testCase.windowWidth, testCase.windowHeight), testCase.bars);
        EXPECT_EQ(box.isUnscaled(800, 600), testCase.unscaled);
        // The stage's far corner lands on the box's far corner.
        EXPECT_DOUBLE_EQ(box.toStageX(box.offsetX + box.width), 800);
        EXPECT_DOUBLE_EQ(box.toStageY(box.offsetY + box.height), 600);
    }
    // The bars here are 100 wide, so column 50 maps to (50 - 100) / 1 = -50.
    EXPECT_LT(Letterbox::Fit(800, 600, 1000, 600).toStageX(50), 0) << "a click on a bar is off the stage";
}

TEST(KeyCodeTest, SystemKeysGetTheClassicCodes) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        uint32_t code;
    };
    // Letters carry the code of their capital, so SDLK_a, which is 97 in SDL, becomes 65. The two
    // Enter keys share code 13, whereas the keypad's 5 has a code apart from the digit row's.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        // A layout whose key types a letter outside A to Z keeps the key's place.
        {0x444, SDL_SCANCODE_A, 65},
        // On AZERTY the key in QWERTY's Q place types A, and A is what counts.
        {SDLK_a, SDL_SCANCODE_Q, 65},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(KeyCodeOfSdlKey(testCase.key, testCase.scancode), testCase.code) << SDL_GetKeyName(testCase.key);
    }
    // Characters, unlike key codes, depend on the modifiers: Shift turns 'a' into 'A'. A key that
    // types nothing, such as an arrow, gives 0.
    EXPECT_EQ(CharCodeOfSdlKey(SDLK_a, KMOD_NONE), uint32_t('a'));
    EXPECT_EQ(CharCodeOfSdlKey(SDLK_a, KMOD_LSHIFT), uint32_t('A'));
    EXPECT_EQ(CharCodeOfSdlKey(SDLK_RETURN, KMOD_NONE), uint32_t('\r'));
    EXPECT_EQ(CharCodeOfSdlKey(SDLK_LEFT, KMOD_NONE), 0u);
}

TEST(GameControllersTest, DevicesComeAndGoAndEnabledOnesReportChanges) {
    auto controllers = New<GameControllers>();
    std::vector<std::string> notices;
    // The listeners write into the local list by reference, and the sign in front of the name
    // tells arrivals from departures.
    controllers->deviceAdded().add(
        [&](const Ref<GameInputDevice>& device) { notices.push_back("+" + device->name()); });
    controllers->deviceRemoved().add(
        [&](const Ref<GameInputDevice>& device) { notices.push_back("-" + device->name()); });

    auto pad = controllers->addDevice(7, "Test Pad");
    ASSERT_EQ(controllers->numDevices(), 1);
    EXPECT_EQ(controllers->getDeviceAt(0), pad);
    // An index past the last device gives null instead of failing.
    EXPECT_EQ(controllers->getDeviceAt(1), nullptr);
    EXPECT_EQ(pad->numControls(), GameControllers::AXIS_COUNT + GameControllers::BUTTON_COUNT);
    EXPECT_EQ(pad->getControlAt(0)->id(), "AXIS_0");
    // The axes come first and the buttons follow, so the number of axes is also the index of the
    // first button.
    EXPECT_EQ(pad->getControlAt(GameControllers::AXIS_COUNT)->id(), "BUTTON_0");

    auto stick = pad->control("AXIS_1");
    int changes = 0;
    stick->changed().add([&] { ++changes; });
    // A disabled device still takes the new value; only the notice is held back.
    controllers->setControlValue(7, "AXIS_1", -0.5);
    EXPECT_EQ(changes, 0) << "a disabled device sends no notices";
    EXPECT_EQ(stick->value(), -0.5);
    pad->setEnabled(true);
    controllers->setControlValue(7, "AXIS_1", -3);
    // Both calls are clamped to -1, so the second one finds the value already there and the count
    // stays at 1.
    controllers->setControlValue(7, "AXIS_1", -3);
    EXPECT_EQ(stick->value(), -1) << "clamped to the axis";
    EXPECT_EQ(changes, 1) << "no notice for the same value";
    EXPECT_EQ(pad->control("AXIS_4")->minValue(), 0) << "triggers rest at 0";

    controllers->removeDevice(7);
    // Removing an unknown device does nothing, so the list of notices ends with a single
    // departure.
    controllers->removeDevice(7);
    EXPECT_EQ(controllers->numDevices(), 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"+Test Pad", "-Test Pad"}));
}

}  // namespace
}  // namespace tl
