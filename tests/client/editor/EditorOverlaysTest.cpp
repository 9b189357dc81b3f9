// The editors' size and option overlays over a layout catalogue of the test's own: which sizes each kind of content
// is offered and in what order, which sizes a world's theme and landscape leave, that only a VIP lock refuses a
// size, where a chosen size goes (through its theme's template for a world), and what the prefab and pet editors'
// options offer and do.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EditorSceneFixture.h"
#include "base/Json.h"
#include "client/app/SpinnerDialog.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUseContent.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorLayouts.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

using Ids = std::vector<std::string>;

/// Sizes of every kind: worlds with and without room for a painted landscape, one for VIPs, one behind a level and
/// one not for sale; two prefab sizes out of shop order; a robot part's; a robot's, which no overlay offers.
Value TestLayouts() {
    // The rows are keyed by their id, and the ids return as the expected values of the tests
    // below.
    Value rows = Value::MakeMap();
    // Empty rules leave BuyRules out of the row altogether instead of storing an empty text.
    const auto add = [&rows](const std::string& id, int32_t type, int32_t order, bool background,
                             const std::string& rules = "", bool purchasable = true) {
        // View id and description derive from the id, so a tile can be traced to its row:
        // prefab_small gets prefab_small_view and KT_prefab_small.
        Value row = Value::MakeMap({{"Id", id},
                                    {"Type", type},
                                    {"ShopOrder", order},
                                    {"ViewId", id + "_view"},
                                    {"Purchasable", purchasable},
                                    {"AllowsBackground", background},
                                    {"Description", "KT_" + id}});
        if (!rules.empty()) {
            row.set("BuyRules", rules);
        }
        rows.set(id, row);
    };
    // Type 3 is a world. The wide one is added first but has shop order 2, after the flat one's 1,
    // so a list in order of adding would fail the order check.
    add("world_wide", 3, 2, true);
    add("world_flat", 3, 1, false);
    // The locked sizes stay purchasable: they are expected among the tiles, and the lock matters
    // only when one is chosen.
    add("world_crowned", 3, 3, true, "vip");
    add("world_levelled", 3, 4, true, "level:60");
    // The one row with Purchasable off; it must be missing even where a theme names it.
    add("world_unsold", 3, 5, true, "", false);
    // Type 2 is a prefab; again the later shop order, 12, is added before the earlier, 11.
    add("prefab_big", 2, 12, false);
    add("prefab_small", 2, 11, false);
    add("part_one", 1, 20, false);
    // Type 4 has no overlay in these tests, so this id showing up in a list would mean that the
    // filter by type leaks.
    add("robot_one", 4, 30, false);
    return rows;
}

// The option tiles of the prefab, world and pet editors in one catalogue, told apart by their
// owner. An overlay that ignored the owner would offer the tiles of the others too.
Value OptionTiles() {
    Value rows = Value::MakeMap();
    int32_t order = 0;
    const auto add = [&](const std::string& id, const std::string& owner) {
        // A braced list is evaluated from left to right, so the counter is raised for UniqueId
        // before ShopOrder reads it: the first tile gets 1 and 1, the second 2 and 2.
        rows.set(id, Value::MakeMap({{"Id", id},
                                     {"UniqueId", ++order},
                                     {"Owners", Value::MakeList({Value(owner)})},
                                     {"ShopOrder", order}}));
    };
    using Prefab = ChoiceOverlayConfigurationPrefabEditorOptions;
    add(Prefab::SUGGESTIONS, Prefab::CATEGORY_OWNER);
    add(Prefab::SNAPSHOT_MODE, Prefab::CATEGORY_OWNER);
    add(Prefab::USE_NOW, Prefab::CATEGORY_OWNER);
    using World = ChoiceOverlayConfigurationArenaEditorOptions;
    // The world's picture mode comes before its suggestions, the reverse of the prefab's order
    // above; the expected lists below depend on it.
    add(World::SNAPSHOT_MODE, World::CATEGORY_OWNER);
    add(World::SUGGESTIONS, World::CATEGORY_OWNER);
    add(ChoiceOverlayConfigurationPetEditorOptions::SNAPSHOT_MODE,
        ChoiceOverlayConfigurationPetEditorOptions::CATEGORY_OWNER);
    return rows;
}

