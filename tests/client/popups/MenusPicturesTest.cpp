// The safety and moderation popups of the menus as the player sees them, from the compiled pack at two screen
// sizes: a creation's report, the blocked players, the invitation into the room and a moderator's actions on a
// player or a world, and the leaderboards' explanation; the explore menu, whose tiles stand in the stage's middle at
// either size; and the events popup, whose event to come says when it starts in English and German. Saved to
// build/screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUserModerator.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorLayouts.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/BlockedPlayersPopup.h"
#include "client/commonui/popups/InviteFriendsPopup.h"
#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/commonui/popups/report/ReportYesNoPopup.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardExplanationPopup.h"
#include "client/commonui/ui/quests/EventsPopup.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/config/OSConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/model/FriendList.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Opens the menus' popups from the compiled pack at two stage sizes, checks their layout and saves
// pictures of them. The fixture fills the global models, the social service and the category
// catalogue, which the popups read when they open, and takes them away again afterwards. A test
// opens a popup, runs frames until it is loaded and at rest, measures or saves it, then removes it
// and lets further frames pass before the next. Catalogues are read from the source content, with
// an empty map when a file cannot be parsed, and the events get start dates relative to the
// device's time.
Value SourceCatalogue(const std::string& name) {
    std::ifstream file("content/catalogues/" + name + ".json", std::ios::binary);
    Result<Value> parsed =
        ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    return parsed ? parsed.value() : Value::MakeMap();
}

