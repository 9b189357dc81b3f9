// The content browser in the real program against the real backend: a player opens the robots browser by its link,
// finds the house's robots on its first tab, drags the rows and searches, and the lobby reopens it where it was
// left. Pictures in build/screens/browser-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/loading/GameClearRateDisplayer.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/PetLevelExplanationPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/report/ReportYesNoPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreviewRobot.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardPopup.h"
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallPopup.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPet.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentVehicle.h"
#include "client/commonui/ui/browser/views/BrowserDynamicView.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/commonui/ui/pets/PetNeedsTooltipDisplayer.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/online/services/UserService.h"
#include "client/social/IFriend.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/CountedAllocations.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER_A = "Browsa";
constexpr const char* PLAYER_B = "Bea";
constexpr const char* PASSWORD = "rows-of-robots-7";
constexpr int32_t PUPPY = 1;
constexpr const char* COMMENT = "What a happy robot!";
/// The bundle on sale in the chassis shop, and what it holds.
constexpr const char* WALKER_PACK = "bundle_walker_pack";
const std::vector<const char*> WALKER_PACK_ITEMS = {"body_legs", "weapon_flamer"};
/// The robots browser's search tab, and what is searched: too short a text, and a part of a house robot's name.
constexpr int32_t SEARCH_TAB = 4;
constexpr const char* TOO_SHORT_SEARCH = "bo";
constexpr const char* SEARCH = "bol";
const std::vector<uint32_t> PET_COLOURS = {0xF2B36B, 0xFFFFFF, 0x8A5A33};
// What opens with the backend's answer (lists, a purchase, a like, comments, a battle), on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 90;
/// Frames of an open browser at rest, whose heap allocations are counted, and a frame's milliseconds.
constexpr int32_t STEADY_TURNS = 60;
constexpr double FRAME_MS = 1000.0 / 60;
/// A drag over the rows: moves of the pointer with the button down, one a frame.
constexpr int32_t DRAG_STEPS = 20;
constexpr double DRAG_DISTANCE = 240;
constexpr double ROW_DRAG_DISTANCE = 300;
constexpr std::chrono::milliseconds REPORT_PICTURE_WAIT{20000};
/// The robots browser's tabs of the newest robots and of the best, which it opens on.
constexpr int32_t NEWEST_TAB = 0;
constexpr int32_t BEST_TAB = 1;
/// How long the game may take to come back after the backend's restart, or to change scenes.
constexpr std::chrono::milliseconds RESTART_WAIT{120000};

/// The house robot that the player liked and commented on, and its likes after the like.
struct LikedRobot {
    int32_t contentId = 0;
    int32_t likes = 0;
};

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("browser-" + name, *world.context()->drawToBitmap());
}

/// Whether every row of the open tab has had its first page.
bool RowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    if (!browser || browser->activeRenderers().empty()) {
        return false;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return false;
        }
    }
    return true;
}

/// What a cell still waits for: a creation's snapshot by its address, or a catalogue item's preview by its id;
/// empty once its picture has arrived.
std::string CellPictureMissing(const Ref<ItemRenderer>& cell) {
    if (const Ref<LazyUserContentImage> snapshot = cell->GetComponentByName<LazyUserContentImage>("content_picture");
        snapshot && !snapshot->currentUrl().empty()) {
        // The player's own robot was made at sign-up, away from the editor that takes a creation's picture.
        const Ref<UserContentValueObject> content = cell->pData.asObjectOf<UserContentValueObject>();
        return snapshot->hasLoaded() || (content && content->isOwn()) ? std::string() : snapshot->currentUrl();
    }
    if (const Ref<DynamicImage> preview = cell->GetComponentByName<DynamicImage>("item_image");
        preview && !preview->hasLoaded()) {
        const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
        return "the preview of " + (item ? item->GetPreviewViewId() : std::string("a cell"));
    }
    return {};
}

/// The first picture that a cell on screen in the open tab still waits for, or empty.
std::string PictureMissing() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    if (!browser) {
        return "no browser";
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (!row->list()) {
            continue;
        }
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            if (std::string missing = CellPictureMissing(cell); !missing.empty()) {
                return missing;
            }
        }
    }
    return {};
}

bool PicturesShown() {
    return PictureMissing().empty();
}

/// Whether `inner` lies wholly within `outer`, on the stage.
bool Within(const Ref<DisplayObject>& inner, const Ref<DisplayObject>& outer) {
    const Rectangle in = inner->getBounds(nullptr);
    const Rectangle out = outer->getBounds(nullptr);
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
}

/// Whether a creation's cell shows its loaded picture within its box and centred in it.
bool PictureCentred(const Ref<ItemRenderer>& cell) {
    const Ref<LazyUserContentImage> picture = cell->GetComponentByName<LazyUserContentImage>("content_picture");
    const Ref<DisplayObject> box = cell->GetComponentByName<DisplayObject>("content_picture_background");
    if (!picture || !box || !picture->hasLoaded()) {
        return false;
    }
    const Rectangle shown = picture->getBounds(nullptr);
    const Rectangle frame = box->getBounds(nullptr);
    return Within(picture, box) && std::abs(shown.x + shown.width / 2 - (frame.x + frame.width / 2)) <= 1 &&
           shown.width > 0;
}

/// A tap on the maker of a house robot, whom the player has never met, opens the maker's profile in the popup's
/// place: the profile is made from what the robot's record tells of its maker.
void MeetTheMaker(ProgramWorld& world, const Ref<BrowserUserContentGenericPopup>& detail) {
    const std::string maker = detail->content()->OwnerProfileId;
    ASSERT_FALSE(maker.empty());
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "owner_avatar_hit_area"));
    ASSERT_TRUE(world.TurnUntil(
        [&] {
            const Ref<UserProfilePopup> profile = ShownPopup<UserProfilePopup>();
            return profile && profile->pUserData() && profile->pUserData()->pProfileId == maker;
        },
        OPEN_WAIT))
        << "the maker's profile opens";
    world.Settle(SETTLE_TURNS);
    EXPECT_FALSE(ShownPopup<BrowserUserContentGenericPopup>()) << "the profile takes the robot's popup's place";
    Save(world, "maker-profile");
    ShownPopup<UserProfilePopup>()->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// A report of a house robot from the corner of its popup: a reason, send, the thanks, and the robot's picture as
