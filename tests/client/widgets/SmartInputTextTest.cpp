// The text input of layouts: the 2D copy and the platform entry over it, focus by tapping, the keys that end the
// input, masking, the placeholder, moderation's red mark and where the entry stands.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "base/Object.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/inputtext/NativeText.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/stage/KeyCode.h"
#include "platform/textinput/TextEntry.h"
#include "platform/textinput/TextEntryFocus.h"

namespace tl::test {
namespace {

// Generates text inputs from layout JSON and drives them with stage events, comparing the two
// forms a text has: the copy drawn on the stage and the platform entry that stands over it while
// the player types. A tap or AssignFocus hands over to the entry, key() and type() then send what
// the keyboard would, and an action key or RemoveFocus brings the text back into the copy. Focus,
// the overlay and the global focus signal are shared by the tests, so the fixture or the test
// itself clears them. JSON that does not parse fails the test and yields an empty value.
Value InputLayout(std::string_view json) {
    auto parsed = ParseJson(json);
    EXPECT_TRUE(parsed.ok()) << json;
    return parsed.ok() ? parsed.value() : Value();
}

class SmartInputTextTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The entry focus listens to the stage that the base fixture has just made, so the base
        // SetUp must come first.
        TextEntryFocus::Attach(stage, nullptr);
    }
    void TearDown() override {
        // The reader is disposed while the focus is still attached, so an input that holds the
        // focus can give it up. The overlay is emptied next, and the stage goes last.
        if (mReader) {
            mReader->Dispose();
        }
        TextEntryFocus::Detach();
        Overlay::GetInstance()->removeAll();
        LayoutFixture::TearDown();
    }

    /// A layout with one input at (100, 200), 300 wide, as the game's layouts write it.
    Ref<SmartInputText> build(std::string_view extraInputKeys = "", std::string_view extraNodeKeys = "") {
        mReader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(mReader);
        // `extraNodeKeys` land on the node and `extraInputKeys` inside its "inputText" object.
        // Both are pasted after an existing key, so each must begin with a comma.
        const std::string json = std::string(R"({"children": [{"type": "input-text", "name": "name_input",
            "x": 100, "y": 200)") +
                                 std::string(extraNodeKeys) +
                                 R"(, "inputText": {"width": 300, "height": 40, "fontSize": 20, "color": "0x334455")" +
                                 std::string(extraInputKeys) + "}}]}";
        mReader->Generate(InputLayout(json));
        return mReader->GetComponentByName<SmartInputText>("name_input");
    }
    // Reaches past the input to the platform entry itself, whose visibility, viewport and masking
    // can differ from the input's own.
    static Ref<TextEntry> entryOf(const Ref<SmartInputText>& input) {
        return As<NativeText>(input->pInputText())->entry();
    }

    void key(uint32_t keyCode, bool ctrl = false) {
        // Sends the press and the release. This alone puts no letter into the field: characters
        // come as a separate TEXT_INPUT event, which type() sends.
        for (std::string_view type : {StageEventType::KEY_DOWN, StageEventType::KEY_UP}) {
            StageEvent event;
            event.type = type;
            event.keyCode = keyCode;
            event.ctrlKey = ctrl;
            stage->dispatchEvent(event);
        }
    }
    void type(std::string_view text) {
        StageEvent event;
        event.type = StageEventType::TEXT_INPUT;
        event.text = std::string(text);
        stage->dispatchEvent(event);
    }

    Ref<PlovetteJSONSprite> mReader;
};

