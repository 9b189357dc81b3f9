// Which detail popup a creation opens, and how a world's preview is seen.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/ugc/BrowserArenaPreview.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentHome.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPet.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPhoto.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPrefab.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentVehicle.h"
#include "client/commonui/ui/editor/EditorNameUpdatePopup.h"
#include "client/managers/localization/Localize.h"
#include "client/popups/PopupsFixture.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Gives the class name of a popup type, so that expectations compare readable names and no popup
// has to be built.
template <class Popup>
std::string NameOf() {
    return std::string(ClassOf<BasePopup>::Of<Popup>().name());
}

// Turns the chosen popup class into its name, or "none" when the content opens no popup. Only the
// choice is made here; nothing is opened.
std::string PopupNameFor(const Ref<UserContentValueObject>& content) {
    const std::optional<ClassOf<BasePopup>> chosen = BrowserUserContentGenericPopup::PopupClassFor(content);
    return chosen ? std::string(chosen->name()) : std::string("none");
}

TEST(BrowserDetailPopupTest, EachKindOfCreationOpensItsOwnPopupAndAHomeIsNoPlainWorld) {
    EXPECT_EQ(PopupNameFor(New<UserArenaValueObject>()), NameOf<BrowserUserContentLevel>());
    // A home needs its own row: were it treated as a plain world, it would open the level popup of
    // the row above.
    EXPECT_EQ(PopupNameFor(New<UserHomeValueObject>()), NameOf<BrowserUserContentHome>());
    EXPECT_EQ(PopupNameFor(New<UserVehicleValueObject>()), NameOf<BrowserUserContentVehicle>());
    EXPECT_EQ(PopupNameFor(New<UserPetValueObject>()), NameOf<BrowserUserContentPet>());
    EXPECT_EQ(PopupNameFor(New<UserPhotoValueObject>()), NameOf<BrowserUserContentPhoto>());
    EXPECT_EQ(PopupNameFor(New<UserPrefabValueObject>()), NameOf<BrowserUserContentPrefab>());
    // A record of no kind has no details to wait for: it opens nothing.
    EXPECT_EQ(PopupNameFor(nullptr), "none");
}

// A record of no kind that the game knows would open a popup whose details never come: the player is told that the
// creation is not found instead, and no detail popup waits behind the message.
class BrowserDetailPopupOpeningTest : public PopupsFixture {};

TEST_F(BrowserDetailPopupOpeningTest, ARecordOfNoKnownKindSaysItIsNotFound) {
    // A bare base record is not null, so it takes another path than the empty content in the test
    // above: it gets a message where null gets no popup class.
    BrowserUserContentGenericPopup::OpenWith(New<UserContentValueObject>());
    settle();
    // The cast gives null when some other popup is on top, and the assertion then stops the test
    // before the message is read.
    const Ref<SimpleTextPopup> message = As<SimpleTextPopup>(popups->GetCurrent());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetComponentByName<TextField>("message_text")->text(),
              localize(ServerError::ContentNotFound->locale));
    // A detail popup queued behind the message would come up once it closes, so the second settle
    // is what makes the last check meaningful.
    message->CloseMe();
    settle();
    EXPECT_EQ(popups->GetCurrent(), nullptr) << "nothing was queued behind the message";
}

TEST(BrowserDetailPopupTest, AHomeIsNeitherDeletedNorCopiedWhileAWorldIs) {
    const Ref<UserHomeValueObject> home = New<UserHomeValueObject>();
    const Ref<UserArenaValueObject> world = New<UserArenaValueObject>();
    EXPECT_FALSE(home->canBeDeleted());
    EXPECT_FALSE(home->IsClonable());
    EXPECT_TRUE(world->canBeDeleted());
    EXPECT_TRUE(world->IsClonable());
}

// Several layouts share a camera: 02, 06 and 07 use the one of layout 02, and both home layouts
// use that of home layout 00. Layout 08 has no camera under its own number and gets the one of
// layout 04.
TEST(BrowserDetailPopupTest, AWorldIsSeenThroughTheCameraOfItsLayout) {
    struct Case {
        const char* layout;
        const char* preset;
    };
    const Case cases[] = {
        {"world_layout_01", "arena_preview_camera_layout_01"}, {"world_layout_02", "arena_preview_camera_layout_02"},
        {"world_layout_06", "arena_preview_camera_layout_02"}, {"world_layout_07", "arena_preview_camera_layout_02"},
        {"world_layout_03", "arena_preview_camera_layout_03"}, {"world_layout_05", "arena_preview_camera_layout_05"},
        {"home_layout_00", "home_preview_camera_layout_00"},   {"home_layout_01", "home_preview_camera_layout_00"},
        {"world_layout_08", "arena_preview_camera_layout_04"}, {"", "arena_preview_camera_layout_04"},
    };
    for (const Case& entry : cases) {
        // The layout is printed on failure, since all rows fail on this same line.
        EXPECT_EQ(BrowserArenaPreview::CameraPresetFor(entry.layout), entry.preset) << entry.layout;
    }
}

TEST(BrowserDetailPopupTest, OnlyALargeWorldIsHeldStillAndOnlyForItsDelay) {
    const Ref<BrowserArenaPreview> preview = New<BrowserArenaPreview>();
    // A layout other than the large one leaves the preview free from the start.
    preview->HoldLargeWorld("world_layout_02");
    EXPECT_FALSE(preview->held());
    preview->HoldLargeWorld(BrowserArenaPreview::LARGE_WORLD_LAYOUT);
    EXPECT_TRUE(preview->held());
    // The second argument is the time passed in milliseconds, and it adds up over the calls. One
    // millisecond short of the delay, the world is still held.
    preview->LateUpdate(0, BrowserArenaPreview::LARGE_WORLD_DELAY_MS - 1);
    EXPECT_TRUE(preview->held());
    // The sum now equals the delay exactly, and that is enough to let go; it does not have to be
    // exceeded.
    preview->LateUpdate(0, 1);
    EXPECT_FALSE(preview->held());
}

TEST(BrowserDetailPopupTest, ACreationsNameFollowsTheNamingRules) {
    // A name and the error it should give, where null means that the name is accepted.
    struct Case {
        const char* name;
        Ref<ServerError> verdict;
    };
    // Outer blanks have to go before the other rules run, or the padded name would fail for its
    // double spaces. Two letters are too few and 41 characters too many, while the accepted name
    // of 19 characters fits. An apostrophe, a comma and an exclamation mark are allowed, and @ is
    // not.
    const Case cases[] = {
        {"Sky Castle", nullptr},
        {"  Sky Castle  ", nullptr},  // blanks around a name are dropped
        {"Tom's fort, part 2!", nullptr},
        {"", ServerError::NamingEmpty},
        {"   ", ServerError::NamingEmpty},
        {"Ab", ServerError::NamingTooShort},
        {"Sky  Castle", ServerError::NamingMultipleSpaces},
        {"Sky @ Castle", ServerError::NamingInvalidCharacters},
        {"A castle with a name that is far too long", ServerError::NamingTooLong},
    };
    for (const Case& entry : cases) {
        // The quotes in the message make names of blanks visible when a row fails.
        EXPECT_EQ(EditorNameUpdatePopup::ValidateContentName(entry.name), entry.verdict) << '"' << entry.name << '"';
    }
}

}  // namespace
}  // namespace tl::test
