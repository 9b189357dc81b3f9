// The layout reader: value conversion, docks, the order of property application, the bitmap-font rule, the
// registry, patches, generations and the deferred disposal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "base/Object.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/DynamicView.h"
#include "client/commonui/jsonsprite/plovette/LayoutError.h"
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/config/OSConfig.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformDescription.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

// Text that does not parse fails the test and gives an empty value. The result is asked for its
// value only after ok(), so a typing mistake in a test's JSON shows up with its text.
Value LayoutJson(std::string_view text) {
    auto parsed = ParseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : Value();
}

// Counts the runs of the disposal hook, which lets a test tell a disposal that has been carried
// out from one that has only been asked for.
class Reader final : public PlovetteJSONSprite {
public:
    int pDisposeHooks = 0;

protected:
    void OnDispose() override { ++pDisposeHooks; }
};

class LayoutReaderTest : public LayoutFixture {
protected:
    // The reader joins the in-game layer before it generates, so it has a parent from the start.
    // The disposal tests rely on this when they check that the parent is gone.
    Ref<Reader> build(std::string_view json) {
        auto reader = New<Reader>();
        root->pIngameUILayer->addChild(reader);
        reader->Generate(LayoutJson(json));
        return reader;
    }
    // Asks for the common base class, so the position of any kind of component can be read. A name
    // that is not registered gives null.
    static Ref<DisplayObject> part(const Ref<Reader>& reader, std::string_view name) {
        return reader->GetComponentByName<DisplayObject>(name);
    }
};

TEST_F(LayoutReaderTest, LengthsScaleAndRoundTowardZeroBelowAHalf) {
    struct Case {
        double stageWidth;
        double stageHeight;
        const char* key;
        Value value;
        Value expected;
    };
    // At 1536 x 1152 the layout scale is 1.5, so 10 becomes 15. The rounding matches adding a half
    // and cutting off the fraction: 2.5 gives 3, -3 gives int(-2.5) = -2, and -1.2 gives int(-0.7)
    // = 0. Text is read as a number, hexadecimal included, and text that is none counts as 0, as
    // null does. Percentages are taken of the stage, 0.5 of 1366 being 683, and a difference is
    // subtracted from it, 1366 - 100 = 1266. Alpha is no length and passes unchanged.
    const Case cases[] = {
        {1536, 1152, "x", 10, 15},
        {1536, 1152, "fontSize", 24, 36},
        {1024, 768, "x", 2.5, 3},
        {1024, 768, "x", -3, -2},
        {1024, 768, "x", -1.2, 0},
        {1024, 768, "x", "0x10", 16},
        {1024, 768, "x", "not a number", 0},
        {1024, 768, "x", nullptr, 0},
        {1366, 768, "percentWidth", 0.5, 683},
        {1366, 768, "stageWidthDiff", 100, 1266},
        {1024, 768, "percentY", 0.25, 192},
        {1024, 768, "alpha", 0.3, 0.3},
    };
    for (const Case& c : cases) {
        // The screen is described before the reader is made and asked, because the expected values
        // depend on its size and scale.
        useStage(c.stageWidth, c.stageHeight);
        auto reader = New<Reader>();
        EXPECT_EQ(reader->GetRealPropValue(c.key, c.value), c.expected) << c.key << " " << c.value.debugText();
    }
}

TEST_F(LayoutReaderTest, RectanglesScaleEachSide) {
    useStage(1536, 1152);
    auto reader = New<Reader>();
    // Each side is scaled and rounded by itself: 41 x 1.5 is 61.5 and becomes 62, while the other
    // three come out whole.
    const Value rectangle = reader->GetRealPropValue("fitOn", LayoutJson(R"({"x": 10, "y": 20, "w": 40, "h": 41})"));
    EXPECT_EQ(rectangle, LayoutJson(R"({"x": 15, "y": 30, "w": 60, "h": 62})"));
}

TEST_F(LayoutReaderTest, DocksMeasureAgainstTheStageWhateverTheParent) {
    auto reader = build(R"({"children": [
        {"type": "quad", "name": "right", "width": 100, "height": 10, "rightDock": 0},
        {"type": "quad", "name": "inside", "width": 100, "height": 10, "rightDock": -10},
        {"type": "quad", "name": "centre", "width": 101, "height": 10, "horizontalCenterDock": 0},
        {"type": "quad", "name": "bottom", "width": 10, "height": 50, "bottomDock": 0},
        {"type": "container", "name": "box", "x": 100, "y": 100, "children": [
            {"type": "quad", "name": "nested", "width": 100, "height": 10, "rightDock": 0}]},
        {"type": "quad", "name": "both", "x": 5, "width": 100, "height": 10, "rightDock": 0},
        {"type": "quad", "name": "percentAndX", "percentX": 0.5, "x": 7, "width": 10, "height": 10}
    ]})");
    // The dock puts the right edge of the quad on the stage's right edge: 1024 - 100 = 924.
    EXPECT_EQ(part(reader, "right")->x(), 924);
    // A negative right dock moves inward: 1024 - 100 - 10 = 914.
    EXPECT_EQ(part(reader, "inside")->x(), 914);
    // (1024 - 101) / 2 is 461.5, which rounds up to 462.
    EXPECT_EQ(part(reader, "centre")->x(), 462);
    EXPECT_EQ(part(reader, "bottom")->y(), 718);
    // The box stands at x = 100, yet the nested quad gets the same 924 as one at the top. The
    // parent's offset is not taken off, so on the stage the quad ends up 100 further right.
    EXPECT_EQ(part(reader, "nested")->x(), 924);
    // The dock comes after x in the node and replaces it.
    EXPECT_EQ(part(reader, "both")->x(), 924);
    // Half the stage would be 512, but the x written after the percentage wins.
    EXPECT_EQ(part(reader, "percentAndX")->x(), 7);
}