/// A moderator with two friends in the game and two players blocked, the platform's client set up without a
/// session, and the pack's menu tiles.
class MenusPicturesTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        PopupManager::GetInstance()->Init();
        // The user and the social model are in place before the service and the blocking list are
        // set up, and long before a popup opens. The moderator flag is there for the moderators'
        // action menus.
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->Country = "de";
        GameModels::pUser->IsModerator = true;
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
        platform->Initialize(nullptr, nullptr);
        // The blocking model is initialised once the service and its handler exist, and before the
        // first players are blocked.
        GameModels::pSocialModel->pBlocking->Initialize();
        // These two players are blocked through the platform's list. They are also the few entries
        // with which the blocked players' popup must do without a scroll bar.
        for (const char* name : {"Rikko", "Ola"}) {
            const Ref<IFriend> profile = platform->GetUserFromCache(std::string("p-") + name);
            profile->setName(name);
            platform->friendList()->blockUser(profile);
        }
        // Three friends go straight into the social model's list, each with a friend relationship
        // and a connection status. The scroll bar test later adds to these three.
        for (const char* name : {"Bo", "Mia", "Zed"}) {
            const Ref<IFriend> profile = platform->GetUserFromCache(std::string("p-") + name);
            profile->setName(name);
            profile->relationship().setAsFriend();
            profile->setConnectionStatus(std::string(ApplicationId::VMR));
            GameModels::pSocialModel->pFriends.push_back(profile);
        }
        // Every load in these tests is preceded by MarkToRefresh, so that the catalogue takes the
        // new content although it may have been loaded before.
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
        CatalogsModel::pItemCategoryCatalog->LoadFromObject(SourceCatalogue("itemCategories"), std::nullopt);
    }
    // Popups go first, while the models they were opened on still exist. The catalogue is a global
    // one and is emptied by loading an empty map; the models are then dropped, and the pack's own
    // fixture comes last.
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
        CatalogsModel::pItemCategoryCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    // Runs frames until done answers true or the limit is reached, and reports which it was. The
    // tests also use it as a plain wait: a condition that is always false with a limit of 60 lets
    // 60 steps pass. Without a limit, stepUntil applies its own.
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens and root are updated inside the condition, so each step moves them by one
                // frame before done is asked. Without these calls a popup's transition would not
                // advance and popupIsShown could stay false.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    // A popup counts as shown only when it is loaded and its transition is idle. The order of the
    // checks matters, as each pointer is tested before it is used. Measuring earlier would catch
    // the popup on its way in.
    static bool popupIsShown() {
        Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
    }
    void save(const std::string& name) {
        // Nothing is saved when the context yields no bitmap. The screen size is part of the file
        // name, so the two runs of a test do not overwrite each other's pictures.
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(MenusPicturesTest, TheSafetyAndModerationPopupsArePictured) {
    // The popup field holds the expected start of the popup's name, and open does all that is
    // needed to bring it up, so the loop below can treat every kind alike.
    struct Picture {
        const char* name;
        const char* popup;
        std::function<void()> open;
    };
    const std::vector<Picture> pictures = {
        {"menus-report_content", "ReportYesNoPopup",
         [] {
             const Ref<ReportConfiguration> world = New<ReportConfiguration>();
             world->pContentName = "Candy Castle";
             world->pContentId = 1234;
             world->pEntityGameType = 3;
             world->pRawUserContent = New<UserArenaValueObject>();
             ReportYesNoPopup::OpenWith(world);
         }},
        {"menus-blocked_players", "BlockedPlayersPopup",
         [] {
             BlockedPlayersPopup::Open();
         }},
        {"menus-invite_friends", "InviteFriendsPopup",
         [] {
             InviteFriendsPopup::OpenWith();
         }},
        {"menus-moderator_actions", "ChoiceOverlayBasePopup",
         [] {
             auto record = New<UserProfileValueObject>();
             record->pKTZActorId = 77;
             record->pUsername = "Rikko";
             ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationUserModerator>(record));
         }},
        {"menus-moderator_content_actions", "ChoiceOverlayBasePopup",
         [] {
             auto prefab = New<UserPrefabValueObject>();
             prefab->ContentId = 41;
             prefab->ContentName = "Candy Hut";
             // The prefab's menu gets no chunk manager, while the world's menu at the end of the
             // table gets one. The two entries cover both ways of building this configuration.
             ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationContentModerator>(prefab, nullptr));
         }},
        {"notices-leaderboard_explanation", "BrowserLeaderboardExplanationPopup",
         [] {
             BrowserLeaderboardExplanationPopup::Open();
         }},
        {"menus-moderator_world_actions", "ChoiceOverlayBasePopup",
         [] {
             auto world = New<UserArenaValueObject>();
             world->ContentId = 42;
             world->ContentName = "Candy Castle";
             ChoiceOverlayBasePopup::OpenWith(
                 New<ChoiceOverlayConfigurationContentModerator>(world, New<ChunkManager>()));
         }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        picture.open();
        ASSERT_TRUE(runUntil(popupIsShown)) << picture.name << " never entered";
        // Calling rfind with position 0 looks for a match only at the start, so the result is 0
        // exactly when the name begins with the expected text. Anything that follows in the name
        // is ignored.
        EXPECT_EQ(PopupManager::GetInstance()->GetCurrent()->popupName().rfind(picture.popup, 0), 0U)
            << PopupManager::GetInstance()->GetCurrent()->popupName();
        // The pictures of the popup arrive over the next frames.
        runUntil([] { return false; }, 60);
        save(picture.name);
        // The frames after the removal let the popup go before the next one opens. Otherwise
        // popupIsShown could be satisfied by the old popup.
        PopupManager::GetInstance()->RemoveAll();
        runUntil([] { return false; }, 40);
    }
}

