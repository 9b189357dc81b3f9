// The tooltips of the lobby's display items: the previews of catalogue items, weapons and players' creations, a
// portal's title and the invitation to use an item, each built from its layout.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyGameContentPreviewTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/game/components/worlditems/lobby/ui/LobbyUserContentPreviewTooltip.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

// Makes each lobby tooltip on a full lobby world and checks the texts and visibility it ends up
// with. SetUp registers the layouts first, because a tooltip takes its components from them; Make
// then creates the tooltip over the shared item and anchor and runs frames until it is built, and
// only after that does a test call Setup to fill it. TextOf and Shows read the result back by
// component name. Every tooltip from Make is kept in a list, which TearDown disposes while the
// world still stands.
class LobbyTooltipsTest : public testing::Test {
protected:
    void SetUp() override {
        const std::pair<const char*, const char*> previews[] = {
            {LobbyGameContentPreviewTooltip::LAYOUT, LobbyGameContentPreviewTooltip::TILE_LAYOUT},
            {LobbyGameWeaponContentPreviewTooltip::LAYOUT, LobbyGameWeaponContentPreviewTooltip::TILE_LAYOUT},
            {LobbyUserContentPreviewTooltip::LAYOUT, LobbyUserContentPreviewTooltip::TILE_LAYOUT},
        };
        for (const auto& [layout, tile] : previews) {
            // The tile goes in first, so that it is already registered when the preview's layout
            // names it as a dependency. An id registered twice does no harm: the second call finds
            // the resource and returns.
            world.registerLayout(tile);
            world.registerLayout(layout, {tile});
        }
        world.registerLayout(LobbyFeaturedArenaTitleTooltip::LAYOUT);
        world.registerLayout(LobbyInteractionTooltip::LAYOUT);
    }

    /// A tooltip made as its item makes it, once its layout is built.
    template <class Tooltip, class... Args>
    Ref<Tooltip> Make(Args&&... args) {
        Ref<Tooltip> tooltip = New<Tooltip>(mItem, mAnchor, std::forward<Args>(args)...);
        // The check below holds only once these frames have run; a component looked up before the
        // build would not be found.
        world.frames(2);
        // An EXPECT rather than an ASSERT, because an ASSERT cannot return from a function that
        // has a result. The tooltip is therefore kept and disposed even when this fails.
        EXPECT_TRUE(tooltip->hasBeenCreated());
        mMade.push_back(tooltip);
        return tooltip;
    }

    // A missing field gives "(none)", not an empty string, so a check for "" still proves that the
    // field exists.
    static std::string TextOf(const LobbyTriggerTooltip& tooltip, const std::string& name) {
        const Ref<DynamicTextfield> field = tooltip.GetComponentByName<DynamicTextfield>(name);
        return field ? field->text() : "(none)";
    }
    // False means hidden or absent alike; only a true result proves that the component is there.
    static bool Shows(const LobbyTriggerTooltip& tooltip, const std::string& name) {
        const Ref<DisplayObject> node = tooltip.GetComponentByName<DisplayObject>(name);
        return node && node->visible();
    }

    // Runs before the fixture's members are destroyed, so the tooltips let go while the item, the
    // anchor and the world are all still alive.
    void TearDown() override {
        for (const Ref<LobbyTriggerTooltip>& tooltip : mMade) {
            tooltip->Dispose();
        }
    }

    // Declared first, so it is built before the members below and destroyed after them. Keep it at
    // the top: its constructor sets up the services and models that the tests rely on.
    test::LobbyWorld world;
    Ref<GameObject> mItem = New<GameObject>();
    Ref<Pivot3D> mAnchor = New<Pivot3D>();
    std::vector<Ref<LobbyTriggerTooltip>> mMade;
};

