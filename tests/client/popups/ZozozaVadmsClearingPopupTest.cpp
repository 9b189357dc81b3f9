// The popup that clears the effects on the player's robot, from the compiled pack: its rows from the effects given,
// a clear that waits for the room's answer, an effect that leaves when the player no longer has it, and the friendly
// line when there is none. Pictures of both.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/ZozozaVadmsClearingPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Fills the player's effects model, opens the popup over the robot effects in it and follows its
// rows as effects are cleared or removed. No room is connected, so the test plays its answer by
// calling RemoveUserEffect itself, and the popup must notice the change within a few steps. Row
// names come from the effects catalogue, which SetUp loads from the source tree; the numbers below
// are ids in it. Times are in milliseconds, and each effect's end is counted from one reading of
// the clock.
constexpr int32_t SPEED_BOOTS = 28;
constexpr int32_t ROBOT_COSTUME = 18;
constexpr int32_t SPARKLE_TRAIL = 16;
constexpr double MINUTE_MS = 60'000;

class ZozozaVadmsClearingPopupTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        GameModels::Create();
        PopupManager::GetInstance()->Init();
        std::ifstream in("content/catalogues/zozozaVadms.json");
        std::stringstream text;
        text << in.rdbuf();
        Result<Value> items = ParseJson(text.str());
        // The assertion has to come before items.value(), which needs a parsed result; a missing
        // file leaves the text empty and ends the setup here.
        ASSERT_TRUE(items) << "run from the source tree";
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(items.value(), std::nullopt);
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                // The root is updated by hand next to the tweens, so that parts which work in
                // their Update, and not only in drawing, move on with each step.
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            // The screen size is part of the name, so the runs at the two sizes do not overwrite
            // each other's pictures.
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
    // Reads the shared user model on each call, so it is valid only between SetUp and TearDown.
    static UserEffectsModel& effects() { return *GameModels::pUser->UserEffects; }
    /// The popup over the player's robot effects, once it has come in.
    Ref<ZozozaVadmsClearingPopup> open() {
        ZozozaVadmsClearingPopup::Show(effects().GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT));
        runUntil([] {
            const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        // The pictures of the popup arrive over the next frames.
        runUntil([] { return false; }, 60);
        // The cast gives null when another kind of popup is current, which is why the tests assert
        // the result before they use it.
        return As<ZozozaVadmsClearingPopup>(PopupManager::GetInstance()->GetCurrent());
    }
    static std::vector<Ref<ZozozaVadmsClearingItemRenderer>> rows(const ZozozaVadmsClearingPopup& popup) {
        std::vector<Ref<ZozozaVadmsClearingItemRenderer>> shown;
        const Ref<ItemList> list = popup.GetComponentByName<ItemList>("item_list");
        // Without a list the loop runs over an empty vector, and renderers that hold no effect are
        // passed over, so the result counts only the effects on show.
        for (const Ref<ItemRenderer>& row : list ? list->visibleItems() : std::vector<Ref<ItemRenderer>>()) {
            if (const auto effectRow = As<ZozozaVadmsClearingItemRenderer>(row); effectRow && effectRow->effect()) {
                shown.push_back(effectRow);
            }
        }
        return shown;
    }
    static std::string textOf(const PlovetteJSONSprite& row, const char* name) {
        const Ref<TextField> field = row.GetComponentByName<TextField>(name);
        return field ? field->text() : "(none)";
    }
    // "MM:SS" as seconds; -1 for any other text.
    static int32_t secondsOf(const std::string& minutesAndSeconds) {
        int32_t minutes = 0;
        int32_t seconds = 0;
        char colon = 0;
        std::istringstream text(minutesAndSeconds);
        // "01:59" reads as 1, a colon and 59, which makes 1 * 60 + 59 = 119. "While you stay"
        // fails at the first number and gives -1.
        if (!(text >> minutes >> colon >> seconds) || colon != ':') {
            return -1;
        }
        return minutes * 60 + seconds;
    }
    static bool showing(const ZozozaVadmsClearingPopup& popup, const char* name) {
        const Ref<DisplayObject> part = popup.GetComponentByName<DisplayObject>(name);
        return part && part->visible();
    }
};