/// the popup showed it reaches the moderators' store.
void ReportTheRobot(ProgramWorld& world, const Ref<BrowserUserContentGenericPopup>& detail) {
    const Ref<UserContentValueObject> robot = detail->content();
    ASSERT_TRUE(robot && robot->ModerationEntityType());
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "botton_corner_report_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<ReportYesNoPopup>() != nullptr; }, OPEN_WAIT));
    ASSERT_TRUE(TapInPopup<ReportYesNoPopup>(world, "reason_button_1"));
    ASSERT_TRUE(TapInPopup<ReportYesNoPopup>(world, "send_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<SimpleTextPopup>() != nullptr; }, OPEN_WAIT))
        << "the platform takes the report";
    EXPECT_TRUE(world.TurnUntil(
        [&] { return world.backend().HasReportPicture(*robot->ModerationEntityType(), robot->ContentId); },
        REPORT_PICTURE_WAIT))
        << "the report's picture reaches the store";
    Save(world, "report-thanks");
    ShownPopup<SimpleTextPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([&] { return ShownPopup<BrowserUserContentGenericPopup>() == detail; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
}

/// Where the browser's column of rows stands now: 0 at its start, negative once dragged towards its end.
double RowsPosition(const Ref<BrowserBasePopup>& browser) {
    const Ref<DisplayObject> rows = browser->GetComponentByName<DisplayObject>("sub_categories_list");
    return rows ? rows->y() : 0;
}

/// Presses at (x, y), moves the pointer by `distance` pixels along y with the button down, one step a frame, and
/// lets go; the position of the rows farthest from their start while the button was down.
double DragOverRows(ProgramWorld& world, const Ref<BrowserBasePopup>& browser, double x, double y, double distance) {
    world.MouseDown(x, y);
    world.Turn();
    double farthest = RowsPosition(browser);
    for (int32_t step = 1; step <= DRAG_STEPS; ++step) {
        world.MouseMove(x, y + distance * step / DRAG_STEPS, true);
        world.Turn();
        farthest = distance < 0 ? std::min(farthest, RowsPosition(browser)) : std::max(farthest, RowsPosition(browser));
    }
    world.MouseUp(x, y + distance);
    return farthest;
}

/// Turns until the rows stand still; whether they did.
bool RowsComeToRest(ProgramWorld& world, const Ref<BrowserBasePopup>& browser) {
    double last = std::nan("");
    return world.TurnUntil(
        [&] {
            const double now = RowsPosition(browser);
            const bool resting = now == last;
            last = now;
            return resting;
        },
        OPEN_WAIT);
}

/// A drag up that starts on a cell of the lower row moves the column of rows with the pointer and opens nothing;
/// the rows rest within their extent once the button is let go, and a drag down brings them back to the start.
void DragTheRows(ProgramWorld& world, const Ref<BrowserBasePopup>& browser) {
    ASSERT_LT(browser->maximumScroll(), 0) << "the best robots' rows are taller than their window";
    const Ref<BrowserCategoryDisplayer> lower = browser->GetCategoryDisplayer(1);
    ASSERT_TRUE(lower && lower->list() && !lower->list()->visibleItems().empty());
    const Rectangle cell = lower->list()->visibleItems().front()->getBounds(nullptr);
    const double x = cell.x + cell.width / 2;
    const double y = std::min(cell.y + cell.height / 2, ProgramWorld::STAGE_HEIGHT - 40.0);
    EXPECT_LT(DragOverRows(world, browser, x, y, -DRAG_DISTANCE), -DRAG_DISTANCE / 2) << "the rows follow the pointer";
    EXPECT_TRUE(RowsComeToRest(world, browser));
    Save(world, "rows-dragged");
    EXPECT_LT(RowsPosition(browser), 0) << "the rows stay where they were dragged";
    EXPECT_GE(RowsPosition(browser), browser->maximumScroll()) << "the rows rest within their extent";
    EXPECT_EQ(ShownBrowser(), browser) << "a drag opens no popup";

    DragOverRows(world, browser, x, y - DRAG_DISTANCE, DRAG_DISTANCE);
    EXPECT_TRUE(RowsComeToRest(world, browser));
    EXPECT_EQ(RowsPosition(browser), 0) << "dragged past their start, the rows spring back to it";
    EXPECT_EQ(ShownBrowser(), browser);
}

/// Whether some row of the open tab waits for a page from the server.
bool AnyRowAsks(const Ref<BrowserBasePopup>& browser) {
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        const Ref<BrowserServerContentDataProvider> server = As<BrowserServerContentDataProvider>(row->provider());
        if (row->loading() || (server && server->waiting())) {
            return true;
        }
    }
    return false;
}

/// Taps the tab at that index of the open browser.
void TapTab(ProgramWorld& world, const Ref<BrowserBasePopup>& browser, int32_t index) {
    const Ref<ItemRenderer> tab = browser->pTabList->GetItemRendererByIndex(index);
    ASSERT_TRUE(tab) << "no tab " << index;
    world.TapOn(tab);
}

/// The newest robots' tab, then the best robots' again: their rows come back at once from the pages that the
/// browser keeps, with no page asked of the server.
void RevisitATab(ProgramWorld& world, const Ref<BrowserBasePopup>& browser) {
    const int32_t best = browser->configuration()->pInitialCategoryIndex;
    const size_t bestRobots = browser->GetCategoryDisplayer(0)->list()->data().size();
    TapTab(world, browser, 0);
    ASSERT_TRUE(world.TurnUntil([&] { return browser->configuration()->pInitialCategoryIndex == 0; }, OPEN_WAIT));
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the newest robots did not fill their rows";
    // Pressed and let go within one frame, so that a page asked of the server could not have come back yet.
    const Rectangle tab = browser->pTabList->GetItemRendererByIndex(best)->getBounds(nullptr);
    world.MouseDown(tab.x + tab.width / 2, tab.y + tab.height / 2);
    world.Turn();
    world.MouseUp(tab.x + tab.width / 2, tab.y + tab.height / 2);
    world.Turn();
    ASSERT_EQ(browser->configuration()->pInitialCategoryIndex, best);
    EXPECT_FALSE(AnyRowAsks(browser)) << "a tab shown before asks the server again";
    EXPECT_EQ(browser->GetCategoryDisplayer(0)->list()->data().size(), bestRobots) << "its rows are back as they were";
    world.Settle(SETTLE_TURNS);
}

/// The robots browser opens on its best robots with the house's robots in its first row.
void BrowseRobots(ProgramWorld& world, LikedRobot& liked) {
    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the robots browser did not fill its rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->configuration()->pInitialCategoryIndex, 1) << "it opens on the best robots";
    const Ref<BrowserCategoryDisplayer> official = browser->GetCategoryDisplayer(0);
    ASSERT_TRUE(official && official->list());
    EXPECT_GT(official->list()->data().size(), 0u) << "the house's robots";
    EXPECT_TRUE(world.TurnUntil(PicturesShown, OPEN_WAIT))
        << "every robot's tile shows its picture: " << PictureMissing();
    world.Settle(SETTLE_TURNS);
    Save(world, "robots");
    // At rest, with every row and picture in, an open browser's own frame work allocates nothing.
    const Ref<BrowserBasePopup> steady = ShownBrowser();
    ASSERT_TRUE(steady);
    const int64_t before = CountedAllocations();
    for (int32_t frame = 0; frame < STEADY_TURNS; ++frame) {
        steady->Update(frame * FRAME_MS, FRAME_MS);
    }
    EXPECT_EQ(CountedAllocations() - before, 0) << "an open browser's steady frames allocate";

    // A robot's popup: a like counts once, and a comment shows in its comments.
    Ref<ItemRenderer> robotCell;
    for (const Ref<ItemRenderer>& cell : official->list()->visibleItems()) {
        if (!robotCell && cell->pData.asObjectOf<UserContentValueObject>()) {
            robotCell = cell;
        }
    }
    ASSERT_TRUE(robotCell);
    EXPECT_TRUE(PictureCentred(robotCell)) << "a robot's square picture stands in the middle of its wide tile";
    world.TapOn(robotCell);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentGenericPopup>() != nullptr; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserContentGenericPopup> detail = ShownPopup<BrowserUserContentGenericPopup>();
    // A robot's popup shows the robot itself, turning.
    const Ref<BrowserUserContentVehicle> robotDetail = As<BrowserUserContentVehicle>(detail);
    ASSERT_TRUE(robotDetail) << "a robot opens the robot's popup";
    ASSERT_TRUE(robotDetail->previewRobot() && robotDetail->renderTarget());
    const double turnedBefore = robotDetail->renderTarget()->accumulatedRotation();
    world.Settle(SETTLE_TURNS);
    EXPECT_NE(robotDetail->renderTarget()->accumulatedRotation(), turnedBefore) << "the robot turns";
    const int32_t likes = static_cast<int32_t>(detail->content()->Stats->GetValue("Likes"));
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "like_button"));
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "like_button"));
    world.Settle(SETTLE_TURNS);
    EXPECT_EQ(static_cast<int32_t>(detail->content()->Stats->GetValue("Likes")), likes + 1) << "a like counts once";
    liked = {detail->content()->ContentId, likes + 1};
    // The comments slide open beside the popup, whose body moves aside for them on the narrow stage.
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "comments_button"));
    ASSERT_TRUE(world.TurnUntil([&] { return detail->commentsPanel()->IsOpen() && detail->offsetInUse(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(world.FillIn("comments_text_input", COMMENT));
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "comments_send_button"));
    EXPECT_TRUE(world.TurnUntil([&] { return detail->comments()->data().size() == 1; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    Save(world, "robot-detail");
    // A tap on the body closes the comments and brings the body back.
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "right_side_panel_close_area"));
    EXPECT_TRUE(
        world.TurnUntil([&] { return !detail->commentsPanel()->IsOpen() && !detail->offsetInUse(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    ReportTheRobot(world, detail);
    MeetTheMaker(world, detail);
    DragTheRows(world, browser);
    RevisitATab(world, browser);
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The player's own robots: the browser's tabs stand below the activity bar, and the own robot's popup holds its
/// whole row of actions.
void OwnRobot(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_robots_mine", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    ASSERT_TRUE(world.TurnUntil(PicturesShown, OPEN_WAIT)) << PictureMissing();
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    const Ref<DisplayObject> tabs =
        browser ? browser->GetComponentByName<DisplayObject>("categories_tab_list_container") : nullptr;
    ASSERT_TRUE(tabs);
    const double barBottom = GlobalData::GetInstance()->plovetteRoot()->GetActivityBarOffset();
    EXPECT_GT(barBottom, 0) << "the lobby shows its activity bar";
    EXPECT_GE(tabs->getBounds(nullptr).y, barBottom) << "the tabs stand below the activity bar";
    Ref<ItemRenderer> own;
    for (const Ref<ItemRenderer>& cell : browser->GetCategoryDisplayer(0)->list()->visibleItems()) {
        const Ref<UserContentValueObject> content = cell->pData.asObjectOf<UserContentValueObject>();
        if (!own && content && content->isOwn()) {
            own = cell;
        }
    }
    ASSERT_TRUE(own) << "the robot made at sign-up";
    Save(world, "own-robots");

    world.TapOn(own);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentVehicle>() != nullptr; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserContentVehicle> detail = ShownPopup<BrowserUserContentVehicle>();
    ASSERT_TRUE(detail);
    const Ref<DisplayObject> body = detail->GetComponentByName<DisplayObject>("content_background");
    const auto actions = detail->GetComponentByName<DisplayObjectContainer>("actions_buttons_list");
    ASSERT_TRUE(body && actions);
    for (const char* worldsOwn : {"playing_users_container", "best_times_button", "parkour_respawn_points_icon"}) {
        EXPECT_FALSE(detail->GetComponentByName<DisplayObject>(worldsOwn)) << "a robot's popup has no " << worldsOwn;
    }
    const Rectangle inside = body->getBounds(nullptr);
    for (int32_t index = 0; index < actions->pNumChildren; ++index) {
        const Ref<DisplayObject>& action = actions->getChildAt(index);
        if (action->visible()) {
            const Rectangle bounds = action->getBounds(nullptr);
            EXPECT_LE(bounds.x + bounds.width, inside.x + inside.width + 1) << action->name << " overflows";
        }
    }
    Save(world, "own-robot-detail");
    detail->CloseMe();
    world.Settle(SETTLE_TURNS);
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The cell of a row that shows the item of that id.
Ref<ItemRenderer> CellOf(const Ref<BrowserCategoryDisplayer>& row, const std::string& id) {
    for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
        const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
        if (item && item->Id == id) {
            return cell;
        }
    }
    return nullptr;
}

/// Opens a shop by its link and waits for its rows.
Ref<BrowserBasePopup> OpenShop(ProgramWorld& world, const std::string& link) {
    GameShortcut::ExecuteShortcutAction(link, std::nullopt, std::nullopt);
    if (!world.TurnUntil(RowsFilled, OPEN_WAIT)) {
        return nullptr;
    }
    world.Settle(SETTLE_TURNS);
    return ShownBrowser();
}

/// Taps an item's cell and waits for its buy confirmation.
bool OpenConfirmation(ProgramWorld& world, const Ref<BrowserCategoryDisplayer>& row, const std::string& id) {
    const Ref<ItemRenderer> cell = row ? CellOf(row, id) : nullptr;
    if (!cell) {
        return false;
    }
    world.TapOn(cell);
    if (!world.TurnUntil([] { return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr; }, OPEN_WAIT)) {
        return false;
    }
    world.Settle(SETTLE_TURNS);
    return true;
}

int32_t Coins() {
    return GameModels::pUser->Currency->GetValue(CurrencyModel::SOFT);
}

/// The chassis's confirmation shows it on the player's own robot at the switch, remembers that for the next
/// confirmation, and shows the picture again at the other switch.
void PreviewOnTheOwnRobot(ProgramWorld& world, const Ref<BrowserCategoryDisplayer>& row, const std::string& chassis) {
    ASSERT_TRUE(OpenConfirmation(world, row, chassis));
    const std::function<bool()> robotShown = [] {
        const Ref<BrowserBuyContentConfirmationPopup> popup = ShownPopup<BrowserBuyContentConfirmationPopup>();
        const auto previewer =
            popup && popup->tile() ? As<BrowserRealViewPreviewRobot>(popup->tile()->previewer()) : nullptr;
        const Ref<RenderToTextureHandler> image = popup && popup->tile() ? popup->tile()->renderToTexture() : nullptr;
        return popup->tile()->previewOn() && previewer && previewer->robot() && previewer->robot()->pIsReady && image &&
               image->pImage && image->pImage->visible();
    };
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "toggle_preview_button_on"))
        << "the confirmation offers the preview on the own robot";
    ASSERT_TRUE(world.TurnUntil(robotShown, OPEN_WAIT)) << "the player's robot wears the chassis";
    world.Settle(SETTLE_TURNS);
    Save(world, "chassis-preview");
    ShownPopup<BrowserBuyContentConfirmationPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil(
        [] { return !PopupManager::GetInstance()->GetCurrent() || !ShownPopup<BrowserBuyContentConfirmationPopup>(); },
        OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(OpenConfirmation(world, row, chassis));
    EXPECT_TRUE(world.TurnUntil(robotShown, OPEN_WAIT)) << "the next confirmation remembers the preview";
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "toggle_preview_button_off"));
    world.Settle(SETTLE_TURNS);
    EXPECT_FALSE(ShownPopup<BrowserBuyContentConfirmationPopup>()->tile()->previewOn());
    ShownPopup<BrowserBuyContentConfirmationPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return !ShownPopup<BrowserBuyContentConfirmationPopup>(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
}

/// Whether the open confirmation's tile shows its item as a live model, loaded and drawn.
bool ModelShown() {
    const Ref<BrowserBuyContentConfirmationPopup> popup = ShownPopup<BrowserBuyContentConfirmationPopup>();
    const Ref<BrowserRealViewGameContentDisplayer> tile = popup ? popup->tile() : nullptr;
    const Ref<RenderToTextureHandler> image = tile ? tile->renderToTexture() : nullptr;
    const Ref<DisplayObject> spinner =
        popup ? popup->GetComponentByName<DisplayObject>("texture_loading_spinner") : nullptr;
    return image && image->pImage && image->pImage->visible() && image->texture2D() && spinner && !spinner->visible();
}

/// A weapon, a block, a landscape over its sky's colours, a world's item and a pet's hat each turn as a model in
/// their confirmation.
void ModelsTurnInTheirTiles(ProgramWorld& world) {
    const std::pair<const char*, const char*> shops[] = {
        {"browser_weapons_new", "weapon"},
        {"browser_blocks_new", "block"},
        {"browser_landscape_new", "landscape"},
        {"browser_arena_specials_new", "world-item"},
    };
    for (const auto& [link, name] : shops) {
        const Ref<BrowserBasePopup> shop = OpenShop(world, link);
        ASSERT_TRUE(shop) << link;
        const Ref<BrowserCategoryDisplayer> row = shop->GetCategoryDisplayer(0);
        ASSERT_TRUE(row && row->list()) << link;
        Ref<ItemRenderer> open;
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (!open && item && !item->IsLevelLocked()) {
                open = cell;
            }
        }
        ASSERT_TRUE(open) << "a new player may look at something in " << link;
        world.TapOn(open);
        ASSERT_TRUE(
            world.TurnUntil([] { return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr; }, OPEN_WAIT))
            << link;
        EXPECT_TRUE(world.TurnUntil(ModelShown, OPEN_WAIT)) << "the " << name << " turns as a model";
        world.Settle(SETTLE_TURNS);
        Save(world, std::string("tile-") + name);
        ShownPopup<BrowserBuyContentConfirmationPopup>()->CloseMe();
        ASSERT_TRUE(world.TurnUntil([] { return !ShownPopup<BrowserBuyContentConfirmationPopup>(); }, OPEN_WAIT));
        world.Settle(SETTLE_TURNS);
        shop->CloseMe();
        world.Settle(SETTLE_TURNS);
    }
}

/// Where a row's cells stand: 0 at the row's start.
double RowScroll(const Ref<BrowserCategoryDisplayer>& row) {
    return row->list()->scrollProvider()->pScroll;
}

/// Whether the row's arrow on that side shows.
bool ArrowShown(const Ref<BrowserBasePopup>& shop, const Ref<BrowserCategoryDisplayer>& row, const char* side) {
    const std::string name = "category_container_" + std::string(side) + "_arrow_" + std::to_string(row->index() + 1);
    const Ref<DisplayObject> arrow = shop->GetComponentByName<DisplayObject>(name);
    return arrow && arrow->visible();
}

/// The blocks shop's first row follows a drag to the side from one of its cells and opens nothing; its arrows then
/// go on from where the drag left it: the left one back to the start, the right one to the next page.
void DragARow(ProgramWorld& world) {
    const Ref<BrowserBasePopup> shop = OpenShop(world, "browser_blocks_new");
    ASSERT_TRUE(shop) << "the blocks shop did not fill its rows";
    const Ref<BrowserCategoryDisplayer> row = shop->GetCategoryDisplayer(0);
    ASSERT_TRUE(row && row->list() && row->list()->scrollProvider());
    ASSERT_GT(row->list()->maxScroll(), 0) << "the newest blocks are more than a row shows";
    EXPECT_FALSE(ArrowShown(shop, row, "left")) << "a row at its start has nothing to its left";
    // The row's own bar shows how much of it is in view and follows its cells.
    const Ref<ScrollBar> bar = shop->GetComponentByName<ScrollBar>("scroll_bar_list_1");
    const Ref<DisplayObject> thumb = shop->GetComponentByName<DisplayObject>("scroll_bar_list_1_thumb");
    ASSERT_TRUE(bar && thumb);
    EXPECT_TRUE(bar->pContainer->visible()) << "a row longer than it shows has its bar";
    EXPECT_LT(thumb->width(), bar->width()) << "the thumb is the share of the row in view";
    const double thumbAtStart = thumb->x();
    const Rectangle cells = row->list()->container()->getBounds(nullptr);
    const double x = cells.x + cells.width * 0.7;
    const double y = cells.y + cells.height / 2;
    world.MouseDown(x, y);
    world.Turn();
    double farthest = 0;
    for (int32_t step = 1; step <= DRAG_STEPS; ++step) {
        world.MouseMove(x - ROW_DRAG_DISTANCE * step / DRAG_STEPS, y, true);
        world.Turn();
        farthest = std::max(farthest, RowScroll(row));
    }
    world.MouseUp(x - ROW_DRAG_DISTANCE, y);
    EXPECT_GT(farthest, ROW_DRAG_DISTANCE / 2) << "the row follows the pointer";
    double last = std::nan("");
    EXPECT_TRUE(world.TurnUntil(
        [&] {
            const bool resting = RowScroll(row) == last;
            last = RowScroll(row);
            return resting;
        },
        OPEN_WAIT))
        << "the row comes to rest";
    Save(world, "row-dragged");
    EXPECT_GT(RowScroll(row), 0) << "the row stays where it was dragged";
    EXPECT_GT(thumb->x(), thumbAtStart) << "the bar's thumb follows the row";
    EXPECT_LE(RowScroll(row), row->list()->maxScroll());
    EXPECT_EQ(ShownBrowser(), shop) << "a drag opens no confirmation";
    EXPECT_EQ(shop->GetCategoryDisplayer(1)->list()->scrollProvider()->pScroll, 0) << "the row below stays";
    EXPECT_TRUE(ArrowShown(shop, row, "left")) << "a dragged row has cells to its left";

    ASSERT_TRUE(world.TapOn("category_container_left_arrow_1"));
    EXPECT_TRUE(world.TurnUntil([&] { return RowScroll(row) == 0; }, OPEN_WAIT)) << "the left arrow goes back";
    world.Turns(2);
    EXPECT_FALSE(ArrowShown(shop, row, "left"));
    ASSERT_TRUE(world.TapOn("category_container_right_arrow_1"));
    const double nextPage =
        std::min<double>(row->list()->scrollProvider()->GetScrollForPage(1), row->list()->maxScroll());
    EXPECT_TRUE(world.TurnUntil([&] { return RowScroll(row) == nextPage; }, OPEN_WAIT))
        << "the right arrow goes to the next page";
    shop->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The chassis shop opens on every chassis in two rows; a free chassis is claimed and used, a tune bought.
void ShopAndBuy(ProgramWorld& world) {
    const Ref<BrowserBasePopup> shop = OpenShop(world, "browser_chassis");
    ASSERT_TRUE(shop) << "the chassis shop did not fill its rows";
    EXPECT_EQ(shop->configuration()->pInitialCategoryIndex, 3) << "it opens on every chassis";
    const Ref<BrowserCategoryDisplayer> all = shop->GetCategoryDisplayer(0);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->type(), BrowserCategoryDisplayer::TYPE_TWO_ROWS);
    EXPECT_TRUE(world.TurnUntil(PicturesShown, OPEN_WAIT))
        << "every chassis's tile shows its picture: " << PictureMissing();
    Save(world, "chassis-shop");

    // A skin of one of the player's chassis is bought for its coins; the offer to use it follows, and using it
    // dresses the robot.
    Ref<BaseCatalogItemValueObject> skinToBuy;
    std::string chassisOfSkin;
    for (const char* chassis : {"body_wheels", "body_treads"}) {
        const Ref<BaseCatalogItemValueObject> part = CatalogsModel::pVehicleBodyCatalog->GetValueObject(chassis);
        BaseCatalogItemCollection::ItemList skins;
        CatalogsModel::pBodySkinsCatalog->GetPurchasableItems(part->UniqueId, skins);
        for (const Ref<BaseCatalogItemValueObject>& skin : skins) {
            if (!skinToBuy && !GameModels::PlayerOwns(skin->Id) && skin->BuyCost()->GetValue(CurrencyModel::SOFT) > 0) {
                skinToBuy = skin;
                chassisOfSkin = chassis;
            }
        }
    }
    ASSERT_TRUE(skinToBuy) << "a new player lacks a skin for coins of a chassis they hold";
    PreviewOnTheOwnRobot(world, all, chassisOfSkin);
    ASSERT_TRUE(OpenConfirmation(world, all, chassisOfSkin));
    const Ref<BrowserBuyContentConfirmationPopup> confirmation = ShownPopup<BrowserBuyContentConfirmationPopup>();
    ASSERT_TRUE(confirmation);
    const Ref<ItemList> skins = confirmation->GetComponentByName<ItemList>("skins_item_list");
    ASSERT_TRUE(skins);
    Ref<ItemRenderer> red;
    for (const Ref<ItemRenderer>& cell : skins->visibleItems()) {
        const Ref<BaseCatalogItemValueObject> skin = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
        if (skin == skinToBuy) {
            red = cell;
        }
    }
    ASSERT_TRUE(red) << "the wheels' skins are listed";
    world.TapOn(red);
    world.Settle(SETTLE_TURNS);
    EXPECT_EQ(confirmation->displayer()->selectedItem(), skinToBuy);
    Save(world, "chassis-buy");
    const int32_t coinsBefore = Coins();
    const int32_t skinPrice =
        static_cast<int32_t>(confirmation->displayer()->selectedItem()->BuyCost()->GetValue(CurrencyModel::SOFT));
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUseContentConfirmationPopup>() != nullptr; }, OPEN_WAIT))
        << "the purchase is answered by the offer to use it";
    EXPECT_TRUE(GameModels::PlayerOwns(skinToBuy->Id));
    EXPECT_TRUE(world.TurnUntil([&] { return Coins() == coinsBefore - skinPrice; }, OPEN_WAIT)) << "its price";
    Save(world, "chassis-use-now");
    ASSERT_TRUE(TapInPopup<BrowserUseContentConfirmationPopup>(world, "owned_button"));
    EXPECT_TRUE(world.TurnUntil(
        [&] {
            const Ref<GameScene> lobby = GameScene::current();
            const Ref<RobotAvatar> robot = lobby ? lobby->pMainUserRobot : nullptr;
            return robot && robot->pRobotVO && robot->pRobotVO->ChassisSkinUniqueId == skinToBuy->UniqueId;
        },
        OPEN_WAIT))
        << "using the skin dresses the player's robot in the lobby";
    world.Settle(SETTLE_TURNS);

    // A tune is bought at its price in the catalogue.
    const Ref<BrowserBasePopup> music = OpenShop(world, "browser_world_music_new");
    ASSERT_TRUE(music);
    const int32_t coins = Coins();
    ASSERT_TRUE(OpenConfirmation(world, music->GetCategoryDisplayer(0), "music_robot_boogie"));
    const int32_t price =
        static_cast<int32_t>(As<BrowserBuyContentConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())
                                 ->displayer()
                                 ->selectedItem()
                                 ->BuyCost()
                                 ->GetValue(CurrencyModel::SOFT));
    EXPECT_GT(price, 0);
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "music_listen_button"));
    world.Settle(SETTLE_TURNS);
    const auto tune = As<BrowserBuyWorldMusicConfirmationDisplayer>(
        As<BrowserBuyContentConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())->displayer());
    ASSERT_TRUE(tune) << "a tune's confirmation has its listen button";
    EXPECT_TRUE(tune->listening()) << "the tune plays before it is bought";
    Save(world, "music-buy");
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    EXPECT_TRUE(world.TurnUntil([&] { return Coins() == coins - price; }, OPEN_WAIT)) << "the catalogue's price";
    EXPECT_TRUE(GameModels::PlayerOwns("music_robot_boogie"));
    music->CloseMe();
    world.Settle(SETTLE_TURNS);

    // A pet's hat says where the pet wears it.
    const Ref<BrowserBasePopup> accessories = OpenShop(world, "browser_pet_accesories_new");
    ASSERT_TRUE(accessories);
    ASSERT_TRUE(OpenConfirmation(world, accessories->GetCategoryDisplayer(0), "hat_party"));
    const auto hat = As<BrowserBuyContentConfirmationPopup>(PopupManager::GetInstance()->GetCurrent());
    ASSERT_TRUE(As<BrowserBuyPetAccessoryConfirmationDisplayer>(hat->displayer()));
    EXPECT_TRUE(world.FindShown(BrowserBuyPetAccessoryConfirmationDisplayer::ATTACH_TEXT));
    Save(world, "pet-accessory-buy");
    hat->CloseMe();
    world.Settle(SETTLE_TURNS);
    accessories->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// Whether a shop's item is one the player cannot buy yet for too few coins, or for too low a level.
