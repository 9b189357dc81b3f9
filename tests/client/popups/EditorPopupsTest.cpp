// The editors' popups through their layouts and real taps: the leave question answers exactly once, and the picture
// that the photo mode took shows the buttons of its layout bits, names the kind of creation on its save button and
// reports to the photo mode how it closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/commonui/ui/editor/EditorToolDescriptionPopup.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Tests three editor popups, each with a small layout written here and registered under the
// resource name that its popup loads. A fixture opens its popup through the static opener, and the
// tests then tap a part by its layout name or a point in the stage corner. Where a popup reports
// back, the callback appends to a vector of the fixture, and the tests compare the whole vector,
// so a missing report and a repeated one both fail. settle() lets frames pass after each opening
// and each tap, because popups open and close over several frames. The loops close one popup
// before they open the next.
constexpr const char* PICTURE_LAYOUT = R"({"name": "picture", "forceWidth": 600, "forceHeight": 400, "children": [
    {"type": "quad", "name": "content_background", "width": 600, "height": 400},
    {"type": "textfield", "name": "popup_title", "x": 20, "y": 10, "width": 560, "height": 40},
    {"type": "quad", "name": "snapshot_alpha_underlay", "x": 20, "y": 60, "width": 300, "height": 300},
    {"type": "image", "name": "left_snapshot", "x": 20, "y": 60, "width": 300, "height": 300},
    {"type": "quad", "name": "left_foreground", "x": 20, "y": 60, "width": 300, "height": 300},
    {"type": "list", "name": "actions_list", "x": 340, "y": 60, "horizontal": false, "padding": 20, "children": [
        {"type": "button", "name": "save_content_snapshot_button", "width": 240, "height": 60},
        {"type": "button", "name": "share_content_snapshot", "width": 240, "height": 60},
        {"type": "button", "name": "cancel_snapshot_button", "width": 240, "height": 60}]}]})";

// Besides the layout this fixture controls two pieces of static state that a save touches: the
// snapshot service and the last content snapshot of the editor session.
class EditorPictureUpdatePopupTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument(EditorPictureUpdatePopup::LAYOUT, ParseJson(PICTURE_LAYOUT).value());
        // Each label is a single distinct word, so the text of the save button can be compared
        // exactly.
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>("en_US"), Value(std::string(R"({
            "KT_SNAPSHOT_ROBOT": "robot", "KT_SNAPSHOT_WORLD": "world", "KT_SNAPSHOT_PREFAB": "prefab",
            "KT_SNAPSHOT_ROBOT_PART": "part", "KT_SNAPSHOT_PHOTO": "photo", "KT_SNAPSHOT_PET": "pet"})")));
        // The session data outlives a single test, so the snapshot is cleared here and again in
        // TearDown. The checks that it stays null depend on this.
        UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
        // The service is kept aside and replaced by null for the length of the test, and TearDown
        // puts the same one back.
        mSnapshotService = std::exchange(ServiceManager::pSnapshotService, nullptr);
    }
    void TearDown() override {
        ServiceManager::pSnapshotService = mSnapshotService;
        UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
        PopupsFixture::TearDown();
        LocalizationManager::GetInstance()->Reset();
    }
    // Both kinds get the same size and fill, so the flag alone tells them apart.
    static Ref<Bitmap> Picture(bool transparent) { return New<Bitmap>(40, 40, transparent, 0xFF3366CCu); }
    /// Opens the popup on a fresh pair of pictures; what the close reports lands in `closed`.
    Ref<EditorPictureUpdatePopup> open(const Ref<UserContentValueObject>& vo, int32_t layout,
                                       bool transparent = false) {
        // The callback captures the fixture and not a local, so it may still run after open() has
        // returned.
        EditorPictureUpdatePopup::OpenWith(
            Picture(transparent), Picture(transparent), vo, [this](bool saved) { closed.push_back(saved); }, layout,
            queue);
        settle(120);
        // The cast gives null if nothing opened or another popup is on top, so callers assert the
        // result before they use it.
        return As<EditorPictureUpdatePopup>(popups->GetCurrent());
    }
    // A part that does not exist counts as hidden. A misspelt name would therefore satisfy a check
    // for false, so names must match those in PICTURE_LAYOUT.
    bool shown(const Ref<EditorPictureUpdatePopup>& popup, const std::string& name) {
        const Ref<DisplayObject> part = popup->GetComponentByName<DisplayObject>(name);
        return part && part->visible();
    }

    // All popups that one test opens share this queue.
    Ref<EditorActionsQueue> queue = New<EditorActionsQueue>();
    std::vector<bool> closed;

