// The layout text field: counting, number options, masks, re-localisation after a change of locale, and what a
// reveal of its glyphs starts on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutListsFixture.h"
#include "base/Xml.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/parts/PartsTestSupport.h"
#include "plovettecustom/text/BitmapFont.h"

namespace tl::test {
namespace {

// Drives text fields through texts, options and locale changes, checking the string they show, and
// then checks the reveal of glyphs over a run of frames. The plain tests share one fixture: SetUp
// installs an English locale in the LocalizationManager singleton, makeField hands out fields and
// remembers them, and TearDown disposes them before it resets the manager. A later installLocale
// call replaces the texts and reaches the fields that are still alive. Counting tests step a field
// by hand through countSteps, while the reveal test uses the stage fixture and registers its own
// bitmap font.
class DynamicTextfieldTest : public testing::Test {
protected:
    // KT_ONLY_NEW translates to itself here, so a field can show the bare key under English and
    // still find a real translation in a later locale.
    void SetUp() override { installLocale("en_US", R"({"KT_HELLO": "Hello", "KT_ONLY_NEW": "KT_ONLY_NEW"})"); }
    void TearDown() override {
        for (const Ref<DynamicTextfield>& field : mFields) {
            field->Dispose();
        }
        LocalizationManager::GetInstance()->Reset();
    }
    static void installLocale(const std::string& name, const std::string& json) {
        LocalizationManager::GetInstance()->Init(New<LocaleEntry>(name), Value(json));
    }
    Ref<DynamicTextfield> makeField() {
        Ref<DynamicTextfield> field = New<DynamicTextfield>(200, 40, "");
        mFields.push_back(field);
        return field;
    }
    // Every text shown by successive counting steps until the count ends.
    static std::vector<std::string> countSteps(DynamicTextfield& field) {
        // Each text is recorded after its Update, so the closing step, which clears reachValue,
        // adds the target a second time. A field that is not counting gives an empty list.
        std::vector<std::string> shown;
        while (field.reachValue()) {
            field.Update(0, 16);
            shown.push_back(field.text());
        }
        return shown;
    }