// Keeps the order of the tiles, so that comparing the ids checks the sorting as well as the
// selection.
Ids IdsOf(const ChoiceOverlayConfiguration::CategoryList& tiles) {
    Ids ids;
    for (const Ref<CategoryCatalogItemValueObject>& tile : tiles) {
        ids.push_back(tile->Id);
    }
    return ids;
}

// A theme named castle that allows the given sizes. Whether it has templates is set on the object
// after loading, not through the loaded row.
Ref<WorldThemesCatalogItemValueObject> Theme(const Ids& layouts, bool templates) {
    Value list = Value::MakeList();
    for (const std::string& id : layouts) {
        list.mutableList().push_back(Value(id));
    }
    const Ref<WorldThemesCatalogItemValueObject> theme = New<WorldThemesCatalogItemValueObject>();
    theme->LoadFromObject(Value::MakeMap({{"Id", "castle"}, {"ViewId", "castle"}, {"Layouts", list}}));
    theme->HasTemplates = templates;
    return theme;
}

/// The scene's policy as far as the size overlays reach it: it keeps every layout handed to it.
class LayoutsContext final : public BaseSceneContext {
public:
    struct Selection {
        Ref<Object> layout;
        Value templateBytes;
        Ref<Object> theme;
    };
    // Only records. The position in pSelected is the order of the choices, which the tests use to
    // tell one choice from the next.
    void SelectLayout(const Ref<Object>& layout, const Value& templateBytes, const Ref<Object>& theme) override {
        pSelected.push_back({layout, templateBytes, theme});
    }
    std::vector<Selection> pSelected;
};

/// An editing state of content of the test's: it keeps count of its picture modes and saves, and has unsaved
/// changes when the test says so.
class OptionsState final : public BaseEditorState {
public:
    OptionsState(const Ref<UserContentValueObject>& content, const Ref<EditorScene>& scene)
        : BaseEditorState(content, scene, nullptr, nullptr) {}

    // Stands in for real changes: the test sets pUnsaved to decide whether using the content has
    // to save first.
    bool IsSaveAvailable() const override { return pUnsaved; }
    // Counts the request and finishes nothing. The test dispatches pSaveContentDone itself and can
    // therefore look at the time between the start and the end of a save.
    void StartSavingProcess(bool) override { ++pSaves; }
    void OnSnapshotMode() override { ++pSnapshotModes; }

    bool pUnsaved = false;
    int32_t pSaves = 0;
    int32_t pSnapshotModes = 0;
};

