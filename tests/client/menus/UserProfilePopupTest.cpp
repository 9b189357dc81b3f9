// The profile popup through its layout: the own profile's robot stepping, which selects the robot for play, the
// profile of someone whose game data cannot be had, and the friend-request button by relationship.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MenusFixture.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallPopup.h"
#include "client/constants/CrossProductConstants.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The positions matter to the height checks: the preview ends at 320, the currently-playing
// section starts at 420, and the report button at 440 has to move up when that section is left
// out. The section and its three parts start hidden, so whatever is visible was shown by the
// popup.
constexpr const char* TEST_PROFILE_LAYOUT = R"({"name": "profile", "forceWidth": 780, "forceHeight": 500, "children": [
    {"type": "quad", "name": "background_blocker", "width": 780, "height": 500},
    {"type": "quad", "name": "preview_background", "x": 20, "y": 20, "width": 300, "height": 300},
    {"type": "textfield", "name": "user_name_text", "x": 340, "y": 20, "width": 300, "height": 40},
    {"type": "textfield", "name": "member_since_text", "x": 340, "y": 120, "width": 300, "height": 30},
    {"type": "container", "name": "xp_star_content", "x": 700, "y": 20, "children": [
        {"type": "textfield", "name": "xp_star_text", "width": 50, "height": 40}]},
    {"type": "container", "name": "robot_change_container", "children": [
        {"type": "button", "name": "prev_robot_button", "x": 20, "y": 300, "width": 56, "height": 56},
        {"type": "button", "name": "next_robot_button", "x": 260, "y": 300, "width": 56, "height": 56}]},
    {"type": "button", "name": "edit_robot_button", "x": 140, "y": 300, "width": 56, "height": 56},
    {"type": "list", "name": "actions_list", "x": 340, "y": 220, "padding": 8, "children": [
        {"type": "button", "name": "friend_request_button", "width": 64, "height": 64},
        {"type": "button", "name": "action_chat_button", "width": 64, "height": 64},
        {"type": "button", "name": "action_wall_button", "width": 64, "height": 64},
        {"type": "button", "name": "action_x_gift_button", "width": 64, "height": 64}]},
    {"type": "container", "name": "currently_playing_container", "x": 20, "y": 420, "visible": false, "children": [
        {"type": "container", "name": "currently_playing_ktz_container", "visible": false, "children": [
            {"type": "image", "name": "currently_playing_ktz_button_icon", "forceWidth": 40, "forceHeight": 40},
            {"type": "image", "name": "currently_playing_ktz_button_snapshot", "userContent": true, "x": 50,
             "forceWidth": 80, "forceHeight": 40},
            {"type": "image", "name": "currently_playing_ktz_button_game_mode_snapshot", "x": 50,
             "forceWidth": 80, "forceHeight": 40},
            {"type": "textfield", "name": "currently_playing_ktz_button_name", "x": 140, "width": 200,
             "height": 30}]},
        {"type": "container", "name": "currently_playing_dlv_container", "visible": false, "children": [
            {"type": "textfield", "name": "currently_playing_dlv_container_title", "width": 200, "height": 30},
            {"type": "image", "name": "currently_playing_dlv_icon", "x": 210, "forceWidth": 60, "forceHeight": 60},
            {"type": "button", "name": "currently_playing_dlv_button", "x": 280, "width": 100, "height": 40}]},
        {"type": "container", "name": "currently_playing_pw_container", "visible": false, "children": [
            {"type": "textfield", "name": "currently_playing_pw_container_title", "width": 200, "height": 30},
            {"type": "button", "name": "currently_playing_pw_button", "x": 280, "width": 100, "height": 40}]}]},
    {"type": "button", "name": "botton_corner_report_button", "x": 720, "y": 440, "width": 48, "height": 48}]})";

// The profile id that SetUp gives the player; opening the record with this id is what makes the
// popup treat it as the own profile.
constexpr const char* OWN_PROFILE = "own-profile";
/// The layout's height, and its height without the currently-playing section: the preview's margins above and below.
constexpr double FULL_HEIGHT = 500;
// 20 above the preview, 300 of preview and 20 below make 340, which is 160 less than the full
// height.
constexpr double COMPACT_HEIGHT = 340;
constexpr const char* COUNTRY = "de";