TEST_F(LayoutReaderTest, ReferenceKeysMeasureAComponentBuiltEarlier) {
    auto reader = build(R"({"children": [
        {"type": "quad", "name": "panel", "x": 40, "y": 30, "width": 200, "height": 100},
        {"type": "quad", "name": "half", "sizeReference": "panel", "referenceXPercent": 0.5, "width": 10},
        {"type": "quad", "name": "centred", "sizeReference": "panel", "width": 20, "height": 10,
         "referenceHorizontalCenterDock": 0, "referenceVerticalCenterDock": 0},
        {"type": "quad", "name": "early", "sizeReference": "later", "referenceXPercent": 0.5, "width": 10},
        {"type": "quad", "name": "later", "width": 300}
    ]})");
    // Half of the panel's width of 200. The panel's own x of 40 is not added for this key.
    EXPECT_EQ(part(reader, "half")->x(), 100);
    // Centring does count the panel's position: 40 + (200 - 20) / 2 = 130, and below it 30 + (100
    // - 10) / 2 = 75.
    EXPECT_EQ(part(reader, "centred")->x(), 130);
    EXPECT_EQ(part(reader, "centred")->y(), 75);
    // A later sibling is not registered yet: the raw value is assigned.
    EXPECT_EQ(part(reader, "early")->x(), 0.5);
}

TEST_F(LayoutReaderTest, OnlyPropertiesOfTheComponentsClassAreAssigned) {
    // A quad has no text or font size, so those two keys must be passed over without an error and
    // without stopping the keys that follow them.
    auto reader = build(R"({"children": [
        {"type": "quad", "name": "plain", "text": "KT_NOT_A_QUAD_PROPERTY", "fontSize": 40, "alpha": 0.5,
         "visible": 0, "color": "0x00ff00", "touchable": ""}
    ]})");
    auto quad = reader->GetComponentByName<ResizableQuad>("plain");
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->alpha(), 0.5);
    // Flags need not be written as booleans: 0 and the empty text both give false.
    EXPECT_FALSE(quad->visible());
    EXPECT_FALSE(quad->touchable);
    EXPECT_EQ(quad->color(), 0x00FF00u);
}

TEST_F(LayoutReaderTest, APictureToldNotToKeepItsShapeFillsItsBoxThoughItsTextureWasLoadedAlready) {
    // The texture is registered with its content before the build, so the image can have it at
    // hand as soon as its key is applied. The "scaleAfterTexture" key stands after "texture" in
    // the node and must still take effect.
    addTexture("square_rays", 64, 64);
    auto reader = build(R"({"children": [
        {"type": "image", "name": "fitted", "texture": "square_rays", "forceWidth": 300, "forceHeight": 100},
        {"type": "image", "name": "stretched", "texture": "square_rays", "forceWidth": 300, "forceHeight": 100,
         "scaleAfterTexture": false}
    ]})");
    const auto fitted = reader->GetComponentByName<DynamicImage>("fitted");
    const auto stretched = reader->GetComponentByName<DynamicImage>("stretched");
    ASSERT_TRUE(fitted && stretched);
    const Rectangle fittedBounds = fitted->getBounds(nullptr);
    // The texture is 64 x 64 and the box 300 x 100, so equal sides show that the picture was not
    // stretched to the box.
    EXPECT_DOUBLE_EQ(fittedBounds.width, fittedBounds.height) << "a picture keeps its shape by default";
    const Rectangle stretchedBounds = stretched->getBounds(nullptr);
    // The bounds are compared with the forced size held by the image, so both axes must be filled
    // independently of each other.
    EXPECT_DOUBLE_EQ(stretchedBounds.width, stretched->forceWidth());
    EXPECT_DOUBLE_EQ(stretchedBounds.height, stretched->forceHeight());
}

TEST_F(LayoutReaderTest, BitmapFontsSwitchToTheirNativeFontWhenTheyCannotDrawTheField) {
    struct Case {
        double stageWidth;
        double stageHeight;
        const char* node;
        const char* font;
        bool batchable;
        bool bold;
    };
    // At scale 1 a Titan field of size 40 goes over to the native font and one of 36 stays in
    // bitmap glyphs, as it does at scale 0.75. Bold and the native shadow also force the native
    // font, and bold survives the switch. In the last case the shadow key comes before the font
    // name, so the choice cannot depend on the font being known first.
    const Case cases[] = {
        {1024, 768, R"({"fontName": "titan_bitmap_font", "fontSize": 40})", "Titan", false, false},
        {1024, 768, R"({"fontName": "titan_bitmap_font", "fontSize": 36})", "titan_bitmap_font", true, false},
        {768, 576, R"({"fontName": "titan_bitmap_font", "fontSize": 36})", "titan_bitmap_font", true, false},
        {1024, 768, R"({"fontName": "verdana_bold_bitmap_font", "bold": true})", "Verdana", false, true},
        {1024, 768, R"({"fontName": "Verdana"})", "Verdana", false, false},
        {1024, 768, R"({"nativeDropShadow": true, "fontName": "verdana_bitmap_font"})", "Verdana", false, false},
    };
    for (const Case& c : cases) {
        useStage(c.stageWidth, c.stageHeight);
        Value node = LayoutJson(c.node);
        // The cases list only the keys that matter to the font. Type and name are added here so
        // that the node builds a text field that can be found.
        node.set("type", "textfield");
        node.set("name", "label");
        Value document = Value::MakeMap({{"children", Value::MakeList({node})}});
        auto reader = New<Reader>();
        reader->Generate(document);
        auto field = reader->GetComponentByName<TextField>("label");
        ASSERT_TRUE(field) << c.node;
        EXPECT_EQ(field->fontName(), c.font) << c.node;
        EXPECT_EQ(field->batchable(), c.batchable) << c.node;
        EXPECT_EQ(field->bold(), c.bold) << c.node;
    }
}