// The tiles of a menu stand in the middle of the stage, whatever its size: a larger stage scales the popup.
TEST_P(MenusPicturesTest, AMenusTilesStandInTheMiddleOfTheStage) {
    struct Menu {
        const char* name;
        // The configuration is built by a function, so each one is made only when its menu is
        // about to open.
        std::function<Ref<ChoiceOverlayConfiguration>()> configuration;
    };
    const std::vector<Menu> menus = {
        {"menus-explore_tiles",
         [] {
             return New<ChoiceOverlayConfigurationExplore>(nullptr, nullptr, 0);
         }},
        {"menus-moderator_actions_tiles",
         [] {
             auto record = New<UserProfileValueObject>();
             record->pKTZActorId = 77;
             record->pUsername = "Rikko";
             return New<ChoiceOverlayConfigurationUserModerator>(record);
         }},
    };
    const double stageWidth = ApplicationStateHandler::screen->stageWidth;
    const double stageHeight = ApplicationStateHandler::screen->stageHeight;
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.name);
        ChoiceOverlayBasePopup::OpenWith(menu.configuration());
        ASSERT_TRUE(runUntil(popupIsShown)) << menu.name << " never entered";
        const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
        ASSERT_TRUE(overlay);
        const std::vector<Ref<ChoiceOverlayItemRenderer>> tiles = overlay->tiles();
        // This check also carries the ones below. With no tiles the starting values would remain,
        // and (stageWidth + 0) / 2 is exactly the middle, so the test would pass on an empty menu.
        ASSERT_GE(tiles.size(), 4U);
        // Each edge starts at the opposite end of the stage, so the first tile replaces it and the
        // others only widen the box.
        double left = stageWidth;
        double right = 0;
        double top = stageHeight;
        double bottom = 0;
        for (const Ref<ChoiceOverlayItemRenderer>& tile : tiles) {
            const Rectangle bounds = tile->getBounds(nullptr);
            left = std::min(left, bounds.x);
            right = std::max(right, bounds.x + bounds.width);
            top = std::min(top, bounds.y);
            bottom = std::max(bottom, bounds.y + bounds.height);
        }
        // What is centred is the group, not each tile. On a stage 1024 wide, tiles from 212 to 812
        // have their middle at 512; up to 2 units of difference are accepted. Vertically the tiles
        // only have to stay within the stage.
        EXPECT_NEAR((left + right) / 2, stageWidth / 2, 2) << "tiles from " << left << " to " << right;
        EXPECT_GT(top, 0);
        EXPECT_LT(bottom, stageHeight);
        runUntil([] { return false; }, 60);
        save(menu.name);
        PopupManager::GetInstance()->RemoveAll();
        runUntil([] { return false; }, 40);
    }
}

// A size overlay under the activity bar, as a new world's sizes come after its theme: the back button stands below the
// bar, clear of the player's face picture and of the badge that hangs from it.
TEST_P(MenusPicturesTest, ASizeOverlaysBackButtonStandsBelowTheActivityBar) {
    root->Init();
    // The bar is shown before the overlay opens, because the overlay has to find it there to place
    // its back button beneath it.
    root->ShowActivityBar();
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationPrefabsLayout>(nullptr, nullptr, 1));
    ASSERT_TRUE(runUntil(popupIsShown));
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    ASSERT_TRUE(overlay);
    const Ref<DisplayObject> back = overlay->GetComponentByName<DisplayObject>("back_button");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->visible());
    const Rectangle button = back->getBounds(nullptr);
    // The bar's offset alone is not enough: the picture and the badge may reach lower than the
    // bar, so the loop compares the button with the bottom edge of each, y plus height.
    EXPECT_GE(button.y, root->GetActivityBarOffset());
    for (const char* part : {"user_avatar_container", "user_vip_icon"}) {
        const Ref<DisplayObject> shown = root->pActivityBar->GetComponentByName<DisplayObject>(part);
        ASSERT_TRUE(shown) << part;
        const Rectangle picture = shown->getBounds(nullptr);
        EXPECT_GE(button.y, picture.y + picture.height) << part << "; the back button starts at " << button.y;
    }
    runUntil([] { return false; }, 30);
    save("menus-size_overlay");
    root->HideActivityBar();
}

