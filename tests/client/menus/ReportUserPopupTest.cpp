// The report of a player through its layout, and the report record: a reason must be chosen before sending, the
// comment is cut to 200 units, a report that the platform does not take is neither thanked nor marked, a player
// reported within the day is not offered again, and the record names a creation by its composed id.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "MenusFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/commonui/popups/report/ReportUserPopup.h"
#include "client/commonui/popups/report/ReportYesNoPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Both report popups use this layout. The buttons count from 1, and only the second has a mark,
// the one the first test looks at. The input takes up to 400 characters, so a comment of 250 gets
// past the field and the cut to 200 is the popup's own.
constexpr const char* TEST_REPORT_LAYOUT = R"({"name": "report", "forceWidth": 600, "forceHeight": 560, "children": [
    {"type": "textfield", "name": "title_text", "width": 500, "height": 40},
    {"type": "button", "name": "reason_button_1", "y": 60, "width": 250, "height": 50},
    {"type": "button", "name": "reason_button_2", "x": 300, "y": 60, "width": 250, "height": 50},
    {"type": "button", "name": "reason_button_3", "y": 120, "width": 250, "height": 50},
    {"type": "button", "name": "reason_button_4", "x": 300, "y": 120, "width": 250, "height": 50},
    {"type": "button", "name": "reason_button_5", "y": 180, "width": 250, "height": 50},
    {"type": "button", "name": "reason_button_6", "x": 300, "y": 180, "width": 250, "height": 50},
    {"type": "container", "name": "reason_mark_2", "x": 520, "y": 60, "children": []},
    {"type": "input-text", "name": "comment_input", "y": 260,
     "inputText": {"width": 500, "height": 90, "numberOfLines": 3, "fontSize": 20, "maxChars": 400}},
    {"type": "button", "name": "cancel_button", "y": 480, "width": 200, "height": 60},
    {"type": "button", "name": "send_button", "x": 300, "y": 480, "width": 200, "height": 60}]})";

/// The popups with a signed-in player whose report marks live in a private local store of the test.
class ReportUserPopupTest : public MenusFixture {
protected:
    // A fixed figure, so that the store does not depend on how much room the machine running the
    // test has left.
    static constexpr int64_t PLENTY_OF_SPACE = 10'000'000'000;

    // The order matters: the private root is set and the stores opened earlier are forgotten
    // before the storage is made, so that the marks land in this test's folder. The process id in
    // the folder's name keeps parallel runs apart, and the folder is emptied first in case an
    // earlier run left it behind.
    void SetUp() override {
        MenusFixture::SetUp();
        mRoot = std::filesystem::temp_directory_path() / ("tl-report-marks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        PrivateFiles::OverrideFreeSpace(PLENTY_OF_SPACE);
        LocalStore::ForgetOpened();
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
        addDocument(ReportUserPopup::LAYOUT, ParseJson(TEST_REPORT_LAYOUT).value());
        addDocument(ReportYesNoPopup::LAYOUT, ParseJson(TEST_REPORT_LAYOUT).value());
        GameModels::pUser = New<UserModel>();
        // The user's own country becomes the complainer's country in the record that the last test
        // checks.
        GameModels::pUser->Country = "de";
        ServiceManager::pModerationService = New<ModerationService>();
    }
    // The popups go first, while the user, the service and the storage they use still exist. The
    // opened stores are forgotten before the folder beneath them is deleted.
    void TearDown() override {
        MenusFixture::TearDown();
        ServiceManager::pModerationService = nullptr;
        GameModels::pUser = nullptr;
        ApplicationStateHandler::storage = nullptr;
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
    }
    // The popup is returned without a cast, because a test may meet either the report itself or
    // the plain text popup that answers it. It is null when nothing is open.
    Ref<BasePopup> shown() {
        settle(60);
        return popups->GetCurrent();
    }

    std::filesystem::path mRoot;
};

TEST_F(ReportUserPopupTest, AReasonComesFirstAndAReportThePlatformDoesNotTakeIsNeitherThankedNorMarked) {
    ReportUserPopup::OpenWith("p-rikko", "Rikko", "us");
    const auto popup = As<ReportUserPopup>(Ref<Object>(shown()));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "KT_REPORT_USER_TITLE");
    const Ref<BaseButton> send = popup->GetComponentByName<BaseButton>("send_button");
    EXPECT_FALSE(send->enabled()) << "no reason yet";
    tapOn("reason_button_2");
    // The buttons count from 1 and the reasons from 0, so the second button chooses reason 1.
    EXPECT_EQ(popup->chosenReason(), 1);
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("reason_mark_2")->visible());
    EXPECT_TRUE(send->enabled());
    popup->GetComponentByName<SmartInputText>("comment_input")->setText(std::string(250, 'x'));
    EXPECT_EQ(popup->comment()->size(), 200U) << "a comment of up to 200 units";
    // Without a platform session the platform takes nothing.
    tapOn("send_button");
    const Ref<BasePopup> answer = shown();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->popupName(), "SimpleTextPopup");
    EXPECT_EQ(answer->GetComponentByName<TextField>("message_text")->text(), "KT_GENERAL_ERROR");
    EXPECT_FALSE(GameModels::pUser->Reports->HasReportedEntity("p-rikko", "us")) << "a refused report is not marked";
    // A mark set by hand for another player is the counter-check: without it, the expectation
    // above would also pass with a store that keeps nothing.
    GameModels::pUser->Reports->MarkReportedEntity("p-other", "us");
    EXPECT_TRUE(GameModels::pUser->Reports->HasReportedEntity("p-other", "us")) << "the marks are kept in this test";
}