TEST_F(LayoutReaderTest, TextFieldsStartAtTheirSizeKeysAndKeepNonAutoKeysOutOfPropertyApplication) {
    auto reader = build(R"({"children": [
        {"type": "textfield", "name": "sized", "width": 300, "percentHeight": 0.1},
        {"type": "textfield", "name": "bare"},
        {"type": "textfield", "name": "shadowed", "nativeDropShadow": true, "nativeOutline": true,
         "nativeDropShadowDistance": 6}
    ]})");
    auto sized = reader->GetComponentByName<TextField>("sized");
    EXPECT_EQ(sized->width(), 300);
    // A tenth of the stage's height of 768 is 76.8, which rounds to 77.
    EXPECT_EQ(sized->height(), 77);
    auto bare = reader->GetComponentByName<TextField>("bare");
    // With no size keys the field starts at 0 x 0 and not at some default box.
    EXPECT_EQ(bare->width(), 0);
    EXPECT_EQ(bare->height(), 0);
    const auto& filters = reader->GetComponentByName<TextField>("shadowed")->nativeFilters();
    // The count is asserted before the filters are indexed. In this node the shadow comes first
    // and the outline second, while the buttons further down carry them the other way round.
    ASSERT_EQ(filters.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<BitmapDropShadow>(filters[0]));
    EXPECT_EQ(std::get<BitmapDropShadow>(filters[0]).distance, 6);
    ASSERT_TRUE(std::holds_alternative<BitmapGlow>(filters[1]));
    // The node gives the outline no values of its own, so at scale 1 it has a blur of 2 and a
    // strength of 4. The button test expects the same two numbers.
    EXPECT_EQ(std::get<BitmapGlow>(filters[1]).blurX, 2);
    EXPECT_EQ(std::get<BitmapGlow>(filters[1]).strength, 4);
}

TEST_F(LayoutReaderTest, ATextFieldsNumberMaskAndPrefixOptionsAreLayoutKeys) {
    auto reader = build(R"({"children": [
        {"type": "textfield", "name": "counter", "text": "12", "reachValue": true, "appender": "+"},
        {"type": "textfield", "name": "secret", "displayAsPassword": true},
        {"type": "textfield", "name": "short", "transformNumbers": true}
    ]})");
    auto counter = reader->GetComponentByName<DynamicTextfield>("counter");
    ASSERT_TRUE(counter);
    // Had the options been applied first, this text would already have gone through the counter
    // and the prefix.
    EXPECT_EQ(counter->text(), "12") << "the layout's own text comes before the options";
    EXPECT_TRUE(counter->reachValue());
    counter->setText("7");
    // With "reachValue" on, a new number is not shown at once. No frame has run since the text was
    // set, so the field still reads 0, with the "appender" put in front of it.
    EXPECT_EQ(counter->text(), "+0");
    auto secret = reader->GetComponentByName<DynamicTextfield>("secret");
    secret->setText("abc");
    // The mask has one star for each character.
    EXPECT_EQ(secret->text(), "***");
    auto shortened = reader->GetComponentByName<DynamicTextfield>("short");
    shortened->setText("15000");
    // Thousands are shortened to "k", so 15000 reads "15k".
    EXPECT_EQ(shortened->text(), "15k");
}

TEST_F(LayoutReaderTest, ANameHoldsTheLastComponentAndEveryComponentIsDisposed) {
    // Taken before the build, so that the comparison at the end covers exactly the quads made by
    // this test.
    const int32_t quadsBefore = LiveObjects::Count("ResizableQuad");
    auto reader = build(R"({"children": [
        {"type": "quad", "name": "twin", "x": 1},
        {"type": "quad", "name": "twin", "x": 2},
        {"type": "", "name": "skipped", "children": [{"type": "quad", "name": "inner"}]}
    ]})");
    // The second twin replaces the first under the name, but both stay children. That makes the
    // count of 2 below, since the node with the empty type is skipped together with what it
    // contains.
    EXPECT_EQ(part(reader, "twin")->x(), 2);
    EXPECT_FALSE(reader->GetComponentByName("skipped"));
    EXPECT_FALSE(reader->GetComponentByName("inner"));
    EXPECT_EQ(reader->pNumChildren, 2);
    reader->Dispose();
    EXPECT_FALSE(reader->parent());
    EXPECT_EQ(reader->pDisposeHooks, 1);
    // Disposal also empties the registry, so a name gives null afterwards instead of a dead
    // component.
    EXPECT_FALSE(reader->GetComponentByName("twin"));
    // The last reference held here has to go before the objects are counted. The first twin can no
    // longer be reached by name, so only the count shows that it was freed as well.
    reader = nullptr;
    EXPECT_EQ(LiveObjects::Count("ResizableQuad"), quadsBefore);
}

