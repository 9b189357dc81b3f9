// The VIP badge of tiers, items and profiles, and the speech bubble over a speaker's robot.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/Utils.h"
#include "client/utils/string/StringFormatter.h"
#include "platform/text/TextMarkup.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// A text that does not parse fails the test with the text in the message and gives an empty value,
// so the caller still gets something to pass on.
Value BadgeDocument(std::string_view json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

// Sets up what badges and bubbles look up by name or through a static: their textures, the social
// service and the layout document of the bubble. All of it has to be in place before a test
// creates its widget.
class BadgesAndBubblesTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        for (const char* name :
             {"empty_background", "regular_vip_button", "star_vip_button", "super_vip_button", "elite_vip_button",
              "speech_bubble_blue", "speech_bubble_blue_arrow", "speech_bubble_yellow", "speech_bubble_yellow_arrow",
              "speech_bubble_green", "speech_bubble_green_arrow"}) {
            // Every texture is 40 x 20, which the expected badge size and the slice grid of the
            // bubble rely on.
            addTexture(name, 40, 20);
        }
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        addDocument(UserTextBubbleTooltip::LAYOUT, BadgeDocument(R"({"children": [
            {"type": "container", "name": "content", "children": [
                {"type": "9-slice-image", "name": "color_background", "texture": "speech_bubble_blue",
                 "grid": {"x": 10, "y": 5, "w": 20, "h": 10}, "width": 240, "height": 60},
                {"type": "image", "name": "arrow", "texture": "speech_bubble_blue_arrow", "x": 100, "y": 0},
                {"type": "textfield", "name": "message_text", "x": 15, "width": 210, "height": 24}]}]})"));
    }
    void TearDown() override {
        // The service is held in a static and would live on into the next test, so it is released
        // before the layout goes.
        ServiceManager::pSocialService = nullptr;
        LayoutFixture::TearDown();
    }
    // Builds the badge from a document, as a layout would, with a box of 60 x 30 at 10, 20. The
    // reader stays in mReader and on the UI layer. The result is looked up by name, so tests
    // assert it before use.
    Ref<VipBadgeDisplayer> badge() {
        mReader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(mReader);
        mReader->Generate(BadgeDocument(R"({"children": [{"type": "vip-badge", "name": "vip",
            "fitOn": {"x": 10, "y": 20, "w": 60, "h": 30}}]})"));
        return mReader->GetComponentByName<VipBadgeDisplayer>("vip");
    }
    // Without a tier this is a profile known to have no membership. That differs from a bare
    // Friend, whose membership has not been told yet.
    static Ref<Friend> profile(const std::string& id, std::optional<std::string> tier) {
        auto record = New<Friend>(id);
        record->membership().initializeWithData(std::move(tier));
        return record;
    }

    Ref<PlovetteJSONSprite> mReader;
};

TEST_F(BadgesAndBubblesTest, EachTierHasItsBadgeAndAnyOtherNameTheRegularOne) {
    const struct {
        const char* tier;
        const char* image;
    } cases[] = {{"VIP", "regular_vip_button"},      {"Star VIP", "star_vip_button"},
                 {"Super VIP", "super_vip_button"},  {"Elite VIP", "elite_vip_button"},
                 {"Lite VIP", "regular_vip_button"}, {"Gold", "regular_vip_button"}};
    Ref<VipBadgeDisplayer> vip = badge();
    ASSERT_TRUE(vip);
    // A new badge is hidden but already stands at its box, before any tier is shown.
    EXPECT_FALSE(vip->visible());
    EXPECT_DOUBLE_EQ(vip->x(), 10);
    vip->ShowTier(std::string("VIP"));
    // The picture fills its box: 40 x 20 art in a 60 x 30 box.
    EXPECT_DOUBLE_EQ(vip->image()->width(), 60);
    EXPECT_DOUBLE_EQ(vip->width(), 60);
    // ShowTier takes the name as it comes: even "Gold" gets the regular badge here, while
    // ShowProfile hides the badge for the same name.
    for (const auto& c : cases) {
        vip->ShowTier(std::string(c.tier));
        EXPECT_TRUE(vip->visible()) << c.tier;
        EXPECT_EQ(vip->image()->currentResourceId(), std::optional<std::string>(c.image)) << c.tier;
        EXPECT_TRUE(vip->touchable);
    }
    vip->ShowTier(std::nullopt);
    EXPECT_FALSE(vip->visible());
    // The badge can be shown without taking touches. The flag is set before the next ShowTier,
    // which then leaves touchable off.
    vip->clickeable = false;
    vip->ShowTier(std::string("VIP"));
    EXPECT_TRUE(vip->visible());
    EXPECT_FALSE(vip->touchable);
}

TEST_F(BadgesAndBubblesTest, AProfileShowsItsBadgeOnlyWhenItsMembershipCounts) {
    Ref<VipBadgeDisplayer> vip = badge();
    std::vector<std::string> changed;
    vip->changedSignal()->add(
        Callback<void(const Ref<IFriend>&)>([&](const Ref<IFriend>& who) { changed.push_back(who->profileId()); }));
    vip->ShowProfile(profile("star", std::string("Star VIP")));
    EXPECT_TRUE(vip->visible());
    EXPECT_EQ(vip->image()->currentResourceId(), std::optional<std::string>("star_vip_button"));
    // Neither a profile without a tier nor one with an unknown tier counts as a member. Both hide
    // the badge that the star profile had shown.
    for (const auto& tier : {std::optional<std::string>(), std::optional<std::string>("Gold")}) {
        vip->ShowProfile(profile("plain", tier));
        EXPECT_FALSE(vip->visible());
    }
    // Three profiles were shown but the signal told of one, so listeners hear nothing about a
    // profile whose badge stays hidden.
    EXPECT_EQ(changed, std::vector<std::string>{"star"});

    // A membership the platform has not told yet is asked for and the badge waits, hidden.
    auto unknown = New<Friend>("unknown");
    vip->ShowProfile(unknown);
    EXPECT_FALSE(vip->visible());
    vip->Clean();
    EXPECT_FALSE(vip->visible());
}

