/*
 * Checks what a hint looks like on the stage: how the pointers move, where the placements put
 * them, and how the displayer brings pointer and bubble together. The fixture registers plain
 * pictures and a small bubble layout, so positions can be worked out by hand from the stage size
 * and one target. Tests of pointers make their own with New, show it and advance it frame by
 * frame; tests of the displayer build a hint from JSON, call Show, read positions and call Hide.
 * Pointers looked up by kind are shared instances, so what one keeps between two shows matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Json.h"
#include "base/Object.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/tutorial/TutorialCursorPinch.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerKeys.h"
#include "client/game/components/ui/tutorial/TutorialPointerPinch.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/game/components/ui/tutorial/TutorialPointerSwipes.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"
#include "client/layout/LayoutFixture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// The bubble's layout with the components that it looks for, 400 × 120 and a tail of 18 under its middle.
constexpr const char* TEST_BUBBLE_LAYOUT = R"({"name": "bubble", "children": [
    {"type": "container", "name": "content", "children": [
        {"type": "quad", "name": "bubble_background", "width": 400, "height": 120},
        {"type": "quad", "name": "bubble_tail", "x": 186, "y": 118, "width": 28, "height": 18},
        {"type": "image", "name": "anchor_snapshot", "x": 10, "y": 10, "forceWidth": 100, "forceHeight": 100},
        {"type": "textfield", "name": "anchor_name_text", "x": 120, "y": 10, "width": 270, "height": 30},
        {"type": "textfield", "name": "anchor_message_text", "x": 120, "y": 50, "width": 270, "height": 60}]}]})";

/// Pointers, placements and the overlay on the real 2D root; every picture they ask for is a plain square.
class TutorialOverlayTest : public test::LayoutFixture {
public:
    // The default is the reference screen, where the interface scale is 1 and layout units equal
    // stage units.
    explicit TutorialOverlayTest(int32_t width = 1024, int32_t height = 768) : LayoutFixture(width, height) {}

protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // Registered before a pointer or bubble asks for them. The ids come from the classes
        // themselves, so a changed id needs no change here.
        for (const std::string& id :
             {std::string(TutorialCursorPointing::HAND_VIEW_ID), std::string(TutorialPointerTap::DOT_VIEW_ID),
              std::string(TutorialCursorPinch::OPEN_VIEW_ID), std::string(TutorialCursorPinch::CLOSED_VIEW_ID),
              std::string(TutorialPointerPinch::ARROW_VIEW_ID),
              std::string(TutorialPointerSwipeCircular::ARROW_VIEW_ID)}) {
            addTexture(id, 64, 64);
        }
        for (const std::string& id : TutorialPointerKeySet::RESOURCES()) {
            addTexture(id, 80, 80);
        }
        for (const std::string& id : TutorialPointerKeySingle::RESOURCES()) {
            addTexture(id, 160, 80);
        }
        addTexture("big_asset.tutorial_thumb_vuz", 128, 128);
        // The bubble's layout is there from the start; the test of a late layout takes it away
        // again with Reset.
        addDocument(TutorialTextBubble::RESOURCE_ID, ParseJson(TEST_BUBBLE_LAYOUT).value());
        GameModels::Create();
        // The bubble fades away after this time, in milliseconds. The last loop of the late layout
        // test has to outlast it.
        CatalogsModel::pGameParameters->pTutorialStepIdleTime = 3000;
        // Covers x 300 to 400 and y 200 to 240, so its middle is (350, 220), the point from which
        // the placement checks are computed.
        target = New<Quad>(100, 40);
        target->setX(300);
        target->setY(200);
        root->addChild(target);
    }
    // The target is taken off the root before the base fixture is torn down.
    void TearDown() override {
        target->removeFromParent();
        LayoutFixture::TearDown();
    }

    /// A hint as the catalogue would give it.
    static Ref<TutorialCatalogItemValueObject> Hint(const std::string& json) {
        auto hint = New<TutorialCatalogItemValueObject>();
        hint->LoadFromObject(ParseJson(json).value());
        return hint;
    }
    // Advances the pointer and then the stage in each frame, with the time rounded up to whole
    // frames.
    void Update(const Ref<TutorialPointerBase>& pointer, double ms) {
        for (double spent = 0; spent < ms; spent += FRAME_MS) {
            pointer->Update(sClock, FRAME_MS);
            frame();
        }
    }

    Ref<Quad> target;
};

// The mine training's hints go with the training: their bubble gives its layout back, which would otherwise keep it
// for the whole session, one bubble a visit.
TEST_F(TutorialOverlayTest, ATrainingThatGoesTakesItsHintsBubbleWithIt) {
    // Compared with the number from before, as bubbles of other owners may be alive.
    const int64_t bubbles = LiveObjects::Count("TutorialTextBubble");
    Ref<MiningTutorialBehavior> training = New<MiningTutorialBehavior>(nullptr);
    ASSERT_EQ(LiveObjects::Count("TutorialTextBubble"), bubbles + 1);
    // Dispose gives up the tie to the layout, and clearing the reference lets the training go; the
    // count returns to its start only if nothing else keeps the bubble.
    training->Dispose();
    training = nullptr;
    EXPECT_EQ(LiveObjects::Count("TutorialTextBubble"), bubbles) << "the hints' bubble outlives the training";
}

TEST_F(TutorialOverlayTest, EachKindHasOneSharedPointerAndOtherKeysNone) {
    for (const char* kind : {"tap", "horizontal_swipe", "vertical_swipe", "pinch", "circular_swipe", "awsd_keys",
                             "arrow_keys", "enter_key", "space_key", "e_key"}) {
        const Ref<TutorialPointerBase> pointer = TutorialPointerBase::GetInstanceFrom(kind);
        ASSERT_TRUE(pointer) << kind;
        // The same object both times: a pointer's state passes from one hint to the next, so Show
        // has to put back what must start afresh.
        EXPECT_EQ(pointer, TutorialPointerBase::GetInstanceFrom(kind));
        EXPECT_FALSE(pointer->GetResourceIds().empty()) << kind;
    }
    // An unknown kind and an empty one give null, so a caller has to check before using the
    // result.
    EXPECT_FALSE(TutorialPointerBase::GetInstanceFrom("wave"));
    EXPECT_FALSE(TutorialPointerBase::GetInstanceFrom(""));
}

TEST_F(TutorialOverlayTest, TheLetterKeysFollowTheKeyboardLayoutAndTheArrowsDoNot) {
    // The arrows flag wins over the layout: the third case has layout 1 and still expects the
    // arrow keys.
    struct Case {
        int32_t layout;
        bool arrows;
        TutorialPointerKeySet::KeyNames keys;
    };
    for (const Case& c :
         {Case{0, false, TutorialPointerKeySet::AWSD_KEYS}, Case{1, false, TutorialPointerKeySet::ZQSD_KEYS},
          Case{1, true, TutorialPointerKeySet::ARROW_KEYS}}) {
        // Set before the key set is made. Each case makes a new one, since a shared one could
        // still hold the names of the case before.
        GameModels::pUser->Settings->KeyboardSetType = c.layout;
        const TutorialPointerKeySet::KeyNames& names = New<TutorialPointerKeySet>(c.arrows)->keyNames();
        for (int32_t index = 0; index < TutorialPointerKeySet::KEY_COUNT; ++index) {
            EXPECT_STREQ(names[index], c.keys[index]);
        }
    }
    // Three sets of four keys would make twelve pictures; ten are enough because the two letter
    // sets have keys in common.
    EXPECT_EQ(TutorialPointerKeySet::RESOURCES().size(), 10u);
}

TEST_F(TutorialOverlayTest, TheKeySetPulsesLeftMiddleRightTopInTurn) {
    auto keys = New<TutorialPointerKeySet>(true);
    root->addChild(keys);
    keys->Show();
    // The block hangs below the pointer: the bottom row 80 units down, the top key 93 units above the middle.
    EXPECT_DOUBLE_EQ(keys->keys()[1]->y(), 80);
    // Index 3 is the top key, at 80 - 93 = -13; index 0 stands the same 93 units to the left of
    // the middle.
    EXPECT_DOUBLE_EQ(keys->keys()[3]->y(), 80 - 93);
    EXPECT_DOUBLE_EQ(keys->keys()[0]->x(), -93);
    Update(keys, FRAME_MS);
    for (int32_t turn = 0; turn < 5; ++turn) {
        const int32_t pulsing = turn % TutorialPointerKeySet::KEY_COUNT;
        // currentKey is the key that pulses next, not the one pulsing now: in turn 0 key 0 pulses
        // and this gives 1. The fifth turn goes round the end, where key 0 pulses again.
        EXPECT_EQ(keys->currentKey(), (pulsing + 1) % TutorialPointerKeySet::KEY_COUNT);
        // A pulse lasts 600 ms, so its peak is halfway, at 300 ms.
        Update(keys, 300);
        EXPECT_GT(keys->keys()[pulsing]->scaleX(), 1.1) << "key " << pulsing << " is at its peak";
        // The last child is drawn on top, so the growing key covers its neighbours and not the
        // other way round.
        EXPECT_EQ(keys->getChildIndex(keys->keys()[pulsing].get()), keys->pNumChildren - 1) << "and in front";
        Update(keys, 300);
    }
    keys->Dispose();
}

TEST_F(TutorialOverlayTest, ACircularSwipeGoesOnFromItsAngleAndATapStartsItsCycleAgain) {
    auto circle = New<TutorialPointerSwipeCircular>();
    root->addChild(circle);
    circle->Show();
    Update(circle, 500);
    const double angle = circle->angle();
    // The angle grows by 0.002 a millisecond, so 500 ms give 1. The tolerance of 0.05 stands for
    // 25 ms and takes up the rounding to whole frames.
    EXPECT_NEAR(angle, 0.002 * 500, 0.05);
    circle->Hide();
    root->addChild(circle);
    circle->Show();
    // Show leaves the angle alone, so a hidden swipe goes on where it stopped.
    EXPECT_DOUBLE_EQ(circle->angle(), angle);
    circle->Dispose();

    auto tap = New<TutorialPointerTap>();
    root->addChild(tap);
    tap->Show();
    // Twenty frames bring the tap into its cycle. The second Show comes without a Hide between and
    // must still put the hand back to full size and the dot to nothing.
    frames(20);
    tap->Show();
    EXPECT_DOUBLE_EQ(tap->hand()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(tap->dot()->scaleX(), 0);
    tap->Dispose();
}

TEST_F(TutorialOverlayTest, ThePinchHandFlipsItsPicturesEveryThreeHundredMilliseconds) {
    auto pinch = New<TutorialPointerPinch>();
    root->addChild(pinch);
    pinch->Show();
    EXPECT_FALSE(pinch->hand()->closed());
    // The extra 10 ms go past the first flip at 300 ms. The later steps end at about 610 and 910
    // ms, with the hand open and then closed again.
    Update(pinch, 310);
    EXPECT_TRUE(pinch->hand()->closed());
    Update(pinch, 300);
    EXPECT_FALSE(pinch->hand()->closed());
    Update(pinch, 300);
    // The third flip has left the hand closed, so the open picture can come only from Show.
    pinch->Show();
    EXPECT_FALSE(pinch->hand()->closed()) << "every show starts open";
    pinch->Dispose();
}

TEST_F(TutorialOverlayTest, PlacementsPutThePointerOnBesideOrInTheMiddle) {
    auto pointer = New<TutorialPointerTap>();
    pointer->pTarget = target;
    // On the target means its middle: 300 + 100 / 2 and 200 + 40 / 2.
    TutorialPointerPlacement::GetPlacement("follow_frame")->Resolve(pointer);
    EXPECT_DOUBLE_EQ(pointer->x(), 350);
    EXPECT_DOUBLE_EQ(pointer->y(), 220);
    // Around, at rotation 0 the hand points up from below the target, half the diagonal from its middle.
    const double half = std::hypot(100, 40) / 2;
    TutorialPointerPlacement::GetPlacement("around")->Resolve(pointer);
    EXPECT_NEAR(pointer->x(), 350, 1e-9);
    EXPECT_NEAR(pointer->y(), 220 + half, 1e-9);
    // acos(-1) is pi, so this is a quarter turn and x becomes 350 - 53.85 = 296.15. Resolve works
    // from the rotation that the pointer already has, so the rotation has to be set first.
    pointer->setRotation(std::acos(-1.0) / 2);
    TutorialPointerPlacement::GetPlacement("around")->Resolve(pointer);
    EXPECT_NEAR(pointer->x(), 350 - half, 1e-9) << "pointing right, it stands on the left";
    EXPECT_NEAR(pointer->y(), 220, 1e-9);
    // Without a target, around falls back to the middle of the stage, x 1024 / 2; center gives the
    // middle as well, y 768 / 2.
    pointer->pTarget = nullptr;
    TutorialPointerPlacement::GetPlacement("around")->Resolve(pointer);
    EXPECT_DOUBLE_EQ(pointer->x(), 512);
    TutorialPointerPlacement::GetPlacement("center")->Resolve(pointer);
    EXPECT_DOUBLE_EQ(pointer->y(), 384);
    // No name or an empty one gives no placement, whereas an unknown name still gives one, and
    // that one needs a target.
    EXPECT_FALSE(TutorialPointerPlacement::GetPlacement(std::nullopt));
    EXPECT_FALSE(TutorialPointerPlacement::GetPlacement(""));
    EXPECT_TRUE(TutorialPointerPlacement::GetPlacement("anything")->needsTarget());
}

TEST_F(TutorialOverlayTest, AFollowedPointerWithoutTargetStaysHiddenWhileTheBubbleShows) {
    TutorialDisplayer displayer;
    frames(2);
    // The target's name leads to nothing and follow needs a target, so the pointer exists but
    // stays off the stage. The text must not depend on it.
    displayer.Show(Hint(R"({"Id": "a", "Text": "KT_HINT", "TextPlacement": "bottom", "Sender": "Vuz ZeVid",
        "PointerBehavior": "tap", "PointerPlacement": "follow", "PointerTarget": "popup:nothing"})"));
    EXPECT_FALSE(displayer.pointer()->parent());
    ASSERT_TRUE(displayer.bubble()->parent());
    EXPECT_EQ(displayer.bubble()->parent(), root->pTutorialLayer.get());
    // A bottom bubble is anchored 50 units over the lower edge of the stage, here at 718.
    EXPECT_DOUBLE_EQ(displayer.bubble()->y(), 768 - 50);
    EXPECT_DOUBLE_EQ(displayer.bubble()->x(), 512);
    EXPECT_EQ(displayer.bubble()->nameText()->text(), "Vuz ZeVid");
    EXPECT_TRUE(displayer.bubble()->snapshot()->visible());
    displayer.Hide();

    // The same displayer and bubble serve again after Hide. This hint names no sender, so the
    // picture shown for the one before must not stay.
    displayer.Show(Hint(R"({"Id": "b", "Text": "KT_HINT", "TextPlacement": "top",
        "PointerBehavior": "space_key", "PointerPlacement": "center"})"));
    EXPECT_EQ(displayer.pointer()->parent(), root->pTutorialLayer.get()) << "a centred pointer needs no target";
    // A top bubble is measured from the activity bar's offset, so it moves with the bar.
    EXPECT_DOUBLE_EQ(displayer.bubble()->y(), root->GetActivityBarOffset() + 250);
    EXPECT_FALSE(displayer.bubble()->snapshot()->visible()) << "no sender, no picture";
    displayer.Hide();
    EXPECT_FALSE(displayer.bubble()->parent());

    // Takes the parts of a hint directly instead of a catalogue item; the last two arguments are
    // the pointer's target and its placement.
    displayer.ShowManually("KT_HINT", "Vuz ZeVid", "center", std::string("current_popup"), std::nullopt);
    EXPECT_FALSE(displayer.pointer()) << "a target without placement gives no pointer";
    EXPECT_DOUBLE_EQ(displayer.bubble()->y(), 384);
    displayer.Hide();
}

// The bubble's tail points at the hint's pointer: up over its upper edge at a pointer above the bubble's middle, down
// under its lower edge at one below it, and down without a pointer.
TEST_F(TutorialOverlayTest, TheBubblesTailTurnsTowardsThePointer) {
    TutorialDisplayer displayer;
    frames(2);
    // The tap pointer stands in the middle, at y 384. The bottom bubble at 718 has it above and
    // turns its tail up, the top bubble has it below, and the third hint has no pointer.
    const struct {
        const char* hint;
        bool up;
    } cases[] = {
        {R"({"Id": "a", "Text": "KT_HINT", "TextPlacement": "bottom", "PointerBehavior": "tap",
             "PointerPlacement": "center"})",
         true},
        {R"({"Id": "b", "Text": "KT_HINT", "TextPlacement": "top", "PointerBehavior": "tap",
             "PointerPlacement": "center"})",
         false},
        {R"({"Id": "c", "Text": "KT_HINT", "TextPlacement": "bottom"})", false},
    };
    for (const auto& c : cases) {
        displayer.Show(Hint(c.hint));
        const Ref<TutorialTextBubble>& bubble = displayer.bubble();
        // Body and tail are measured in the same space, so their edges can be compared directly
        // wherever the bubble stands.
        const Rectangle body = bubble->GetComponentByName<DisplayObject>("bubble_background")->getBounds(nullptr);
        const Rectangle tail = bubble->GetComponentByName<DisplayObject>("bubble_tail")->getBounds(nullptr);
        EXPECT_EQ(bubble->tailUp(), c.up) << c.hint;
        if (c.up) {
            EXPECT_LT(tail.y, body.y) << "the tail stands over the upper edge";
            // In the layout the tail starts at 118 on a body 120 high, an overlap of 2; turned up,
            // it has to overlap the upper edge by the same 2.
            EXPECT_DOUBLE_EQ(tail.y + tail.height, body.y + 2) << "reaching as far into the body as from below";
        } else {
            // The tail ends at 118 + 18 = 136, which is 16 below the body's 120.
            EXPECT_DOUBLE_EQ(tail.y + tail.height, body.y + body.height + 16) << "the tail hangs under the lower edge";
        }
        displayer.Hide();
    }
}

/// The overlay on a stage larger than the reference screen, at its interface scale of 1080 / 768.
class TutorialOverlayLargeStageTest : public TutorialOverlayTest {
public:
    // Only the stage size differs: pictures, layout and target come from the inherited SetUp.
    TutorialOverlayLargeStageTest() : TutorialOverlayTest(1920, 1080) {}
};

TEST_F(TutorialOverlayLargeStageTest, TheBubbleStandsAsFarAboveTheBottomAsOnTheReferenceScreen) {
    // The scale is 1.40625, so a distance of 50 becomes 70.3125 and the bubble's y 1009.6875.
    const double scale = 1080.0 / 768;
    TutorialDisplayer displayer;
    frames(2);
    displayer.Show(Hint(R"({"Id": "a", "Text": "KT_HINT", "TextPlacement": "bottom", "Sender": "Vuz ZeVid"})"));
    ASSERT_TRUE(displayer.bubble()->content());
    EXPECT_DOUBLE_EQ(displayer.bubble()->y(), 1080 - 50 * scale);
    // The content is raised inside the bubble by the same scaled distance; a plain 50 would leave
    // a relatively smaller gap on a larger stage.
    EXPECT_DOUBLE_EQ(displayer.bubble()->content()->y(), -50 * scale) << "clear of the buttons under it";
    displayer.Hide();
}

TEST_F(TutorialOverlayTest, ABubbleAskedForBeforeItsLayoutShowsWhenItLoads) {
    // Drops the layout that SetUp registered and puts a resource without content under the same
    // id, as if it were still loading. This comes before the displayer is made, so that its bubble
    // cannot find the layout earlier.
    ResourceManager::GetInstance()->Reset();
    const Ref<Resource> layout =
        ResourceManager::GetInstance()->AddDynamicResource(TutorialTextBubble::RESOURCE_ID, std::nullopt, "json");
    TutorialDisplayer displayer;
    displayer.Show(Hint(R"({"Id": "a", "Text": "KT_LATE", "TextPlacement": "center"})"));
    // Frames alone build nothing while the resource has no content.
    frames(2);
    EXPECT_FALSE(displayer.bubble()->hasBeenCreated());
    // The text was given when there was no field to take it, so the bubble has to keep it and set
    // it once the layout is in.
    layout->setContent(ParseJson(TEST_BUBBLE_LAYOUT).value());
    frames(3);
    ASSERT_TRUE(displayer.bubble()->hasBeenCreated());
    EXPECT_EQ(displayer.bubble()->messageText()->htmlText(), "KT_LATE");
    for (int32_t frame = 0; frame < 30; ++frame) {
        // The loop variable hides the method of the same name, hence this->. The tweens are moved
        // on by hand after each frame.
        this->frame();
        TweenManager::GetInstance()->Update(sClock, FRAME_MS);
    }
    EXPECT_DOUBLE_EQ(displayer.bubble()->content()->alpha(), 1);
    EXPECT_NEAR(displayer.bubble()->messageText()->alpha(), 1, 1e-3);
    // It fades away by itself after the idle time.
    for (int32_t frame = 0; frame < 200; ++frame) {
        // These 200 frames have to cover the rest of the 3000 ms of idle time and the fade itself;
        // a longer idle time in SetUp needs more frames here.
        this->frame();
        TweenManager::GetInstance()->Update(sClock, FRAME_MS);
    }
    // The content has only become transparent; Hide has not been called yet and is still due.
    EXPECT_DOUBLE_EQ(displayer.bubble()->content()->alpha(), 0);
    displayer.Hide();
}

}  // namespace
}  // namespace tl