TEST_F(LayoutReaderTest, NestedViewsAreSearchedByTheOuterReader) {
    // The inner document is loaded before the outer one is built, so the view can be filled during
    // the build and searched with no frames in between.
    addDocument("inner_view_json_sprite", LayoutJson(R"({"children": [{"type": "quad", "name": "deep"}]})"));
    auto reader = build(R"({"children": [{"type": "view", "name": "view", "resourceId": "inner_view_json_sprite"},
                                         {"type": "view", "name": "manual", "manual_creation": false,
                                          "resourceId": "inner_view_json_sprite"}]})");
    // The quad belongs to the inner view's layout, yet the outer reader finds it by name.
    EXPECT_TRUE(reader->GetComponentByName<ResizableQuad>("deep"));
    // The view with the "manual_creation" key is held back, even though the key's value is false.
    // The view without the key was created.
    EXPECT_FALSE(reader->GetComponentByName<DynamicView>("manual")->hasBeenCreated());
    EXPECT_TRUE(reader->GetComponentByClass(ClassOf<Object>::Of<ResizableQuad>()));
    std::vector<PlovetteJSONSprite::Component> views;
    reader->GetComponentsByClass(ClassOf<Object>::Of<DynamicView>(), views);
    // The search by class returns both views, including the one that has not been created.
    EXPECT_EQ(views.size(), 2u);
}

TEST_F(LayoutReaderTest, PatchesMergeByChildNameAndAppendChildren) {
    const Value document = LayoutJson(R"({"name": "top", "x": 1, "children": [
        {"type": "container", "name": "panel", "children": [{"type": "quad", "name": "deep", "x": 3}]}]})");
    // Kept to show that ApplyPatch returns a new document and leaves the one it was given as it
    // was.
    const Value before = document;
    // The key "panel" names a direct child and is merged into that child, where "deep" again names
    // a child. The outer "deep" matches no direct child of the top, so it ends up as an ordinary
    // key there and does not reach the nested quad. A list under "children" is appended to the
    // existing children and replaces none of them.
    const Value patched = PlovetteJSONSprite::ApplyPatch(document, LayoutJson(R"({
        "x": 9,
        "panel": {"deep": {"x": 4}, "y": 5},
        "deep": {"x": 6},
        "children": [{"type": "quad", "name": "a"}, {"type": "quad", "name": "b"}]})"));
    EXPECT_EQ(document, before);
    EXPECT_EQ(patched, LayoutJson(R"({"name": "top", "x": 9, "children": [
        {"type": "container", "name": "panel", "children": [{"type": "quad", "name": "deep", "x": 4}], "y": 5},
        {"type": "quad", "name": "a"}, {"type": "quad", "name": "b"}], "deep": {"x": 6}})"));
    // The patch's "children" is a map and not a list, and the document has no children either, so
    // nothing is added.
    const Value childless =
        PlovetteJSONSprite::ApplyPatch(LayoutJson(R"({"x": 1})"), LayoutJson(R"({"children": {"type": "quad"}})"));
    EXPECT_EQ(childless, LayoutJson(R"({"x": 1})"));
    // An empty patch gives back an equal document.
    EXPECT_EQ(PlovetteJSONSprite::ApplyPatch(document, Value()), document);
}

TEST_F(LayoutReaderTest, EachGenerationReplacesTheLastAndAnnouncesItself) {
    auto reader = New<Reader>();
    int readies = 0;
    // The listener is added before the first Generate, because the signal fires during that call.
    // It holds a reference to the local counter.
    reader->ready()->add([&readies] { ++readies; });
    reader->Generate(LayoutJson(R"({"children": [{"type": "quad", "name": "first"}]})"));
    // This reference keeps the first quad alive past the second Generate, so that its disposed
    // flag can still be read.
    Ref<DisplayObject> first = part(reader, "first");
    reader->Generate(LayoutJson(R"({"children": [{"type": "quad", "name": "second"}]})"));
    EXPECT_TRUE(first->hasBeenDisposed);
    EXPECT_FALSE(reader->GetComponentByName("first"));
    EXPECT_TRUE(reader->GetComponentByName("second"));
    EXPECT_EQ(reader->pNumChildren, 1);
    // One signal for each generation; the second does not replace or swallow the first.
    EXPECT_EQ(readies, 2);
}

TEST_F(LayoutReaderTest, ATypeThatNamesNoClassEndsTheGenerationAfterWhatWasBuilt) {
    auto reader = New<Reader>();
    int readies = 0;
    reader->ready()->add([&readies] { ++readies; });
    // The children are built in order and the unknown type throws in the middle. What came before
    // stays registered, what comes after is not built, and the ready signal does not fire.
    EXPECT_THROW(reader->Generate(LayoutJson(R"({"children": [{"type": "quad", "name": "before"},
                                                               {"type": "no-such-thing"},
                                                               {"type": "quad", "name": "after"}]})")),
                 LayoutError);
    EXPECT_TRUE(reader->GetComponentByName("before"));
    EXPECT_FALSE(reader->GetComponentByName("after"));
    EXPECT_EQ(readies, 0);
    // The alias makes a new type name known to the reader. Building with it also shows that a
    // reader can generate again after a generation that threw.
    PlovetteJSONSprite::RegisterAliasClass("test-quad", ClassOf<Object>::Of<ResizableQuad>());
    reader->Generate(LayoutJson(R"({"children": [{"type": "test-quad", "name": "aliased", "x": 4}]})"));
    EXPECT_EQ(part(reader, "aliased")->x(), 4);
}