// The mark is set directly, without sending a report, under the same id and country that the popup
// is then opened with. Both parts make up the key.
TEST_F(ReportUserPopupTest, APlayerReportedWithinTheDayIsNotOfferedAgain) {
    GameModels::pUser->Reports->MarkReportedEntity("p-rikko", "us");
    ReportUserPopup::OpenWith("p-rikko", "Rikko", "us");
    const Ref<BasePopup> answer = shown();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->popupName(), "SimpleTextPopup");
    EXPECT_EQ(answer->GetComponentByName<TextField>("message_text")->text(), "KT_REPORT_ALREADY_TEXT_USER");
    ReportUserPopup::OpenWith("p-other", "Ola", "us");
    settle(60);
    // The message about the first player is still open, so the report on the second makes two.
    EXPECT_EQ(popups->activePopups().size(), 2U) << "another player may be reported";
}

// A creation's report names the creation, takes one of its own reasons and, refused, marks nothing; a player's
// configuration is no creation's.
TEST_F(ReportUserPopupTest, ACreationsReportNamesItAndARefusedOneIsNotMarked) {
    const Ref<ReportConfiguration> world = New<ReportConfiguration>();
    world->pContentName = "Castle";
    world->pContentId = 1234;
    world->pEntityGameType = 3;
    world->pRawUserContent = New<UserArenaValueObject>();
    // A player's configuration is refused and nothing opens. This has to come before the
    // creation's report, as a popup already open would hide the difference.
    ReportYesNoPopup::OpenWith(ReportConfiguration::ForUser("p-rikko", "Rikko", "us"));
    EXPECT_EQ(shown(), nullptr);
    ReportYesNoPopup::OpenWith(world);
    const auto popup = As<ReportYesNoPopup>(Ref<Object>(shown()));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->configuration(), world);
    EXPECT_EQ(popup->GetComponentByName<TextField>("title_text")->text(), "KT_REPORT_CONTENT_TITLE");
    tapOn("reason_button_5");
    // The fifth button chooses index 4 of the popup's own list of reasons, which is not the list
    // used for players.
    EXPECT_EQ(ReportYesNoPopup::Reasons()[static_cast<size_t>(popup->chosenReason())].pReason, "COPIED_CONTENT");
    tapOn("send_button");
    const Ref<BasePopup> answer = shown();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetComponentByName<TextField>("message_text")->text(), "KT_GENERAL_ERROR");
    // A creation is marked under its id and its game type, both as text, where a player is marked
    // under profile id and country.
    EXPECT_FALSE(GameModels::pUser->Reports->HasReportedEntity("1234", "3"));
}

// Needs no popup: the record is built straight from the configuration. The composed id has four
// parts joined by dots, namely the game type, the kind of content, the content id and the version.
TEST_F(ReportUserPopupTest, TheRecordNamesWhatIsReported) {
    const ReportReason reason{3, "PERSONAL_INFORMATION"};
    const Ref<ReportConfiguration> user = ReportConfiguration::ForUser("p-rikko", "Rikko", "us");
    // Without a comment the record holds an empty text. A player has no game type, content id or
    // version, so the composed id is filled with -1, 0 and 0.
    const Ref<ModerationReportArguments> userRecord = user->Arguments(reason, std::nullopt);
    EXPECT_EQ(userRecord->categoryId, 3);
    EXPECT_EQ(userRecord->comment, "");
    EXPECT_EQ(userRecord->reportedProfileId, "p-rikko");
    EXPECT_EQ(userRecord->reportedUserCountry, "us");
    EXPECT_EQ(userRecord->complainerUserCountry, "de");
    EXPECT_EQ(userRecord->composedContentId, "-1.user-report.0.0");

    const Ref<ReportConfiguration> world = New<ReportConfiguration>();
    const Ref<UserArenaValueObject> arena = New<UserArenaValueObject>();
    // The configuration's own pContentName stays unset here, so the name put before the comment
    // must come from the raw content.
    arena->ContentName = "Castle";
    world->pRawUserContent = arena;
    world->pEntityGameType = 3;
    world->pContentId = 1234;
    world->pEntityVersion = 7;
    // The game type 3, the id 1234 and the version 7 give "3.tessaloom-level.1234.7", and the
    // creation's name goes in brackets ahead of the player's words.
    const Ref<ModerationReportArguments> worldRecord = world->Arguments(reason, std::string("mean words"));
    EXPECT_EQ(worldRecord->composedContentId, "3.tessaloom-level.1234.7");
    EXPECT_EQ(worldRecord->comment, "[ContentName: Castle] \n\nmean words");
}

}  // namespace
}  // namespace tl::test