TEST_F(SmartInputTextTest, ATapBringsTheEntryUpAndEnterPutsTheTextIntoTheCopy) {
    Ref<SmartInputText> input = build();
    ASSERT_TRUE(input);
    Ref<TextEntry> entry = entryOf(input);
    EXPECT_FALSE(entry->visible());
    // The entry stands on the overlay where the layout shows the input.
    EXPECT_EQ(entry->view()->parent()->parent(), Overlay::GetInstance()->root());
    EXPECT_DOUBLE_EQ(entry->viewport().x, 100);
    EXPECT_DOUBLE_EQ(entry->viewport().y, 200);

    int32_t focusIns = 0;
    int32_t globalChanges = 0;
    int32_t actions = 0;
    // By the time the signal is heard, the entry is already visible.
    input->inputTextFocusIn()->add(Callback<void()>([&] {
        ++focusIns;
        EXPECT_TRUE(entry->visible());
    }));
    SmartInputText::pGlobalInputTextFocusChange()->add(Callback<void()>([&] { ++globalChanges; }));
    input->inputActionSignal()->add(Callback<void(Ref<SmartInputText>)>([&](Ref<SmartInputText> source) {
        ++actions;
        EXPECT_EQ(source, input);
    }));
    // Owners hear the focus leave before the copy shows the new text.
    std::vector<std::string> copiesAtFocusOut;
    input->inputTextFocusOut()->add(
        Callback<void()>([&] { copiesAtFocusOut.push_back(input->fakeInputText()->text()); }));

    // The field covers 100 to 400 across and 200 to 240 down, so the tap falls inside it.
    tap(150, 210);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_FALSE(input->fakeInputText()->visible());
    type("Robo");
    // J without Ctrl is an ordinary letter: the field keeps the focus and takes the "j" typed
    // next.
    key(KeyCode::J);
    type("j");
    key(KeyCode::J, true);  // Ctrl+J ends the input and puts nothing in
    EXPECT_EQ(focusIns, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_FALSE(entry->visible());
    EXPECT_EQ(input->text(), "Roboj");
    EXPECT_EQ(input->fakeInputText()->text(), "Roboj");
    EXPECT_TRUE(input->fakeInputText()->visible());

    tap(150, 210);
    key(KeyCode::ENTER);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(input->text(), "Roboj");
    // Two taps and two action keys: the global signal fires for each gain and each loss of focus.
    EXPECT_EQ(globalChanges, 4);
    // At the first loss the copy is still empty although "Roboj" was typed. At the second it shows
    // "Roboj", left there by the first round.
    EXPECT_EQ(copiesAtFocusOut, (std::vector<std::string>{"", "Roboj"}));
    // This signal is static and outlives the test, while the callback added above holds a
    // reference to a local counter.
    SmartInputText::pGlobalInputTextFocusChange()->clean();
}

TEST_F(SmartInputTextTest, EachActionKeyEndsTheInputWithoutTypingAlsoInAFieldOfSeveralLines) {
    const struct {
        const char* name;
        uint32_t keyCode;
        bool ctrl;
    } keys[] = {{"Enter", KeyCode::ENTER, false},
                {"Tab", KeyCode::TAB, false},
                {"Ctrl+J", KeyCode::J, true},
                {"Next", KeyCode::NEXT, false},
                {"Search", KeyCode::SEARCH, false}};
    // Strings, because they are pasted into the JSON. In a field of three lines Enter could be
    // expected to break the line; the text must still come back as "hi".
    for (const char* lines : {"1", "3"}) {
        for (const auto& each : keys) {
            SCOPED_TRACE(std::string(each.name) + " in a field of " + lines + " lines");
            Ref<SmartInputText> input = build(std::string(R"(, "numberOfLines": )") + lines);
            ASSERT_TRUE(input);
            int32_t actions = 0;
            input->inputActionSignal()->add(
                Callback<void(Ref<SmartInputText>)>([&](Ref<SmartInputText>) { ++actions; }));
            input->AssignFocus();
            type("hi");
            key(each.keyCode, each.ctrl);
            EXPECT_EQ(actions, 1);
            EXPECT_FALSE(input->hasFocus());
            EXPECT_EQ(input->text(), "hi");
            // Each of the ten rounds builds its own input, so neither the text nor the focus
            // carries over to the next.
            mReader->Dispose();
            mReader = nullptr;
        }
    }
}

TEST_F(SmartInputTextTest, TapsCountUpToFiftyPixelsOutside) {
    Ref<SmartInputText> input = build();
    const Rectangle bounds = input->getBounds(nullptr);
    const double right = bounds.x + bounds.width;
    // A press that starts on the field and ends beside it.
    const auto slide = [this, &bounds](double endX) {
        // The press has to begin on the field, and it gets a frame of its own before the finger
        // slides away. Only the place where it ends differs between the calls.
        touch(StageEventType::TOUCH_BEGIN, bounds.x + 5, bounds.y + 5);
        frame();
        touch(StageEventType::TOUCH_MOVE, endX, bounds.y + 5);
        touch(StageEventType::TOUCH_END, endX, bounds.y + 5);
        frame();
    };
    slide(right + 51);
    EXPECT_FALSE(input->hasFocus());
    // The limit is inclusive: 50 pixels past the right edge still counts as a tap, 51 does not.
    slide(right + 50);
    EXPECT_TRUE(input->hasFocus());

    // A field that moderation locked takes no focus.
    input->RemoveFocus();
    input->disableUserInput();
    EXPECT_FALSE(input->isEnabled());
    tap(bounds.x + 5, bounds.y + 5);
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(SmartInputTextTest, PasswordsAreMaskedInBothFormsAndReadAsTyped) {
    for (const bool onNode : {true, false}) {
        SCOPED_TRACE(onNode ? "masked on the node" : "masked on the entry alone");
        // The key may stand on the node or inside "inputText". Either place has to mask the entry
        // and the copy alike.
        Ref<SmartInputText> input =
            onNode ? build("", R"(, "displayAsPassword": true)") : build(R"(, "displayAsPassword": true)");
        input->AssignFocus();
        type("p&#4ss");
        input->RemoveFocus();
        EXPECT_TRUE(entryOf(input)->displayAsPassword());
        // One star for each typed character, six here: "&#4" is counted as three plain characters
        // and not read as a reference.
        EXPECT_EQ(input->fakeInputText()->text(), "******");
        EXPECT_EQ(input->text(), "p&#4ss");
        input->setText("ab");
        EXPECT_EQ(input->fakeInputText()->text(), "**");
        mReader->Dispose();
        mReader = nullptr;
    }
    // Other texts read back with no character reference left in them.
    Ref<SmartInputText> plain = build();
    plain->setText("a&#60;b&#62;");
    // A space goes in between "&" and "#", which breaks the reference but keeps its characters.
    // The password above came back without this change.
    EXPECT_EQ(plain->text(), "a& #60;b& #62;");
}

TEST_F(SmartInputTextTest, SettingTheTextHidesTheEntryAndSignalsOnlyAChange) {
    Ref<SmartInputText> input = build();
    int32_t changes = 0;
    input->inputTextChangeSignal()->add(Callback<void()>([&] { ++changes; }));
    // Shown by hand so that the hiding can be seen. The empty text set next equals the old one:
    // the entry hides all the same, but no change is signalled.
    input->pInputText()->setVisible(true);
    input->setText("");
    EXPECT_FALSE(entryOf(input)->visible());
    EXPECT_EQ(changes, 0);
    input->setText("hi");
    input->setText("hi");
    // Two calls with "hi" signal once, because the second finds the same text.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(input->fakeInputText()->text(), "hi");

    // Shown while unfocused, the entry shows too; while focused it keeps its own visibility.
    input->setVisible(true);
    EXPECT_TRUE(entryOf(input)->visible());
    input->AssignFocus();
    input->setVisible(false);
    EXPECT_FALSE(input->visible());
}

TEST_F(SmartInputTextTest, TheRedMarkLastsUntilTheNextFocus) {
    Ref<SmartInputText> input = build();
    const uint32_t start = input->fakeInputText()->color();
    input->redify();
    EXPECT_EQ(input->fakeInputText()->color(), SmartInputText::INVALID_TEXT_COLOR);
    // New text alone does not lift the mark; the starting colour returns only when the field is
    // focused.
    input->setText("changed");
    EXPECT_EQ(input->fakeInputText()->color(), SmartInputText::INVALID_TEXT_COLOR);
    input->AssignFocus();
    EXPECT_EQ(input->fakeInputText()->color(), start);
}

TEST_F(SmartInputTextTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    mReader = New<PlovetteJSONSprite>();
    root->pIngameUILayer->addChild(mReader);
    mReader->Generate(InputLayout(R"({"children": [{"type": "input-text", "name": "search",
        "inputText": {"width": 200, "height": 30},
        "defaultText": {"text": "Search", "width": 200, "height": 30, "x": 6, "y": 3}}]})"));
    Ref<SmartInputText> input = mReader->GetComponentByName<SmartInputText>("search");
    ASSERT_TRUE(input && input->defaultText());
    EXPECT_TRUE(input->defaultText()->visible());
    // "inputText" gives no x here: the copy takes the 6 of "defaultText", so typed text starts
    // where the placeholder did.
    EXPECT_DOUBLE_EQ(input->fakeInputText()->x(), 6);
    input->AssignFocus();
    type("a");
    EXPECT_FALSE(input->defaultText()->visible());
    // Deleting the only letter brings the placeholder back while the field still has the focus, so
    // it follows the text and not the focus.
    key(KeyCode::BACKSPACE);
    EXPECT_TRUE(input->defaultText()->visible());
}

