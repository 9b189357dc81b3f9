// The check box, the spinner and the notification icon that layouts build.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/BaseCornerStatusDisplayer.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/Spinner.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Builds small widgets from inline layout documents and checks them on the in-game UI layer, with
// time passed in by hand. The fixture registers textures and the layouts of the check box and the
// notification icon under the names those classes ask for, so this happens before any widget is
// made. The check box is driven by taps, the spinner and the icon by direct Update calls, and the
// corner banner by the shared tween manager, whose clock the test moves on. A document that does
// not parse fails the test and yields an empty value.
Value WidgetDocument(std::string_view json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

class SmallWidgetsTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        addTexture("check_box_frame", 40, 40);
        addTexture("check_box_tick", 40, 40);
        addTexture("spinner", 64, 64);
        addTexture("notification_background", 32, 32);
        // The child names are part of the contract: the tests look up "tick" and "label" by them.
        // The button's 40 by 40 pixels are what the taps at (120, 120) hit once the box stands at
        // (100, 100).
        addDocument(BaseCheckBox::LAYOUT, WidgetDocument(R"({"children": [
            {"type": "button", "name": "button", "texture": "check_box_frame", "downTexture": "check_box_frame"},
            {"type": "image", "name": "tick", "texture": "check_box_tick"},
            {"type": "textfield", "name": "label", "x": 50, "width": 200, "height": 30}]})"));
        // The content stands at (16, 16) and its image at (-16, -16), so the 32-pixel image is
        // centred on the content's origin.
        addDocument(NotificationIcon::LAYOUT, WidgetDocument(R"({"children": [
            {"type": "container", "name": "content", "x": 16, "y": 16, "children": [
                {"type": "image", "name": "icon_image", "texture": "notification_background", "x": -16, "y": -16},
                {"type": "textfield", "name": "icon_text", "text": "!", "x": -16, "y": -12, "width": 32,
                 "height": 24}]}]})"));
    }
};

TEST_F(SmallWidgetsTest, ACheckBoxTicksOnATapAndTellsItsListenersTheNewState) {
    auto box = New<BaseCheckBox>();
    root->pIngameUILayer->addChild(box);
    box->setX(100);
    box->setY(100);
    ASSERT_TRUE(box->hasBeenCreated());
    Ref<DisplayObject> tick = box->GetComponentByName<DisplayObject>("tick");
    EXPECT_FALSE(tick->visible());

    int32_t changes = 0;
    box->onChange()->add(Callback<void()>([&] { ++changes; }));
    // Setting the state from code moves the tick but tells no listener; only a tap does.
    box->setSelected(true);
    EXPECT_TRUE(tick->visible());
    EXPECT_EQ(changes, 0);

    std::vector<bool> heard;
    box->onChange()->add(Callback<void()>([&] { heard.push_back(box->selected()); }));
    // The box was ticked by setSelected, so this tap clears it. The second listener reads
    // selected() during the signal and hears false, so the state changes before the listeners run.
    tap(120, 120);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(tick->visible());
    tap(120, 120);
    EXPECT_TRUE(tick->visible());

    // A key with no text behind it is shown as it stands.
    box->setLabel("KT_NO_SUCH_TEXT");
    EXPECT_EQ(box->GetComponentByName<TextField>("label")->text(), "KT_NO_SUCH_TEXT");
    box->Dispose();
}

TEST_F(SmallWidgetsTest, ASpinnerCentresInItsParentTurnsAndRestartsWhenShown) {
    auto holder = New<Sprite>();
    holder->addChild(New<Quad>(200, 100));
    root->pIngameUILayer->addChild(holder);
    auto spinner = New<Spinner>();
    holder->addChild(spinner);
    // Half of the 200 by 100 quad gives (100, 50), and the pivot of 32 is half the 64-pixel
    // texture, so the spinner turns about its own middle.
    EXPECT_DOUBLE_EQ(spinner->x(), 100);
    EXPECT_DOUBLE_EQ(spinner->y(), 50);
    EXPECT_DOUBLE_EQ(spinner->pivotX(), 32);
    // The second argument is the time passed: 100 of it turns the spinner by 1.
    spinner->Update(0, 100);
    EXPECT_DOUBLE_EQ(spinner->rotation(), 1);
    spinner->setVisible(false);
    spinner->Update(0, 100);
    // Being shown again sets the rotation back to 0, whatever angle it had reached before.
    spinner->setVisible(true);
    EXPECT_DOUBLE_EQ(spinner->rotation(), 0);

    // One placed elsewhere keeps its place.
    auto placed = New<Spinner>();
    // The position is set before the spinner joins its parent, since joining is when it would be
    // centred.
    placed->setX(7);
    holder->addChild(placed);
    EXPECT_DOUBLE_EQ(placed->x(), 7);
    holder->removeFromParent(true);
}

