// The colour picker from the compiled pack: it opens on the tab of the colour in use with that swatch marked, a tab
// shows its group's colours, and a tapped swatch hands its colour over once and closes the picker. Pictures in
// build/screens/editor-colour-picker-*.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Both positions count from zero and also end up in component names: the third tab is tab_button_2
// and the seventh swatch is swatch_6.
constexpr int32_t THIRD_TAB = 2;
constexpr size_t SEVENTH_SWATCH = 6;

class ColorPickerPopupTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // asked for here before the popup manager is touched.
        if (HasFatalFailure()) {
            return;
        }
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        // The popups go first, while what the base fixture set up is still there.
        PopupManager::GetInstance()->RemoveAll();
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens advance before the condition is asked, so done() sees the state after
                // this step's movement.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    // Waits until the current popup is loaded and its transition rests. A wait that runs out gives
    // null, which the tests stop on with ASSERT_TRUE.
    Ref<ColorPickerPopup> shown() {
        const bool entered = runUntil([] {
            const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        // A condition that is never true runs to its limit, so this is a plain settling time of 30
        // steps.
        runUntil([] { return false; }, 30);
        return entered ? As<ColorPickerPopup>(PopupManager::GetInstance()->GetCurrent()) : nullptr;
    }
    void save(const std::string& what) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen("editor-colour-picker-" + what + "-" + PackScreenText(GetParam()), *picture);
        }
    }
    // Refers into the loaded catalogue without a copy; at() throws for a tab that the catalogue
    // lacks.
    static const ColorPickerGroupValueObject& group(int32_t tab) {
        return *CatalogsModel::pColorPickerCatalog->valueObjects().at(static_cast<size_t>(tab));
    }
};

TEST_P(ColorPickerPopupTest, ItOpensOnTheColourInUseAndATappedSwatchHandsItsColourOverOnce) {
    // Read from the catalogue rather than written out, so the test follows a changed palette as
    // long as the third group has seven colours.
    const uint32_t inUse = group(THIRD_TAB).Colors.at(SEVENTH_SWATCH);
    int32_t calls = 0;
    uint32_t picked = 0;
    ColorPickerPopup::OpenWith(
        [&](uint32_t color) {
            // Counted apart from the colour, because a second call with the same colour would not
            // show in picked.
            ++calls;
            picked = color;
        },
        inUse);
    const Ref<ColorPickerPopup> picker = shown();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selectedTab(), THIRD_TAB) << "the tab of the colour in use";
    const auto marked = picker->GetComponentByName<BaseButton>("swatch_" + std::to_string(SEVENTH_SWATCH));
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->selected()) << "its swatch is marked";
    EXPECT_NE(picker->GetNonSelectedColor(), Ref<DisplayObject>(marked));
    EXPECT_NE(picker->GetNonSelectedCategory(),
              Ref<DisplayObject>(picker->GetComponentByName<BaseButton>("tab_button_" + std::to_string(THIRD_TAB))));
    save("opened");

    picker->SelectTab(0);
    runUntil([] { return false; }, 10);
    EXPECT_EQ(picker->selectedTab(), 0);
    // This is the button fetched before the tab changed, so the check needs the tabs to share
    // their swatch buttons and to refresh the mark.
    EXPECT_FALSE(marked->selected()) << "the first group does not hold the colour in use";
    save("first-tab");

    picker->PickSwatch(0);
    // No step runs between the tap and this check: the colour must arrive within PickSwatch
    // itself, not when the picker has closed.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picked, group(0).Colors.front());
    runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, 60);
    EXPECT_FALSE(PopupManager::GetInstance()->GetCurrent()) << "the picker closes";
    // Asked again after the closing, which must not hand the colour over a second time.
    EXPECT_EQ(calls, 1);
}

TEST_P(ColorPickerPopupTest, AColourOutsideThePaletteOpensTheFirstTabWithNothingMarked) {
    // The test holds only while no group of the catalogue contains 0x123457.
    ColorPickerPopup::OpenWith(nullptr, 0x123457);
    const Ref<ColorPickerPopup> picker = shown();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selectedTab(), 0);
    for (int32_t swatch = 0; swatch < ColorPickerPopup::SWATCHES_PER_TAB; ++swatch) {
        const auto button = picker->GetComponentByName<BaseButton>("swatch_" + std::to_string(swatch));
        ASSERT_TRUE(button) << swatch;
        EXPECT_FALSE(button->selected()) << swatch;
    }
    picker->PickSwatch(3);
    runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, 60);
    EXPECT_FALSE(PopupManager::GetInstance()->GetCurrent()) << "a pick without a callback still closes";
}

// The screen size is part of the test's name and, through save, of the picture's name, so the two
// runs do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, ColorPickerPopupTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         [](const testing::TestParamInfo<PackScreen>& info) { return PackScreenText(info.param); });

}  // namespace
}  // namespace tl::test