class UserProfilePopupTest : public MenusFixture {
protected:
    // The player is set up without robots and without a lobby. Tests add the robots they need
    // before opening the popup, and any game data about other people is put in by hand.
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(UserProfilePopup::LAYOUT, ParseJson(TEST_PROFILE_LAYOUT).value());
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "Menuda";
        GameModels::pUser->Country = std::string(COUNTRY);
        GameModels::pUser->Progression->Level = 3;
        GameModels::pUser->Halvane->ProfileId = OWN_PROFILE;
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    }
    // Popups go down with the base fixture while the user and the social service still exist; the
    // statics are cleared only then.
    void TearDown() override {
        MenusFixture::TearDown();
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pUser = nullptr;
    }
    // The id and the time are set before the robot joins the player's collection. A larger
    // modified value means a newer robot, which decides the one shown when the selected robot is
    // gone.
    static Ref<UserVehicleValueObject> AddRobot(int32_t id, double modified) {
        auto robot = New<UserVehicleValueObject>();
        robot->ContentId = id;
        robot->ModifiedOn = modified;
        GameModels::pUser->Content->Vehicles->AddOrUpdateVehicle(robot);
        return robot;
    }
    // Also gives a record for an id that was not used before, so tests need no setup for a new
    // person; they fill in name, site and relationship on what they get.
    static Ref<IFriend> Cached(const std::string& id) {
        return ServiceManager::pSocialService->handler()->GetUserFromCache(id);
    }
    // Null when nothing opened or another popup is in front, so callers assert on it first.
    Ref<UserProfilePopup> open(const Ref<IFriend>& profile) {
        UserProfilePopup::OpenWithFriend(profile);
        settle(60);
        return As<UserProfilePopup>(Ref<Object>(popups->GetCurrent()));
    }
    // -1 stands for no selection; it matches none of the robot ids used here, so a lost selection
    // shows up as a mismatch.
    static int32_t SelectedId() {
        const Ref<UserContentValueObject> selected = GameModels::pUser->Session->Vehicle->selected();
        return selected ? selected->ContentId : -1;
    }
};

TEST_F(UserProfilePopupTest, NoRecordOpensNothing) {
    // A null record is accepted and simply leaves no popup, rather than one without data.
    UserProfilePopup::OpenWithFriend(nullptr);
    settle(20);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

// Stepping wraps at both ends, and each step is the robot the player plays with.
TEST_F(UserProfilePopupTest, TheOwnProfileStepsThroughTheRobotsAndSelectsEachForPlay) {
    AddRobot(11, 100);
    AddRobot(12, 200);
    const Ref<UserProfilePopup> popup = open(Cached(OWN_PROFILE));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->pUserData());
    EXPECT_EQ(popup->pUserData()->pUsername, "Menuda");
    // The starting index is remembered instead of assumed, so the test does not depend on how the
    // robots are sorted.
    const int32_t first = popup->currentRobotIndex();
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("next_robot_button")->visible());
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("botton_corner_report_button")->visible());
    popup->NextRobot();
    // With two robots the steps run first, second, first, and the step back returns to the second.
    // Whichever index the popup starts on, one of these steps has to wrap.
    const int32_t second = SelectedId();
    popup->NextRobot();
    EXPECT_EQ(popup->currentRobotIndex(), first) << "two robots: next twice comes back";
    EXPECT_NE(SelectedId(), second);
    popup->PrevRobot();
    EXPECT_EQ(SelectedId(), second);
    // The preview and the selection for play are kept apart, so both are checked to be on the same
    // robot.
    EXPECT_EQ(popup->previewRobot()->ContentId, second);
}