bool TooDear(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<ItemTransactionData>& verdict = item->GetTransactionData();
    return verdict && verdict->pType == ItemTransactionData::TYPE_AVAILABLE_TO_BUY &&
           verdict->pSubType == ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MONEY;
}

bool LockedByLevel(const Ref<BaseCatalogItemValueObject>& item) {
    return !GameModels::PlayerOwns(item->Id) && item->IsLevelLocked();
}

/// The first cell in view of the shops' first rows whose item passes `wanted`, with the shop that shows it open.
struct ShopCell {
    Ref<BrowserBasePopup> shop;
    Ref<ItemRenderer> cell;
};

ShopCell FindInShops(ProgramWorld& world, bool (*wanted)(const Ref<BaseCatalogItemValueObject>&)) {
    for (const char* link : {"browser_arena_specials_new", "browser_weapons_new", "browser_blocks_new",
                             "browser_landscape_new", "browser_world_music_new"}) {
        const Ref<BrowserBasePopup> shop = OpenShop(world, link);
        const Ref<BrowserCategoryDisplayer> row = shop ? shop->GetCategoryDisplayer(0) : nullptr;
        for (const Ref<ItemRenderer>& cell :
             row && row->list() ? row->list()->visibleItems() : std::vector<Ref<ItemRenderer>>{}) {
            const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (item && wanted(item)) {
                return {shop, cell};
            }
        }
        if (shop) {
            shop->CloseMe();
            world.Settle(SETTLE_TURNS);
        }
    }
    return {};
}

