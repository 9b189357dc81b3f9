// The base of every list cell: binding a record, the pressed look, taps, the unlock highlight and flattening.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LayoutListsFixture.h"
#include "base/Json.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

// Drives list cells with simulated fingers and stepped frames, and checks what bindings, presses,
// scroll starts and unlocks leave behind. The set-up registers two small JSON layouts and a
// texture under fixed names; the two cell classes return those layout names, so the resources have
// to exist before a cell is initialised. The probe cell overrides the binding and tap hooks and
// records what it sees there, and the tests read these records back. Effects that wait for a frame
// are checked after a step, while immediate ones are checked with no step in between.
constexpr const char* PROBE_LAYOUT = "item_renderer_probe_json_sprite";

/// A cell of 100 x 60 with a flatten container and an unlock background, noting how each binding found it.
class ProbeCell final : public ItemRenderer {
public:
    static constexpr double WIDTH = 100;
    static constexpr double HEIGHT = 60;

    // A snapshot taken inside the binding hook, so it tells the state that the hook itself meets,
    // not the state after the binding has finished.
    struct Binding {
        Value data;
        bool locked;
        bool flattened;
    };

    ProbeCell() {
        // The expected numbers below rest on this size: the shift of a pressed cell, the distance
        // that spoils a tap and the touch points.
        setForceWidth(WIDTH);
        setForceHeight(HEIGHT);
    }
    std::optional<std::string> resourceId() const override { return std::string(PROBE_LAYOUT); }
    // Lets a test change the pressed scale; a value of 1 means that a press does not shrink the
    // cell.
    void setScaleWhenDown(double value) { mScaleWhenDown = value; }
    // Finds the part by its name in the layout, so the name must match the one in the JSON of the
    // set-up.
    Ref<Sprite> flattenContainer() const { return GetComponentByName<Sprite>("flatten_container"); }
    Ref<Scale9Image> unlockBackground() const { return GetComponentByName<Scale9Image>("unlock_background"); }

    std::vector<Binding> bindings;
    int32_t innerTaps = 0;

protected:
    void OnSetData(const Value& data) override {
        const Ref<Sprite> container = flattenContainer();
        // The container may be absent when a binding runs; that is noted as not flattened instead
        // of being dereferenced.
        bindings.push_back({data, IsLocked(), container && container->isFlattened()});
    }
    void OnInnerTap() override { ++innerTaps; }
};

constexpr const char* BUTTONS_LAYOUT = "item_renderer_buttons_json_sprite";
// The buttons layout repeats this name as literal text inside its JSON, so a change here must be
// made there as well.
constexpr const char* BUTTON_ART = "item_renderer_button_art";

/// A cell of 100 x 60 with a plain button over its upper half and a composed button over its lower half.
class ButtonsCell final : public ItemRenderer {
public:
    ButtonsCell() {
        setForceWidth(ProbeCell::WIDTH);
        setForceHeight(ProbeCell::HEIGHT);
    }
    std::optional<std::string> resourceId() const override { return std::string(BUTTONS_LAYOUT); }
};

// Makes a new record at each call. A default Value as data gives the padding record, which has an
// index but nothing to show.
Ref<ItemListItemInfo> RecordOf(int32_t index, const Value& data) {
    auto record = New<ItemListItemInfo>();
    record->pIndex = index;
    record->pData = data;
    return record;
}

class ItemRendererTest : public LayoutListsFixture {
protected:
    void SetUp() override {
        LayoutListsFixture::SetUp();
        layout = ResourceManager::GetInstance()->AddDynamicResource(PROBE_LAYOUT, std::nullopt, "json");
        layout->setContent(ParseJson(R"({"children": [
            {"type": "container", "name": "flatten_container", "children": [
                {"type": "quad", "name": "face", "width": 100, "height": 60, "color": 3355596}
            ]},
            {"type": "9-slice-image", "name": "unlock_background", "width": 100, "height": 60}
        ]})")
                               .value());
        buttons = ResourceManager::GetInstance()->AddDynamicResource(BUTTONS_LAYOUT, std::nullopt, "json");
        // The plain button has no y and starts at 0, the composed one starts at 30. With art 30
        // high, they split the cell's 60 into two halves that do not overlap.
        buttons->setContent(ParseJson(R"({"children": [
            {"type": "button", "name": "plain", "upTexture": "item_renderer_button_art"},
            {"type": "composed-button", "name": "composed", "y": 30, "composedTextures": ["item_renderer_button_art"]}
        ]})")
                                .value());
        buttonArt = ResourceManager::GetInstance()->AddDynamicResource(BUTTON_ART, std::nullopt, "plovette-texture");
        buttonArt->setContent(Value(Texture::fromColor(100, 30, 0x3366CC, 1)));
        cell = New<ProbeCell>();
        cell->InitManually();
        cell->setX(10);
        cell->setY(20);
        top->addChild(cell);
    }
    void TearDown() override {
        // The cell goes first and gets one more frame while the resources and the stage are still
        // there; only then are the resources reset and the base fixture taken down.
        cell->Dispose();
        steps(1);
        ResourceManager::GetInstance()->Reset();
        LayoutListsFixture::TearDown();
    }

    Ref<Resource> layout;
    Ref<Resource> buttons;
    Ref<Resource> buttonArt;
    Ref<ProbeCell> cell;
};