// The pack's chassis and their skins for as long as a test runs: a robot on them has a chassis and its shadow.
class PackChassis {
public:
    PackChassis() {
        load(CatalogsModel::pVehicleBodyCatalog, "carBodies.json");
        load(CatalogsModel::pBodySkinsCatalog, "carBodySkins.json");
    }
    ~PackChassis() {
        fill(CatalogsModel::pVehicleBodyCatalog, Value::MakeMap());
        fill(CatalogsModel::pBodySkinsCatalog, Value::MakeMap());
    }

private:
    template <class Catalog>
    static void load(const Ref<Catalog>& catalog, const std::string& file) {
        // The path is relative, so the test has to run from the directory that holds
        // content/catalogues.
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        fill(catalog, ParseJson(text.str()).value());
    }
    template <class Catalog>
    static void fill(const Ref<Catalog>& catalog, const Value& rows) {
        // Each load, also the one that empties the catalogue, is preceded by this mark, as in the
        // game-mode test further down.
        catalog->MarkToRefresh();
        catalog->LoadFromObject(rows, std::nullopt);
    }
};

// The blob shadow lies under the preview robot and takes the shape of each chassis the player steps to.
TEST_F(UserProfilePopupTest, TheOwnRobotStandsOnTheShadowOfItsChassis) {
    // Declared first, so the catalogues are filled before robotOn looks up a skin, and emptied
    // last, after the other locals are gone.
    const PackChassis chassis;
    const auto robotOn = [](int32_t id, double modified, const char* skin) {
        const Ref<UserVehicleValueObject> robot = AddRobot(id, modified);
        robot->CreateFrom(1,
                          As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject(skin)));
        // The id and time are set once more after CreateFrom, so the values asked for hold
        // whatever it writes into the robot.
        robot->ContentId = id;
        robot->ModifiedOn = modified;
        return robot;
    };
    // The cameras must exist before the popup sets up its preview and before the preset's position
    // is read below.
    RendererConstants::InitCameras(GpuRect{0, 0, 200, 200});
    // The robot is drawn into the profile's preview image.
    Value layout = ParseJson(TEST_PROFILE_LAYOUT).value();
    Value children = layout.get("children");
    // The shared layout has no render-to-texture image, so this test adds one. The changed list is
    // put back under "children", and the document is registered again before the popup opens.
    children.push(ParseJson(R"({"type": "render-to-texture-image", "name": "ktz_render_to_texture_image",
        "image": {"type": "image", "forceWidth": 200, "forceHeight": 200}})")
                      .value());
    layout.set("children", children);
    addDocument(UserProfilePopup::LAYOUT, layout);
    // Robot 11 is both selected and the newer one, so the popup starts on the wheeled chassis and
    // the next step leads to the one with treads.
    GameModels::pUser->Session->Vehicle->setSelected(robotOn(11, 200, "body_wheels_skin_default"));
    robotOn(12, 100, "body_treads_skin_default");
    const Ref<UserProfilePopup> popup = open(Cached(OWN_PROFILE));
    ASSERT_TRUE(popup);
    // The avatar stays the same across the step, so the shadow is looked up on it again
    // afterwards.
    const Ref<RobotAvatar>& avatar = popup->previewAvatar();
    const auto shadow = As<ShadowMesh>(avatar->getChildByName(UserProfilePopup::SHADOW_NAME));
    ASSERT_TRUE(shadow) << "the shadow stands under the robot";
    EXPECT_EQ(shadow->parent(), Ref<Pivot3D>(avatar));
    EXPECT_DOUBLE_EQ(shadow->y(), UserProfilePopup::SHADOW_OFFSET);
    // The wheeled chassis gives the round shadow; the treads of robot 12 give the square one after
    // the step.
    EXPECT_EQ(shadow->resourceId(), "mesh.shadows.round");
    const auto preview = popup->GetComponentByName<RenderToTextureHandler>("ktz_render_to_texture_image");
    ASSERT_TRUE(preview);
    // Robots face +Z: the profile's camera stands before the robot, a little to its side, as its preset does.
    ASSERT_TRUE(preview->camera());
    Vec3 eye;
    preview->camera()->getPosition(eye, false);
    // The sign is checked apart from the ratio below, which cannot tell front from back: x -1 and
    // z -4 give 0.25 just as 1 and 4 do.
    EXPECT_GT(eye.z, 0) << "the robot is seen from behind";
    Vec3 preset;
    RendererConstants::PROFILE_VEHICLE_CAMERA->getPosition(preset, false);
    // Comparing x over z checks the direction and leaves the distance free: a camera at x 1, z 4
    // and one at x 2, z 8 both give 0.25.
    EXPECT_NEAR(eye.x / eye.z, preset.x / preset.z, 1e-6) << "from the preset's side";
    popup->NextRobot();
    ASSERT_EQ(popup->previewRobot()->ContentId, 12);
    // The step keeps the shadow object and changes only its mesh, so no second shadow piles up
    // under the avatar.
    EXPECT_EQ(As<ShadowMesh>(avatar->getChildByName(UserProfilePopup::SHADOW_NAME)), shadow) << "the same shadow";
    EXPECT_EQ(shadow->resourceId(), "mesh.shadows.square");
    EXPECT_DOUBLE_EQ(shadow->y(), UserProfilePopup::SHADOW_OFFSET);
}