/// Closes the popups over a shop, then the shop.
void BackOutOf(ProgramWorld& world, const Ref<BrowserBasePopup>& shop) {
    for (int32_t popup = 0; popup < 3 && PopupManager::GetInstance()->GetCurrent() != shop; ++popup) {
        if (const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent()) {
            current->CloseMe();
        }
        world.Settle(SETTLE_TURNS);
    }
    shop->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
}

/// The number of the shop's empty rows, each of which must show its legend.
int32_t ExpectEmptyRowsShowTheirLegend(const Ref<BrowserBasePopup>& shop) {
    int32_t empty = 0;
    for (const Ref<BrowserCategoryDisplayer>& row : shop->activeRenderers()) {
        if (!row->list() || !row->list()->data().empty() || !row->container()) {
            continue;
        }
        ++empty;
        const std::string key = row->container()->name.substr(std::string("category_container_").size());
        const Ref<TextField> legend = shop->GetComponentByName<TextField>("category_empty_legend_" + key);
        EXPECT_TRUE(legend) << key;
        if (legend) {
            EXPECT_TRUE(legend->visible()) << "the empty row " << key << " shows its legend";
            EXPECT_EQ(legend->text(), localize(BrowserCategoryDisplayer::EMPTY_LEGEND)) << key;
        }
    }
    return empty;
}