private:
    Ref<SnapshotService> mSnapshotService;
};

TEST_F(EditorPictureUpdatePopupTest, TheLayoutBitsShowTheSaveAndTheShareButtons) {
    struct Case {
        int32_t layout;
        bool save;
        bool share;
    };
    // Bit 2 stands for the save button and bit 4 for the share button, so 6 shows both and 0
    // neither. The cancel button depends on no bit and is expected in each case.
    for (const Case& each : {Case{0, false, false}, Case{2, true, false}, Case{4, false, true}, Case{6, true, true}}) {
        SCOPED_TRACE(each.layout);
        const Ref<EditorPictureUpdatePopup> popup = open(New<UserArenaValueObject>(), each.layout);
        ASSERT_TRUE(popup);
        EXPECT_EQ(shown(popup, "save_content_snapshot_button"), each.save);
        EXPECT_EQ(shown(popup, "share_content_snapshot"), each.share);
        EXPECT_TRUE(shown(popup, "cancel_snapshot_button"));
        // Cancelling ends the round, so the next popup does not open on top of this one.
        tapOn("cancel_snapshot_button");
        settle(80);
    }
}

TEST_F(EditorPictureUpdatePopupTest, TheSaveButtonNamesTheKindOfCreation) {
    // One class of value object covers two labels: group 2 is named as a prefab and group 1 as a
    // part.
    const auto prefabOf = [](int32_t group) {
        auto prefab = New<UserPrefabValueObject>();
        prefab->ActualContentGroup = group;
        return prefab;
    };
    const std::vector<std::pair<Ref<UserContentValueObject>, std::string>> cases = {
        {New<UserVehicleValueObject>(), "robot"},
        {New<UserArenaValueObject>(), "world"},
        {prefabOf(2), "prefab"},
        {prefabOf(1), "part"},
        {New<UserPhotoValueObject>(), "photo"},
        {New<UserPetValueObject>(), "pet"},
    };
    for (const auto& [vo, label] : cases) {
        SCOPED_TRACE(label);
        // BUTTON_CONTENT is enough here, since only the save button is read.
        const Ref<EditorPictureUpdatePopup> popup = open(vo, EditorPictureUpdatePopup::BUTTON_CONTENT);
        ASSERT_TRUE(popup);
        const Ref<BaseButton> save = popup->GetComponentByName<BaseButton>("save_content_snapshot_button");
        ASSERT_TRUE(save);
        EXPECT_EQ(save->text(), label);
        tapOn("cancel_snapshot_button");
        settle(80);
    }
}

TEST_F(EditorPictureUpdatePopupTest, TheAlphaUnderlayShowsOnlyBehindATransparentPicture) {
    // The layout stays at 6 in both rounds, so only the transparency of the pictures can change
    // the result.
    for (const bool transparent : {false, true}) {
        const Ref<EditorPictureUpdatePopup> popup = open(New<UserPetValueObject>(), 6, transparent);
        ASSERT_TRUE(popup);
        EXPECT_EQ(shown(popup, "snapshot_alpha_underlay"), transparent);
        tapOn("cancel_snapshot_button");
        settle(80);
    }
}