class EditorOverlaysTest : public test::EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        // Without this the set-up would go on after a fatal failure of the base fixture, with a
        // scene that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        reloadLayouts(TestLayouts());
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
        CatalogsModel::pItemCategoryCatalog->LoadFromObject(OptionTiles(), std::nullopt);
        // A fresh user for each test; the refusal of the VIP size rests on this user not being a
        // VIP.
        GameModels::pUser = New<UserModel>();
        context = New<LayoutsContext>();
        // The overlays under test are built with null for their leading arguments, and their
        // choices still have to arrive in this context.
        scene->setContext(context);
        NativeDialogController::SetPresenter(dialog);
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        // The presenter and the entries reset below are shared beyond this fixture, so they are
        // cleared here lest a later test meet this one's dialog, landscape or user.
        NativeDialogController::SetPresenter(nullptr);
        UserSessionHelper::pEditor->pPreselectedItem = nullptr;
        GameModels::pUser = nullptr;
        CatalogsModel::pItemCategoryCatalog->MarkToRefresh();
        CatalogsModel::pItemCategoryCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        // The other tests of this program play on the pack's sizes.
        std::ifstream in("content/catalogues/voxelLayouts.json");
        // The path is relative, so the test program has to run from the directory that holds
        // content.
        std::stringstream text;
        text << in.rdbuf();
        reloadLayouts(ParseJson(text.str()).value());
        EditorSceneFixture::TearDown();
    }
    static void reloadLayouts(const Value& rows) {
        CatalogsModel::pVoxelsLayoutsCatalog->MarkToRefresh();
        CatalogsModel::pVoxelsLayoutsCatalog->LoadFromObject(rows, std::nullopt);
    }
    /// Puts an editing state of the content in place, as the editor's state manager enters it.
    Ref<OptionsState> editing(const Ref<UserContentValueObject>& content) {
        // The number is raised before use, so the first state is registered as 1 and a second call
        // in the same test gets 2 instead of replacing the first.
        const Ref<OptionsState> state = New<OptionsState>(content, scene);
        ++mStates;
        scene->pStateManager->RegisterState(state, mStates);
        scene->pStateManager->ChangeState(mStates);
        // Two frames for the change of state to take effect before the test asks the overlays
        // anything.
        world.frames(2);
        return state;
    }
    // The group decides how the prefab is offered for use: 1 as a robot part, 2 as a prefab.
    static Ref<UserPrefabValueObject> Prefab(int32_t contentId, int32_t group) {
        const Ref<UserPrefabValueObject> prefab = New<UserPrefabValueObject>();
        prefab->ContentId = contentId;
        prefab->ActualContentGroup = group;
        return prefab;
    }
    /// The owner of the choices of the use overlay opened by now; empty when none opened.
    std::string OpenedUseChoices() {
        // One frame runs first, so an overlay that was only requested by then gets the chance to
        // open.
        world.frame();
        for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
            const Value configuration = popup->pParams.get(ChoiceOverlayBasePopup::PARAM_CONFIGURATION);
            // The cast gives null for a popup with another kind of configuration, and the search
            // goes on to the next one.
            if (const auto use = As<ChoiceOverlayConfigurationUseContent>(configuration.asObject())) {
                return use->pChoiceOwner;
            }
        }
        return {};
    }

    // Number of the state registered last; editing counts it up.
    int32_t mStates = 0;
    Ref<LayoutsContext> context;
    // Made together with the fixture, so it exists before SetUp hands it over as the presenter.
    Ref<test::SpinnerDialog> dialog = New<test::SpinnerDialog>();
};

TEST_F(EditorOverlaysTest, EachSizeOverlayOffersThePurchasableSizesOfItsKindInShopOrder) {
    struct Row {
        Ref<ChoiceOverlayConfigurationLayout> overlay;
        std::string owner;
        Ids sizes;
        std::string viewPrefix;
    };
    // Owners are compared letter for letter. Robot parts share the prefabs' view prefix, and the
    // last row is the plain base overlay, which has no owner and offers nothing.
    const Row rows[] = {
        {New<ChoiceOverlayConfigurationPrefabsLayout>(nullptr, nullptr, 0),
         "prefab_layout",
         {"prefab_small", "prefab_big"},
         "prefab.layout."},
        {New<ChoiceOverlayConfigurationRobotPartsLayout>(nullptr, nullptr, 0),
         "robot_part_layot",
         {"part_one"},
         "prefab.layout."},
        {New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, nullptr, 1),
         "arena_layout",
         {"world_flat", "world_wide", "world_crowned", "world_levelled"},
         "arena.layout."},
        {New<ChoiceOverlayConfigurationLayout>(nullptr, nullptr, 0), "", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.owner);
        // The base overlay may have no owner at all; value_or turns that into the empty text of
        // its row.
        EXPECT_EQ(row.overlay->categoryOwnerId().value_or(""), row.owner);
        EXPECT_EQ(row.overlay->title(), "KT_SELECT_SIZE");
        EXPECT_TRUE(row.overlay->showBackButton());
        EXPECT_FALSE(row.overlay->closeAtOutsideClick()) << "only the back button leads out";
        const ChoiceOverlayConfiguration::CategoryList tiles = row.overlay->choices();
        // Fatal, because the checks below read the front of both lists. Both locked worlds are
        // expected here, the unsold one is not.
        ASSERT_EQ(IdsOf(tiles), row.sizes);
        // The base overlay has no tile to look at, and front() of an empty list is undefined.
        if (tiles.empty()) {
            continue;
        }
        const Ref<CategoryCatalogItemValueObject>& first = tiles.front();
        // For prefabs this reads prefab.layout.prefab_small_view: the prefix of the kind, then the
        // row's own view id.
        EXPECT_EQ(first->ViewId(), row.viewPrefix + row.sizes.front() + "_view");
        EXPECT_EQ(first->Name, "KT_" + row.sizes.front());
        // The four colours are the same for the three kinds of size, so they are written out once
        // and not per row.
        EXPECT_EQ(first->BackgroundColor, 0x359EF8u);
        EXPECT_EQ(first->LabelBackgroundColor, 0x297ABFu);
        EXPECT_EQ(first->BackgroundBorderColor, 0x71BBFAu);
        EXPECT_EQ(first->BackgroundLightColor, 0xBDDFFDu);
    }
}