TEST_F(ItemRendererTest, ABindingRunsForANewRecordOrWhenForcedAndFindsTheCellUnlockedAndUnflattened) {
    ASSERT_TRUE(cell->flattenContainer());
    const Ref<ItemListItemInfo> first = RecordOf(0, Value("first"));
    const Ref<ItemListItemInfo> padding = RecordOf(1, Value());
    cell->SetData(first);
    cell->SetData(first);
    EXPECT_EQ(cell->bindings.size(), 1u) << "the bound record again binds nothing";
    // Forcing binds the same record a second time and the refresh a third time, which makes the
    // count 3.
    cell->SetData(first, true);
    cell->RefreshData();
    EXPECT_EQ(cell->bindings.size(), 3u);

    // Puts the cell into the locked and flattened state that the next binding has to undo before
    // its hook runs.
    cell->LockRenderer();
    cell->FreezeExternally();
    EXPECT_FALSE(cell->flattenContainer()->isFlattened()) << "flattening waits for the next frame";
    step();
    ASSERT_TRUE(cell->flattenContainer()->isFlattened());
    cell->SetData(padding);
    ASSERT_EQ(cell->bindings.size(), 4u);
    EXPECT_TRUE(cell->bindings.back().data.isNull()) << "a padding record shows as no data";
    EXPECT_FALSE(cell->bindings.back().locked);
    EXPECT_FALSE(cell->bindings.back().flattened);

    cell->FreezeExternally();
    // The padding record is bound at this point, so the first record counts as new again and binds
    // without being forced.
    cell->SetData(first);
    step();
    EXPECT_FALSE(cell->flattenContainer()->isFlattened()) << "a binding before the frame cancels the flattening";
}