// With a single robot, stepping would only wrap back to it, so both arrows are hidden.
TEST_F(UserProfilePopupTest, TheOwnProfileWithOneRobotHasNoStepping) {
    AddRobot(11, 100);
    const Ref<UserProfilePopup> popup = open(Cached(OWN_PROFILE));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("next_robot_button")->visible());
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("prev_robot_button")->visible());
    EXPECT_EQ(popup->height(), COMPACT_HEIGHT) << "the own profile never shows where one plays: no room is kept for it";
    // The blocker shrinks along with the popup; at its layout height of 500 it would reach 160
    // below the popup's edge.
    EXPECT_EQ(popup->GetComponentByName<DisplayObject>("background_blocker")->height(), COMPACT_HEIGHT);
}

// A selected robot that the player no longer has gives way to the newest; with no robot at all, no edit button.
TEST_F(UserProfilePopupTest, TheOwnProfileShowsTheNewestRobotWhenTheSelectedOneIsGone) {
    AddRobot(11, 100);
    AddRobot(12, 300);
    // Made directly and not through AddRobot, so it is selected without being in the player's
    // collection. Of the two that are, 12 with time 300 is newer than 11 with 100.
    auto gone = New<UserVehicleValueObject>();
    gone->ContentId = 99;
    GameModels::pUser->Session->Vehicle->setSelected(gone);
    const Ref<UserProfilePopup> popup = open(Cached(OWN_PROFILE));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->previewRobot());
    EXPECT_EQ(popup->previewRobot()->ContentId, 12);
}

TEST_F(UserProfilePopupTest, TheOwnProfileWithoutRobotsOffersNoEdit) {
    const Ref<UserProfilePopup> popup = open(Cached(OWN_PROFILE));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->previewRobot());
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("edit_robot_button")->visible());
}

// Without the game's data (no lobby here) the popup opens on the platform's name, level 1 and the player's flag.
TEST_F(UserProfilePopupTest, AProfileWithoutGameDataOpensOnThePlatformsRecord) {
    // Only the name and site are set, so everything else the popup shows about this person is its
    // own default.
    const Ref<IFriend> other = Cached("other");
    other->setName(std::string("Lumo"));
    other->setSite(std::string(COUNTRY));
    const Ref<UserProfilePopup> popup = open(other);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pUserData()->pUsername, "Lumo");
    EXPECT_EQ(popup->pUserData()->pLevel, 1);
    EXPECT_EQ(popup->pUserData()->pCountry, COUNTRY);
    EXPECT_FALSE(popup->pUserData()->pIsKTZUser);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("action_wall_button")->visible()) << "no account, no wall";
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("action_chat_button")->visible());
}

