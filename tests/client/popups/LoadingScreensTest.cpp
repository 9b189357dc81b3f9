// The full loading screen and the busy overlay: their areas, bar, dots, hints and fades.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PopupsFixture.h"
#include "base/Random.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/loading/GameClearRateDisplayer.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"
#include "client/commonui/loading/LoadingScreenGameModesDisplayer.h"
#include "client/commonui/loading/LoadingScreenSimple.h"
#include "client/commonui/ui/ProgressBar9Slice.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Drives the loading screen, two displayers of its areas and the busy overlay, and reads the
// outcome back from named components. The fixture registers the layouts of the two screens and one
// localised text before a test builds a screen; the tests of single areas generate a smaller
// layout of their own and put a displayer on it. What moves with time is fed frame by frame
// through run() or by direct updates with a chosen delta. Localisation, the game mode catalogue
// and the random draws are shared by the whole process, so a test that depends on them loads or
// seeds them itself.
constexpr const char* COMPLEX_LAYOUT = R"({"name": "loading", "children": [
    {"type": "quad", "name": "background", "width": 1024, "height": 768},
    {"type": "container", "name": "logo_container", "children": [
        {"type": "quad", "name": "logo_image", "width": 200, "height": 100}]},
    {"type": "container", "name": "game_mode", "children": [
        {"type": "textfield", "name": "game_mode_title", "width": 300, "height": 30}]},
    {"type": "container", "name": "editor_container", "children": [
        {"type": "textfield", "name": "editor_title", "width": 300, "height": 30}]},
    {"type": "container", "name": "progress_bar_container", "children": [
        {"type": "progress-bar-9-slice", "name": "progress_bar", "maxWidth": 300, "maxHeight": 20},
        {"type": "textfield", "name": "progress_bar_message", "y": 24, "width": 300, "height": 30}]},
    {"type": "container", "name": "pre_downloading_container", "children": [
        {"type": "textfield", "name": "pre_downloading_fake_dots", "width": 60, "height": 30}]},
    {"type": "textfield", "name": "tip_message", "y": 700, "width": 900, "height": 30}]})";

// The busy overlay writes its message and its counted dots into loading_text, the one field of
// this layout that the overlay's test reads.
constexpr const char* SIMPLE_LAYOUT = R"({"name": "busy", "children": [
    {"type": "quad", "name": "spinner", "width": 64, "height": 64},
    {"type": "textfield", "name": "loading_text", "x": 80, "width": 300, "height": 30}]})";

class LoadingScreensTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // Both layouts are registered under their resource names before any test constructs a
        // screen, because the screens are made without arguments and nothing in the tests hands
        // them a layout.
        addDocument("loading_screen_complex_json_sprite", ParseJson(COMPLEX_LAYOUT).value());
        addDocument("loading_screen_simple_json_sprite", ParseJson(SIMPLE_LAYOUT).value());
        // One key is enough here: KT_STEP is the message the progress reports pass, and its
        // translation is what the bar's message must show. A test that needs another text calls
        // Init again with its own.
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>("en_US"),
                                                 Value(std::string(R"({"KT_STEP": "Building the world"})")));
    }
    // The localisation manager is a singleton that outlives the fixture, so it is reset here to
    // keep one test's texts out of the next. That happens after the popups fixture has been torn
    // down.
    void TearDown() override {
        PopupsFixture::TearDown();
        LocalizationManager::GetInstance()->Reset();
    }
    /// Frames of the screen's own update.
    void run(DynamicSprite& screen, double ms) {
        // The loop runs whole frames until at least ms have passed, so the time covered is ms
        // rounded up to a multiple of FRAME_MS. Zero runs no frame at all.
        for (double passed = 0; passed < ms; passed += FRAME_MS) {
            step();
            screen.Update(sClock, FRAME_MS);
        }
    }
    template <class T>
    Ref<T> text(const Ref<T>& screen, const char* name) {
        return screen->template GetComponentByName<TextField>(name);
    }
    // Answers false both for a hidden component and for a name the screen does not have. A true
    // answer therefore also proves that the component exists.
    static bool shown(DynamicSprite& screen, const char* name) {
        Ref<DisplayObject> component = screen.GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
};