TEST_F(ItemRendererTest, APressShrinksTheCellAboutItsCentreAndTheReleaseRestoresItAtOnce) {
    int32_t clicks = 0;
    // The callback holds a reference to a local counter, while the cell lives on until the
    // tear-down; that is why it is cleared at the end of the test.
    cell->pItemClick = [&clicks](const Ref<ItemRenderer>&) {
        ++clicks;
    };
    down(1, 60, 50);
    steps(5);
    // At 0.9 the cell is 90 x 54. Keeping its centre in place moves it by half of what it lost: x
    // is 10 + 10 / 2 = 15 and y is 20 + 6 / 2 = 23.
    EXPECT_DOUBLE_EQ(cell->scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(cell->scaleY(), 0.9);
    EXPECT_DOUBLE_EQ(cell->x(), 15);
    EXPECT_DOUBLE_EQ(cell->y(), 23);
    up(1, 60, 50);
    // No frame is stepped between the release and these checks, so a release that eased back over
    // time would fail them.
    EXPECT_DOUBLE_EQ(cell->scaleX(), 1);
    EXPECT_DOUBLE_EQ(cell->x(), 10);
    EXPECT_DOUBLE_EQ(cell->y(), 20);
    steps(2);
    EXPECT_EQ(cell->innerTaps, 1);
    EXPECT_EQ(clicks, 1);

    // Without a pressed look a press changes no scale, yet still ends the cell's attention effects.
    cell->setScaleWhenDown(1);
    // The shake gets a few frames to be under way, so that the press has a running effect to end.
    cell->pEffects->Shake();
    steps(3);
    down(2, 60, 50);
    steps(5);
    EXPECT_FALSE(cell->pEffects->IsShaking());
    EXPECT_DOUBLE_EQ(cell->scaleX(), 1);
    up(2, 60, 50);
    steps(2);
    cell->pItemClick = nullptr;
}

// A touch that wanders beyond half the cell's longer side, or that lasts past 1,500 ms, is no tap.
TEST_F(ItemRendererTest, ATouchThatMovesTooFarOrLastsTooLongIsNoTap) {
    down(1, 30, 40);
    step();
    // The finger moves 60, more than half of the longer side, 100 / 2 = 50. It is still inside the
    // cell, which spans x from 10 to 110, so the distance alone spoils the tap.
    move(1, 90, 40);
    steps(2);
    EXPECT_DOUBLE_EQ(cell->scaleX(), 1) << "the cell is back in its home look";
    EXPECT_DOUBLE_EQ(cell->x(), 10);
    up(1, 90, 40);
    steps(2);
    EXPECT_EQ(cell->innerTaps, 0);

    down(2, 60, 50);
    // The cast drops any part of a frame, so the hold may fall slightly short of 1,600 ms; the
    // margin over the 1,500 ms limit allows for that.
    steps(static_cast<int32_t>(1600 / FRAME_MS));
    up(2, 60, 50);
    steps(2);
    EXPECT_EQ(cell->innerTaps, 0);
    EXPECT_DOUBLE_EQ(cell->scaleX(), 1);
}

// When the list starts to scroll, a button that the cell's layout built through the button factories goes back up
// without firing; a composed button is not among them.
TEST_F(ItemRendererTest, AScrollStartReleasesTheCellsHeldButtonsButNotAComposedOne) {
    auto holder = New<ButtonsCell>();
    holder->InitManually();
    holder->setX(200);
    holder->setY(20);
    top->addChild(holder);
    const Ref<BaseButton> plain = holder->GetComponentByName<BaseButton>("plain");
    const Ref<BaseButton> composed = holder->GetComponentByName<BaseButton>("composed");
    ASSERT_TRUE(plain && composed);
    int32_t plainFired = 0;
    int32_t composedFired = 0;
    plain->triggeredSignal()->add([&plainFired](const Ref<BaseButton>&) { ++plainFired; });
    composed->triggeredSignal()->add([&composedFired](const Ref<BaseButton>&) { ++composedFired; });
    struct Case {
        double y;
        int32_t* fired;
        int32_t expected;
    };
    int32_t finger = 1;
    // The holder stands at y 20, so 35 is 15 down the cell, on the plain button, and 65 is 45
    // down, on the composed one.
    for (const Case& c : {Case{35, &plainFired, 0}, Case{65, &composedFired, 1}}) {
        down(finger, 250, c.y);
        step();
        // The scroll starts between the press and the release. The plain button has been let go by
        // then and its count stays 0, while the composed one still fires once.
        holder->OnScrollStarted();
        up(finger, 250, c.y);
        steps(2);
        EXPECT_EQ(*c.fired, c.expected) << c.y;
        ++finger;
    }
    // The tear-down disposes of the fixture's own cell, not of this one, so the test has to do it.
    holder->Dispose();
}

TEST_F(ItemRendererTest, AFakeTapRunsTheCellsOwnReactionAlone) {
    int32_t clicks = 0;
    cell->pItemClick = [&clicks](const Ref<ItemRenderer>&) {
        ++clicks;
    };
    int32_t announced = 0;
    // Kept in a named variable because the same observer is handed over again to unregister it.
    // The action is shared beyond this test, and the observer refers to a local counter.
    const GameAction::Observer onCellClicked = [&announced](const Ref<GameAction>&, const Value&) {
        ++announced;
    };
    GameAction::ITEM_RENDERER_CLICKED->Register(onCellClicked);
    cell->FakeTap();
    EXPECT_EQ(cell->innerTaps, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(announced, 0);
    // A full item tap runs the inner reaction too, so that count goes from 1 to 2, while the click
    // callback and the shared action are reached for the first time.
    cell->OnItemTap();
    EXPECT_EQ(cell->innerTaps, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(announced, 1);
    GameAction::ITEM_RENDERER_CLICKED->Unregister(onCellClicked);
    cell->pItemClick = nullptr;
}

TEST_F(ItemRendererTest, TheUnlockHighlightNeedsItsMarkAndHoldsTapsOffUntilItsFadeEnds) {
    cell->HandleUnlock();
    EXPECT_TRUE(cell->tapEnable()) << "no highlight without the mark";
    // The mark already shows the background; taps stay enabled until the unlock is handled.
    cell->SetUnlock();
    const Ref<Scale9Image> background = cell->unlockBackground();
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->visible());
    cell->HandleUnlock();
    EXPECT_FALSE(cell->tapEnable());
    // 3,000 ms of fade after 250 ms of delay.
    const auto FRAMES_BEFORE_THE_END = static_cast<int32_t>(3200 / FRAME_MS);
    // The highlight ends at 250 + 3,000 = 3,250 ms. Stopping at about 3,200 ms checks that taps
    // are still held off shortly before that, and the ten frames that follow pass the end.
    steps(FRAMES_BEFORE_THE_END);
    EXPECT_FALSE(cell->tapEnable());
    steps(10);
    EXPECT_TRUE(cell->tapEnable());
    EXPECT_TRUE(background->visible()) << "the faded background stays, transparent";
    cell->HandleUnlock();
    EXPECT_TRUE(cell->tapEnable()) << "the mark is spent";
}

}  // namespace
}  // namespace tl::test