TEST_F(LobbyTooltipsTest, ACatalogueItemsPreviewShowsItsPriceUntilThePlayerOwnsIt) {
    auto lamp = New<BaseCatalogItemValueObject>();
    lamp->Id = "world_item_lamp";
    lamp->Name = "Lamp";
    lamp->Description = "Lights the way";
    // A currency and an amount around a colon. Only the amount reaches the price text: "hard:12"
    // shows "12".
    lamp->BuyCostRaw = "hard:12";
    const Ref<LobbyGameContentPreviewTooltip> preview = Make<LobbyGameContentPreviewTooltip>();
    preview->Setup(std::nullopt, nullptr, lamp);
    EXPECT_EQ(TextOf(*preview, "item_name_text"), "Lamp");
    EXPECT_EQ(TextOf(*preview, "item_info_text"), "Lights the way");
    EXPECT_EQ(TextOf(*preview, LobbyGameContentPreviewTooltip::PRICE_TEXT), "12");
    EXPECT_FALSE(Shows(*preview, LobbyGameContentPreviewTooltip::OWNED_TEXT));

    // Bought: the same tooltip set up again shows it as the player's.
    GameModels::pUser->Inventory->AddItem(lamp->Id);
    // Setup looks at the inventory again on each call, so the price that the first call showed has
    // to be taken down here, both its text and its icon.
    preview->Setup(std::nullopt, nullptr, lamp);
    EXPECT_TRUE(Shows(*preview, LobbyGameContentPreviewTooltip::OWNED_TEXT));
    EXPECT_FALSE(Shows(*preview, LobbyGameContentPreviewTooltip::PRICE_TEXT));
    EXPECT_FALSE(Shows(*preview, LobbyGameContentPreviewTooltip::PRICE_ICON));
}

TEST_F(LobbyTooltipsTest, APreviewOfAnItemAlreadyOwnedShowsNoPrice) {
    auto lamp = New<BaseCatalogItemValueObject>();
    lamp->Id = "world_item_lamp";
    lamp->Name = "Lamp";
    lamp->BuyCostRaw = "hard:12";
    // Owned before the first Setup, so no earlier call has shown a price. This covers the fresh
    // tooltip, where the test above covers the change from priced to owned.
    GameModels::pUser->Inventory->AddItem(lamp->Id);
    const Ref<LobbyGameContentPreviewTooltip> preview = Make<LobbyGameContentPreviewTooltip>();
    preview->Setup(std::nullopt, nullptr, lamp);
    EXPECT_TRUE(Shows(*preview, LobbyGameContentPreviewTooltip::OWNED_TEXT));
    EXPECT_FALSE(Shows(*preview, LobbyGameContentPreviewTooltip::PRICE_TEXT));
    EXPECT_FALSE(Shows(*preview, LobbyGameContentPreviewTooltip::PRICE_ICON));
}

TEST_F(LobbyTooltipsTest, AWeaponsPreviewIsBuiltFromTheWeaponsTile) {
    auto blaster = New<BaseCatalogItemValueObject>();
    blaster->Name = "Blaster";
    blaster->BuyCostRaw = "soft:300";
    const Ref<LobbyGameWeaponContentPreviewTooltip> preview = Make<LobbyGameWeaponContentPreviewTooltip>();
    preview->Setup(std::nullopt, nullptr, blaster);
    EXPECT_EQ(TextOf(*preview, "item_name_text"), "Blaster");
    // The weapon preview uses the same component name for its price as the plain preview, so the
    // constant of the other class finds it. "soft:300" gives "300".
    EXPECT_EQ(TextOf(*preview, LobbyGameContentPreviewTooltip::PRICE_TEXT), "300");
    EXPECT_TRUE(preview->GetComponentByName<DisplayObject>("tile_background"));
}

TEST_F(LobbyTooltipsTest, ACreationsPreviewNamesItAndItsMakerAsTheyWroteThem) {
    // The maker's line is this text with {0} replaced by the owner's name. It is asserted because
    // the texts checked below depend on it.
    ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(R"({"KT_LOBBY_CONTENT_BY": "by {0}"})"));
    auto creation = New<UserVehicleValueObject>();
    // Both names hold characters that mean something in markup. They must come out unchanged,
    // neither read as tags nor shown as entities.
    creation->ContentName = "<b>Zoom</b>";
    creation->OwnerName = "Pixel & Co";
    const Ref<LobbyUserContentPreviewTooltip> preview = Make<LobbyUserContentPreviewTooltip>(false);
    preview->Setup(std::nullopt, creation);
    EXPECT_EQ(TextOf(*preview, "item_name_text"), "<b>Zoom</b>");
    EXPECT_EQ(TextOf(*preview, "item_info_text"), "by Pixel & Co");
    EXPECT_FALSE(preview->fromSocialItem());
    // The manager is shared by the whole program, so the text loaded above is taken out again
    // before another test runs.
    LocalizationManager::GetInstance()->Reset();
}

