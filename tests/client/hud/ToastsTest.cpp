// The toasts of play from the compiled pack: every type has its class and layout, what each shows of its message,
// the social item's countdown, the VIP colour of names, and pictures of all of them on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/notifications/BattleNotifications.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/notifications/GameNotificationGeneric.h"
#include "client/commonui/notifications/GameNotificationLevelUp.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/commonui/notifications/GameNotificationZozozaVadmPlaced.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/commonui/notifications/ParkourNotifications.h"
#include "client/hud/HudFixture.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

// Only the view id is filled in, because the kill, revenge and nemesis messages below are the sole
// users and no row here checks anything else about the weapon.
Ref<WeaponSkinCatalogItemValueObject> Weapon(const std::string& viewId) {
    auto weapon = New<WeaponSkinCatalogItemValueObject>();
    weapon->setViewId(viewId);
    return weapon;
}

// The name is a text key, not the words on screen: the rows below expect it to come out as "Star
// Shard".
Ref<CollectibleCatalogItemValueObject> Star() {
    auto star = New<CollectibleCatalogItemValueObject>();
    star->Name = "KT_COLLECTIBLE_STAR";
    star->PreviewViewId = "collectible_star";
    return star;
}

// As with the star, the name is a text key; it reads "Stardust" in the toast.
Ref<CraftingMaterialCatalogItemValueObject> Stardust() {
    auto material = New<CraftingMaterialCatalogItemValueObject>();
    material->Name = "KT_MATERIAL_STARDUST";
    material->setViewId("material_stardust");
    return material;
}

// The duration is in minutes, while the toast counts in milliseconds: 1 here becomes a countdown
// of 60000.
Ref<ZozozaVadmCatalogItemValueObject> SocialItem(const std::string& viewId, const std::string& category,
                                                 double minutes) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->setViewId(viewId);
    item->Category = category;
    item->Duration = minutes;
    return item;
}

// The fixture takes its screen size as a test parameter, so each suite built on it needs an
// INSTANTIATE line at the end of the file.
class ToastsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The layouts have to be loaded before the first toast is made. The tests read text fields
        // straight after enqueueing, with no frame in between, and that works only if the toast's
        // layout is built along with it.
        preload({GameNotification::DEPENDENCIES().begin(), GameNotification::DEPENDENCIES().end()});
    }
    const Ref<GameNotificationsDisplayer>& side() const { return root->sideNotifications(); }
    const Ref<GameNotificationsDisplayer>& bottom() const { return root->bottomNotifications(); }
    /// The newest toast of a list.
    static Ref<GameNotification> newest(const Ref<GameNotificationsDisplayer>& list) {
        // An empty list gives null, which textOf accepts. Tests that call through the result
        // directly rely on a toast having just entered an empty list.
        return list->shown().empty() ? nullptr : list->shown().back();
    }
    static std::string textOf(const Ref<GameNotification>& toast, const char* name) {
        // A missing toast and a missing field both end as "(none)", so a wrong name or an absent
        // toast shows up as a readable text mismatch instead of a null dereference.
        const Ref<TextField> field = toast ? toast->GetComponentByName<TextField>(name) : nullptr;
        return field ? field->text() : "(none)";
    }
};

TEST_P(ToastsTest, EveryTypeHasItsClassAndEveryClassItsPreloadedLayout) {
    const auto& classes = GameNotificationsDisplayer::CLASS_PER_TYPE();
    const std::vector<std::string>& layouts = GameNotification::DEPENDENCIES();
    EXPECT_EQ(layouts.size(), 15u) << "the join-room toast wears the left-room layout";
    // The index into the class table is the type number itself, so the trace names the type that
    // failed.
    for (int32_t type = 0; type < static_cast<int32_t>(classes.size()); ++type) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(classes[static_cast<size_t>(type)]);
        // The toast is created bare, without a message: its layout id and its built state must not
        // depend on one.
        const Ref<GameNotification> toast = classes[static_cast<size_t>(type)].create();
        const std::optional<std::string> layout = toast->resourceId();
        ASSERT_TRUE(layout);
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), *layout), layouts.end()) << *layout;
        EXPECT_TRUE(toast->hasBeenCreated()) << "a preloaded layout is built with the toast";
        // This toast never joins a displayer's list, so nothing else in the test disposes of it.
        toast->Dispose();
    }
    // Numbers outside the table, above as well as below zero, must give an empty class rather than
    // index past its ends.
    EXPECT_FALSE(GameNotificationsDisplayer::ClassOfType(16));
    EXPECT_FALSE(GameNotificationsDisplayer::ClassOfType(-1));
}