TEST_F(LoadingScreensTest, AShowAnnouncesItselfFillsItsAreaAndAHideResetsIt) {
    Ref<LoadingScreen> screen = New<LoadingScreen>();
    root->addChild(screen);
    int entered = 0;
    int exited = 0;
    // The counters are attached before the first show, so that its announcement is counted too.
    screen->pOnEnter->add([&] { ++entered; });
    screen->pOnExit->add([&] { ++exited; });
    // The shared last time is brought to the fixture's clock before the show, so the screen does
    // not start with a time left over from an earlier test.
    DeltaTime::pLastTime = sClock;
    screen->ShowForScene(3);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(screen->showing());
    EXPECT_TRUE(shown(*screen, "logo_container"));
    EXPECT_FALSE(shown(*screen, "game_mode"));
    EXPECT_TRUE(shown(*screen, "pre_downloading_container"));

    // Waiting dots until the first report, a step every 300 ms.
    std::vector<std::string> dots;
    Ref<TextField> fakeDots = screen->GetComponentByName<TextField>("pre_downloading_fake_dots");
    // Each round runs just over one dot period, so one change falls into it. The screen starts
    // with a single dot, which is why the first reading is two; after three dots the count wraps
    // to one, not to none.
    for (int step = 0; step < 4; ++step) {
        run(*screen, LoadingScreenBaseDisplayer::TIME_FOR_DOT + 1);
        dots.push_back(fakeDots->text());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{"..", "...", ".", ".."}));

    // A report of zero already ends the waiting dots, but the bar stays hidden until there is
    // progress to draw. The areas thus change over in two steps, at the first report and at the
    // first one above zero.
    screen->pBaseDisplayer->UpdateLoadingBarProgress(0, "KT_STEP");
    EXPECT_FALSE(shown(*screen, "pre_downloading_container"));
    EXPECT_FALSE(shown(*screen, "progress_bar_container"));
    // The second argument is a text key. The field must hold its translation, not KT_STEP itself.
    screen->pBaseDisplayer->UpdateLoadingBarProgress(0.5, "KT_STEP");
    EXPECT_TRUE(shown(*screen, "progress_bar_container"));
    EXPECT_TRUE(shown(*screen, "progress_bar_message"));
    EXPECT_EQ(screen->GetComponentByName<TextField>("progress_bar_message")->text(), "Building the world");

    // This report carries no message key and overshoots the end: 1.5 must come out as a ratio of
    // exactly 1.
    screen->pBaseDisplayer->UpdateLoadingBarProgress(1.5);
    Ref<ProgressBar9Slice> bar = screen->GetComponentByName<ProgressBar9Slice>("progress_bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ratio(), 1) << "a report beyond the end fills the bar";

    // The screen is shown again without a hide in between. That still counts as a second enter,
    // and scene 15 brings up the editor area.
    screen->ShowForScene(15);
    EXPECT_EQ(entered, 2);
    EXPECT_TRUE(shown(*screen, "editor_container"));
    screen->Hide();

    // The editors' scenes show the creation being opened, or the logo while none is; the mine's training shows the
    // logo, not the mine.
    ASSERT_FALSE(UserSessionHelper::pEditor->pCurrentContent);
    // The scene number is streamed into the expectations, since a failure inside the loop would
    // not otherwise tell which scene it was. Every round ends in a hide, so the next scene starts
    // from a reset screen.
    for (const int32_t scene : {1, 4, 6, 16}) {
        screen->ShowForScene(scene);
        EXPECT_TRUE(shown(*screen, "logo_container")) << scene;
        EXPECT_FALSE(shown(*screen, "editor_container")) << scene;
        screen->Hide();
    }
    // One hide came after scene 15 and one after each of the four scenes in the loop, which makes
    // 1 + 4 = 5. The second show did not add an exit of its own.
    EXPECT_EQ(exited, 5) << "every hide is announced";
    EXPECT_FALSE(screen->showing());
    EXPECT_FALSE(shown(*screen, "logo_container"));
    EXPECT_FALSE(shown(*screen, "editor_container"));
    screen->Dispose();
}

TEST_F(LoadingScreensTest, TheGameModeAreaShowsTheWorldsPictureAndForgetsItOnReset) {
    auto layout = New<PlovetteJSONSprite>();
    layout->Generate(ParseJson(R"({"children": [{"type": "container", "name": "game_mode", "children": [
        {"type": "image", "name": "item_image", "userContent": true, "forceWidth": 300, "forceHeight": 190},
        {"type": "textfield", "name": "arena_name", "width": 300, "height": 30}]}]})")
                         .value());
    root->addChild(layout);
    // The displayer works on components of the layout it is given, so the layout is generated
    // first and disposed of only when the area is done.
    auto area = New<LoadingScreenGameModesDisplayer>(*layout);
    ASSERT_TRUE(area->itemImage());
    auto world = New<UserArenaValueObject>();
    world->ContentId = 4242;
    world->ContentName = "Sky Garden";
    world->ContentSocialRegion = "eu";
    // Without this check the comparison after Show could pass with two empty addresses and prove
    // nothing.
    ASSERT_FALSE(world->SnapshotURL().empty());
    area->Show(world, 1);
    EXPECT_EQ(area->itemImage()->currentUrl(), world->SnapshotURL());
    EXPECT_EQ(layout->GetComponentByName<TextField>("arena_name")->text(), "Sky Garden");
    // Reset has to drop the picture's address as well as hide the area, or the next world could
    // appear for a moment with this one's picture.
    area->Reset();
    EXPECT_TRUE(area->itemImage()->currentUrl().empty());
    EXPECT_FALSE(layout->GetComponentByName<DisplayObject>("game_mode")->visible());
    layout->Dispose();
}