TEST_F(LayoutReaderTest, ForcedSizeOfTheRootFollowsTheLastKeyOfEachAxis) {
    useStage(1366, 768);
    auto reader = build(R"({"percentWidth": 0.5, "stageWidthDiff": 100, "stageHeightDiff": 68})");
    // The scale is 1, the smaller of 1366 / 1024 and 768 / 768. "percentWidth" alone would give
    // 683, but "stageWidthDiff" comes later and gives 1366 - 100 = 1266. The height has only one
    // key: 768 - 68 = 700.
    EXPECT_EQ(reader->forceWidth(), 1266);
    EXPECT_EQ(reader->forceHeight(), 700);
    reader = build(R"({"percentWidth": 0.5, "forceWidth": 300})");
    EXPECT_EQ(reader->forceWidth(), 300);
}

TEST_F(LayoutReaderTest, DisposalWaitsForTheGpuContextButLeavesTheParentAtOnce) {
    auto reader = build(R"({"children": [{"type": "quad", "name": "part"}]})");
    Ref<DisplayObject> component = part(reader, "part");
    // The context is lost before the disposal is asked for, which is what makes the disposal wait.
    context->forceLoss();
    reader->Dispose();
    // Asking twice while the disposal waits must still lead to a single run of the hook, as the
    // count of 1 at the end shows.
    reader->Dispose();
    // The reader leaves the screen at once, while its hook and its components wait for the context
    // to come back.
    EXPECT_FALSE(reader->parent());
    EXPECT_EQ(reader->pDisposeHooks, 0);
    EXPECT_FALSE(component->hasBeenDisposed);
    context->restore();
    // The disposal may take some frames after the context is restored. The loop stops when the
    // hook has run and gives up after 40 frames, so a disposal that never comes fails the check
    // below.
    for (int frameIndex = 0; frameIndex < 40 && reader->pDisposeHooks == 0; ++frameIndex) {
        frame();
    }
    EXPECT_EQ(reader->pDisposeHooks, 1);
    EXPECT_TRUE(component->hasBeenDisposed);
}

TEST_F(LayoutReaderTest, ButtonsTakeTheirFontPressAndTextEffectsFromTheirKeys) {
    // Each case gives a node and what its button must show. The default font size is 24 in layout
    // units: 36 at scale 1.5 and 18 at 0.75, while a size of 20 in the node gives 30 at 1.5. An
    // outline multiplier of 1.5 takes the blur from 2 to 3 and the strength from 4 to 6.
    struct Case {
        double stageWidth;
        double stageHeight;
        const char* node;
        double fontSize;  // 0: the button has no text field
        double scaleWhenDown;
        size_t outlineAt;  // index of the outline among the native filters; 9: none
        double outlineBlur;
        double outlineStrength;
    };
    // The outline copies a template made once, at the first reader's scale (1 here), whatever the scale after.
    const Case cases[] = {
        {1536, 1152, R"({"type": "button", "text": "Go"})", 36, 0.9, 9, 0, 0},
        {1536, 1152, R"({"type": "button", "text": "Go", "fontSize": 20})", 30, 0.9, 9, 0, 0},
        {1024, 768, R"({"type": "button", "nativeOutline": true, "nativeDropShadow": true})", 0, 0.9, 9, 0, 0},
        {1024, 768, R"({"type": "button", "text": "Go", "nativeOutline": true, "nativeDropShadow": true})", 24, 0.9, 0,
         2, 4},
        {1024, 768, R"({"type": "button", "text": "Go", "nativeOutline": true, "nativeOutlineMultiplier": 1.5})", 24,
         0.9, 0, 3, 6},
        {768, 576, R"({"type": "9-slice-button", "text": "Go", "nativeOutline": true})", 18, 0.9, 0, 2, 4},
    };
    // Disposed at the end, as a screen disposes its reader: a button holds itself through its parts until then.
    std::vector<Ref<Reader>> readers;
    for (const Case& c : cases) {
        useStage(c.stageWidth, c.stageHeight);
        Value node = LayoutJson(c.node);
        node.set("name", "button");
        auto reader = New<Reader>();
        readers.push_back(reader);
        reader->Generate(Value::MakeMap({{"children", Value::MakeList({node})}}));
        auto button = reader->GetComponentByName<BaseButton>("button");
        ASSERT_TRUE(button) << c.node;
        EXPECT_EQ(button->scaleWhenDown(), c.scaleWhenDown) << c.node;
        const Ref<TextField>& field = button->textfield();
        // A button without text gets no text field, even when its node asks for an outline and a
        // shadow.
        if (c.fontSize == 0) {
            EXPECT_FALSE(field) << c.node;
            continue;
        }
        ASSERT_TRUE(field) << c.node;
        EXPECT_EQ(field->fontSize(), c.fontSize) << c.node;
        const auto& filters = field->nativeFilters();
        // When no outline is expected there must be no filters at all, so a shadow that slipped in
        // would fail too.
        if (c.outlineAt == 9) {
            EXPECT_TRUE(filters.empty()) << c.node;
            continue;
        }
        // The index is checked before it is used, and the kind of filter before it is read as a
        // glow.
        ASSERT_LT(c.outlineAt, filters.size()) << c.node;
        ASSERT_TRUE(std::holds_alternative<BitmapGlow>(filters[c.outlineAt])) << c.node;
        const BitmapGlow& glow = std::get<BitmapGlow>(filters[c.outlineAt]);
        EXPECT_EQ(glow.blurX, c.outlineBlur) << c.node;
        EXPECT_EQ(glow.blurY, c.outlineBlur) << c.node;
        EXPECT_EQ(glow.strength, c.outlineStrength) << c.node;
        if (filters.size() > 1) {
            EXPECT_TRUE(std::holds_alternative<BitmapDropShadow>(filters[1])) << "a button's shadow comes second";
        }
    }
    for (const Ref<Reader>& reader : readers) {
        reader->Dispose();
    }
}