TEST_F(SmallWidgetsTest, ANotificationIconBouncesAwakeAndStaysHomeAsleep) {
    auto icon = New<NotificationIcon>();
    root->pIngameUILayer->addChild(icon);
    ASSERT_TRUE(icon->content());
    // Until it is given a count, it shows its layout's own mark.
    EXPECT_EQ(icon->GetComponentByName<TextField>("icon_text")->text(), "!");
    icon->setText("3");
    EXPECT_EQ(icon->GetComponentByName<TextField>("icon_text")->text(), "3");
    const double homeY = icon->content()->y();

    icon->setSleep(true);
    // 200 steps of 50 make 10000 units of time, long enough for a wait to run out if sleep did not
    // hold it.
    for (int32_t step = 0; step < 200; ++step) {
        icon->Update(0, 50);
        EXPECT_DOUBLE_EQ(icon->content()->y(), homeY);
    }
    // Awake, it bounces in seven waits out of ten: in ten seconds of waits it all but surely has.
    icon->setSleep(false);
    double highest = homeY;
    bool bounced = false;
    for (int32_t step = 0; step < 1000 && !bounced; ++step) {
        icon->Update(0, 20);
        // y grows downwards, so the highest point is the smallest y. A bounce counts only when the
        // state says so and the content has risen by more than 5 pixels.
        highest = std::min(highest, icon->content()->y());
        bounced = icon->state() == NotificationIcon::State::Bouncing && highest < homeY - 5;
    }
    EXPECT_TRUE(bounced);
    icon->setVisible(false);
    // Hiding the icon also puts it to sleep, without a call to setSleep.
    EXPECT_EQ(icon->state(), NotificationIcon::State::Sleeping);
    icon->Dispose();
}

/// A banner of the corner with a show tween of its own, as the level-up banner has.
class TestCornerBanner final : public BaseCornerStatusDisplayer {
public:
    std::optional<std::string> resourceId() const override { return "corner_banner_test_json_sprite"; }
    // Counts the preparations, which tells a real showing from a Show() that finds the banner
    // already there.
    int32_t pPrepared = 0;

protected:
    void PrepareForShowing() override { ++pPrepared; }
    Ref<TweenBase> GetShowTween() override {
        auto tween = TweenY::Create();
        // Runs from wherever the banner stands now to the top edge at 0, in 250 units of time.
        tween->Tween(Ref<Object>(this), y(), 0, 250);
        return tween;
    }
};

TEST_F(SmallWidgetsTest, ACornerBannerSlidesInAndOutOfTheTopRightCorner) {
    addDocument("corner_banner_test_json_sprite", WidgetDocument(R"({"children": [
        {"type": "quad", "name": "banner_back", "width": 300, "height": 80}]})"));
    auto banner = New<TestCornerBanner>();
    root->pIngameUILayer->addChild(banner);
    // Joining the layer does not build the layout; the first Show() does.
    EXPECT_FALSE(banner->hasBeenCreated());
    banner->Show();
    ASSERT_TRUE(banner->hasBeenCreated());
    // Made, it hides above the screen; shown, it slides down over its tween.
    banner->Show();
    EXPECT_EQ(banner->pPrepared, 1);
    // Flush with the right edge: the stage's 1024 less the banner's 300 gives 724.
    EXPECT_DOUBLE_EQ(banner->x(), 1024 - 300);
    for (int32_t step = 0; step < 20; ++step) {
        // The manager takes the absolute time and the step. The fixture's clock is moved on, not
        // restarted, so time keeps growing; 20 steps of 20 make 400, well past the 250 of the
        // tween.
        TweenManager::GetInstance()->Update(sClock += 20, 20);
    }
    EXPECT_DOUBLE_EQ(banner->y(), 0);
    EXPECT_FALSE(banner->moving());
    banner->Show();
    EXPECT_EQ(banner->pPrepared, 1);

    banner->Hide();
    TweenManager::GetInstance()->Update(sClock += 125, 125);
    // After 125 the banner is still sliding, so it must remain visible; it turns invisible only
    // once the slide has ended, at its own height of 80 above the screen.
    EXPECT_TRUE(banner->visible());
    for (int32_t step = 0; step < 20; ++step) {
        TweenManager::GetInstance()->Update(sClock += 20, 20);
    }
    EXPECT_FALSE(banner->visible());
    EXPECT_DOUBLE_EQ(banner->y(), -80);
    banner->Dispose();
}

}  // namespace
}  // namespace tl::test