TEST_F(LobbyTooltipsTest, ACreationWhoseMakerIsUnknownShowsItsNameInTheMiddleOfTheTile) {
    ASSERT_TRUE(LocalizationManager::GetInstance()->ReadJsonPiece(R"({"KT_LOBBY_CONTENT_BY": "by {0}"})"));
    auto creation = New<UserVehicleValueObject>();
    creation->ContentName = "Zippy";
    const Ref<LobbyUserContentPreviewTooltip> preview = Make<LobbyUserContentPreviewTooltip>(false);
    const Ref<DisplayObject> name = preview->GetComponentByName<DisplayObject>("item_name_text");
    const Ref<DisplayObject> tile = preview->GetComponentByName<DisplayObject>("tile_background");
    ASSERT_TRUE(name && tile);
    // Read after the build but before Setup, which moves the name when there is no maker. This is
    // the position that the second Setup must bring back.
    const double laidOut = name->y();
    // The two middles can be compared only while both nodes measure y from the same origin. A node
    // at y 10 with height 20 has its middle at 20.
    const auto middleOf = [](const Ref<DisplayObject>& node) {
        return node->y() + node->height() / 2;
    };

    preview->Setup(std::nullopt, creation);
    EXPECT_EQ(TextOf(*preview, "item_info_text"), "");
    EXPECT_NEAR(middleOf(name), middleOf(tile), 1.0) << "no empty band under the name";

    // Set up again once the maker is known: the name goes back above the maker's line.
    creation->OwnerName = "Pixel";
    preview->Setup(std::nullopt, creation);
    EXPECT_EQ(TextOf(*preview, "item_info_text"), "by Pixel");
    // Compared exactly: the name must return to its laid-out position, not to one near it, however
    // often Setup runs.
    EXPECT_EQ(name->y(), laidOut);
    LocalizationManager::GetInstance()->Reset();
}

TEST_F(LobbyTooltipsTest, APortalsTitleNamesTheGameModeUnderTheDescription) {
    const Ref<LobbyFeaturedArenaTitleTooltip> title = Make<LobbyFeaturedArenaTitleTooltip>();
    title->Setup("The sky castle", 4);
    EXPECT_EQ(TextOf(*title, LobbyTriggerTooltip::TITLE_TEXT), "The sky castle");
    // Only some text is asked for, since the wording of the mode's name is not set by this test.
    EXPECT_NE(TextOf(*title, LobbyFeaturedArenaTitleTooltip::GAME_MODE_TEXT), "");
    EXPECT_EQ(title->gameMode(), 4);
}

TEST_F(LobbyTooltipsTest, AnInvitationShowsItsCaptionAndTellsItsItemOfEveryTap) {
    // The caption goes in through the constructor, so this tooltip needs no Setup call before its
    // text can be read.
    const Ref<LobbyInteractionTooltip> invitation = Make<LobbyInteractionTooltip>(std::string("Upgrades"));
    EXPECT_EQ(TextOf(*invitation, LobbyTriggerTooltip::TITLE_TEXT), "Upgrades");
    // The callback holds this local by reference, so nothing may dispatch a tap once the test's
    // body has ended.
    int32_t taps = 0;
    invitation->clicked()->add(Callback<void()>([&taps] { ++taps; }));
    // The whole panel is the layout's button: a tap on it, not only a call, reaches the item.
    const auto button = invitation->GetComponentByName<BaseButton>(BaseHideableTooltip::CONTENT);
    ASSERT_TRUE(button) << "the invitation's panel is a button";
    button->triggeredSignal()->dispatch(button);
    // The second tap shows that the listener stays on after the first one.
    button->triggeredSignal()->dispatch(button);
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace tl