// A mode with an information part says in its band what the mode is about; another mode, and a reset, leave the
// line empty and hidden.
TEST_F(LoadingScreensTest, TheGameModesBandSaysWhatTheModeIsAbout) {
    // The path is relative, so the test has to run from the directory that contains content.
    std::ifstream modes("content/catalogues/gameModes.json");
    std::stringstream catalogue;
    catalogue << modes.rdbuf();
    // The mode's description key comes from the real catalogue, while its translation is given
    // below. The test thus also ties the catalogue's key to the one expected here.
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(catalogue.str()).value(), std::nullopt);
    LocalizationManager::GetInstance()->Init(
        New<LocaleEntry>("en_US"), Value(std::string(R"({"KT_MODE_DEATHMATCH_DESCRIPTION": "Blast away!"})")));
    auto layout = New<PlovetteJSONSprite>();
    layout->Generate(ParseJson(R"({"children": [{"type": "container", "name": "game_mode", "children": [
        {"type": "container", "name": "death_match_information"},
        {"type": "textfield", "name": "game_mode_description", "width": 300, "height": 30}]}]})")
                         .value());
    root->addChild(layout);
    auto area = New<LoadingScreenGameModesDisplayer>(*layout);
    const Ref<TextField> description = layout->GetComponentByName<TextField>("game_mode_description");
    ASSERT_TRUE(description);
    const auto world = New<UserArenaValueObject>();

    // The layout has an information part for the death match only. Its presence decides that this
    // mode gets a description and that mining, further down, gets none.
    area->Show(world, GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH);
    EXPECT_EQ(description->text(), "Blast away!");
    EXPECT_TRUE(description->visible());
    EXPECT_TRUE(layout->GetComponentByName<DisplayObject>("death_match_information")->visible());
    area->Reset();
    EXPECT_FALSE(description->visible());
    // Mining is shown after the death match on purpose: the same field held a text before, so an
    // empty one shows that nothing was carried over.
    area->Show(world, GameModeCatalogItemValueObject::GAME_MODE_MINING);
    EXPECT_EQ(description->text(), "") << "a mode without its information part";
    EXPECT_FALSE(description->visible());
    layout->Dispose();
}

// A world's clear rate shows, to the nearest percent, only for a mode that keeps clear rates and only once the server
// knows one; a clean leaves nothing of the last world's.
TEST_F(LoadingScreensTest, AClearRateShowsForAModeThatKeepsOneOnceItIsKnown) {
    std::ifstream modes("content/catalogues/gameModes.json");
    std::stringstream catalogue;
    catalogue << modes.rdbuf();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(catalogue.str()).value(), std::nullopt);
    auto layout = New<PlovetteJSONSprite>();
    layout->Generate(ParseJson(R"({"children": [{"type": "container", "name": "clear_rate_container", "children": [
        {"type": "textfield", "name": "clear_rate_text", "width": 100, "height": 30}]}]})")
                         .value());
    root->addChild(layout);
    const auto rate = New<GameClearRateDisplayer>(*layout);
    // The rows cover rounding (66.6 becomes 67%), a rate of zero, which is a known rate and is
    // shown, and -1, which means none is known. The last two have a valid rate but a mode that
    // keeps none, or a mode number of -1.
    const struct {
        int32_t mode;
        double clearRate;
        bool shown;
        const char* text;
    } cases[] = {
        {GameModeCatalogItemValueObject::GAME_MODE_PARKOUR, 66.6, true, "67%"},
        {GameModeCatalogItemValueObject::GAME_MODE_PARKOUR, 0, true, "0%"},
        {GameModeCatalogItemValueObject::GAME_MODE_PARKOUR, -1, false, ""},
        {GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH, 50, false, ""},
        {-1, 50, false, ""},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << one.mode << ", rate " << one.clearRate);
        const auto world = New<UserArenaValueObject>();
        world->RelatedGameMode = one.mode;
        world->GameModeClearRate = one.clearRate;
        // One displayer serves all the rows, so it is cleaned before each. The third row follows
        // one that showed 0% and expects an empty text, which fails if anything of the earlier
        // world remains.
        rate->Clean();
        rate->Calculate(world);
        for (const char* part : {"clear_rate_container", "clear_rate_text"}) {
            EXPECT_EQ(layout->GetComponentByName<DisplayObject>(part)->visible(), one.shown) << part;
        }
        EXPECT_EQ(layout->GetComponentByName<TextField>("clear_rate_text")->text(), one.text);
    }
    // The displayer goes before the layout whose components it uses.
    rate->Dispose();
    layout->Dispose();
}