TEST_F(EditorOverlaysTest, AWorldIsOfferedTheSizesOfItsThemeAndAPaintedLandscapeOnlyThoseThatTakeOne) {
    struct Row {
        const char* name;
        const char* landscape;
        Ids theme;
        Ids sizes;
    };
    // world_flat does not allow a background, so the painted landscape removes it while the plain
    // one keeps it. In the last row the theme names an unsold world and a prefab size; neither
    // gets through, as the theme narrows the kind's list and adds nothing to it.
    const Row rows[] = {
        {"no landscape chosen", nullptr, {"world_flat", "world_wide"}, {"world_flat", "world_wide"}},
        {"the plain landscape", "world_landscape_00", {"world_flat", "world_wide"}, {"world_flat", "world_wide"}},
        {"a painted landscape", "world_landscape_03", {"world_flat", "world_wide"}, {"world_wide"}},
        {"sizes outside the theme", nullptr, {"world_wide", "world_unsold", "prefab_small"}, {"world_wide"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stays null when the row names no landscape; assigning it below then also clears the
        // landscape of the row before.
        Ref<WorldLandscapeCatalogItemValueObject> landscape;
        if (row.landscape) {
            landscape = New<WorldLandscapeCatalogItemValueObject>();
            landscape->Id = row.landscape;
        }
        // The landscape reaches the overlay through the editor session and not as an argument, so
        // it is set before the overlay is made.
        UserSessionHelper::pEditor->pPreselectedItem = landscape;
        const auto overlay =
            New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, Theme(row.theme, false), 1);
        EXPECT_EQ(IdsOf(overlay->choices()), row.sizes);
    }
}

TEST_F(EditorOverlaysTest, OnlyTheVipLockRefusesASizeAndTheOverlayLeavesTheLevelLockToThePopup) {
    const auto overlay = New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_FALSE(overlay->ValidateChoice("world_crowned"));
    // The rule level:60 would stop a new user, yet the overlay lets the choice pass.
    EXPECT_TRUE(overlay->ValidateChoice("world_levelled"));
    EXPECT_TRUE(overlay->ValidateChoice("world_wide"));
    // An id without a catalogue row has no lock to refuse it, so it passes as well.
    EXPECT_TRUE(overlay->ValidateChoice("no_such_size"));
    // ValidateChoice only answers; handing a size to the context is left to ExecuteChoice.
    EXPECT_TRUE(context->pSelected.empty()) << "a refusal is no choice";
}

TEST_F(EditorOverlaysTest, AChosenSizeGoesToTheScenesContextAndAWorldsThroughItsThemesTemplate) {
    New<ChoiceOverlayConfigurationRobotPartsLayout>(nullptr, nullptr, 0)->ExecuteChoice("part_one");
    // No frame has run since the choice, so it must have arrived within the call. The fatal check
    // guards the indexing that follows.
    ASSERT_EQ(context->pSelected.size(), 1U);
    EXPECT_EQ(context->pSelected[0].layout, CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject("part_one"));
    // Without a template the bytes are a null value, which is how the context can tell an empty
    // start from a filled one.
    EXPECT_TRUE(context->pSelected[0].templateBytes.isNull());

    // A theme without templates goes straight on.
    const Ref<WorldThemesCatalogItemValueObject> bare = Theme({"world_wide"}, false);
    New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, bare, 1)->ExecuteChoice("world_wide");
    ASSERT_EQ(context->pSelected.size(), 2U);
    EXPECT_EQ(context->pSelected[1].layout, CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject("world_wide"));
    EXPECT_TRUE(context->pSelected[1].templateBytes.isNull());
    EXPECT_EQ(context->pSelected[1].theme, bare);
    EXPECT_TRUE(dialog->pShown.empty()) << "nothing to wait for";

    // A theme with templates waits under the spinner for the layout's template and hands its bytes on.
    const Ref<WorldThemesCatalogItemValueObject> castle = Theme({"world_wide"}, true);
    // The template's name joins the theme and the size: castle, then castle_world_wide.
    // Registering it here with its content set by hand makes the test independent of the pack's
    // own templates.
    const Ref<Resource> castleWorld = ResourceManager::GetInstance()->AddDynamicResource(
        "theme.arena.castle.castle_world_wide", std::nullopt, "byte-array");
    castleWorld->setContent(Value(Bytes{7, 8, 9}));
    New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, castle, 1)->ExecuteChoice("world_wide");
    // The template is handed on after a wait, so frames have to pass before the choice is looked
    // for.
    world.frames(2);
    ASSERT_EQ(context->pSelected.size(), 3U);
    EXPECT_EQ(context->pSelected[2].templateBytes.asBytes(), (Bytes{7, 8, 9}));
    EXPECT_EQ(context->pSelected[2].theme, castle);
    // Compared as a whole list: the spinner was shown exactly once, with this text, and the next
    // check tells that it is gone again.
    EXPECT_EQ(dialog->pShown, Ids{"KT_LOADING_GOING_TO_WORLD"});
    EXPECT_FALSE(dialog->IsShowingSpinner());

    // A layout whose template the pack lacks makes an empty world of its size.
    dialog->pShown.clear();
    // The theme lists only world_wide. ExecuteChoice still takes world_flat, so the theme's list
    // limits what is offered and not what is carried out.
    New<ChoiceOverlayConfigurationArenaLayout>(nullptr, nullptr, nullptr, castle, 1)->ExecuteChoice("world_flat");
    ASSERT_EQ(context->pSelected.size(), 4U);
    EXPECT_EQ(context->pSelected[3].layout, CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject("world_flat"));
    EXPECT_TRUE(context->pSelected[3].templateBytes.isNull());
    // The spinner came up here too, although no template was found, and it must not stay behind.
    EXPECT_EQ(dialog->pShown.size(), 1U);
    EXPECT_FALSE(dialog->IsShowingSpinner());
}