// The wall of a player of this game opens from their profile, told as another player's wall; the own wall is not.
TEST_F(UserProfilePopupTest, AGamePlayersWallOpensFromTheProfileAndCountsAsAnotherPlayersUnlessItIsTheOwn) {
    int32_t otherWalls = 0;
    // The observer holds the local counter by reference, so its registration must not outlast the
    // test; the same observer is passed to Unregister at the end.
    const GameAction::Observer observer = [&otherWalls](const Ref<GameAction>&, const Value&) {
        ++otherWalls;
    };
    GameAction::OPEN_WALL_OTHER_PLAYER->Register(observer);
    const Ref<IFriend> other = Cached("walled");
    other->setName(std::string("Wally"));
    other->setSite(std::string(COUNTRY));
    // The other player's wall comes first and raises the count to 1; the own wall must leave it
    // there. That is why both rounds expect the same number.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "own" : "other");
        const Ref<UserProfilePopup> popup = open(other);
        ASSERT_TRUE(popup && popup->pUserData());
        // No lobby delivers game data, so the account is entered by hand. SetActions then works
        // the buttons out again, which brings up the wall button that was hidden without an
        // account.
        popup->pUserData()->pIsKTZUser = true;
        // The wall counts as the own one when the actor ids match, although the record opened is
        // the same in both rounds; one more than the player's id is surely someone else.
        popup->pUserData()->pKTZActorId = own ? GameModels::pUser->ActorId : GameModels::pUser->ActorId + 1;
        popup->SetActions();
        tapOn("action_wall_button");
        EXPECT_EQ(otherWalls, 1);
        const auto wall = As<BrowserUserWallPopup>(Ref<Object>(popups->GetCurrent()));
        ASSERT_TRUE(wall) << "the wall comes up over the profile";
        // Both the wall and the profile beneath it have to go, or the next round would start with
        // popups still open.
        popups->RemoveAll();
        settle(20);
    }
    GameAction::OPEN_WALL_OTHER_PLAYER->Unregister(observer);
}

// The button asks, waits or ends a friendship by the relationship.
TEST_F(UserProfilePopupTest, TheFriendButtonFollowsTheRelationship) {
    // The relationship numbers are this table's own: 0 leaves the record as it came, 1 marks a
    // request waiting for an answer, and 2 makes a friend.
    struct Case {
        const char* name;
        const char* country;
        int32_t relationship;
        bool shown;
        bool touchable;
    };
    const Case cases[] = {
        {"stranger", COUNTRY, 0, true, true},
        {"asked", COUNTRY, 1, true, false},
        {"friend", COUNTRY, 2, true, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The case's name doubles as the cache id, so each case gets its own record and no
        // relationship carries over from the one before.
        const Ref<IFriend> other = Cached(entry.name);
        other->setName(std::string(entry.name));
        other->setSite(std::string(entry.country));
        if (entry.relationship == 1) {
            other->relationship().setAsPendingFriendResponse();
        } else if (entry.relationship == 2) {
            other->relationship().setAsFriend();
        }
        const Ref<UserProfilePopup> popup = open(other);
        ASSERT_TRUE(popup);
        const Ref<DisplayObject> button = popup->GetComponentByName<DisplayObject>("friend_request_button");
        EXPECT_EQ(button->visible(), entry.shown);
        // Whether a button takes touches matters only while it is shown: a waiting request keeps
        // it visible but dead to taps.
        if (entry.shown) {
            EXPECT_EQ(button->touchable, entry.touchable);
        }
        // Closed and settled before the next case, so open() finds that case's popup in front and
        // not this one.
        popup->CloseMe(true);
        settle(20);
    }
}

// A friend in a room of this game shows where: a world's room by the world's name, the mine by its mode's; a mode that
// is not shared, or someone who is no friend, shows nothing.
TEST_F(UserProfilePopupTest, AFriendInARoomShowsWhereTheyPlay) {
    // Mode 0 has no "Shareable" entry, unlike 2 and 8. That alone hides the section in its case,
    // where the person is a friend and the room has a world.
    CatalogsModel::pGameModeCatalog->MarkToRefresh();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(R"({
        "2": {"Id": "2", "UniqueId": 2, "Name": "KT_MODE_COOP", "Purchasable": true, "Shareable": true},
        "8": {"Id": "8", "UniqueId": 8, "Name": "KT_MODE_MINE", "Purchasable": true, "Shareable": true},
        "0": {"Id": "0", "UniqueId": 0, "Name": "KT_MODE_BATTLE", "Purchasable": true}})")
                                                        .value(),
                                                    std::nullopt);
    // A levelId of 0 means a room without a world: it is set up with no name, and the section
    // falls back to the mode's name. The text is compared only in cases that show the section.
    struct Case {
        const char* name;
        int32_t mode;
        int32_t levelId;
        bool friends;
        bool shown;
        const char* text;
    };
    const Case cases[] = {
        {"in a world", 2, 31, true, true, "Castle"},
        {"in the mine", 8, 0, true, true, "KT_MODE_MINE"},
        {"in a mode not shared", 0, 31, true, false, ""},
        {"no friend", 2, 31, false, false, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const Ref<IFriend> other = Cached(std::string("player ") + entry.name);
        other->setName(std::string(entry.name));
        other->setSite(std::string(COUNTRY));
        // Places the friend in this game rather than in one of the other apps, whose parts of the
        // section the next test covers.
        other->setApplicationType(std::string(ApplicationId::VMR));
        if (entry.friends) {
            other->relationship().setAsFriend();
        }
        const Ref<UserProfilePopup> popup = open(other);
        ASSERT_TRUE(popup && popup->pUserData());
        // Without a lobby no room arrives by itself, so it is set on the popup's data, and
        // SetActions is called to lay the popup out again with it.
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::string("room-7"), entry.levelId, 4, std::string(COUNTRY), entry.mode,
                    entry.levelId ? std::optional<std::string>("Castle") : std::nullopt);
        popup->pUserData()->pGameInstance = room;
        popup->SetActions();
        EXPECT_EQ(popup->GetComponentByName<DisplayObject>("currently_playing_container")->visible(), entry.shown);
        EXPECT_EQ(popup->height(), entry.shown ? FULL_HEIGHT : COMPACT_HEIGHT);
        // Without the section the button moves up by the height saved, 500 - 340 = 160, from 440
        // to 280. That keeps it 60 above the popup's bottom edge in both forms.
        EXPECT_EQ(popup->GetComponentByName<DisplayObject>("botton_corner_report_button")->y(),
                  entry.shown ? 440 : 440 - (FULL_HEIGHT - COMPACT_HEIGHT));
        if (entry.shown) {
            EXPECT_EQ(popup->GetComponentByName<TextField>("currently_playing_ktz_button_name")->text(), entry.text);
            // A picture shows itself once it has loaded; the other one stays hidden.
            const char* hidden = entry.mode == 8 ? "currently_playing_ktz_button_snapshot"
                                                 : "currently_playing_ktz_button_game_mode_snapshot";
            EXPECT_FALSE(popup->GetComponentByName<DisplayObject>(hidden)->visible());
        }
        popup->CloseMe(true);
        settle(20);
    }
    // The catalogue is static and outlives the test, so it is emptied again for the tests that
    // follow.
    CatalogsModel::pGameModeCatalog->MarkToRefresh();
    CatalogsModel::pGameModeCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// A friend last seen in another of the maker's apps: that app's part of the section, its logo by the player's country
