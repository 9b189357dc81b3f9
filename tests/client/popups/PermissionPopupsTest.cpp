// The terms and permission popups from the compiled pack, opened as a feature's permission state opens them and
// answered through real taps: the tick that lets the terms be accepted, the taps outside that close some of them,
// and the parents' refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/permissions/PermissionTermsPopups.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/models/social/UserGamePermissionState.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

class PermissionPopupsTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, int32_t limit = PACK_LOAD_FRAMES) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void settle(int32_t frames = 60) {
        runUntil([] { return false; }, frames);
    }
    /// Opens the state's popup for a feature and waits until it stands; the popup, or null when none opened.
    Ref<BasePopup> openFor(const Ref<UserGamePermissionState>& state) {
        state->ShowFeedback("chat");
        const bool shown = runUntil([] {
            Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
            return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
        });
        settle();
        return shown ? PopupManager::GetInstance()->GetCurrent() : nullptr;
    }
    void tapComponent(const Ref<DisplayObject>& component) {
        ASSERT_TRUE(component);
        const Rectangle bounds = component->getBounds(component->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        settle(20);
    }
    void tapOutside() {
        tap(4, 4);
        settle();
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(PermissionPopupsTest, TheTermsCanBeAcceptedOnlyOnceTickedAndAnOutsideTapLeavesThem) {
    Ref<BasePopup> popup = openFor(UserGamePermissionState::TERMS_NON_ACCEPTED);
    ASSERT_TRUE(As<PermissionTermsRegularPopup>(popup));
    Ref<ComposedButton> confirm = popup->GetComponentByName<ComposedButton>("confirm_button");
    Ref<DynamicImage> icon = popup->GetComponentByName<DynamicImage>("confirm_icon");
    Ref<BaseCheckBox> box = popup->GetComponentByName<BaseCheckBox>("check_box");
    ASSERT_TRUE(confirm && icon && box);
    EXPECT_FALSE(confirm->touchable) << "not ticked: the confirm button takes no taps";
    EXPECT_EQ(icon->currentResourceId(), "icon_ok_mark_deselected");
    EXPECT_FALSE(box->GetComponentByName<DisplayObject>("tick")->visible()) << "the box opens unticked";
    save("popup_terms");

    tapComponent(box->GetComponentByName<DisplayObject>("button"));
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(confirm->touchable);
    EXPECT_EQ(icon->currentResourceId(), "icon_ok_mark");
    save("popup_terms_ticked");
    tapComponent(box->GetComponentByName<DisplayObject>("button"));
    EXPECT_FALSE(confirm->touchable) << "unticked again";

    tapOutside();
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable()) << "an outside tap closes the terms, sending nothing";
}

TEST_P(PermissionPopupsTest, AComingOfAgeNamesTheGameAndChangedTermsStayUntilConfirmed) {
    Ref<BasePopup> aged = openFor(UserGamePermissionState::USER_ON_AGE);
    ASSERT_TRUE(As<PermissionTermsAgeBasedPopup>(aged));
    const std::string message = aged->GetComponentByName<TextField>("message_text")->text();
    EXPECT_NE(message.find(PermissionTermsAgeBasedPopup::PRODUCT_NAME), std::string::npos) << message;
    save("popup_terms_of_age");
    tapOutside();
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());

    Ref<BasePopup> updated = openFor(UserGamePermissionState::TERMS_EXPIRED);
    ASSERT_TRUE(As<PermissionTermsUpdatedPopup>(updated));
    save("popup_terms_updated");
    tapOutside();
    EXPECT_EQ(PopupManager::GetInstance()->GetCurrent(), updated) << "only confirming leaves the changed terms";
}

TEST_P(PermissionPopupsTest, TheParentsRefusalClosesOnItsButtonAndStatesWithoutAPopupOpenNothing) {
    Ref<BasePopup> denied = openFor(UserGamePermissionState::DENIED_BY_PARENT);
    ASSERT_TRUE(As<PermissionParentsDeniedPopup>(denied));
    save("popup_parents_denied");
    tapComponent(denied->GetComponentByName<DisplayObject>("confirm_button"));
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());

    for (const Ref<UserGamePermissionState>& state :
         {UserGamePermissionState::ALLOWED, UserGamePermissionState::DISABLED}) {
        state->ShowFeedback("chat");
        settle(10);
        EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PermissionPopupsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