TEST_F(BadgesAndBubblesTest, ABubbleGrowsStaysAndFadesInItsFourSeconds) {
    auto bubble = New<UserTextBubbleTooltip>();
    root->pIngameUILayer->addChild(bubble);
    ASSERT_TRUE(bubble->hasBeenCreated());
    // The first two flags choose the colour: yellow for VIP, green for a game character, blue for
    // neither. The number is the moment the bubble starts, from which Update and isFinished count.
    // The last flag marks a system message.
    bubble->SetData(true, true, 1000, "hello", false);
    // VIP wins over a character of the game.
    EXPECT_EQ(bubble->arrow()->currentResourceId(), std::optional<std::string>("speech_bubble_yellow_arrow"));
    // The arrow is shown once the bubble is the last one, and the content stays transparent until
    // the first Update.
    EXPECT_FALSE(bubble->arrow()->visible());
    EXPECT_DOUBLE_EQ(bubble->content()->alpha(), 0);
    bubble->setIsLast(true);
    EXPECT_TRUE(bubble->arrow()->visible());

    const struct {
        double at;
        double scale;
        double alpha;
    } moments[] = {{200, Utils::SmootherStep(0, 1, 0.625), 1}, {2000, 1, 1}, {4000 * 0.955, 1, 0.5}};
    for (const auto& moment : moments) {
        bubble->Update(1000 + moment.at, 16);
        EXPECT_NEAR(bubble->content()->scaleX(), moment.scale, 1e-9) << moment.at;
        EXPECT_NEAR(bubble->content()->alpha(), moment.alpha, 1e-9) << moment.at;
    }
    // The table above takes its expected scale from the same function as the bubble, so this fixed
    // number is what notices a change in the curve itself.
    EXPECT_NEAR(Utils::SmootherStep(0, 1, 0.625), 0.7248, 1e-4);
    // The end is exact: 3999 ms after the start the bubble is still there, at 4000 ms it is
    // finished.
    EXPECT_FALSE(bubble->isFinished(1000 + 3999));
    EXPECT_TRUE(bubble->isFinished(1000 + 4000));

    // A system message is in italics; the next message of the same bubble is not.
    bubble->SetData(false, true, 9000, "*waves*", true);
    // The same field is kept across the next SetData, so the italics have to be taken off it again
    // and not merely be absent from a new field.
    const Ref<TextField> text = bubble->GetComponentByName<TextField>("message_text");
    EXPECT_TRUE(text->italic());
    EXPECT_EQ(bubble->arrow()->currentResourceId(), std::optional<std::string>("speech_bubble_green_arrow"));
    bubble->SetData(false, false, 9000, "hi", false);
    EXPECT_FALSE(text->italic());
    EXPECT_EQ(bubble->arrow()->currentResourceId(), std::optional<std::string>("speech_bubble_blue_arrow"));
    bubble->Dispose();
}

TEST_F(BadgesAndBubblesTest, ABubbleKeepsThirtyPixelsAroundItsTextAndShowsOtherPlayersMarkupAsTyped) {
    auto bubble = New<UserTextBubbleTooltip>();
    root->pIngameUILayer->addChild(bubble);
    // The size is passed in directly, so the result does not hang on how the font measures a text.
    // A height of 24 gives a body of 54, and 48 gives 78.
    bubble->onSizeChange(*bubble->GetComponentByName<TextField>("message_text"), 100, 24);
    const double shortBody = bubble->body()->height();
    bubble->onSizeChange(*bubble->GetComponentByName<TextField>("message_text"), 100, 48);
    EXPECT_DOUBLE_EQ(shortBody, 54);
    EXPECT_DOUBLE_EQ(bubble->body()->height() - shortBody, 24);
    // The body stands above the arrow and reaches 2 pixels into it: its top is its height of 78
    // less those 2 above the arrow's.
    EXPECT_DOUBLE_EQ(bubble->body()->y(), bubble->arrow()->y() - 78 + 2);

    // Another player's markup, escaped, is shown as the characters typed.
    const std::string typed = "<b>bold</b> &amp;";
    // Escaping turns the typed brackets and the ampersand into entities, which the parser has to
    // turn back exactly once. Were the typed text read as markup, the tags would vanish and
    // "&amp;" would shrink to one character.
    bubble->SetData(false, false, 0, StringFormatter::EscapeString(typed), false);
    const std::string shown = bubble->GetComponentByName<TextField>("message_text")->htmlText();
    const StyledText read = TextMarkup::Parse(shown, 20);
    EXPECT_EQ(read.text, typed);
    // One plain run for the whole text shows that the typed tag did not split it or make a part
    // bold.
    ASSERT_EQ(read.runs.size(), 1u);
    EXPECT_FALSE(read.runs[0].style.bold);
    bubble->Dispose();
}

}  // namespace
}  // namespace tl::test