TEST_F(LayoutReaderTest, AComposedNineSliceButtonToldNotToSliceHasPlainLayersAndNoGrid) {
    // No texture is registered by this test: the layers and the grid are looked at as they stand
    // right after the build.
    auto reader = build(R"({"children": [
        {"type": "composed-9-slice-button", "name": "plain", "use_slice_9": false,
         "composedTextures": ["button_shadow", "button_face"]},
        {"type": "composed-9-slice-button", "name": "sliced", "composedTextures": ["button_shadow", "button_face"]}
    ]})");
    auto plain = reader->GetComponentByName<ComposedScale9Button>("plain");
    // Told not to slice, the button keeps its class; what changes is the kind of its layers and
    // the missing grid.
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->grid());
    // The count is asserted first, because the loop below would pass on an empty list.
    ASSERT_EQ(plain->layers().size(), 2u);
    for (const Ref<DisplayObject>& layer : plain->layers()) {
        EXPECT_FALSE(As<Scale9Image>(layer));
    }
    auto sliced = reader->GetComponentByName<ComposedScale9Button>("sliced");
    ASSERT_TRUE(sliced);
    EXPECT_TRUE(sliced->grid());
}

/// A cell of 50 x 50 without a layout of its own.
class ReaderTestCell final : public ItemRenderer {
public:
    // The size is set in the constructor, so a new cell has it without any layout being generated
    // for it.
    ReaderTestCell() {
        setForceWidth(50);
        setForceHeight(50);
    }
};

TEST_F(LayoutReaderTest, AnItemListTakesItsScrollingAndContainerNameFromItsNode) {
    // The nodes name their renderer by this text, so the alias must be registered before the
    // layout is built.
    PlovetteJSONSprite::RegisterAliasClass("ReaderTestCell", ClassOf<Object>::Of<ReaderTestCell>());
    auto reader = build(R"({"children": [
        {"type": "item-list", "name": "friends", "width": 200, "height": 100},
        {"type": "item-list", "name": "vertical", "horizontal": false, "enableDesktopScroll": 0},
        {"type": "item-list", "name": "loose", "itemRenderer": "ReaderTestCell", "width": 200, "height": 100},
        {"type": "item-list", "name": "stiff", "itemRenderer": "ReaderTestCell", "width": 200, "height": 100,
         "allowOverFlow": false}
    ]})");
    auto friends = reader->GetComponentByName<ItemList>("friends");
    ASSERT_TRUE(friends);
    EXPECT_TRUE(friends->horizontal()) << "lists scroll sideways unless told otherwise";
    // The name is the list's own name with a fixed ending, so containers of lists with different
    // names can be told apart.
    EXPECT_EQ(friends->container()->name, "friends_auto_created_container");
    auto vertical = reader->GetComponentByName<ItemList>("vertical");
    ASSERT_TRUE(vertical);
    EXPECT_FALSE(vertical->horizontal());
    auto loose = reader->GetComponentByName<ItemList>("loose");
    // Only the lists with an item renderer are asked for a scroll provider, and the pointer is
    // asserted before its flag is read.
    ASSERT_TRUE(loose && loose->scrollProvider());
    EXPECT_TRUE(loose->scrollProvider()->pAllowOverflow);
    auto stiff = reader->GetComponentByName<ItemList>("stiff");
    ASSERT_TRUE(stiff && stiff->scrollProvider());
    EXPECT_FALSE(stiff->scrollProvider()->pAllowOverflow) << "a layout may keep a list within its ends";
}

TEST_F(LayoutReaderTest, AnImagesClassFollowsItsContentKeysInTheirOrder) {
    struct Case {
        const char* keys;
        const char* kind;
    };
    // Game content wins over user content, and both win over tiling. The second case writes
    // "tiled" first and still gives a game image, so the rank is fixed and not taken from the
    // order in the node. The last case shows that the value must be true itself: a 1 leaves the
    // image plain.
    const Case cases[] = {
        {R"("gameContent": true, "userContent": true)", "game"},
        {R"("tiled": true, "gameContent": true)", "game"},
        {R"("userContent": true, "tiled": true)", "user"},
        {R"("tiled": true)", "tiled"},
        {R"("gameContent": 1)", "plain"},
    };
    for (const Case& c : cases) {
        auto reader = build(std::string(R"({"children": [{"type": "image", "name": "picture", )") + c.keys + "}]}");
        const Ref<DynamicImage> image = reader->GetComponentByName<DynamicImage>("picture");
        ASSERT_TRUE(image) << c.keys;
        // The first class that fits gives the name, tested in the same rank as the keys; an image
        // that is none of the three counts as plain.
        const std::string kind = As<LazyDynamicImage>(image)       ? "game"
                                 : As<LazyUserContentImage>(image) ? "user"
                                 : As<DynamicScaledImage>(image)   ? "tiled"
                                                                   : "plain";
        EXPECT_EQ(kind, c.kind) << c.keys;
    }
}