// and its line naming the app.
TEST_F(UserProfilePopupTest, AFriendInAnotherAppShowsThatAppsPartAndLogo) {
    // Run before the first popup opens, so that the data about the other apps is ready when the
    // section looks for it.
    CrossProductConstants::Init();
    struct Case {
        const char* application;
        const char* country;
        const char* part;
        const char* logo;
    };
    // The first two rows differ only in country and give different logos, while DLV_2 in "es"
    // keeps a logo of its own. A null logo marks the part without an image, for which the logo and
    // title checks are skipped.
    const Case cases[] = {
        {"DLV", "de", "currently_playing_dlv_container", "big_asset.dlv_medium_logo"},
        {"DLV", "es", "currently_playing_dlv_container", "big_asset.wenu_medium_logo"},
        {"DLV_2", "es", "currently_playing_dlv_container", "big_asset.dlv_2_medium_logo"},
        {"PW", "de", "currently_playing_pw_container", nullptr},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.application) + " " + entry.country);
        // The country varies on the player and not on the friend, whose site stays "de"
        // throughout; so it is the viewer's country that picks the logo.
        GameModels::pUser->Country = std::string(entry.country);
        // Application and country together form the id, so the two DLV rows do not share a record.
        const Ref<IFriend> other = Cached(std::string("player in ") + entry.application + entry.country);
        other->setName(std::string("Pia"));
        other->setSite(std::string(COUNTRY));
        other->setApplicationType(std::string(entry.application));
        other->relationship().setAsFriend();
        const Ref<UserProfilePopup> popup = open(other);
        ASSERT_TRUE(popup);
        popup->SetActions();
        EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("currently_playing_container")->visible());
        for (const char* part :
             {"currently_playing_ktz_container", "currently_playing_dlv_container", "currently_playing_pw_container"}) {
            // Just one of the three parts may show, so the other two are checked to be hidden. The
            // std::string makes this a comparison of text; two char pointers would compare
            // addresses.
            EXPECT_EQ(popup->GetComponentByName<DisplayObject>(part)->visible(), std::string(part) == entry.part)
                << part;
        }
        if (entry.logo) {
            const auto logo = popup->GetComponentByName<DynamicImage>("currently_playing_dlv_icon");
            const auto title = popup->GetComponentByName<TextField>("currently_playing_dlv_container_title");
            ASSERT_TRUE(logo && title);
            EXPECT_EQ(logo->currentResourceId(), std::optional<std::string>(entry.logo));
            // Looks for the text key within the title rather than an exact match, which leaves
            // room for the app's name in the line.
            EXPECT_NE(std::string(title->text()).find("KT_CURRENTLY_PLAYING"), std::string::npos);
        }
        popup->CloseMe(true);
        settle(20);
    }
}