/// A date of the events catalogue, in UTC, that many milliseconds from the device's time.
std::string CatalogueDateFromNow(int64_t milliseconds) {
    // The division drops the fraction of a second, since the catalogue's dates have none. The date
    // can therefore lie up to 999 ms before the exact moment.
    const auto at = static_cast<std::time_t>((OSConfig::GetDeviceTime() + milliseconds) / 1000);
    std::tm utc{};
    ::gmtime_r(&at, &utc);
    // The format yields 19 characters and the closing zero, as in 2031-05-04 09:07:00, so 32 are
    // enough.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// The constants are 64-bit because the sums outgrow 32 bits: a day has 86400000 ms, so 25 days
// already exceed the largest int32_t.
constexpr int64_t MS_A_MINUTE = 60000;
constexpr int64_t MS_AN_HOUR = 60 * MS_A_MINUTE;
constexpr int64_t MS_A_DAY = 24 * MS_AN_HOUR;
// This comes to 2971983000 ms. The minutes and seconds are there to be dropped, as the row must
// say 34 days and 9 hours only.
constexpr int64_t EVENT_STARTS_IN = 34 * MS_A_DAY + 9 * MS_AN_HOUR + 33 * MS_A_MINUTE + 3000;

/// The events catalogue with `count` copies of the pack's walker weeks, each to start `EVENT_STARTS_IN` from now.
void LoadEventsToCome(int32_t count) {
    Value event = SourceCatalogue("events")["event_walker_week"];
    // An assertion of this kind returns from the function it stands in, which is why this helper
    // returns nothing. It stops here if the catalogue could not be read or has no such event.
    ASSERT_TRUE(event.isMap()) << "the pack's walker weeks";
    event.set("StartDate", CatalogueDateFromNow(EVENT_STARTS_IN));
    // The end lies fourteen days after the start. Cutting the text to 16 characters leaves out the
    // seconds, so the catalogue meets a date of the form 2031-05-04 09:07 as well as the full one.
    event.set("EndDate", CatalogueDateFromNow(EVENT_STARTS_IN + 14 * MS_A_DAY).substr(0, 16));
    Value events = Value::MakeMap();
    for (int32_t index = 1; index <= count; ++index) {
        Value copy = event;
        // Each copy needs its own id, and the same text serves as its key in the map; otherwise
        // the copies would replace one another. Numbering starts at 1.
        copy.set("Id", "event_walker_week_" + std::to_string(index));
        copy.set("UniqueId", index);
        events.set("event_walker_week_" + std::to_string(index), copy);
    }
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(events, std::nullopt);
}

// The fixture's TearDown empties only the category catalogue, so a test that has loaded events
// calls this itself at its end.
void ForgetTheEvents() {
    CatalogsModel::pEventsCatalog->MarkToRefresh();
    CatalogsModel::pEventsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// An event to come says in its row how long until it starts in its two largest units, in the player's language, and
// the row's time has room for the longest of them.
TEST_P(MenusPicturesTest, AnEventToComeSaysWhenItStartsInEnglishAndGerman) {
    LoadEventsToCome(1);
    EventsPopup::Open();
    ASSERT_TRUE(runUntil(popupIsShown));
    const auto popup = As<EventsPopup>(PopupManager::GetInstance()->GetCurrent());
    ASSERT_TRUE(popup);
    // Exactly one event was loaded, so row 0 is certain to be that event's row.
    ASSERT_EQ(popup->shownEvents().size(), 1U);
    const auto row = As<EventItemRenderer>(popup->list()->GetItemRendererByIndex(0));
    ASSERT_TRUE(row);
    const Ref<TextField> time = row->GetComponentByName<TextField>("event_time");
    ASSERT_TRUE(time);
    // The start is read back from the row's event and not computed again, so the part of a second
    // lost in the catalogue's date has no effect on the times below.
    const double start = row->event()->StartTime;
    struct Shown {
        int64_t before;
        const char* english;
        const char* german;
    };
    // Units below the second largest are cut off, not rounded: one millisecond short of a day is
    // 23h 59min, and 5h 12min 59s stays at 12min. A second unit of zero is still written after
    // days, under an hour the minutes stand alone, and 42 seconds count as 1min, so the row never
    // says zero.
    const Shown table[] = {
        {EVENT_STARTS_IN, "Starts in 34d 9h", "Beginnt in 34 T 9 Std."},
        {MS_A_DAY, "Starts in 1d 0h", "Beginnt in 1 T 0 Std."},
        {MS_A_DAY - 1, "Starts in 23h 59min", "Beginnt in 23 Std. 59 Min."},
        {5 * MS_AN_HOUR + 12 * MS_A_MINUTE + 59000, "Starts in 5h 12min", "Beginnt in 5 Std. 12 Min."},
        {MS_AN_HOUR - 1, "Starts in 59min", "Beginnt in 59 Min."},
        {42000, "Starts in 1min", "Beginnt in 1 Min."},
    };
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        loadLocale(locale);
        const bool english = std::string(locale) == "en_US";
        for (const Shown& shown : table) {
            // ShowTime takes the moment to be treated as now. Subtracting the wait from the start
            // lets the test try any distance without time having to pass.
            row->ShowTime(start - static_cast<double>(shown.before));
            EXPECT_EQ(time->text(), english ? shown.english : shown.german) << shown.before << " ms before";
        }
        // The longest form fits the row's time whole, on one line.
        row->ShowTime(start - static_cast<double>(table[2].before));
        // The third row of the table, 23h 59min, serves as the longest form. The width of the
        // drawn text is compared with the field's own width, in both languages.
        EXPECT_LE(time->realTextWidth(), time->width()) << time->text();
        // The row is set back to the event's real wait before the picture is taken, so the picture
        // does not show the text of the width check.
        row->ShowTime(start - static_cast<double>(EVENT_STARTS_IN));
        runUntil([] { return false; }, 60);
        save(std::string("menus-events_to_come_") + locale);
    }
    // The popup is closed before the catalogue is emptied, so no open row is left showing an event
    // that has gone.
    PopupManager::GetInstance()->RemoveAll();
    runUntil([] { return false; }, 40);
    ForgetTheEvents();
}

// A list's scroll bar shows only when more is listed than its popup shows at once, its thumb as long as the part in
// view: the events, the blocked players and the friends to invite, each with a few and with many.
TEST_P(MenusPicturesTest, AListsScrollBarShowsOnlyWhenThereIsMoreToSee) {
    // As a compile-time constant it can be read inside the lambdas without being captured. The
    // platform handle, in contrast, is captured by reference and has to outlive the table.
    constexpr int32_t MANY = 12;
    const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
    struct Listed {
        const char* picture;
        const char* bar;
        std::function<void()> fillMany;
        std::function<void()> open;
    };
    const std::vector<Listed> lists = {
        {"menus-events_many", "events_scroll_bar", [] { LoadEventsToCome(MANY); },
         [] {
             EventsPopup::Open();
         }},
        {"menus-blocked_players_many", "blocked_scroll_bar",
         [&platform] {
             for (int32_t index = 0; index < MANY; ++index) {
                 // These ids differ from those of the set-up, so the twelve come on top of the two
                 // already blocked and make 14.
                 const Ref<IFriend> profile = platform->GetUserFromCache("p-blocked-" + std::to_string(index));
                 profile->setName("Blocked " + std::to_string(index));
                 platform->friendList()->blockUser(profile);
             }
         },
         [] {
             BlockedPlayersPopup::Open();
         }},
        {"menus-invite_friends_many", "friends_scroll_bar",
         [&platform] {
             for (int32_t index = 0; index < MANY; ++index) {
                 // Likewise twelve more friends join the three of the set-up, which makes 15. Each
                 // is given the same relationship and status as those.
                 const Ref<IFriend> profile = platform->GetUserFromCache("p-friend-" + std::to_string(index));
                 profile->setName("Friend " + std::to_string(index));
                 profile->relationship().setAsFriend();
                 profile->setConnectionStatus(std::string(ApplicationId::VMR));
                 GameModels::pSocialModel->pFriends.push_back(profile);
             }
         },
         [] {
             InviteFriendsPopup::OpenWith();
         }},
    };
    // The single event is the small case for the first entry. Its fillMany then loads twelve in
    // its place, where the other two add to what is there.
    LoadEventsToCome(1);
    for (const Listed& list : lists) {
        SCOPED_TRACE(list.bar);
        // The small case must come first, since nothing takes the added entries out again before
        // the test ends.
        for (const bool many : {false, true}) {
            if (many) {
                list.fillMany();
            }
            // The popup is opened anew after the filling, so it builds its list from the longer
            // content and the bar is judged afresh.
            list.open();
            ASSERT_TRUE(runUntil(popupIsShown));
            const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
            const Ref<ScrollBar> bar = popup->GetComponentByName<ScrollBar>(list.bar);
            ASSERT_TRUE(bar);
            // One expectation covers both directions: hidden with the few, visible with the many.
            EXPECT_EQ(bar->pContainer->visible(), many) << (many ? "many listed" : "the few of the set-up");
            if (many) {
                // The thumb is measured only with many entries, as the bar is hidden otherwise. A
                // thumb as long as the bar would mean that the whole list is in view.
                EXPECT_LT(bar->thumbHeight(), bar->height()) << "part of the list in view";
                runUntil([] { return false; }, 60);
                save(list.picture);
            }
            PopupManager::GetInstance()->RemoveAll();
            runUntil([] { return false; }, 40);
        }
    }
    ForgetTheEvents();
}

// Every test above runs once at 1024 by 768 and once at 1920 by 1080, so a position that is right
// only for one shape of screen shows up in the other.
INSTANTIATE_TEST_SUITE_P(Screens, MenusPicturesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