TEST_F(LayoutReaderTest, AVipBadgeAndACircularListTakeTheirScaledBoxAndAngles) {
    // At 1536 x 1152 the layout scale is 1.5, so the badge's box of (10, 20, 40, 40) becomes (15,
    // 30, 60, 60).
    useStage(1536, 1152);
    auto reader = build(R"({"children": [
        {"type": "vip-badge", "name": "badge", "fitOn": {"x": 10, "y": 20, "w": 40, "h": 40}},
        {"type": "list", "name": "ring", "circular": true, "radius": 100, "padding": 30, "offset": 90, "children": [
            {"type": "quad", "name": "first", "width": 10, "height": 10},
            {"type": "quad", "name": "second", "width": 10, "height": 10}]}
    ]})");
    const Ref<VipBadgeDisplayer> badge = reader->GetComponentByName<VipBadgeDisplayer>("badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->x(), 15);
    EXPECT_EQ(badge->y(), 30);
    EXPECT_EQ(badge->width(), 60);
    EXPECT_EQ(badge->height(), 60);
    // The picture inside the badge must be forced to the same scaled box, not just the badge
    // around it.
    EXPECT_EQ(badge->image()->forceWidth(), 60);
    EXPECT_EQ(badge->image()->forceHeight(), 60);
    // The badge's grid was made with the first reader, at scale 1: int(2 x 1) on every side, whatever the scale now.
    const auto up = As<Scale9Image>(badge->upStateDisp());
    ASSERT_TRUE(up);
    EXPECT_EQ(*up->activeGrid(), (Rectangle{2, 2, 2, 2}));
    // The angle step is a padding and so scales (30 degrees give 45 at 1.5); the first angle does not.
    const double radius = 150;
    const Ref<DisplayObject> first = part(reader, "first");
    const Ref<DisplayObject> second = part(reader, "second");
    // The first quad stands at 90 degrees, straight along y at the scaled radius of 150. The
    // tolerance is there because the cosine of that angle does not come out as exactly 0 in
    // floating point.
    EXPECT_NEAR(first->x(), 0, 1e-9);
    EXPECT_NEAR(first->y(), radius, 1e-9);
    // One step further is 90 + 45 = 135 degrees, about (-106.07, 106.07).
    EXPECT_NEAR(second->x(), radius * std::cos(135 * M_PI / 180), 1e-9);
    EXPECT_NEAR(second->y(), radius * std::sin(135 * M_PI / 180), 1e-9);
}

TEST_F(LayoutReaderTest, ComponentsThatNeedWorkEachFrameAreUpdatedByTheirReader) {
    // A quad that also takes part in updates. It sums the time steps and ignores the absolute
    // time, so the sum shows which steps reached it.
    class Ticker final : public ResizableQuad, public IUpdateable {
    public:
        void Update(double, double deltaTime) override { pElapsed += deltaTime; }
        double pElapsed = 0;
    };
    PlovetteJSONSprite::RegisterAliasClass("test-ticker", ClassOf<Object>::Of<Ticker>());
    auto reader = build(R"({"children": [{"type": "test-ticker", "name": "ticker"}]})");
    // Only the reader is updated here and no frame runs, so what the ticker has summed, 16 + 17 =
    // 33, can only have come through the reader.
    reader->Update(0, 16);
    reader->Update(16, 17);
    EXPECT_EQ(reader->GetComponentByName<Ticker>("ticker")->pElapsed, 33);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

/// A layout-driven screen with a default patch and a small-device patch, started by hand.
class PatchedScreen final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return "patched_screen_json_sprite"; }
    std::optional<std::string> defaultPatchResourceId() const override { return "patched_screen_default_patch"; }
    std::optional<std::string> smallDevicePatchResourceId() const override { return "patched_screen_small_patch"; }
    int pCreated = 0;

protected:
    // Keeps the constructor from starting the build, so the tests decide when it happens through
    // InitManually().
    bool autoInit() const override { return false; }
    // Counts the finished builds, so a second start that built again would be noticed.
    void OnComponentsCreated() override { ++pCreated; }
};

/// The patched layout with a patch of the browser edition too.
class WebPatchedScreen final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return "patched_screen_json_sprite"; }
    std::optional<std::string> defaultPatchResourceId() const override { return "patched_screen_default_patch"; }
    std::optional<std::string> smallDevicePatchResourceId() const override { return "patched_screen_small_patch"; }
    std::optional<std::string> webPatchResourceId() const override { return "patched_screen_web_patch"; }
    std::vector<std::string> pHeard;

    void OnConstructed() override {
        // The listener has to be in place before the base class runs below. The layout is already
        // loaded, so the base call builds it at once, and a listener added afterwards would miss
        // the signal.
        ready()->add([this] { pHeard.push_back("ready"); });
        DynamicSprite::OnConstructed();
    }

protected:
    void OnComponentsCreated() override { pHeard.push_back("created"); }
};