// A gift sent a moment ago makes the next one wait; a gift that has no conversation to go to says so.
constexpr double WAIT_MINUTES = 5;
// Timestamps are in milliseconds, so the wait of 5 minutes comes to 300,000.
constexpr double MINUTE_MS = 60'000;

TEST_F(UserProfilePopupTest, TheExperienceGiftWaitsItsTimeAndSaysSoWhenItCannotGo) {
    // These parameters are static and shared between tests, so the gift is switched on here and
    // off again at the end.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    parameters->pXpGiftEnabled = true;
    parameters->pXpGiftTimeRestrictionMinutes = WAIT_MINUTES;
    const Ref<IFriend> other = Cached("friend");
    other->setName(std::string("Rikko"));
    other->setSite(std::string(COUNTRY));
    other->relationship().setAsFriend();
    // The last gift is dated now, so the whole wait is still ahead and the tap must bring the
    // warning instead of a gift.
    GameModels::pUser->XpGift->LastTimestamp = SFSConnection::GetLocalUtcTime();
    Ref<UserProfilePopup> popup = open(other);
    ASSERT_TRUE(popup);
    const Ref<BaseButton> gift = popup->GetComponentByName<BaseButton>("action_x_gift_button");
    ASSERT_TRUE(gift->visible());
    tapOn("action_x_gift_button");
    settle(60);
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->popupName(), "XpGiftNotAvailableWarningPopup");
    // Being told to wait does not use up the gift: the button is disabled only once a gift has
    // been tried, as the second half shows.
    EXPECT_TRUE(gift->enabled()) << "the button stays usable";
    tapOn("ok_button");
    settle(40);
    // The warning is already gone; closing the profile too makes the next open a new visit with a
    // fresh button.
    popup->CloseMe(true);
    settle(20);
    ASSERT_EQ(popups->GetCurrent(), nullptr);

    // Six minutes back is 360,000 ms, one minute past the wait, so the time limit no longer stands
    // in the way.
    GameModels::pUser->XpGift->LastTimestamp = SFSConnection::GetLocalUtcTime() - (WAIT_MINUTES + 1) * MINUTE_MS;
    popup = open(other);
    ASSERT_TRUE(popup);
    tapOn("action_x_gift_button");
    settle(60);
    // The button is looked up again, since the one held above belongs to the first popup. It goes
    // dead even though the gift finds no conversation.
    EXPECT_FALSE(popup->GetComponentByName<BaseButton>("action_x_gift_button")->enabled()) << "one gift a visit";
    const Ref<BasePopup> told = popups->GetCurrent();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->popupName(), "SimpleTextPopup") << "without a signed-in platform there is no conversation";
    // The tests load no translations for this key, so the message shows the key itself.
    EXPECT_EQ(told->GetComponentByName<TextField>("message_text")->text(), "KT_GENERAL_ERROR");
    parameters->pXpGiftEnabled = false;
}

}  // namespace
}  // namespace tl::test
