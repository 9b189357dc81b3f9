// The e-mail popup from the compiled pack, typed into and confirmed as a player does it: the address must be well
// formed, the current one shows as plain text, a first address goes to the real service platform and is named in
// the thanks, and a confirmation that nobody can take ends the busy screen.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/popups/EnterMailPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/PlatformClientSupport.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Opens EnterMailPopup, sends key events to the stage, taps the confirm button and follows the
// outcome to the popup that comes next. One test runs without a platform client and expects an
// error; the other signs up a PlatformClient, sends the address and reads it back from the
// platform. Text focus, the dialog presenter, the popup manager and GameModels::pUser are static
// state that TearDown clears. PLATFORM_FRAMES is the frame limit for the wait that includes the
// platform's answer.
constexpr int32_t PLATFORM_FRAMES = 3000;

class EmailPopupsTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would go on with a stage that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        TextEntryFocus::Attach(stage, nullptr);
        PopupManager::GetInstance()->Init();
        NativeDialogController::SetPresenter(mDialogs);
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        mDialogs->DismissAllDialogs();
        NativeDialogController::SetPresenter(nullptr);
        // The focus is detached before the base teardown, as it was attached to the stage after
        // the base setup.
        TextEntryFocus::Detach();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens advance before the condition is asked, so it sees the state of the
                // current frame.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void settle(int32_t frames = 60) {
        runUntil([] { return false; }, frames);
    }
    Ref<EnterMailPopup> open(bool firstEmail) {
        EnterMailPopup::OpenWith(firstEmail);
        // Waits for whichever popup is current; the cast at the end rejects one of another type. A
        // timeout also gives null, so callers need a single check.
        const bool shown = runUntil([] {
            Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        settle();
        return shown ? As<EnterMailPopup>(PopupManager::GetInstance()->GetCurrent()) : nullptr;
    }
    void tapOn(const Ref<BasePopup>& popup, const char* name) {
        const Ref<DisplayObject> target = popup->GetComponentByName<DisplayObject>(name);
        ASSERT_TRUE(target) << name;
        // The bounds are taken in stage coordinates, where the tap lands. The centre is hit: x 100
        // with width 40 gives 120.
        const Rectangle bounds = target->getBounds(target->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        settle(20);
    }
    /// Typing as a keyboard does it: the character arrives between its key going down and up.
    void type(const std::string& text) {
        for (char character : text) {
            // The cast to unsigned char is required, because toupper is undefined for negative
            // values. The letter a gives 65, the code of its capital.
            const uint32_t keyCode = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(character)));
            for (std::string_view kind :
                 {StageEventType::KEY_DOWN, StageEventType::TEXT_INPUT, StageEventType::KEY_UP}) {
                StageEvent event;
                event.type = kind;
                event.keyCode = keyCode;
                // Only the middle event carries text. It holds one byte, so this helper suits
                // plain ASCII input.
                if (kind == StageEventType::TEXT_INPUT) {
                    event.text = std::string(1, character);
                }
                stage->dispatchEvent(event);
            }
        }
        settle(5);
    }
    bool confirmTakesTaps(const Ref<BasePopup>& popup) {
        return popup->GetComponentByName<ComposedButton>("confirm_button")->enabled();
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }

    // Made afresh for each test and installed as presenter in SetUp, so a spinner or dialog of one
    // test does not reach the next.
    Ref<NativeDialogWeb> mDialogs = New<NativeDialogWeb>();
};

TEST_P(EmailPopupsTest, OnlyAWellFormedAddressIsTakenAndTheCurrentOneShowsAsText) {
    GameModels::pUser = New<UserModel>();
    // The address contains markup so that the check below can tell escaped text from interpreted
    // text: each angle bracket must turn into its entity.
    GameModels::pUser->Halvane->UserEmail = "<b>ann</b>@example.org";
    Ref<EnterMailPopup> popup = open(false);
    ASSERT_TRUE(popup);
    const Ref<TextField> current = popup->GetComponentByName<TextField>("personal_email_text");
    ASSERT_TRUE(current->visible());
    EXPECT_NE(current->htmlText().find("&lt;b&gt;ann&lt;/b&gt;@example.org"), std::string::npos)
        << "markup in the address is shown as text: " << current->htmlText();
    EXPECT_FALSE(confirmTakesTaps(popup)) << "an empty address";

    // The tap focuses the field first, because type() sends its events to the stage and names no
    // target.
    tapOn(popup, "parent_email_input_text");
    type("ann@example");
    EXPECT_FALSE(confirmTakesTaps(popup)) << "no full stop after the at sign";
    type(".org");
    EXPECT_TRUE(confirmTakesTaps(popup));
    save("popup_enter_mail_change");

    // Nobody can take the address here: the busy screen ends with the error, and the popup closes.
    tapOn(popup, "confirm_button");
    // It is enough here that another popup, or none, is current. Its type is checked after the
    // frames that follow.
    ASSERT_TRUE(runUntil([&] { return PopupManager::GetInstance()->GetCurrent() != popup; }));
    settle();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    EXPECT_TRUE(As<SimpleTextPopup>(PopupManager::GetInstance()->GetCurrent()));

    // With the address gone and the error popup removed, the second opening shows the state
    // without a current address.
    GameModels::pUser->Halvane->UserEmail.reset();
    PopupManager::GetInstance()->RemoveAll();
    settle();
    popup = open(false);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetComponentByName<TextField>("personal_email_text")->visible()) << "no current address";
}

TEST_P(EmailPopupsTest, AFirstAddressReachesThePlatformAndTheThanksNameIt) {
    // The platform client keeps its files where the pack's copies are, so that the popup's layout is found.
    PlatformClient platform(sBackend->base(), PrivateRoot(GetParam().width));
    // The account has to be logged in before the popup sends anything, and its details are what
    // the end of the test reads.
    platform.SignUpAndLogIn("Ann", "sesame-ann-1");
    Ref<EnterMailPopup> popup = open(true);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetComponentByName<TextField>("personal_email_text")->visible());
    tapOn(popup, "parent_email_input_text");
    type("ann@example.org");
    save("popup_enter_mail_first");
    tapOn(popup, "confirm_button");

    // Waits for the thanks by type, so the frames spent on the busy screen do not end the wait
    // early.
    ASSERT_TRUE(runUntil([] { return As<SimpleTextPopup>(PopupManager::GetInstance()->GetCurrent()) != nullptr; },
                         PLATFORM_FRAMES));
    settle();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    const Ref<BasePopup> thanks = PopupManager::GetInstance()->GetCurrent();
    EXPECT_NE(thanks->GetComponentByName<TextField>("message_text")->text().find("ann@example.org"), std::string::npos);
    save("popup_enter_mail_thanks");

    // Stays null until the reply arrives, which is how the wait below recognises it. The callback
    // writes to it by reference.
    Value details;
    PlatformClient::handler()->GetPersonalDetails(
        Callback<void(const Value&)>([&](const Value& reply) { details = reply; }), nullptr);
    ASSERT_TRUE(platform.until([&] { return !details.isNull(); }));
    // Asking the platform shows that the address was stored there, while the thanks alone only
    // show that it was displayed.
    EXPECT_EQ(details.get("email").asText(), "ann@example.org");
}

INSTANTIATE_TEST_SUITE_P(Screens, EmailPopupsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