TEST_F(EditorPictureUpdatePopupTest, CancelAndAnOutsideTapReportNotSavedOnceAndKeepNoPicture) {
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "cancel");
        // The vector belongs to the fixture and keeps growing, so without this the second round
        // would compare two entries with one.
        closed.clear();
        ASSERT_TRUE(open(New<UserArenaValueObject>(), 6));
        if (outside) {
            // The test takes this corner point to lie outside the popup.
            tapAt(5, 5);
        } else {
            tapOn("cancel_snapshot_button");
        }
        settle(80);
        // Exactly one false is expected: an empty vector would mean no report, and two entries a
        // double one.
        EXPECT_EQ(closed, (std::vector<bool>{false}));
        EXPECT_FALSE(popups->GetCurrent());
    }
    EXPECT_FALSE(UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot);
}

TEST_F(EditorPictureUpdatePopupTest, ASaveThatCannotReachTheServerStillReportsSavedButMarksNothing) {
    // No snapshot service runs here: the upload fails at once, and the popup closes as after a failed upload.
    ASSERT_TRUE(open(New<UserArenaValueObject>(), 6));
    tapOn("save_content_snapshot_button");
    settle();
    // True therefore does not prove that the picture was stored. The snapshot that stays null
    // below is what shows that the upload did not succeed.
    EXPECT_EQ(closed, (std::vector<bool>{true}));
    EXPECT_FALSE(UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot);
}

// The button names here are also the strings that the test passes to tapOn(), so the two must
// change together.
constexpr const char* QUIT_LAYOUT = R"({"name": "quit", "forceWidth": 600, "forceHeight": 420, "children": [
    {"type": "quad", "name": "content_background", "width": 600, "height": 420},
    {"type": "button", "name": "exit_button", "x": 40, "y": 320, "width": 200, "height": 60},
    {"type": "button", "name": "save_button", "x": 360, "y": 320, "width": 200, "height": 60}]})";

// Opens the leave question and collects the answers that it gives.
class EditorQuitConfirmationPopupTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // The textures are registered first, so that both exist when the layout names them as
        // dependencies.
        for (const char* picture : {"big_asset.explosion_icon", "big_asset.sunrays_asset"}) {
            addTexture(picture, 8, 8);
        }
        // As the manifest has it: the layout depends on its two pictures, both loaded.
        const Value layout = ParseJson(QUIT_LAYOUT).value();
        Ref<Resource> quit = addDocument("editor_base_quit_confirmation_popup_json_sprite", layout);
        quit->AppendDependencies({"big_asset.explosion_icon", "big_asset.sunrays_asset"});
        // The content is set once more after the dependencies have been attached.
        quit->setContent(layout);
    }
    // A failed ASSERT_TRUE in here leaves only this helper. The calling test goes on, and its
    // comparison of the answers then fails as well.
    void open() {
        EditorQuitConfirmationPopup::OpenWith([this](int32_t answer) { answers.push_back(answer); });
        settle();
        ASSERT_TRUE(As<EditorQuitConfirmationPopup>(popups->GetCurrent()));
    }

    std::vector<int32_t> answers;
};

TEST_F(EditorQuitConfirmationPopupTest, EachWayOutGivesItsOneAnswer) {
    struct Case {
        // Doubles as the name of the button to tap, except for the word outside, which names no
        // part of the layout.
        const char* way;
        int32_t answer;
    };
    for (const Case& each : {Case{"save_button", EditorQuitConfirmationPopup::RESPONSE_SAVE},
                             Case{"exit_button", EditorQuitConfirmationPopup::RESPONSE_EXIT},
                             Case{"outside", EditorQuitConfirmationPopup::RESPONSE_CLOSED}}) {
        SCOPED_TRACE(each.way);
        // Each round must start empty, because the answers are compared as a whole.
        answers.clear();
        open();
        // The conversion to std::string makes this compare characters, where two plain char
        // pointers would compare addresses.
        if (std::string(each.way) == "outside") {
            tapAt(5, 5);
        } else {
            tapOn(each.way);
        }
        settle(80);
        EXPECT_EQ(answers, (std::vector<int32_t>{each.answer}));
        EXPECT_FALSE(popups->GetCurrent());
    }
}