/// The same layout, started by its constructor.
class AutoScreen final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return "patched_screen_json_sprite"; }
    int pCreated = 0;

protected:
    // This class leaves autoInit() alone, so the screen builds itself without a call to
    // InitManually().
    void OnComponentsCreated() override { ++pCreated; }
};

class DynamicSpriteTest : public LayoutFixture {
protected:
    void SetUp() override {
        // The base goes first, because it ends by resetting the resource manager; documents added
        // before it would not survive.
        LayoutFixture::SetUp();
        // Each document gives the panel another x: 1 in the layout, 2 in the default patch, 3 in
        // the small one and 4 in the browser's. Only the default patch sets y, so a y of 5 shows
        // that it was applied even where a later patch has replaced x.
        addDocument("patched_screen_json_sprite",
                    LayoutJson(R"({"children": [{"type": "quad", "name": "panel", "x": 1}]})"));
        addDocument("patched_screen_default_patch", LayoutJson(R"({"panel": {"x": 2, "y": 5}})"));
        addDocument("patched_screen_small_patch", LayoutJson(R"({"panel": {"x": 3}})"));
        addDocument("patched_screen_web_patch", LayoutJson(R"({"panel": {"x": 4}})"));
    }
};

TEST_F(DynamicSpriteTest, TheDefaultPatchComesFirstAndASmallScreenAddsItsOwn) {
    // The screen of 800 x 600 has a scale of 0.78125. This is below 1, which is what makes
    // useStage() mark it as a small device.
    for (const auto& [width, height, x] : {std::tuple{1024.0, 768.0, 2.0}, std::tuple{800.0, 600.0, 3.0}}) {
        useStage(width, height);
        auto screen = New<PatchedScreen>();
        EXPECT_FALSE(screen->hasBeenCreated());
        screen->InitManually();
        // The second start must do nothing, as the count of one build below shows.
        screen->InitManually();
        ASSERT_TRUE(screen->hasBeenCreated());
        EXPECT_EQ(screen->pCreated, 1) << "started twice, built once";
        // Built by the reader's own scale: the patched reference pixels, times the layout scale.
        const double scale = ApplicationStateHandler::screen->scale.min;
        EXPECT_EQ(screen->GetComponentByName<DisplayObject>("panel")->x(), layout::Round(x * scale));
        // On the small screen 5 x 0.78125 is about 3.9, which rounds to 4.
        EXPECT_EQ(screen->GetComponentByName<DisplayObject>("panel")->y(), layout::Round(5 * scale));
        screen->Dispose();
    }
    // Read after both screens have been built and patched. A patch written into the shared
    // document would show here and would reach every later screen with the same layout.
    const Value shared = ResourceManager::GetInstance()->GetResource("patched_screen_json_sprite")->content();
    EXPECT_EQ(shared["children"][0]["x"], 1) << "the shared document stays as it was";
}

TEST_F(DynamicSpriteTest, TheBrowserEditionsPatchFollowsTheDefaultOneUnlessTheScreenIsSmall) {
    struct Case {
        double stageWidth;
        double stageHeight;
        double x;
    };
    const Case cases[] = {{1024, 768, 4}, {800, 600, 3}};
    PlatformDescription browser;
    browser.os = "Linux";
    browser.playerType = "browser";
    // The description is set before OSConfig is initialized again, the same order as in the
    // fixture's SetUp, so that the configuration is made from the browser's description.
    PlatformDescription::Set(browser);
    OSConfig::Initialize();
    for (const Case& c : cases) {
        useStage(c.stageWidth, c.stageHeight);
        auto screen = New<WebPatchedScreen>();
        ASSERT_TRUE(screen->hasBeenCreated());
        // The signal comes before the hook: listeners of ready() run before OnComponentsCreated().
        EXPECT_EQ(screen->pHeard, (std::vector<std::string>{"ready", "created"}));
        const double scale = ApplicationStateHandler::screen->scale.min;
        const Ref<DisplayObject> panel = screen->GetComponentByName<DisplayObject>("panel");
        // On the small screen x must be 3 x 0.78125 = 2.34, rounded to 2. Had the browser's patch
        // been applied last, 4 x 0.78125 = 3.125 would give 3.
        EXPECT_EQ(panel->x(), layout::Round(c.x * scale)) << c.stageWidth;
        EXPECT_EQ(panel->y(), layout::Round(5 * scale)) << "the default patch came first";
        screen->Dispose();
    }
    // The fixture's TearDown resets the description but does not initialize OSConfig again, so
    // both are put back here.
    PlatformDescription::Reset();
    OSConfig::Initialize();
}

TEST_F(DynamicSpriteTest, AScreenWhoseLayoutIsLoadedIsBuiltBeforeItsConstructorReturns) {
    auto screen = New<AutoScreen>();
    // Neither InitManually() nor a frame has run, so the build must have taken place inside New.
    EXPECT_EQ(screen->pCreated, 1);
    EXPECT_TRUE(screen->GetComponentByName("panel"));
    Ref<Resource> layout = ResourceManager::GetInstance()->GetResource("patched_screen_json_sprite");
    // The count includes the reference held in this test. It is taken while the screen is alive,
    // so it has to fall by exactly one when the screen lets go of its layout.
    const int32_t holders = layout->pointerCount();
    screen->Dispose();
    EXPECT_EQ(layout->pointerCount(), holders - 1) << "the layout is let go";
}

}  // namespace
}  // namespace tl::test