/// A shop's row with nothing in it, the music shop's row of tunes sold for diamonds, says so in its legend.
void AnEmptyRowShowsItsLegend(ProgramWorld& world) {
    const Ref<BrowserBasePopup> shop = OpenShop(world, "browser_world_music_new");
    ASSERT_TRUE(shop);
    const int32_t empty = ExpectEmptyRowsShowTheirLegend(shop);
    EXPECT_GT(empty, 0) << "the music shop sells no tune for diamonds";
    Save(world, "empty-row");
    shop->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
}

/// An item that costs more coins than the player has, and one above the player's level, each answer the buy button
/// with their notice, and nothing is bought.
void DearAndLockedItemsGiveTheirNotices(ProgramWorld& world) {
    const ShopCell dear = FindInShops(world, TooDear);
    ASSERT_TRUE(dear.cell) << "a shop offers something dearer than the player's coins";
    const Ref<BaseCatalogItemValueObject> dearItem = dear.cell->pData.asObjectOf<BaseCatalogItemValueObject>();
    const int32_t coins = Coins();
    world.TapOn(dear.cell);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<SimpleTextPopup>() != nullptr; }, OPEN_WAIT))
        << "too few coins give a notice";
    const Ref<TextField> message = ShownPopup<SimpleTextPopup>()->GetComponentByName<TextField>("message_text");
    EXPECT_TRUE(message && message->text() == localize(BrowserBuyContentConfirmationPopup::NOT_ENOUGH_COINS));
    const Ref<TextField> title = ShownPopup<SimpleTextPopup>()->GetComponentByName<TextField>("title_text");
    EXPECT_TRUE(title && title->visible() &&
                title->text() == localize(BrowserBuyContentConfirmationPopup::REFUSAL_TITLE))
        << "the notice's title band says what happened";
    world.Settle(SETTLE_TURNS);
    Save(world, "dear-item-notice");
    EXPECT_FALSE(GameModels::PlayerOwns(dearItem->Id));
    EXPECT_EQ(Coins(), coins);
    BackOutOf(world, dear.shop);

    const ShopCell locked = FindInShops(world, LockedByLevel);
    ASSERT_TRUE(locked.cell) << "a shop offers something above a new player's level";
    world.TapOn(locked.cell);
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr ||
                   ShownPopup<NotEnoughLevelPopup>() != nullptr;
        },
        OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    if (ShownPopup<BrowserBuyContentConfirmationPopup>()) {
        ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    }
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<NotEnoughLevelPopup>() != nullptr; }, OPEN_WAIT))
        << "too low a level gives the level's notice";
    world.Settle(SETTLE_TURNS);
    ExpectEmptyRowsShowTheirLegend(locked.shop);
    Save(world, "locked-item-notice");
    BackOutOf(world, locked.shop);
}