TEST_F(SmartInputTextTest, DisposalLeavesNothingSubscribedAndGivesTheFocusUp) {
    Ref<SmartInputText> input = build();
    // The test keeps its own reference to the entry, so it can still be questioned after the
    // reader has gone.
    Ref<TextEntry> entry = entryOf(input);
    // Disposed while focused, the harder case: the focus must be released along with the entry.
    input->AssignFocus();
    mReader->Dispose();
    mReader = nullptr;
    frames(2);
    EXPECT_EQ(TextEntryFocus::Focused(), nullptr);
    EXPECT_TRUE(entry->disposed());
    EXPECT_FALSE(entry->hasEventListener(TextEntryEventType::CHANGE));
    // A disposed input answers with no text at all, which differs from the empty string of an
    // empty field.
    EXPECT_EQ(input->text(), std::nullopt);
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(Overlay::GetInstance()->root()->children().empty());
}

TEST_F(SmartInputTextTest, DisposalLetsGoOfItsPlaceholderAndItsCopy) {
    // The text fields listen to the language: left registered, every form that closed would stay in memory.
    const int64_t fieldsBefore = LiveObjects::Count("DynamicTextfield");
    mReader = New<PlovetteJSONSprite>();
    root->pIngameUILayer->addChild(mReader);
    mReader->Generate(InputLayout(R"({"children": [{"type": "input-text", "name": "search",
        "inputText": {"width": 200, "height": 30},
        "defaultText": {"text": "Search", "width": 200, "height": 30, "x": 6, "y": 3}}]})"));
    {
        // The inner scope ends this reference before the disposal; held longer, the test itself
        // could keep the input alive and spoil the count.
        Ref<SmartInputText> input = mReader->GetComponentByName<SmartInputText>("search");
        ASSERT_TRUE(input && input->defaultText() && input->fakeInputText());
    }
    // The copy and the placeholder make the two. This check also proves that the count moves,
    // without which the final comparison would mean nothing.
    EXPECT_GE(LiveObjects::Count("DynamicTextfield"), fieldsBefore + 2);
    mReader->Dispose();
    // Disposing does not drop the test's own reference, so it is cleared as well before the fields
    // are counted again.
    mReader = nullptr;
    frames(2);
    EXPECT_EQ(LiveObjects::Count("DynamicTextfield"), fieldsBefore);
}

}  // namespace
}  // namespace tl::test