// Holds the parts that the test reads by name: two text fields, the preview picture and the play
// mark.
constexpr const char* TOOL_LAYOUT = R"({"name": "tool", "forceWidth": 600, "forceHeight": 420, "children": [
    {"type": "quad", "name": "content_background", "width": 600, "height": 420},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 560, "height": 40},
    {"type": "button", "name": "preview_button", "x": 120, "y": 60, "width": 360, "height": 200},
    {"type": "image", "name": "preview_icon", "gameContent": true, "x": 220, "y": 80, "width": 160, "height": 160},
    {"type": "image", "name": "preview_play_icon", "x": 420, "y": 200, "width": 40, "height": 40},
    {"type": "textfield", "name": "description_text", "x": 20, "y": 280, "width": 560, "height": 100}]})";

// Registers the tool layout together with the strings that the tool's name and description refer
// to.
class EditorToolDescriptionPopupTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument("editor_base_tool_description_popup_json_sprite", ParseJson(TOOL_LAYOUT).value());
        // The description carries markup on purpose, so that the test can see it arrive in
        // htmlText() unchanged.
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>("en_US"), Value(std::string(R"({
            "KT_TOOL_LINE": "Line", "KT_TOOL_LINE_DESCRIPTION": "Draws a <b>straight</b> line."})")));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        // As in the picture fixture, the strings are reset only after the base teardown, so they
        // are still there while it runs.
        LocalizationManager::GetInstance()->Reset();
    }
};

TEST_F(EditorToolDescriptionPopupTest, ItNamesAndDescribesTheToolAndShowsItsLargePictureWithAPulsingPlayMark) {
    auto tool = New<EditorToolCatalogItemValueObject>();
    // Name and Description hold localization keys, and the popup shows what they resolve to:
    // KT_TOOL_LINE appears as Line.
    tool->Name = "KT_TOOL_LINE";
    tool->Description = "KT_TOOL_LINE_DESCRIPTION";
    tool->setViewId("editor_tool.tool_line_icon");
    EditorToolDescriptionPopup::OpenWith(tool);
    settle(80);
    const Ref<BasePopup> popup = popups->GetCurrent();
    ASSERT_TRUE(As<EditorToolDescriptionPopup>(popup));
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "Line");
    EXPECT_EQ(popup->GetComponentByName<TextField>("description_text")->htmlText(), "Draws a <b>straight</b> line.");
    // The popup asks for the view id with _big added, so editor_tool.tool_line_icon becomes
    // editor_tool.tool_line_icon_big. Without a current resource value_or gives an empty string,
    // and the comparison fails instead of throwing.
    EXPECT_EQ(popup->GetComponentByName<DynamicImage>("preview_icon")->currentResourceId().value_or(""),
              "editor_tool.tool_line_icon_big");
    const Ref<DisplayObject> play = popup->GetComponentByName<DisplayObject>("preview_play_icon");
    // Both start beyond the expected range of 0.8 to 1.0, so the first frame replaces them with a
    // real scale.
    double smallest = 2;
    double largest = 0;
    // The scale is read after every single step, since settle() would skip over the values in
    // between.
    for (int32_t frame = 0; frame < 120; ++frame) {
        step();
        smallest = std::min(smallest, play->scaleX());
        largest = std::max(largest, play->scaleX());
    }
    // The small tolerance allows for rounding where the scale reaches its limits.
    EXPECT_GE(smallest, 0.8 - 1e-9);
    EXPECT_LE(largest, 1.0 + 1e-9);
    // A still mark gives a difference of 0 and fails. Half of the full range of 0.2 is enough, so
    // the samples need not hit both extremes.
    EXPECT_GT(largest - smallest, 0.1) << "the play mark pulses";
    tapAt(5, 5);
    settle(80);
    EXPECT_FALSE(popups->GetCurrent()) << "an outside tap closes it";
}

}  // namespace
}  // namespace tl::test