    std::vector<Ref<DynamicTextfield>> mFields;
};

TEST_F(DynamicTextfieldTest, CountingClimbsInStepsThatShrinkNearTheTargetAndEndsOnIt) {
    Ref<DynamicTextfield> field = makeField();
    field->setReachValue(true);
    field->setText("1234");
    // In counting mode setText only sets the goal; the shown text starts from zero until the first
    // Update.
    EXPECT_EQ(field->text(), "0");
    const std::vector<std::string> shown = countSteps(*field);
    ASSERT_EQ(shown.size(), 28u);  // 27 steps, then the step that notices the end and shows nothing new
    // The first step jumps by 555 and the second adds only 55, which shows the shrinking steps.
    EXPECT_EQ(shown[0], "555");
    EXPECT_EQ(shown[1], "610");
    EXPECT_EQ(shown[26], "1234");
    EXPECT_FALSE(field->reachValue());
    // The end of the count has switched counting off, so this text appears at once instead of
    // climbing from zero.
    field->setText("77");
    EXPECT_EQ(field->text(), "77");
}

TEST_F(DynamicTextfieldTest, CountingDownAndShortCountsStopExactlyOnTheTarget) {
    struct Case {
        const char* target;
        std::vector<std::string> firstSteps;
        const char* last;
    };
    // A target that is no number counts as zero: "abc" needs no visible climb, yet at least one
    // step must run to end the count. The last step before 7 is cut from 5 to 2 so that it does
    // not overshoot.
    const std::vector<Case> cases = {
        {"7", {"5", "7"}, "7"},
        {"-120", {"-55", "-60", "-65"}, "-120"},
        {"abc", {}, "0"},
    };
    for (const Case& c : cases) {
        Ref<DynamicTextfield> field = makeField();
        field->setReachValue(true);
        field->setText(c.target);
        std::vector<std::string> shown = countSteps(*field);
        ASSERT_FALSE(shown.empty()) << c.target;
        for (size_t index = 0; index < c.firstSteps.size(); ++index) {
            EXPECT_EQ(shown[index], c.firstSteps[index]) << c.target;
        }
        EXPECT_EQ(field->text(), c.last) << c.target;
    }
}

TEST_F(DynamicTextfieldTest, NumberOptionsPrefixAndMaskActOnTextsSetAfterThem) {
    struct Case {
        bool transform;
        bool password;
        const char* appender;
        const char* input;
        const char* shown;
    };
    // Shortening cuts off and does not round, so 999999 gives 999k and not 1m, and numbers below
    // the threshold stay whole, as 9999 shows. The mask keeps line breaks and counts characters,
    // not bytes: the last input has five UTF-8 bytes but three characters, hence three stars.
    const std::vector<Case> cases = {
        {true, false, "", "9999", "9999"},   {true, false, "", "15000", "15k"},
        {true, false, "", "999999", "999k"}, {true, false, "", "1000000", "1m"},
        {false, true, "", "abc", "***"},     {false, true, "", "a\nb", "*\n*"},
        {false, false, "x", "12", "x12"},    {false, true, "", "\xC3\xA9t\xC3\xA9", "***"},
    };
    for (const Case& c : cases) {
        Ref<DynamicTextfield> field = makeField();
        field->setText("before");
        field->setTransformNumbers(c.transform);
        field->setDisplayAsPassword(c.password);
        field->setAppender(c.appender);
        // Changing the options must leave the text already on show alone; they take hold with the
        // next setText.
        EXPECT_EQ(field->text(), "before");
        field->setText(c.input);
        EXPECT_EQ(field->text(), c.shown) << c.input;
    }
}

TEST_F(DynamicTextfieldTest, GroupedNumbersTakeTheLocalesSeparatorAndFollowThePrefix) {
    struct Case {
        const char* locale;
        const char* appender;
        const char* input;
        const char* shown;
    };
    // Grouping starts above three digits, so 123 stays as it is, and a text that is no number
    // becomes "0". The prefix is put in front after grouping and does not disturb it: 2500 becomes
    // 2,500 and then x2,500.
    const std::vector<Case> cases = {
        {"de_DE", "", "1000000", "1.000.000"},
        {"de_DE", "", "123", "123"},
        {"de_DE", "", "abc", "0"},
        {"en_US", "x", "2500", "x2,500"},
    };
    for (const Case& c : cases) {
        installLocale(c.locale, R"({"KT_HELLO": "Hello"})");
        Ref<DynamicTextfield> field = makeField();
        field->setFormatNumbers(true);
        field->setAppender(c.appender);
        field->setText(c.input);
        EXPECT_EQ(field->text(), c.shown) << c.locale << " " << c.input;
    }
}

TEST_F(DynamicTextfieldTest, ALocaleChangeTranslatesKnownTextsKeepsNamesAndKeepsHiddenFieldsHidden) {
    Ref<DynamicTextfield> greeting = makeField();
    // The field is handed the translated "Hello" and not the key, and must still follow the change
    // of locale.
    greeting->setText(localize("KT_HELLO"));
    Ref<DynamicTextfield> name = makeField();
    name->setText("Robo Rita");
    Ref<DynamicTextfield> hidden = makeField();
    hidden->setText(localize("KT_HELLO"));
    hidden->setVisible(false);
    Ref<DynamicTextfield> rawKey = makeField();
    rawKey->setText("KT_ONLY_NEW");

    // No setText follows this call, so whatever changes below comes from the locale change alone.
    installLocale("de_DE", R"({"KT_HELLO": "Hallo", "KT_ONLY_NEW": "Neu"})");

    EXPECT_EQ(greeting->text(), "Hallo");
    EXPECT_EQ(name->text(), "Robo Rita");
    EXPECT_EQ(hidden->text(), "Hallo");
    EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(rawKey->text(), "Neu");
}

// TearDown disposes the field a third time. The text stays "Hello" although the new locale has a
// translation for it.
TEST_F(DynamicTextfieldTest, DisposingTwiceIsHarmlessAndStopsLocaleUpdates) {
    Ref<DynamicTextfield> field = makeField();
    field->setText(localize("KT_HELLO"));
    field->Dispose();
    field->Dispose();
    installLocale("de_DE", R"({"KT_HELLO": "Hallo"})");
    EXPECT_EQ(field->text(), "Hello");
}

/// A started 2D layer with a bitmap font of one glyph, "A", and a blank that advances without a glyph.
class DynamicTextfieldRevealTest : public LayoutListsFixture {
protected:
    static constexpr std::string_view FONT = "reveal_font";