TEST_F(LoadingScreensTest, HintsComeFromTheWholeListAndChangeEvery3700Ms) {
    Ref<LoadingScreen> screen = New<LoadingScreen>();
    root->addChild(screen);
    screen->ShowDefault();
    Ref<TextField> tip = screen->GetComponentByName<TextField>("tip_message");
    std::set<std::string> seen;
    // With seventeen equally likely hints, 200 independent draws leave some hint out about once in
    // ten thousand runs: 17 times (16/17) to the power of 200. The set keeps each text once, so
    // its size is the number of different hints seen.
    for (int index = 0; index < 200; ++index) {
        screen->pBaseDisplayer->UpdateHint();
        seen.insert(tip->text());
    }
    EXPECT_EQ(seen.size(), LoadingScreenBaseDisplayer::pValidHints().size());
    // Every hint is as likely as any other: 400 draws each are expected, and a seeded run stays well within 100.
    RandomCustom::SeedDraws(47);
    std::map<std::string, int32_t> draws;
    // Seventeen hints make 6800 draws. The count of one hint then has a standard deviation of
    // about 19, so the tolerance of 100 lies some five deviations out.
    constexpr int32_t DRAWS_EACH = 400;
    const auto hintCount = static_cast<int32_t>(LoadingScreenBaseDisplayer::pValidHints().size());
    for (int32_t index = 0; index < DRAWS_EACH * hintCount; ++index) {
        screen->pBaseDisplayer->UpdateHint();
        ++draws[tip->text()];
    }
    for (const auto& [hint, count] : draws) {
        EXPECT_NEAR(count, DRAWS_EACH, 100) << hint;
    }
    // Eight periods pass: with seventeen hints, the text cannot stay the same through all of them but by a fluke
    // of one in seven billion.
    const std::string before = tip->text();
    bool changed = false;
    for (int index = 0; index < 30; ++index) {
        // The clock passed in stays the same through the loop, so it is the delta that has to move
        // the hint on. Thirty updates of 1000 ms make 30000 ms, just over eight times 3700.
        screen->pBaseDisplayer->Update(sClock, 1000);
        // The result is accumulated, because a later draw may bring the first text back and would
        // otherwise undo a change already seen.
        changed = changed || tip->text() != before;
    }
    EXPECT_TRUE(changed);
    screen->Dispose();
}

TEST_F(LoadingScreensTest, TheBusyOverlayCountsItsDotsAndAQuickHideNeverShowsIt) {
    Ref<LoadingScreenSimple> overlay = New<LoadingScreenSimple>();
    root->addChild(overlay);
    // The dots at the end of the message are stripped, since the overlay counts its own. If they
    // stayed, the first form would read as four dots.
    overlay->Show(std::string("Saving..."));
    EXPECT_EQ(*overlay->GetRawText(), "Saving");
    Ref<TextField> message = overlay->GetComponentByName<TextField>("loading_text");
    EXPECT_EQ(message->text(), "Saving");
    std::vector<std::string> forms;
    // One delay adds one dot. After three the fourth reading is the bare text again, unlike the
    // full screen's dots, which never go below one.
    for (int index = 0; index < 4; ++index) {
        run(*overlay, LoadingScreenSimple::DELAY);
        forms.push_back(message->text());
    }
    EXPECT_EQ(forms, (std::vector<std::string>{"Saving.", "Saving..", "Saving...", "Saving"}));
    EXPECT_EQ(overlay->alpha(), 1);
    // With true the overlay is gone at once: no frame runs between this call and the check.
    overlay->Hide(true);
    EXPECT_FALSE(overlay->visible());

    // A show without a message hides the text field, so the text of the previous show cannot
    // reappear.
    overlay->Show(std::nullopt);
    EXPECT_FALSE(message->visible());
    // After only 100 ms the overlay has not begun to appear, so the plain Hide can finish on the
    // spot and alpha is still 0. In the first half the overlay ran for four delays and had reached
    // 1.
    run(*overlay, 100);
    overlay->Hide();
    EXPECT_FALSE(overlay->visible());
    EXPECT_EQ(overlay->alpha(), 0);
    overlay->Dispose();
}

}  // namespace
}  // namespace tl::test