/// A bundle on sale in the chassis shop comes before the chassis, lists what it holds, and is bought for its
/// diamonds, which grants each of its items and celebrates them.
void BuyABundle(ProgramWorld& world) {
    const Ref<BrowserBasePopup> shop = OpenShop(world, "browser_chassis");
    ASSERT_TRUE(shop);
    const Ref<BrowserCategoryDisplayer> all = shop->GetCategoryDisplayer(0);
    ASSERT_TRUE(all && !all->list()->data().empty());
    const Ref<BaseCatalogItemValueObject> first =
        all->list()->data().front()->pData.asObjectOf<BaseCatalogItemValueObject>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, WALKER_PACK) << "a bundle on sale comes first";
    EXPECT_TRUE(world.TurnUntil(PicturesShown, OPEN_WAIT)) << "the bundle's tile shows its box: " << PictureMissing();
    Save(world, "bundle-in-the-shop");
    ASSERT_TRUE(OpenConfirmation(world, all, WALKER_PACK));
    const Ref<BrowserBuyContentConfirmationPopup> confirmation = ShownPopup<BrowserBuyContentConfirmationPopup>();
    ASSERT_TRUE(confirmation);
    const Ref<ItemList> entries = confirmation->GetComponentByName<ItemList>("bundle_item_list");
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->data().size(), WALKER_PACK_ITEMS.size()) << "the bundle lists what it holds";
    Save(world, "bundle-buy");
    const int32_t diamonds = GameModels::pUser->Currency->GetValue(CurrencyModel::HARD);
    const auto price = static_cast<int32_t>(first->BuyCost()->GetValue(CurrencyModel::HARD));
    ASSERT_GT(price, 0);
    EXPECT_FALSE(world.FindShown("item_bundle_claim_button")) << "a bundle with a price is not offered as free";
    const Ref<TextField> shownPrice = confirmation->GetComponentByName<TextField>("item_currency_text");
    EXPECT_TRUE(shownPrice && shownPrice->visible() && shownPrice->text() == std::to_string(price))
        << "the bundle's price shows on its button";
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BundlePurchasedPopup>() != nullptr; }, OPEN_WAIT))
        << "the bought bundle is celebrated";
    for (const char* item : WALKER_PACK_ITEMS) {
        EXPECT_TRUE(GameModels::PlayerOwns(item)) << item;
    }
    EXPECT_TRUE(world.TurnUntil(
        [&] { return GameModels::pUser->Currency->GetValue(CurrencyModel::HARD) == diamonds - price; }, OPEN_WAIT))
        << "the bundle's price";
    world.Settle(SETTLE_TURNS);
    Save(world, "bundle-bought");
    ShownPopup<BundlePurchasedPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return !ShownPopup<BundlePurchasedPopup>(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    if (const Ref<BasePopup> left = PopupManager::GetInstance()->GetCurrent(); left && left != shop) {
        left->CloseMe();
        world.Settle(SETTLE_TURNS);
    }
    shop->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The backend stops and starts again over its stored state, and the game connects anew: the robot liked and
/// commented on before still counts the like and shows the comment at the bottom of its comments.
void AfterARestart(ProgramWorld& world, const LikedRobot& liked) {
    world.backend().Kill();
    ASSERT_TRUE(world.TurnUntil([] { return !ApplicationStateHandler::network->available; }, RESTART_WAIT));
    world.backend().Start();
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, RESTART_WAIT));
    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the robots browser after the restart";
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->configuration()->pInitialCategoryIndex, BEST_TAB);
    world.Settle(SETTLE_TURNS);
    Ref<ItemRenderer> robotCell;
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<UserContentValueObject> robot = cell->pData.asObjectOf<UserContentValueObject>();
            if (!robotCell && robot && robot->ContentId == liked.contentId) {
                robotCell = cell;
            }
        }
    }
    ASSERT_TRUE(robotCell) << "the liked robot is among the best";
    world.TapOn(robotCell);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentGenericPopup>() != nullptr; }, OPEN_WAIT));
    const Ref<BrowserUserContentGenericPopup> detail = ShownPopup<BrowserUserContentGenericPopup>();
    EXPECT_EQ(static_cast<int32_t>(detail->content()->Stats->GetValue("Likes")), liked.likes) << "the like stays";
    ASSERT_TRUE(TapInPopup<BrowserUserContentGenericPopup>(world, "comments_button"));
    ASSERT_TRUE(world.TurnUntil(
        [&] { return detail->commentsPanel()->IsOpen() && !detail->comments()->data().empty(); }, OPEN_WAIT))
        << "the comment stays";
    const Ref<CommentBaseValueObject> comment =
        detail->comments()->data().back()->pData.asObjectOf<CommentBaseValueObject>();
    EXPECT_TRUE(comment && comment->message == COMMENT) << "the comment shows at the bottom";
    world.Settle(SETTLE_TURNS);
    Save(world, "comment-after-restart");
    detail->CloseMe();
    world.Settle(SETTLE_TURNS);
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// A returning player's lobby reopens the browser that was left last, on the tab it was left on: after a new login,
/// the player leaves the robots browser on its newest robots, goes home through the portal and comes back.
void TheLobbyReopensTheBrowserLeft(ProgramWorld& world) {
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER_A, PASSWORD));
    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    const Ref<BrowserBasePopup> left = ShownBrowser();
    ASSERT_TRUE(left);
    TapTab(world, left, NEWEST_TAB);
    ASSERT_TRUE(world.TurnUntil(
        [&] { return left->configuration()->pInitialCategoryIndex == NEWEST_TAB && RowsFilled(); }, OPEN_WAIT));
    left->CloseMe();
    world.Settle(SETTLE_TURNS);

    ASSERT_TRUE(DriveAnnIntoTheHomePortal(world)) << "the homes' portal leads home";
    ASSERT_TRUE(world.TurnUntil([] { return HomeScene::current() && SceneManager::GetInstance()->IsSceneReady(); },
                                RESTART_WAIT));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(
        world.TurnUntil([&] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); }, OPEN_WAIT))
        << "the question whether to leave for the lobby";
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, RESTART_WAIT));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<BrowserBasePopup> shown = ShownBrowser();
            return shown && shown->configuration()->pCategoryOwnerId == "browser_robots" && RowsFilled();
        },
        RESTART_WAIT))
        << "the lobby reopens the robots browser";
    const Ref<BrowserBasePopup> reopened = ShownBrowser();
    EXPECT_EQ(reopened->configuration()->pInitialCategoryIndex, NEWEST_TAB) << "on the tab it was left on";
    world.Settle(SETTLE_TURNS);
    Save(world, "reopened-on-its-tab");
    reopened->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The worlds to play in battle: a world's popup shows the world itself and offers to join it.