    void SetUp() override {
        LayoutListsFixture::SetUp();
        const XmlElement xml = ParseTestXml(R"(<font><info face="Reveal" size="10"/>
          <common lineHeight="10" base="8"/><chars>
          <char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="1" xadvance="9"/>
          <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/></chars></font>)");
        TextField::registerBitmapFont(New<BitmapFont>(New<SizedTexture>(16, 16), &xml), std::string(FONT));
    }
    // The font is registered by name outside the fixture, so it has to be taken out again before
    // the base fixture shuts down.
    void TearDown() override {
        TextField::unregisterBitmapFont(FONT);
        LayoutListsFixture::TearDown();
    }
};

// A reveal runs on the glyphs of the text set last, even before they were drawn, and says when it is done; a text that
// shows whole at once (drawn natively, or without glyphs) starts none, which the caller learns at once, since no done
// notice ever follows.
TEST_F(DynamicTextfieldRevealTest, ARevealRunsOnTheTextSetLastAndStartsNoneOnATextWithoutGlyphs) {
    struct Case {
        const char* what;
        std::function<void(DynamicTextfield&)> set;
        bool typeWriter;
        bool reveals;
    };
    // The last two cases take the text away from the bitmap glyphs, by markup or by a font name
    // that is not registered here, so nothing is left to reveal one by one.
    const Case cases[] = {
        {"a text set since the last draw", [](DynamicTextfield& field) { field.setText("AAA"); }, false, true},
        {"the same while every rebuild reveals", [](DynamicTextfield& field) { field.setText("AAA"); }, true, true},
        {"blanks only", [](DynamicTextfield& field) { field.setText("   "); }, true, false},
        {"no text", [](DynamicTextfield& field) { field.setText(""); }, true, false},
        {"marked-up text", [](DynamicTextfield& field) { field.setHtmlText("<b>A</b>"); }, true, false},
        {"a font without glyphs", [](DynamicTextfield& field) { field.setFontName("Verdana"); }, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The field starts with one drawn glyph, so the later count of three proves that the
        // reveal used the new text "AAA" and not the glyphs of the earlier draw.
        Ref<DynamicTextfield> field = New<DynamicTextfield>(200, 40, "A", FONT);
        field->pUseTypeWriterSound = false;
        field->redraw();
        // Set before the text changes, so that the rebuild caused by the new text already falls
        // under this mode.
        field->setTypeWriter(test.typeWriter);
        test.set(*field);
        int32_t done = 0;
        // The listener is added before the start so that no notice can be missed. Exactly one is
        // expected, even where both the rebuild and the explicit start ask for a reveal.
        field->typeWriterDone()->add([&done] { ++done; });
        EXPECT_EQ(field->StartTypeWriter(), test.reveals);
        steps(30);
        EXPECT_EQ(done, test.reveals ? 1 : 0);
        if (test.reveals) {
            ASSERT_TRUE(field->quadBatch());
            EXPECT_EQ(field->quadBatch()->pNumQuads, 3) << "the glyphs of the new text";
        }
        // These fields are not in a list that the fixture disposes, so each case cleans up its
        // own.
        field->Dispose();
    }
}

}  // namespace
}  // namespace tl::test