TEST_F(EditorOverlaysTest, TheWorldSizesBackButtonReopensTheThemePickerOnce) {
    int32_t reopened = 0;
    const auto overlay = New<ChoiceOverlayConfigurationArenaLayout>(
        nullptr, nullptr, Callback<void()>([&reopened] { ++reopened; }), Theme({"world_wide"}, false), 1);
    overlay->OnBackButton();
    // A second press while the overlay is still held must not open another theme picker.
    overlay->OnBackButton();
    EXPECT_EQ(reopened, 1);
}

TEST_F(EditorOverlaysTest, APrefabNeverSavedIsOfferedOnlyToBeUsedNow) {
    using Options = ChoiceOverlayConfigurationPrefabEditorOptions;
    const auto options = New<Options>(nullptr, nullptr, 0);
    EXPECT_EQ(options->categoryOwnerId(), Options::CATEGORY_OWNER);
    EXPECT_TRUE(options->closeAtOutsideClick());
    EXPECT_FALSE(options->showBackButton());
    // The same options object is asked before and after the state changes, so choices() has to
    // look at the content being edited at the time of the call.
    editing(Prefab(UserContentValueObject::UNSAVED_CONTENT_ID, 2));
    EXPECT_EQ(IdsOf(options->choices()), Ids{Options::USE_NOW});
    editing(Prefab(41, 2));
    // The order is that of the rows in OptionTiles, where the suggestions come first for a prefab.
    EXPECT_EQ(IdsOf(options->choices()), (Ids{Options::SUGGESTIONS, Options::SNAPSHOT_MODE, Options::USE_NOW}));
}