void PlayWorlds(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_play", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the battle worlds did not fill their rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser);
    Save(world, "play-worlds");
    Ref<ItemRenderer> worldCell;
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell :
             row->list() ? row->list()->visibleItems() : std::vector<Ref<ItemRenderer>>{}) {
            if (!worldCell && cell->pData.asObjectOf<UserArenaValueObject>()) {
                worldCell = cell;
            }
        }
    }
    ASSERT_TRUE(worldCell) << "the house's worlds are offered to play";
    world.TapOn(worldCell);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentLevel>() != nullptr; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserContentLevel> detail = ShownPopup<BrowserUserContentLevel>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->GetChunkManager()) << "the world is built for its preview";
    // A world's own parts come with the patch that its popup lays over the generic layout.
    for (const char* own : {"playing_users_container", "best_times_button", "parkour_respawn_points_icon"}) {
        EXPECT_TRUE(detail->GetComponentByName<DisplayObject>(own)) << "the world's popup has its " << own;
    }
    const Ref<DynamicImage> games = detail->GetComponentByName<DynamicImage>("earned_main_reason_icon_02");
    ASSERT_TRUE(games);
    EXPECT_EQ(games->currentResourceId(), BrowserUserContentLevel::GAMES_PLAYED_ICON);
    EXPECT_TRUE(games->visible() && detail->GetComponentByName<DisplayObject>("stat_02_container")->visible())
        << "the games played on the world";
    Save(world, "world-detail");
    detail->CloseMe();
    world.Settle(SETTLE_TURNS);
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// A parkour world that two of its three runners finished: its popup says so on the clear rate's pill.
void AParkourWorldsClearRate(ProgramWorld& world) {
    constexpr int32_t RUNNERS = 3;
    constexpr int32_t CLEARED = 2;
    GameShortcut::ExecuteShortcutAction("browser_parkour", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the parkour worlds did not fill their rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser);
    Ref<ItemRenderer> course;
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell :
             row->list() ? row->list()->visibleItems() : std::vector<Ref<ItemRenderer>>{}) {
            if (!course && cell->pData.asObjectOf<UserArenaValueObject>()) {
                course = cell;
            }
        }
    }
    ASSERT_TRUE(course) << "the house's parkour course is offered";
    world.backend().RecordParkourRunners(course->pData.asObjectOf<UserArenaValueObject>()->ContentId, RUNNERS, CLEARED);
    world.TapOn(course);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentLevel>() != nullptr; }, OPEN_WAIT));
    const auto rate = [] {
        const Ref<BrowserUserContentLevel> detail = ShownPopup<BrowserUserContentLevel>();
        const Ref<TextField> text =
            detail ? detail->GetComponentByName<TextField>(GameClearRateDisplayer::RATE_TEXT) : nullptr;
        return text && text->visible() ? text->text() : std::string();
    };
    EXPECT_TRUE(world.TurnUntil([&] { return !rate().empty(); }, OPEN_WAIT)) << "the clear rate shows";
    world.Settle(SETTLE_TURNS);
    EXPECT_EQ(rate(), "67%");
    Save(world, "world-clear-rate");
    ShownPopup<BrowserUserContentLevel>()->CloseMe();
    world.Settle(SETTLE_TURNS);
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The player's own wall: titled with the name, the photos in two rows and the collectibles by group.
void VisitWall(ProgramWorld& world) {
    const Ref<UserProfileValueObject> profile = New<UserProfileValueObject>();
    profile->FromUserModel(*GameModels::pUser);
    BrowserUserWallPopup::OpenWith(profile);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the wall did not fill its rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserWallPopup> wall = As<BrowserUserWallPopup>(ShownBrowser());
    ASSERT_TRUE(wall && wall->title());
    EXPECT_NE(wall->title()->htmlText().find(PLAYER_A), std::string::npos) << "the wall's title names its player";
    EXPECT_EQ(wall->GetCategoryDisplayer(0)->type(), BrowserCategoryDisplayer::TYPE_TWO_ROWS) << "photos in two rows";
    Save(world, "wall-photos");
    wall->OpenTabExternally(1);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    EXPECT_EQ(wall->GetCategoryDisplayer(0)->type(), BrowserCategoryDisplayer::TYPE_COLLECTIBLES);
    world.Settle(SETTLE_TURNS);
    Save(world, "wall-collectibles");
    wall->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The high scores: the players with the most experience, the player among them.
void SeeLeaderboard(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_leaderboard", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the leaderboard did not fill its rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> board = ShownBrowser();
    ASSERT_TRUE(As<BrowserLeaderboardPopup>(board));
    const Ref<BrowserCategoryDisplayer> top = board->GetCategoryDisplayer(0);
    ASSERT_TRUE(top && top->list());
    EXPECT_GT(top->list()->data().size(), 0u) << "the players by experience";
    Save(world, "leaderboard");
    const Ref<BrowserConfiguration> configuration = board->configuration();
    board->CloseMe();
    world.Settle(SETTLE_TURNS);
    // Whoever opens the leaderboard's configuration, as a choice overlay's return does, gets the leaderboard.
    BrowserBasePopup::OpenWith(configuration);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    EXPECT_TRUE(As<BrowserLeaderboardPopup>(ShownBrowser())) << "the configuration names its own popup";
    ShownBrowser()->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// A world's join takes the player into a room on that world.
void JoinAWorld(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_play", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    Ref<ItemRenderer> worldCell;
    for (const Ref<ItemRenderer>& cell : ShownBrowser()->GetCategoryDisplayer(0)->list()->visibleItems()) {
        if (!worldCell && cell->pData.asObjectOf<UserArenaValueObject>()) {
            worldCell = cell;
        }
    }
    ASSERT_TRUE(worldCell);
    const Ref<UserArenaValueObject> chosen = worldCell->pData.asObjectOf<UserArenaValueObject>();
    world.TapOn(worldCell);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentLevel>() != nullptr; }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(TapInPopup<BrowserUserContentLevel>(world, "join_button")) << "a battle world offers to join it";
    EXPECT_TRUE(world.TurnUntil(
        [] { return SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_BATTLE; }, OPEN_WAIT))
        << "joining takes the player into the world's battle";
    const Ref<UserArenaValueObject> played = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    EXPECT_TRUE(played && played->ContentId == chosen->ContentId) << "the room plays the world chosen";
    world.Settle(SETTLE_TURNS);
    Save(world, "joined-world");
}

/// The search tab: two letters are too few and say so; three find the robots whose names hold them.
void SearchTheRobots(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser && browser->searchDisplayer());
    browser->OpenTabExternally(SEARCH_TAB);
    ASSERT_TRUE(world.TurnUntil([&] { return world.FindShown("search_input_text_input") != nullptr; }, OPEN_WAIT))
        << "the search tab shows its field";
    world.Settle(SETTLE_TURNS);
    ASSERT_TRUE(world.FillIn("search_input_text_input", TOO_SHORT_SEARCH));
    ASSERT_TRUE(world.TapOn("execute_search_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<SimpleTextPopup>() != nullptr; }, OPEN_WAIT))
        << "two letters are too few to search";
    world.Settle(SETTLE_TURNS);
    Save(world, "search-too-short");
    ShownPopup<SimpleTextPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([&] { return ShownBrowser() == browser; }, OPEN_WAIT));

    ASSERT_TRUE(world.FillIn("search_input_text_input", SEARCH));
    ASSERT_TRUE(world.TapOn("execute_search_button"));
    const Ref<ItemList> results = browser->GetComponentByName<ItemList>(BrowserDynamicView::SEARCH_LIST_NAME);
    ASSERT_TRUE(results);
    ASSERT_TRUE(world.TurnUntil([&] { return !results->data().empty(); }, OPEN_WAIT)) << "the search finds robots";
    for (const Ref<ItemListItemInfo>& found : results->data()) {
        const Ref<UserContentValueObject> robot = found->pData.asObjectOf<UserContentValueObject>();
        ASSERT_TRUE(robot);
        EXPECT_NE(Text::ToLower(robot->ContentName).find(SEARCH), std::string::npos) << robot->ContentName;
    }
    EXPECT_TRUE(world.TurnUntil(PicturesShown, OPEN_WAIT)) << PictureMissing();
    world.Settle(SETTLE_TURNS);
    Save(world, "search-results");
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// Whether the activity bar shows no bubble, which would cover the browser's tabs for its while.
bool NoActivityBubble() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const Ref<ActivityBarRenderer> bar = root ? root->pActivityBar : nullptr;
    return !bar || !bar->pNotificationDisplayer() || !bar->pNotificationDisplayer()->shown();
}

/// Another player asks to be friends: the friends browser's tab wears the badge of one request, and the request
/// shows in a row with the asker's name.
void AFriendRequestArrives(ProgramWorld& world, const ScenarioAccount& me) {
    const ScenarioAccount bea = world.backend().SignUp(PLAYER_B, PASSWORD);
    world.backend().AskForFriendship(bea, me);
    ASSERT_TRUE(world.TurnUntil([] { return GameModels::pSocialModel->pOthersRequests.size() == 1; }, OPEN_WAIT))
        << "the request reaches the game";
    GameShortcut::ExecuteShortcutAction("browser_friends", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the friends browser did not fill its rows";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser && browser->pTabList && !browser->pTabList->visibleItems().empty());
    const Ref<DisplayObject> badge =
        browser->pTabList->visibleItems().front()->GetComponentByName<DisplayObject>("notification_icon");
    EXPECT_TRUE(badge && badge->visible()) << "the friends tab wears the request's badge";
    bool listed = false;
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell :
             row->list() ? row->list()->visibleItems() : std::vector<Ref<ItemRenderer>>{}) {
            const Ref<IFriend> player = cell->pData.asObjectOf<IFriend>();
            listed = listed || (player && player->name() == std::optional<std::string>(PLAYER_B));
        }
    }
    EXPECT_TRUE(listed) << "a row shows the player who asked";
    // The bar's bubble of the request closes by itself after its while; the picture is of the browser under it.
    EXPECT_TRUE(world.TurnUntil(NoActivityBubble, OPEN_WAIT)) << "the request's bubble stays up";
    world.Settle(SETTLE_TURNS);
    Save(world, "friend-request");
    browser->CloseMe();
    world.Settle(SETTLE_TURNS);
}