// Each row puts one message into an empty list and reads back one text field, so a new toast type
// can be covered by adding a row.
TEST_P(ToastsTest, EachToastShowsWhatItsMessageSays) {
    // bottomList picks the displayer that gets the message, and field is the name of the text
    // field inside that toast's layout.
    struct Row {
        Value message;
        bool bottomList;
        const char* field;
        std::string expected;
    };
    // The name carries a tag on purpose: the rows expect "Ada<b>" back letter for letter, so a
    // player's name must not be taken as markup.
    const Ref<GameModeUserData> ada = Player(11, "Ada<b>");
    const Ref<GameModeUserData> bo = Player(12, "Bo");
    // The score rows cover the three signs: 0 is shown bare, 5 as "+5" and -2 as "-2". The record
    // of 83456 ms is 83 whole seconds, or 1 minute 23, with 456 ms left; cut to hundredths, that
    // gives "01:23:45".
    const std::vector<Row> rows = {
        {BattleNotificationKill::CreateMessage(ada, bo, Weapon("blaster_default")), false, "target_name", "Bo"},
        {BattleNotificationKillHimself::CreateMessage(ada), false, "killer_name", "Ada<b>"},
        {GameNotificationJoinRoom::CreateMessage(bo), false, "user_name", "Bo joined"},
        {BattleNotificationNemesis::CreateMessage(ada, bo, Weapon("cannon_blue")), false, "killer_name", "Ada<b>"},
        {BattleNotificationScoreChanged::CreateMessage("KT_SCORE_BLAST", 0), true, "message_text", "Blast 0"},
        {BattleNotificationScoreChanged::CreateMessage("KT_SCORE_ASSIST", 5), true, "message_text", "Assist +5"},
        {BattleNotificationScoreChanged::CreateMessage("KT_SCORE_SUICIDE", -2), true, "message_text", "Self-blast -2"},
        {GameNotificationCoinsPickup::CreateMessage("KT_COINS", 25), true, "message_text", "+25 Coins"},
        {ParkourNotificationNewRecord::CreateMessage(bo, 83456), false, "time_value", "01:23:45"},
        {GameNotificationCollectiblePickup::CreateMessage(Star(), 3), true, "message_text", "Star Shard +3"},
        {GameNotificationCollectibleThreshold::CreateMessage(Star(), 12), true, "message_text",
         "12 Star Shard: enough to craft!"},
        {GameNotificationMaterialPickup::CreateMessage(Stardust(), 4), true, "message_text", "+4 Stardust"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        const Ref<GameNotificationsDisplayer>& list = row.bottomList ? bottom() : side();
        // With nothing else in the list the toast enters at once, which is why no frames are run
        // before it is read.
        list->EnqueueNotification(row.message);
        const Ref<GameNotification> toast = newest(list);
        ASSERT_TRUE(toast && toast->entered());
        EXPECT_EQ(textOf(toast, row.field), row.expected);
        // The list has to be emptied for each row, or the next toast would wait for its turn to
        // slide in and would not yet have entered when checked.
        root->CleanAllNotifications();
    }
}

// The row's width depends on its text, so the centring is tried on two messages of different
// wording.
TEST_P(ToastsTest, ABottomToastsRowStandsInTheMiddleOfItsPillAndTheToastGrowsFromThere) {
    const std::vector<Value> messages = {BattleNotificationScoreChanged::CreateMessage("KT_SCORE_BLAST", 10),
                                         GameNotificationCoinsPickup::CreateMessage("KT_COINS", 25)};
    for (const Value& message : messages) {
        bottom()->EnqueueNotification(message);
        const Ref<GameNotification> toast = newest(bottom());
        ASSERT_TRUE(toast && toast->entered());
        const Ref<DisplayObject> pill = toast->GetComponentByName<DisplayObject>("notification_background");
        const Ref<DisplayObject> row = toast->GetComponentByName<DisplayObject>("content_list");
        ASSERT_TRUE(pill && row);
        // Both bounds are taken in the toast's own space, so they compare directly with each other
        // and with its pivot, whatever scale the entrance has reached.
        const Rectangle pillBounds = pill->getBounds(toast.get());
        const Rectangle rowBounds = row->getBounds(toast.get());
        SCOPED_TRACE(textOf(toast, "message_text"));
        // With a pill at x 10 and 200 wide, and a row at x 40 and 140 wide, the margin before is
        // 30 and the margin after is 210 - 180 = 30; the pivot would then be 110.
        const double before = rowBounds.x - pillBounds.x;
        const double after = pillBounds.x + pillBounds.width - (rowBounds.x + rowBounds.width);
        // Equal margins alone would also hold for a row sticking out evenly on both sides, where
        // both are negative, so the first one must be positive.
        EXPECT_GT(before, 0);
        EXPECT_NEAR(before, after, 1.0) << "as much of the pill before the row as after it";
        EXPECT_NEAR(toast->pivotX(), pillBounds.x + pillBounds.width / 2, 0.5) << "it grows from the pill's middle";
        root->CleanAllNotifications();
    }
}

TEST_P(ToastsTest, TheMinesExtractionShowsEachCrystalKindAndTheTokensItWasWorth) {
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    // Each star is worth 2 tokens here, the figure behind the Stardust count expected below.
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(
        Value::MakeMap(
            {{"star", Value::MakeMap({{"Id", "star"}, {"Name", "KT_COLLECTIBLE_STAR"}, {"MiningTokens", 2}})}}),
        std::nullopt);
    CatalogsModel::pCraftingMaterialsCatalog->MarkToRefresh();
    // The token is looked up under the model's own id constant; giving it the Stardust name makes
    // the second toast's text predictable.
    CatalogsModel::pCraftingMaterialsCatalog->LoadFromObject(
        Value::MakeMap({{std::string(MiningUserModel::MATERIAL_TOKEN),
                         Value::MakeMap({{"Id", std::string(MiningUserModel::MATERIAL_TOKEN)},
                                         {"Name", "KT_MATERIAL_STARDUST"}})}}),
        std::nullopt);
    const Ref<MiningUserModel>& mining = GameModels::pUser->MiningData;
    mining->Setup();
    mining->pStorageAmount = 10;
    // The same crystal is added three times to show that extraction gathers a kind into one toast
    // with its count, not one toast for each crystal.
    for (int32_t crystal = 0; crystal < 3; ++crystal) {
        mining->AddCrystal("star");
    }
    mining->ExtractAllLoot(false);
    // Toasts enter one per slide of 500 ms.
    run(40);
    std::vector<std::string> texts;
    // The list runs from oldest to newest, so the texts come out in the order the toasts entered.
    // The 40 frames just run are about 667 ms, enough for the second toast to follow the first.
    for (const Ref<GameNotification>& toast : bottom()->shown()) {
        texts.push_back(textOf(toast, "message_text"));
    }
    // Three crystals at 2 tokens each make the 6 Stardust.
    EXPECT_EQ(texts, (std::vector<std::string>{"Star Shard +3", "+6 Stardust"}));
    root->CleanAllNotifications();
    // The catalogs are static and outlive the test, so they are emptied again for the tests that
    // follow. The check above is an EXPECT, so this cleanup runs even when it fails.
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
    CatalogsModel::pCraftingMaterialsCatalog->MarkToRefresh();
    CatalogsModel::pCraftingMaterialsCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

// A chest's rewards are announced in the order the room lists them, the ones held for the round first, and the
// coins last.
TEST_P(ToastsTest, AChestsRewardsShowTheRoundsFirstThenTheKeptOnesThenTheCoins) {
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    // The push names its items by number only, so the unique ids 1 and 2 are what tie its entries
    // to the star and the shell.
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(
        Value::MakeMap({{"star", Value::MakeMap({{"Id", "star"},
                                                 {"UniqueId", 1},
                                                 {"Name", "KT_COLLECTIBLE_STAR"},
                                                 {"PreviewViewId", "collectible_star"}})},
                        {"shell", Value::MakeMap({{"Id", "shell"},
                                                  {"UniqueId", 2},
                                                  {"Name", "KT_COLLECTIBLE_SHELL"},
                                                  {"PreviewViewId", "collectible_shell"}})}}),
        std::nullopt);
    // Builds one entry as it travels on the wire: the amount, the catalog space the item belongs
    // to, and its unique id within that space.
    const auto reward = [](int32_t uniqueId, int32_t amount) {
        WireObject entry;
        entry.putInt("a", amount);
        entry.putInt("c", CatalogSpace::CATALOG_SPACE_COLLECTIBLE.Value);
        entry.putInt("id", uniqueId);
        return WireValue::FromObject(entry);
    };
    WireObject push;
    // The 3 stars under "r" are written first but must be shown after everything under "tr". Stars
    // stand in both lists, and the two amounts stay apart as +2 and +3 instead of adding up to 5.
    push.putArray("r", {reward(1, 3)});
    push.putArray("tr", {reward(1, 2), reward(2, 1)});
    push.putInt("s", 25);
    // The message is applied by hand, so its handling is tested without a connection.
    New<MiningChestRewardReceive>("mcr")->Apply("mcr", push);
    // Toasts enter one per slide of 500 ms, three at most on screen: each is read as it comes in.
    std::vector<std::string> texts;
    // The condition doubles as the recorder: whenever the newest text differs from the last one
    // noted, it is added. This works because no two neighbouring rewards read the same; equal ones
    // in a row would be noted once.
    runUntil([&] {
        const std::string newestText = textOf(newest(bottom()), "message_text");
        // The check for a toast keeps the "(none)" of a still empty list out of the record.
        if (newest(bottom()) && (texts.empty() || texts.back() != newestText)) {
            texts.push_back(newestText);
        }
        return texts.size() == 4;
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"+2 Star Shard", "+1 Sea Shell", "+3 Star Shard", "+25 Coins"}));
    root->CleanAllNotifications();
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
}

TEST_P(ToastsTest, APlayersNameTurnsGoldOnlyForAVipMembership) {
    side()->EnqueueNotification(GameNotificationLevelUp::CreateMessage(Player(21, "Plain", false)));
    const Ref<TextField> plain = newest(side())->GetComponentByName<TextField>("user_name");
    EXPECT_EQ(plain->color(), GameNotification::NAME_COLOR);
    root->CleanAllNotifications();
    // The VIP toast comes between two plain ones so that its colour could carry over into the
    // third if it were not set again.
    side()->EnqueueNotification(GameNotificationLevelUp::CreateMessage(Player(22, "Shiny", true)));
    const Ref<GameNotification> toast = newest(side());
    EXPECT_EQ(toast->GetComponentByName<TextField>("user_name")->color(), GameNotification::VIP_NAME_COLOR);
    // The same toast, reused from its pool for a plain player, starts white again.
    root->CleanAllNotifications();
    side()->EnqueueNotification(GameNotificationLevelUp::CreateMessage(Player(23, "Next", false)));
    // The colour check below proves a reset only if this is the very same object; a fresh toast
    // would have the plain colour anyway.
    ASSERT_EQ(newest(side()), toast) << "toasts are pooled by class";
    EXPECT_EQ(toast->GetComponentByName<TextField>("user_name")->color(), GameNotification::NAME_COLOR);
}

TEST_P(ToastsTest, ASocialItemCountsDownBySecondsAndLeavesWhenItsTimeRunsOut) {
    // A room effect of one minute: its time shows without hours and drops once a second.
    side()->EnqueueNotification(
        GameNotificationZozozaVadmPlaced::CreateMessage(Player(31, "Cy"), SocialItem("mass_cheer", "room_effect", 1)));
    auto effect = As<GameNotificationZozozaVadmPlaced>(newest(side()));
    ASSERT_TRUE(effect);
    // One minute is 60000 ms, and the text holds minutes and seconds only.
    EXPECT_EQ(textOf(effect, "remaining_time"), "01:00");
    run(59);
    // The countdown is an optional value that is present only while one is running, hence the
    // dereference. At 60 frames a second, 59 frames fall just short of the first step.
    EXPECT_EQ(*effect->countdown(), 60000) << "nothing changes within the first second";
    run(2);
    // The step takes off the time that really passed, which may overshoot by a frame or so: 61
    // frames are about 1017 ms and leave 58983, hence the tolerance, and hence 58 rather than 59
    // in the text.
    EXPECT_NEAR(*effect->countdown(), 59000, 2 * FRAME_MS) << "a whole second's frames come off at once";
    EXPECT_EQ(textOf(effect, "remaining_time"), "00:58") << "the time shown is truncated to whole seconds";
    // The icon's resource id is put together from the item's view id, "mass_cheer", set between a
    // fixed prefix and a "_small" ending.
    EXPECT_EQ(effect->GetComponentByName<DynamicImage>("social_item_icon")->currentResourceId(),
              std::optional<std::string>("social_item.preview.mass_cheer_small"));
    root->CleanAllNotifications();

    // A placed item runs no countdown and shows no time.
    side()->EnqueueNotification(
        GameNotificationZozozaVadmPlaced::CreateMessage(Player(32, "Di"), SocialItem("birthday_cake", "room_item", 0)));
    auto placed = As<GameNotificationZozozaVadmPlaced>(newest(side()));
    // No countdown means an empty value, not 0, and the text field stays in the layout but is
    // hidden.
    EXPECT_FALSE(placed->countdown());
    EXPECT_FALSE(placed->GetComponentByName<TextField>("remaining_time")->visible());
    root->CleanAllNotifications();

    // 2500 ms: below 0 at the third whole second, then a 250 ms fade, and the toast is gone.
    side()->EnqueueNotification(GameNotificationZozozaVadmPlaced::CreateMessageWithInfo(
        Player(33, "Ed"), 2500, "social_item.preview.confetti_small"));
    auto timed = As<GameNotificationZozozaVadmPlaced>(newest(side()));
    ASSERT_TRUE(timed);
    // This message carries milliseconds and a finished icon id instead of an item. 2500 ms
    // truncates to 2 seconds.
    EXPECT_EQ(textOf(timed, "remaining_time"), "00:02");
    // 123 frames are about 2050 ms, enough for two steps: 2500 less a little over 2000 leaves
    // under half a second.
    run(123);
    EXPECT_EQ(textOf(timed, "remaining_time"), "00:00");
    // A time of "00:00" does not end the toast by itself, since the remainder is still above 0.
    EXPECT_EQ(side()->shownCount(), 1);
    // This brings the total to 184 frames, about 3067 ms, just past the third step. The countdown
    // is then cleared at once, while the toast stays counted as shown until its fade is over.
    run(61);
    EXPECT_FALSE(timed->countdown()) << "it fell below 0 at the third second";
    EXPECT_EQ(side()->shownCount(), 1) << "and is fading out";
    // 20 frames are about 333 ms, longer than the fade.
    run(20);
    EXPECT_EQ(side()->shownCount(), 0) << "about 250 ms later it is gone, long before its 10 s";
}

using ToastPicturesTest = ToastsTest;

// The alias above gives the same fixture a second suite name, so the pictures can be taken at more
// screen sizes than the other tests run at.
TEST_P(ToastPicturesTest, EveryToastIsPicturedOnScreen) {
    const Ref<GameModeUserData> ada = Player(41, "Ada", true);
    // The level is set before any message is made from this player, so the level-up toast can show
    // it.
    ada->Level = 12;
    const Ref<GameModeUserData> bo = Player(42, "Bo");
    const Ref<GameModeUserData> kim = Player(43, "Kimberly");
    // One sheet is one saved picture: its name serves as both the trace and the picture's name,
    // and its messages fill the two lists side by side.
    struct Sheet {
        const char* name;
        std::vector<Value> side;
        std::vector<Value> bottom;
    };
    const std::vector<Sheet> sheets = {
        {"toasts_battle",
         {BattleNotificationKill::CreateMessage(ada, bo, Weapon("blaster_default")),
          BattleNotificationKillHimself::CreateMessage(kim),
          BattleNotificationRevenge::CreateMessage(bo, ada, Weapon("rocket_purple")),
          BattleNotificationNemesis::CreateMessage(kim, bo, Weapon("hammer_blue"))},
         {BattleNotificationScoreChanged::CreateMessage("KT_SCORE_BLAST_1", 20),
          BattleNotificationScoreChanged::CreateMessage("KT_SCORE_FIRST_BLAST", 5),
          GameNotificationCoinsPickup::CreateMessage("KT_COINS", 25)}},
        {"toasts_room",
         {GameNotificationJoinRoom::CreateMessage(bo), GameNotificationLeftRoom::CreateMessage(kim),
          GameNotificationLevelUp::CreateMessage(ada),
          GameNotificationZozozaVadmPlaced::CreateMessage(bo, SocialItem("mass_cheer", "room_effect", 2))},
         {GameNotificationCollectiblePickup::CreateMessage(Star(), 3),
          GameNotificationCollectibleThreshold::CreateMessage(Star(), 10),
          GameNotificationMaterialPickup::CreateMessage(Stardust(), 4)}},
        {"toasts_parkour",
         {ParkourNotificationRoundCompleted::CreateMessage(kim, 95120),
          ParkourNotificationNewRecord::CreateMessage(ada, 61070),
          GameNotificationZozozaVadmPlaced::CreateMessageWithInfo(bo, 45000, "social_item.preview.low_gravity_small")},
         {GameNotificationGeneric::CreateMessage("hard_currency_icon", "+2 Diamonds")}},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        for (const Value& message : sheet.side) {
            // The messages go in through the root here, not through the lists directly, so its two
            // enqueue calls are covered as well.
            root->EnqueueSideGameNotification(message);
        }
        for (const Value& message : sheet.bottom) {
            root->EnqueueBottomGameNotification(message);
        }
        // One side toast enters per 500 ms slide; the last is in after its 400 ms entrance.
        run(static_cast<int32_t>(sheet.side.size()) * 30 + 10);
        // For four side toasts the wait was 4 * 30 + 10 = 130 frames, about 2167 ms: the last
        // enters at 1500 ms and is settled by 1900. The counts also make sure that none has left
        // before the picture is taken.
        EXPECT_EQ(side()->shownCount(), static_cast<int32_t>(sheet.side.size()));
        // A sheet may hold at most three bottom toasts, as many as that list shows at a time; a
        // fourth would break this count.
        EXPECT_EQ(bottom()->shownCount(), static_cast<int32_t>(sheet.bottom.size()));
        // The picture is saved before the lists are cleaned, and the cleaning leaves the next
        // sheet an empty screen.
        save(sheet.name);
        root->CleanAllNotifications();
    }
}

// One screen size is enough for the checks of text and timing; the pictures are also taken on a
// larger, wider screen, where the layout can differ.
INSTANTIATE_TEST_SUITE_P(Screens, ToastsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, ToastPicturesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