TEST_F(EditorOverlaysTest, UsingAPrefabNowSavesItFirstWhenItHasChangesAndOffersItByItsKind) {
    using Options = ChoiceOverlayConfigurationPrefabEditorOptions;
    // Saved as it is: the use overlay opens at once.
    const Ref<OptionsState> part = editing(Prefab(41, 1));
    New<Options>(nullptr, nullptr, 0)->ExecuteChoice(Options::USE_NOW);
    EXPECT_EQ(part->pSaves, 0);
    EXPECT_EQ(OpenedUseChoices(), ChoiceOverlayConfigurationUseContent::CHOICE_ROBOT_PART);
    // Clears the overlay just found; otherwise the next search would meet it and report a robot
    // part.
    PopupManager::GetInstance()->RemoveAll();

    // With changes, only once the save is done, and once.
    const Ref<OptionsState> prefab = editing(Prefab(42, 2));
    prefab->pUnsaved = true;
    New<Options>(nullptr, nullptr, 0)->ExecuteChoice(Options::USE_NOW);
    EXPECT_EQ(prefab->pSaves, 1);
    // StartSavingProcess has been called but nothing has reported the end of the save, so no
    // overlay may be open yet.
    EXPECT_EQ(OpenedUseChoices(), "") << "not before the save is done";
    // Plays the end of the save, which the counting state does not report by itself.
    prefab->pSaveContentDone->dispatch();
    EXPECT_EQ(OpenedUseChoices(), ChoiceOverlayConfigurationUseContent::CHOICE_PREFAB);
    PopupManager::GetInstance()->RemoveAll();
    // The wait for the save has to end with the first report. A listener left behind would open
    // the use overlay after this second one.
    prefab->pSaveContentDone->dispatch();
    EXPECT_EQ(OpenedUseChoices(), "") << "a later save offers nothing";

    New<Options>(nullptr, nullptr, 0)->ExecuteChoice(Options::SNAPSHOT_MODE);
    // The count rises on the state entered last, so the choice goes to the current state.
    EXPECT_EQ(prefab->pSnapshotModes, 1);
}

// The world editor opens its options over the world it was given; its editing state's record, once there is one,
// tells whether the world has been stored.
TEST_F(EditorOverlaysTest, TheWorldEditorsOptionsOfferThePictureModesOnlyForAStoredWorld) {
    using Options = ChoiceOverlayConfigurationArenaEditorOptions;
    // No editing state has been entered by this test yet, so the options can judge only by the
    // world they were given, which has a content id.
    const Ref<UserArenaValueObject> stored = New<UserArenaValueObject>();
    stored->ContentId = 44;
    const auto options = New<Options>(nullptr, nullptr, stored, 1);
    EXPECT_EQ(options->title(), "KT_EDITOR_OPTIONS");
    EXPECT_EQ(IdsOf(options->choices()), (Ids{Options::SNAPSHOT_MODE, Options::SUGGESTIONS}));
    // A record with its default id counts as not stored. It now decides although the options still
    // hold the stored world with id 44.
    const Ref<OptionsState> fresh = editing(New<UserArenaValueObject>());
    EXPECT_TRUE(options->choices().empty()) << "the world being edited has never been stored";
    // Carrying out a choice does not check that it is on offer: the list is empty here, and the
    // picture mode still starts.
    options->ExecuteChoice(Options::SNAPSHOT_MODE);
    EXPECT_EQ(fresh->pSnapshotModes, 1);
}

TEST_F(EditorOverlaysTest, ThePetEditorsOptionsOfferThePhotoModeAlone) {
    using Options = ChoiceOverlayConfigurationPetEditorOptions;
    const auto options = New<Options>(nullptr, nullptr, 0);
    EXPECT_EQ(IdsOf(options->choices()), Ids{Options::SNAPSHOT_MODE});
    EXPECT_EQ(options->title(), "");
    const Ref<OptionsState> pet = editing(New<UserPetValueObject>());
    // The constants share a name but belong to different editors, so the pet's options must
    // compare the value of their own one.
    options->ExecuteChoice(ChoiceOverlayConfigurationPrefabEditorOptions::SNAPSHOT_MODE);
    EXPECT_EQ(pet->pSnapshotModes, 0) << "another editor's choice does nothing here";
    options->ExecuteChoice(Options::SNAPSHOT_MODE);
    EXPECT_EQ(pet->pSnapshotModes, 1);
}

}  // namespace
}  // namespace tl