/// The player's pet: its popup shows the pet with its level and experience, when it was adopted and no need, the help
/// on levels, and a grey pet shop while the pet's level does not open the accessories.
void ThePetsPopup(ProgramWorld& world) {
    // The puppy is free in the pet shop.
    int32_t petId = 0;
    ServiceManager::pUserService->BuyPet(
        PUPPY, "Pip", PET_COLOURS, Callback<void(const Value&)>([&](const Value& pet) {
            const Ref<UserPetValueObject> adopted = pet.asObjectOf<UserPetValueObject>();
            petId = adopted ? adopted->ContentId : -1;
        }),
        Callback<void(const Ref<ServerError>&)>([&](const Ref<ServerError>&) { petId = -1; }));
    ASSERT_TRUE(world.TurnUntil([&] { return petId != 0; }, OPEN_WAIT));
    ASSERT_GT(petId, 0) << "the puppy was not adopted";
    const Ref<PetsModel>& pets = GameModels::pUser->Pets;
    ASSERT_TRUE(world.TurnUntil([&] { return pets->Get(petId) != nullptr; }, OPEN_WAIT)) << "the player's pet";
    BrowserUserContentGenericPopup::OpenWith(pets->Get(petId));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<BrowserUserContentPet> popup = ShownPopup<BrowserUserContentPet>();
            return popup && popup->previewPet();
        },
        OPEN_WAIT))
        << "the pet's popup shows the pet";
    world.Settle(SETTLE_TURNS);
    const Ref<BrowserUserContentPet> popup = ShownPopup<BrowserUserContentPet>();
    const Ref<TextField> level = popup->GetComponentByName<TextField>("pet_level_text");
    ASSERT_TRUE(level && popup->levelDisplayer() && popup->needDisplayer());
    EXPECT_EQ(level->text(), "Level 1");
    const Ref<TextField> adopted = popup->GetComponentByName<TextField>("created_by_text");
    EXPECT_TRUE(adopted && adopted->visible() && adopted->text() == "Adopted");
    EXPECT_FALSE(popup->needDisplayer()->shown()) << "a pet that needs nothing shows no need";
    const Ref<BaseButton> shop = popup->GetComponentByName<BaseButton>("pet_shop_button");
    EXPECT_TRUE(shop && shop->visible() && shop->filter()) << "the pet shop is grey below the accessories' level";
    Save(world, "pet-detail");
    ASSERT_TRUE(TapInPopup<BrowserUserContentPet>(world, "xp_help"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<PetLevelExplanationPopup>() != nullptr; }, OPEN_WAIT))
        << "the help on levels";
    world.Settle(SETTLE_TURNS);
    Save(world, "pet-levels-help");
    ShownPopup<PetLevelExplanationPopup>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUserContentPet>() != nullptr; }, OPEN_WAIT));
    ShownPopup<BrowserUserContentPet>()->CloseMe();
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    world.Settle(SETTLE_TURNS);
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(BrowserScenario, APlayerBrowsesCreationsAndShops) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const ScenarioAccount me = world.backend().SignUp(PLAYER_A, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER_A, PASSWORD));
    // A grown-up has accepted the terms, which opens the comments.
    bool accepted = false;
    ServiceManager::pUserPermissionsService->AcceptTermsAndConditions(Callback<void()>([&] { accepted = true; }),
                                                                      nullptr);
    ASSERT_TRUE(world.TurnUntil([&] { return accepted; }, OPEN_WAIT));
    LikedRobot liked;
    BrowseRobots(world, liked);
    OwnRobot(world);
    SearchTheRobots(world);
    AFriendRequestArrives(world, me);
    ThePetsPopup(world);
    PlayWorlds(world);
    AParkourWorldsClearRate(world);
    VisitWall(world);
    SeeLeaderboard(world);
    DragARow(world);
    ShopAndBuy(world);
    DearAndLockedItemsGiveTheirNotices(world);
    AnEmptyRowShowsItsLegend(world);
    BuyABundle(world);
    ModelsTurnInTheirTiles(world);
    AfterARestart(world, liked);
    TheLobbyReopensTheBrowserLeft(world);
    JoinAWorld(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
