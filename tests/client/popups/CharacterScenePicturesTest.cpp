// A character's scene from the compiled pack at the reference size: the mine's bit with its title picture, its text,
// its icon and its colours, whose waiting step goes on once the player taps on; and a character of the plaza that
// introduces itself by name and counts as met when its card closes. Pictures in build/screens/character-scene-*.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Serves twice: as the character property of the item that opens the card, and as the number
// expected from the action when the card closes.
constexpr int32_t VUVE = 0;
const std::vector<uint32_t> BIT_COLOURS = {0x7FCDE6, 0xC3F1FF, 0x61A6BB};

class CharacterScenePicturesTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        PopupManager::GetInstance()->Init();
        // The popups read the player from this static model. The name set on it is the one the
        // plaza character's greeting has to contain.
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "Annelie";
    }
    void TearDown() override {
        // The popups go first, while the player's model they may read is still there.
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    // Advances the shared tweens and then the 2D root in each frame, and asks `done` after both,
    // so a condition sees the state that the frame has just produced. With a condition that stays
    // false it simply runs `limit` frames.
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    /// The card once its entry has finished, or null.
    static Ref<CharacterCinematicIntroPopup> card() {
        // Null as well while a card is loading or moving, so the helpers below report nothing
        // until it has come to rest.
        const auto popup = As<CharacterCinematicIntroPopup>(PopupManager::GetInstance()->GetCurrent());
        return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle ? popup : nullptr;
    }
    // Gives an empty text for no card, no such field and a hidden field alike. An expected empty
    // text therefore means that the player reads nothing there, while a check for some text also
    // proves that the field shows.
    std::string textOf(const char* component) const {
        const Ref<TextField> field = card() ? card()->GetComponentByName<TextField>(component) : nullptr;
        return field && field->visible() ? field->text() : std::string();
    }
    bool shown(const char* component) const {
        const Ref<DisplayObject> part = card() ? card()->GetComponentByName<DisplayObject>(component) : nullptr;
        return part && part->visible();
    }
    // Needs a card at rest, since it is used without a check. A missing component fails the test
    // but returns only from this helper.
    void tapOn(const char* component) {
        const Ref<DisplayObject> part = card()->GetComponentByName<DisplayObject>(component);
        ASSERT_TRUE(part) << component;
        const Rectangle bounds = part->getBounds(nullptr);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
};

TEST_P(CharacterScenePicturesTest, TheMinesBitShowsItsTitlePictureAndItsStepGoesOnWhenThePlayerTapsOn) {
    // Counts the calls instead of noting one, so a step that went on twice would fail as well.
    int32_t done = 0;
    CharacterCinematicIntroPopup::OpenWith(nullptr, nullptr, "big_asset.titles.bit",
                                           "KT_MINING_TRAINING_BIT_DESCRIPTION", "mining_icon_outline", BIT_COLOURS,
                                           false, Callback<void()>([&done] { ++done; }));
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(card()); }));
    // Forty frames more, for what still moves after the transition; the result is of no interest,
    // as the condition cannot come true.
    runUntil([] { return false; }, 40);
    EXPECT_TRUE(shown("title_image"));
    EXPECT_EQ(textOf("title_text"), "") << "the picture is the title";
    EXPECT_FALSE(textOf("description_text").empty());
    EXPECT_FALSE(shown("character_preview_picture")) << "the bit stands framed in the mine itself";
    EXPECT_TRUE(shown("portrait_icon")) << "its icon in the picture's place";
    EXPECT_EQ(done, 0) << "the step waits for the player";
    save("character-scene-bit");
    tapOn("continue_button");
    ASSERT_TRUE(runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }));
    EXPECT_EQ(done, 1);
}

TEST_P(CharacterScenePicturesTest, APlazaCharacterIntroducesItselfAndIsMetWhenItsCardCloses) {
    std::vector<double> met;
    // Kept in a variable because the same observer is handed to Unregister at the end. It writes
    // to a local vector, so it must not stay registered after the test.
    const GameAction::Observer observer = [&met](const Ref<GameAction>&, const Value& params) {
        met.push_back(params.asNumber());
    };
    GameAction::INTERACT_WITH_ANCHOR_CHARACTER->Register(observer);
    auto vuve = New<WorldItemCatalogItemValueObject>();
    vuve->Name = "KT_CHARACTER_VUVE";
    vuve->SetPropertyAsNumber(CharacterCinematicIntroPopup::CHARACTER_PROPERTY, VUVE);
    CharacterCinematicIntroPopup::ShowForNPC(nullptr, vuve);
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(card()); }));
    runUntil([] { return false; }, 40);
    EXPECT_FALSE(shown("title_image"));
    EXPECT_EQ(textOf("title_text"), "Vuve");
    EXPECT_NE(textOf("description_text").find("Annelie"), std::string::npos) << "greeted by name";
    // Nothing is reported while the card is open, so the single entry checked below comes from
    // closing it.
    EXPECT_TRUE(met.empty());
    save("character-scene-vuve");
    tapOn("continue_button");
    ASSERT_TRUE(runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }));
    // Exactly one meeting, with the character's number 0 as its parameter.
    EXPECT_EQ(met, (std::vector<double>{VUVE}));
    GameAction::INTERACT_WITH_ANCHOR_CHARACTER->Unregister(observer);
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterScenePicturesTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