TEST_P(ZozozaVadmsClearingPopupTest, ListsTheRobotsEffectsAndDropsEachWhenTheRoomEndsItOrItsTimeRunsOut) {
    // One reading serves all the effects, so their ends keep exact distances from each other
    // however long the setup takes.
    const double now = SFSConnection::GetLocalUtcTime();
    effects().AddUserEffect(SPEED_BOOTS, false, now + 2 * MINUTE_MS);
    // The flag is what makes this row say "While you stay"; the end an hour away does not show as
    // a time.
    effects().AddUserEffect(ROBOT_COSTUME, true, now + 60 * MINUTE_MS);
    effects().AddUserEffect(SPARKLE_TRAIL, false, now - MINUTE_MS);
    // Has the same id as the robot's first effect, so a list that mixed up pets and robot would
    // show a third row.
    effects().AddPetEffect(SPEED_BOOTS, now + MINUTE_MS);
    const Ref<ZozozaVadmsClearingPopup> popup = open();
    ASSERT_TRUE(popup);

    auto listed = rows(*popup);
    // Fatal on purpose, since the lines below index both rows.
    ASSERT_EQ(listed.size(), 2U) << "the pet's effect and the one that ran out are not listed";
    EXPECT_EQ(textOf(*listed[0], "effect_name"), "Speed boots");
    // The two minutes have been ticking while the popup opened, which takes seconds on a loaded machine.
    const std::string timeLeft = textOf(*listed[0], "effect_time_left");
    const int32_t secondsPassed = static_cast<int32_t>((SFSConnection::GetLocalUtcTime() - now) / 1000);
    EXPECT_LE(secondsOf(timeLeft), 120) << timeLeft;
    // The text may lag behind the clock by what has passed since the effects were added. If that
    // is 3.4 seconds, the division cuts it to 3 and about 116.6 seconds are left, which shows as
    // 116; the extra 1 makes the bound 120 - 3 - 1 = 116.
    EXPECT_GE(secondsOf(timeLeft), 120 - secondsPassed - 1) << timeLeft;
    EXPECT_EQ(textOf(*listed[1], "effect_name"), "Robot costume");
    EXPECT_EQ(textOf(*listed[1], "effect_time_left"), "While you stay");
    EXPECT_TRUE(showing(*popup, "effects_state"));
    EXPECT_FALSE(showing(*popup, "no_effects_state"));
    frame();
    save("zozoza_vadms_clearing_popup");

    // Called directly in place of a tap, so the check does not depend on where the button lies.
    listed[0]->PressClear();
    const Ref<GameInitialReceiveEntityEffectData> boots = listed[0]->effect();
    EXPECT_TRUE(popup->clearing(boots));
    const Ref<BaseButton> clear = listed[0]->GetComponentByName<BaseButton>("clear_button");
    ASSERT_TRUE(clear);
    EXPECT_FALSE(clear->enabled()) << "one request an effect";
    runUntil([] { return false; }, 3);
    EXPECT_EQ(rows(*popup).size(), 2U) << "it stays until the room answers";

    // The room's "cpe" takes it out of the player's effects.
    effects().RemoveUserEffect(SPEED_BOOTS);
    // The rows are fetched again on each step, because the renderers kept in listed need not be
    // the ones on show after the list changes.
    ASSERT_TRUE(runUntil([&] { return rows(*popup).size() == 1; }, 5));
    EXPECT_EQ(rows(*popup)[0]->effect()->pCatalog->UniqueId, ROBOT_COSTUME);
    // The button that was switched off belonged to the effect that left; its state must not pass
    // to the row that remains.
    EXPECT_TRUE(rows(*popup)[0]->GetComponentByName<BaseButton>("clear_button")->enabled());

    effects().RemoveUserEffect(ROBOT_COSTUME);
    // This is the popup's own list, not the fixture's effects(), so it proves that the popup
    // followed the model.
    ASSERT_TRUE(runUntil([&] { return popup->effects().empty(); }, 5));
    EXPECT_TRUE(showing(*popup, "no_effects_state")) << "nothing left, a friendly line";
    EXPECT_FALSE(showing(*popup, "effects_state"));
}

TEST_P(ZozozaVadmsClearingPopupTest, WithoutEffectsAFriendlyLineAndTheCloseButtonClosesIt) {
    // The user model is new for each test and nothing has been added to it, so the popup is given
    // no effects.
    const Ref<ZozozaVadmsClearingPopup> popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(showing(*popup, "no_effects_state"));
    EXPECT_FALSE(showing(*popup, "effects_state"));
    EXPECT_EQ(textOf(*popup, "no_effects_text"), "No effects to clear. Your robot looks just like itself!");
    frame();
    save("zozoza_vadms_clearing_popup_empty");
    const Ref<BaseButton> close = popup->GetComponentByName<BaseButton>("close_button");
    ASSERT_TRUE(close);
    close->triggeredSignal()->dispatch(close);
    // Closing takes some frames, so the test waits until the manager has no current popup.
    EXPECT_TRUE(runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }));
}

INSTANTIATE_TEST_SUITE_P(Screens, ZozozaVadmsClearingPopupTest,
                         testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}), PackScreenName);

}  // namespace
}  // namespace tl::test
