// The layout widgets: resource-loaded images and their sizing, the default nine-slice grids, layout buttons pressed
// by real taps, composed buttons and their colour sets, the resizable quad, the tooltip layer and the 2D root.
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/commonui/jsonsprite/plovette/Scale9Grids.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl::test {
namespace {

// Checks the layout widgets through their public calls and the numbers they end with: sizes,
// positions, colours, texture coordinates and child order. Widget tests build objects directly,
// while button tests let a JSON layout build them and then drive them with touch events. A touch
// is only queued until a frame runs, so a press or release is followed by `frame()` before its
// effect is read. Animated effects also need their own clock moved on, through the reader's
// `Update` or the `TweenManager`. Several tests use shared managers and put them back before they
// end, because state left there would reach the next test.
class LayoutWidgetsTest : public LayoutFixture {};

// Each row loads one texture and checks the scale, position and final size. A forced size or a
// fitting box gives one scale for both axes, the smaller of the two ratios: the 200x100 picture
// forced into 100x100 gets min(0.5, 1) = 0.5 and becomes 100x50.
TEST_F(LayoutWidgetsTest, ImagesFitTheirForcedSizeOrTheirBox) {
    addTexture("wide", 200, 100);
    addTexture("small", 50, 50);
    addTexture("strip", 400, 100);
    addTexture("tall", 300, 100);
    struct Case {
        const char* texture;
        // A value of -1 leaves this side unforced. The third row forces only the width and still
        // ends at scale 0.5.
        double forceWidth;
        double forceHeight;
        // The box the picture is centred on. It may shrink a picture but does not enlarge one: the
        // 50x50 texture in a 100x100 box keeps scale 1 and stands at (100 - 50) / 2 = 25 on both
        // axes, while a forced size of 100 doubles the same texture.
        std::optional<Rectangle> fitOn;
        // When false, an oversized picture keeps its size and hangs over the box evenly: 300 wide
        // on a box of 100 puts x at (100 - 300) / 2 = -100.
        bool scaleOnFit;
        bool scaleAfterTexture;
        double scale;
        double x;
        // Centring ends on whole pixels, rounded down: the 400x100 strip shrinks to 100x25, which
        // leaves 75 / 2 = 37.5, and 37 is expected.
        double y;
        double width;
        double height;
    };
    const Case cases[] = {
        {"wide", 100, 100, std::nullopt, true, true, 0.5, 0, 0, 100, 50},
        {"small", 100, 100, std::nullopt, true, true, 2, 0, 0, 100, 100},
        {"wide", 100, -1, Rectangle{0, 0, 100, 100}, true, true, 0.5, 0, 25, 100, 50},
        {"small", -1, -1, Rectangle{0, 0, 100, 100}, true, true, 1, 25, 25, 50, 50},
        {"strip", -1, -1, Rectangle{0, 0, 100, 100}, true, true, 0.25, 0, 37, 100, 25},
        {"tall", -1, -1, Rectangle{0, 0, 100, 100}, false, true, 1, -100, 0, 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texture);
        // A new image for each row, so that no scale or position carries over from the row before.
        // The sizing properties are set before `Load`, since they are applied when the texture
        // arrives.
        auto image = New<DynamicImage>();
        image->setForceWidth(c.forceWidth);
        image->setForceHeight(c.forceHeight);
        image->setFitOn(c.fitOn);
        image->setScaleOnFit(c.scaleOnFit);
        image->setScaleAfterTexture(c.scaleAfterTexture);
        image->Load(c.texture);
        EXPECT_TRUE(image->hasLoaded());
        EXPECT_TRUE(image->visible());
        EXPECT_DOUBLE_EQ(image->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(image->x(), c.x);
        EXPECT_DOUBLE_EQ(image->y(), c.y);
        const Rectangle bounds = image->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(bounds.width, c.width);
        EXPECT_DOUBLE_EQ(bounds.height, c.height);
    }
    // With scaling after the texture switched off, the forced sides apply one by one and the
    // proportions are lost: the 200x100 picture becomes 100x100 instead of the 100x50 of the first
    // row.
    auto stretched = New<DynamicImage>();
    stretched->setForceWidth(100);
    stretched->setForceHeight(100);
    stretched->setScaleAfterTexture(false);
    stretched->Load("wide");
    EXPECT_DOUBLE_EQ(stretched->getBounds(nullptr).width, 100);
    EXPECT_DOUBLE_EQ(stretched->getBounds(nullptr).height, 100);
}

TEST_F(LayoutWidgetsTest, AnImageAnnouncesEachLoadAndEndsWithItsInnerVisibility) {
    addTexture("wide", 200, 100);
    auto image = New<DynamicImage>();
    int loads = 0;
    // Hiding the image from inside the signal shows which side has the last word: the load sets
    // the visibility again after its listeners have run.
    image->loaded()->add([&loads](const Ref<DynamicImage>& shown) {
        ++loads;
        shown->setVisible(false);
    });
    image->Load("wide");
    image->Load("wide");
    EXPECT_EQ(loads, 1) << "the current id loads once";
    EXPECT_TRUE(image->visible()) << "a listener that hides the image is overridden";
    // The negative scale is set before the next load to show that sizing changes only the
    // magnitude. The forced box gives min(100 / 200, 100 / 100) = 0.5, and the sign set here makes
    // it -0.5.
    image->set_scale_x(-1);
    image->Load("");
    EXPECT_FALSE(image->visible());
    EXPECT_FALSE(image->hasLoaded());
    image->setForceWidth(100);
    image->setForceHeight(100);
    image->Load("wide");
    EXPECT_DOUBLE_EQ(image->scaleX(), -0.5) << "mirrored and still inside the forced box";
    image->Load("no_such_picture");
    EXPECT_FALSE(image->visible());
    // The second load came from "wide" being requested again after the image had let it go. The
    // picture that does not exist announces nothing.
    EXPECT_EQ(loads, 2);
    image->Dispose();
    // Disposing twice must do no harm, as an image may be disposed both by its owner and by its
    // parent.
    image->Dispose();
}

// A repeating image tiles its texture at the texture's own size; a grid counts whole repeats of the texture shown
// when it is set, and a texture that arrives later keeps those counts.
TEST_F(LayoutWidgetsTest, RepeatsFollowTheTextureAtItsOwnSizeOrTheGridsCountsFromTheTextureItMet) {
    addTexture("tile", 40, 40);
    auto scaled = New<DynamicScaledImage>();
    scaled->Load("tile");
    scaled->setWidth(100);
    // Vertex 3 is the corner farthest from the origin, so its coordinates are the number of
    // repeats: 100 / 40 = 2.5 across, and 1 down because the height was left at the texture's own
    // 40.
    EXPECT_DOUBLE_EQ(scaled->getTexCoords(3).x, 2.5);
    EXPECT_DOUBLE_EQ(scaled->getTexCoords(3).y, 1);

    auto gridAfter = New<DynamicImage>();
    gridAfter->Load("tile");
    gridAfter->setGrid(Rectangle{0, 0, 100, 60});
    // A grid rounds up to whole repeats: 100 / 40 = 2.5 becomes 3 and 60 / 40 = 1.5 becomes 2.
    EXPECT_DOUBLE_EQ(gridAfter->getTexCoords(3).x, 3);
    EXPECT_DOUBLE_EQ(gridAfter->getTexCoords(3).y, 2);

    auto gridBefore = New<DynamicImage>();
    gridBefore->setGrid(Rectangle{0, 0, 100, 60});
    gridBefore->Load("tile");
    // Before its load the image shows the global empty texture, so the grid is counted from that
    // one. Its width is used for both axes below, which holds only while that texture is square.
    const double placeholder = Texture::GLOBAL_EMPTY_TEXTURE->width();
    EXPECT_DOUBLE_EQ(gridBefore->getTexCoords(3).x, std::ceil(100 / placeholder));
    EXPECT_DOUBLE_EQ(gridBefore->getTexCoords(3).y, std::ceil(60 / placeholder));
    scaled->Dispose();
    gridAfter->Dispose();
    gridBefore->Dispose();
}

// Grids are scaled to the stage on their first request and then cached by name. A name without a
// grid of its own gets a square at the origin, 10 wide on the 1024x768 stage and 8 on the 768x576
// one.
TEST_F(LayoutWidgetsTest, DefaultGridsScaleOnceAndShareTheirGroup) {
    struct Case {
        double stageWidth;
        double stageHeight;
        const char* name;
        Rectangle grid;
    };
    // Each name is asked first here, at its scale (art that no other case of this program asks for); the cache then
    // keeps it.
    const Case cases[] = {
        {1024, 768, "bar_xp", {23, 18, 5, 6}},
        {768, 576, "flat_background_09", {11, 2, 2, 2}},
        {1536, 1152, "flat_background_10", {18, 17, 9, 9}},
        {1024, 768, "no_such_art", {0, 0, 10, 10}},
        {768, 576, "no_such_art_either", {0, 0, 8, 8}},
    };
    for (const Case& c : cases) {
        // The stage must be set before the request, because the first request fixes the scale for
        // good.
        useStage(c.stageWidth, c.stageHeight);
        const auto grid = Scale9Grids::GetDefaultGrid(c.name);
        EXPECT_EQ(grid->x, c.grid.x) << c.name;
        EXPECT_EQ(grid->y, c.grid.y) << c.name;
        EXPECT_EQ(grid->width, c.grid.width) << c.name;
        EXPECT_EQ(grid->height, c.grid.height) << c.name;
    }
    // On this stage, one and a half times as wide as the one of the first request, a grid scaled
    // anew would no longer start at 23.
    useStage(1536, 1152);
    EXPECT_EQ(Scale9Grids::GetDefaultGrid("bar_xp")->x, 23) << "kept from its first request";
    EXPECT_EQ(Scale9Grids::GetDefaultGrid("speech_bubble_purple"), Scale9Grids::GetDefaultGrid("speech_bubble_blue"));
}

// The quad drops the fraction of its width, so 10.7 becomes 10, and it writes its scale into the
// vertices: a width of 10 at scale 2 puts the top right corner at x = 20.
TEST_F(LayoutWidgetsTest, AResizableQuadMovesItsCornersAndKeepsItsScaleOutOfItsMatrix) {
    auto quad = New<ResizableQuad>();
    quad->setWidth(10.7);
    EXPECT_EQ(quad->getBounds(quad.get()).width, 10);
    quad->setWidth(10);
    quad->setScaleX(2);
    EXPECT_EQ(quad->vertexData()->getPosition(1).x, 20);
    EXPECT_EQ(quad->scaleX(), 2);
    quad->setX(5);
    // Bounds are the vertices taken through the matrix. If the matrix held the scale as well, the
    // width here would be 40.
    EXPECT_EQ(quad->getBounds(nullptr).width, 20) << "the factor counts once";
    EXPECT_EQ(quad->color(), ResizableQuad::DEFAULT_COLOR);
}

/// A screen with buttons under a real stage, pressed by taps through the stage's touch events.
class LayoutButtonsTest : public LayoutFixture {
protected:
    // The textures are added before `Generate`, so that the buttons find their art while they are
    // being built. The names and positions in the layout are relied on by the tests below, which
    // tap at fixed stage points: (150, 120) is the middle of "plain", a 100x40 picture at (100,
    // 100).
    void SetUp() override {
        LayoutFixture::SetUp();
        addTexture("up_art", 100, 40, 0x3FA9F5);
        addTexture("down_art", 100, 40, 0x1E6FC0);
        addTexture("icon_up", 16, 16, 0xFFFFFF);
        addTexture("icon_down", 16, 16, 0x000000);
        reader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(reader);
        reader->Generate(ParseJson(R"({"children": [
            {"type": "button", "name": "plain", "x": 100, "y": 100, "upTexture": "up_art", "text": "KT_OKAY"},
            {"type": "button", "name": "pressed", "x": 300, "y": 100, "upTexture": "up_art", "downTexture": "down_art"},
            {"type": "button", "name": "shrinking", "x": 500, "y": 100, "upTexture": "up_art",
             "downTexture": "down_art", "downColor": 1},
            {"type": "composed-9-slice-button", "name": "composed", "x": 100, "y": 300, "width": 200, "height": 60,
             "style": "a_3", "composedColor": "btn_green", "iconUpState": "icon_up", "iconDownState": "icon_down"},
            {"type": "9-slice-button", "name": "sliced", "x": 400, "y": 300, "upTexture": "up_art",
             "width": 120, "height": 50, "soundId": "stars_twinkle"}
        ]})")
                             .value());
    }
    // The reader goes first, while the stage and the managers its buttons use still exist.
    void TearDown() override {
        reader->Dispose();
        LayoutFixture::TearDown();
    }
    Ref<PlovetteJSONSprite> reader;
};

TEST_F(LayoutButtonsTest, ATapOnAButtonTriggersItAndIsAnnouncedAsAClick) {
    auto button = reader->GetComponentByName<DynamicButton>("plain");
    ASSERT_TRUE(button);
    // The layout node names no font or size, so these are the button's defaults.
    EXPECT_EQ(button->fontSize(), 24);
    EXPECT_EQ(button->fontName(), "titan_bitmap_font");
    int triggered = 0;
    button->triggeredSignal()->add([&triggered](const Ref<BaseButton>&) { ++triggered; });
    int clicks = 0;
    Ref<BaseButton> clicked;
    // The observer writes to this test's locals by reference, so it must not outlive them. It is
    // kept in a variable because the same one is needed to unregister it.
    const GameAction::Observer onClick = [&](const Ref<GameAction>&, const Value& params) {
        ++clicks;
        clicked = params.asObjectOf<BaseButton>();
    };
    GameAction::BUTTON_CLICKED->Register(onClick);
    tap(150, 120);
    GameAction::BUTTON_CLICKED->Unregister(onClick);
    // `BUTTON_CLICKED` is shared by the whole program. An observer left on it would write to dead
    // locals at the next click in another test.
    ASSERT_EQ(GameAction::BUTTON_CLICKED->observerCount(), 0);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, Ref<BaseButton>(button));
    // A release far outside does not count.
    touch(StageEventType::TOUCH_BEGIN, 150, 120);
    frame();
    touch(StageEventType::TOUCH_END, 600, 600);
    frame();
    EXPECT_EQ(triggered, 1);
}

// Down art alone replaces the shrink, so "pressed" keeps scale 1. "shrinking" has down art too,
// but its `downColor` brings the 0.9 back.
TEST_F(LayoutButtonsTest, AButtonWithoutDownArtShrinksAboutItsCentreWhilePressed) {
    const struct {
        const char* name;
        double scaleWhenDown;
    } cases[] = {{"plain", 0.9}, {"pressed", 1}, {"shrinking", 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = reader->GetComponentByName<DynamicButton>(c.name);
        EXPECT_DOUBLE_EQ(button->scaleWhenDown(), c.scaleWhenDown);
        const Point centre = button->localToGlobal(Point{50, 20});
        touch(StageEventType::TOUCH_BEGIN, centre.x, centre.y);
        // The shrink is animated by the reader's `Update`, not by the frame alone. Six steps are
        // enough for it to reach its end value.
        for (int index = 0; index < 6; ++index) {
            frame();
            reader->Update(sClock, FRAME_MS);
        }
        EXPECT_DOUBLE_EQ(button->contents()->scaleX(), c.scaleWhenDown);
        // Contents scaled about their centre move in by half of the width they lose: at 0.9 on a
        // width of 100 that is 0.1 / 2 * 100 = 5.
        EXPECT_NEAR(button->contents()->x(), (1 - c.scaleWhenDown) / 2 * 100, 1e-9);
        touch(StageEventType::TOUCH_END, centre.x, centre.y);
        frame();
        // The release snaps back in one frame, with no `Update` of the reader.
        EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 1);
    }
}

// The attention effects give way to the player's finger and to a disabling; a shake turns the whole button, not its
// contents, which the press shrink moves.
TEST_F(LayoutButtonsTest, APressOrADisablingStopsTheButtonsEffectsAndAShakeTurnsTheWholeButton) {
    // Shake and shine run on the `TweenManager`, so it is stepped along with each frame.
    const auto tweenFrames = [this](int32_t count) {
        for (int32_t index = 0; index < count; ++index) {
            frame();
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
        }
    };
    for (const char* name : {"plain", "sliced"}) {
        SCOPED_TRACE(name);
        auto button = reader->GetComponentByName<BaseButton>(name);
        ASSERT_TRUE(button);
        // The effects are reached through the concrete class, so the button is cast to whichever
        // of the two it is.
        const Ref<DisplayObjectEffects> effects =
            As<DynamicButton>(button) ? As<DynamicButton>(button)->pEffects : As<DynamicScale9Button>(button)->pEffects;
        effects->Shake();
        effects->Shine();
        // Three frames stop in the middle of the shake, where the rotation is not zero. The shine
        // shows as a filter on the contents.
        tweenFrames(3);
        EXPECT_NE(button->rotation(), 0);
        EXPECT_EQ(button->contents()->rotation(), 0);
        EXPECT_TRUE(button->contents()->filter());

        // A point 20 in and 20 down lies inside both buttons, 100x40 and 120x50.
        const Point centre = button->localToGlobal(Point{20, 20});
        touch(StageEventType::TOUCH_BEGIN, centre.x, centre.y);
        frame();
        EXPECT_FALSE(effects->IsShaking());
        EXPECT_EQ(button->rotation(), 0);
        EXPECT_FALSE(button->contents()->filter()) << "the shine ended with the press";
        touch(StageEventType::TOUCH_END, centre.x, centre.y);
        frame();

        effects->Shake();
        tweenFrames(3);
        // Without a shake really under way, the checks after the disabling would pass for nothing.
        ASSERT_NE(button->rotation(), 0);
        button->setEnabled(false);
        EXPECT_FALSE(effects->IsShaking());
        EXPECT_EQ(button->rotation(), 0);
        button->setEnabled(true);
    }
}

// The pressed state shows the down texture once it is there, whichever of the two textures arrives first; until
// then it shows the up texture.
TEST_F(LayoutButtonsTest, TheDownTextureShowsWhenPressedWhicheverTextureArrivesFirst) {
    for (const bool downFirst : {true, false}) {
        SCOPED_TRACE(downFirst ? "down first" : "up first");
        const Ref<ResourceManager>& resources = ResourceManager::GetInstance();
        // Each round takes its own ids, since a resource that was given its content in the first
        // round would no longer arrive late in the second.
        const std::string upId = downFirst ? "late_up_a" : "late_up_b";
        const std::string downId = downFirst ? "late_down_a" : "late_down_b";
        // Both resources are registered without content, so the button loads them before their
        // textures exist. `setContent` later plays the part of the arrival.
        Ref<Resource> up = resources->AddDynamicResource(upId, std::nullopt, "plovette-texture");
        Ref<Resource> down = resources->AddDynamicResource(downId, std::nullopt, "plovette-texture");
        auto button = New<DynamicButton>("");
        button->Load(upId, downId);
        // The id of a down texture is enough to turn the shrink off, before any texture has come.
        EXPECT_EQ(button->scaleWhenDown(), 1);
        const Ref<Texture> upArt = Texture::fromColor(100, 40, 0x3FA9F5, 1);
        const Ref<Texture> downArt = Texture::fromColor(100, 40, 0x1E6FC0, 1);
        const auto shownWhenPressed = [&] {
            return As<Image>(button->downStateDisp())->texture();
        };
        if (downFirst) {
            down->setContent(Value(downArt));
            up->setContent(Value(upArt));
        } else {
            up->setContent(Value(upArt));
            EXPECT_EQ(shownWhenPressed(), upArt) << "the up texture stands in until the down one comes";
            down->setContent(Value(downArt));
        }
        EXPECT_EQ(As<Image>(button->upStateDisp())->texture(), upArt);
        EXPECT_EQ(shownWhenPressed(), downArt);
        button->Dispose();
    }
}

// The button has three layers from its style, and layer 0 is the fill, whose colour tells which
// set is in use: 0x6ED040 is green released and 0x428A22 green pressed.
TEST_F(LayoutButtonsTest, AComposedButtonShowsItsDownColoursWhilePressedAndItsUpLookAfterwards) {
    auto button = reader->GetComponentByName<ComposedButton>("composed");
    ASSERT_TRUE(button);
    ASSERT_EQ(button->layers().size(), 3u);
    const auto faceColour = [&] {
        return button->layers()[0]->color();
    };
    EXPECT_EQ(faceColour(), 0x6ED040u);
    EXPECT_EQ(button->layers()[0]->width(), 200);
    touch(StageEventType::TOUCH_BEGIN, 200, 330);
    frame();
    EXPECT_EQ(faceColour(), 0x428A22u);
    ASSERT_TRUE(button->icon());
    EXPECT_EQ(button->icon()->texture()->name, "icon_down");
    touch(StageEventType::TOUCH_END, 200, 330);
    frame();
    EXPECT_EQ(faceColour(), 0x6ED040u);
    EXPECT_EQ(button->icon()->texture()->name, "icon_up") << "a released button shows its up icon again";
    EXPECT_TRUE(button->upStateDisp()->visible());
    button->SetColors("no_such_colours");
    EXPECT_EQ(faceColour(), 0x359EF8u) << "an unknown set falls back to blue";
    // Loading a composition replaces the layers instead of adding to them: the count stays at 3,
    // and the new layers take the button's width of 200.
    button->LoadCompositions3("flat_composite_button_fill_a_1", "flat_composite_button_inner_a_1",
                              "flat_composite_button_outer_a_1");
    ASSERT_EQ(button->layers().size(), 3u);
    EXPECT_EQ(button->layers()[2]->width(), 200);
    // Layer names come lowest first. The stroke style puts an inner stroke between the fill and
    // the inner layer, which makes four.
    EXPECT_EQ(ComposedButton::StyleLayers("b_1_stroke"),
              (std::vector<std::string>{"flat_composite_button_fill_b_1", "flat_composite_button_inner_stroke_b_1",
                                        "flat_composite_button_inner_b_1", "flat_composite_button_outer_b_1"}));
}

// Colour sets tint the layers by their place, lowest first: a gradient entry gives the top corners one colour and
// the bottom corners another, and a layer beyond a set's entries keeps the colour it had.
TEST_F(LayoutButtonsTest, AColourSetTintsTheLayersItHasEntriesForAndAPressedButtonTakesItsDownSetAtOnce) {
    auto stroked = New<ComposedButton>("");
    stroked->AddCompositionByStyle("b_1_stroke");
    ASSERT_EQ(stroked->layers().size(), 4u);
    stroked->SetColors(ComposedButton::BTN_BLUE_STROKE);
    // Vertices 0 and 1 are the top corners, 2 and 3 the bottom ones.
    const auto corner = [&](size_t layer, int32_t vertex) {
        return As<Quad>(stroked->layers()[layer])->getVertexColor(vertex);
    };
    EXPECT_EQ(stroked->layers()[0]->color(), 0x359EF8u);
    EXPECT_EQ(corner(1, 0), 0x66B2EEu);
    EXPECT_EQ(corner(1, 1), 0x66B2EEu);
    EXPECT_EQ(corner(1, 2), 0x3182C4u);
    EXPECT_EQ(corner(1, 3), 0x3182C4u);
    EXPECT_EQ(stroked->layers()[3]->color(), 0x1E306Fu);
    stroked->SetColors(ComposedButton::BTN_GREEN);
    EXPECT_EQ(stroked->layers()[0]->color(), 0x6ED040u);
    EXPECT_EQ(stroked->layers()[3]->color(), 0x1E306Fu) << "three entries leave the fourth layer as it was";
    stroked->Dispose();

    auto button = reader->GetComponentByName<ComposedButton>("composed");
    touch(StageEventType::TOUCH_BEGIN, 200, 330);
    frame();
    // The set is changed while the finger is down, so its pressed colour is due at once. The
    // released colour follows when the touch ends.
    button->SetColors(ComposedButton::BTN_RED);
    EXPECT_EQ(button->layers()[0]->color(), 0xAA3119u);
    touch(StageEventType::TOUCH_END, 200, 330);
    frame();
    EXPECT_EQ(button->layers()[0]->color(), 0xD4462Au);
}

// The button is built before any locale is there and is not touched again, so each new text must
// reach it through the change of locale itself.
TEST_F(LayoutButtonsTest, ButtonTextsFollowTheLocale) {
    auto button = reader->GetComponentByName<DynamicButton>("plain");
    EXPECT_EQ(button->text(), "KT_OKAY") << "before any locale the key shows";
    const Ref<LocalizationManager>& texts = LocalizationManager::GetInstance();
    texts->Init(New<LocaleEntry>("en_US"), Value(R"({"KT_OKAY": "Okay"})"));
    EXPECT_EQ(button->text(), "Okay");
    auto plainText = reader->GetComponentByName<DynamicScale9Button>("sliced");
    plainText->setText("Hello there");
    texts->Init(New<LocaleEntry>("de_DE"), Value(R"({"KT_OKAY": "Gut"})"));
    EXPECT_EQ(button->text(), "Gut");
    EXPECT_EQ(plainText->text(), "Hello there") << "a text that is no key's text stays";
    // The localization manager is shared, and a locale left in it would break tests that expect to
    // see the key.
    texts->Reset();
}

TEST_F(LayoutWidgetsTest, NearerTooltipsMoveAboveFartherOnes) {
    const Ref<TooltipManager>& tooltips = TooltipManager::GetInstance();
    tooltips->Init(root);
    std::vector<Ref<BaseTooltip>> made;
    // The distances are given nearest first, the reverse of the expected order, so the update has
    // to move the tooltips. The -1 marks a hidden one.
    for (int32_t distance : {1, 2, 3, -1}) {
        // A disabled tooltip keeps the distance it was given through its updates.
        auto tooltip = New<BaseTooltip>(nullptr);
        tooltip->Disable();
        tooltip->pDistanceToCamera = distance;
        tooltips->AddTooltip(tooltip);
        // Adding the same tooltip twice must leave one child, hence 4 children and not 8 below.
        tooltips->AddTooltip(tooltip);
        made.push_back(tooltip);
    }
    const Ref<Sprite>& layer = root->pIngameTooltipsBottomLayer;
    EXPECT_EQ(layer->pNumChildren, 4);
    tooltips->Update(0, 16);
    // The lowest index is drawn first, so the farthest tooltip, at distance 3, ends at 0 and the
    // nearest visible one, at distance 1, ends at 2.
    EXPECT_EQ(layer->getChildIndex(made[2].get()), 0);
    EXPECT_EQ(layer->getChildIndex(made[1].get()), 1);
    EXPECT_EQ(layer->getChildIndex(made[0].get()), 2);
    EXPECT_EQ(layer->getChildIndex(made[3].get()), 3) << "a hidden tooltip neither moves nor is moved";
    tooltips->RemoveTooltip(made[3]);
    // Removing null is allowed and does nothing. Removing a tooltip only detaches it, without
    // disposing it, whereas `Clean` disposes those still held.
    tooltips->RemoveTooltip(nullptr);
    EXPECT_FALSE(made[3]->parent());
    EXPECT_FALSE(made[3]->hasBeenDisposed);
    tooltips->HideTooltips();
    EXPECT_FALSE(layer->visible());
    tooltips->setVisible(true);
    EXPECT_TRUE(layer->visible());
    tooltips->Clean();
    EXPECT_TRUE(tooltips->tooltips().empty());
    EXPECT_TRUE(made[0]->hasBeenDisposed);
}

/// A tooltip whose speech is a fixed box hanging from where it stands.
class SpeakingTooltip final : public BaseTooltip {
public:
    SpeakingTooltip() : BaseTooltip(nullptr) {}
    // The top of the box follows `y()`, so moving the tooltip moves its speech. The box spans 100
    // to 300 across and is 50 high.
    std::optional<Rectangle> readingBox() override { return Rectangle{100, y(), 200, 50}; }
};

// The banner covers 150 to 550 across and 10 to 70 down, so it shares columns 150 to 300 with the
// speech. Speech at 20 reaches from 20 to 70 and is moved to the banner's lower edge, 70, plus the
// gap; at 100 it is already clear and stays.
TEST_F(LayoutWidgetsTest, SpeechStandsBelowAShownLineOfTheHudThatItWouldCover) {
    const Ref<TooltipManager>& tooltips = TooltipManager::GetInstance();
    tooltips->Init(root);
    auto speech = New<SpeakingTooltip>();
    speech->Disable();
    speech->pDistanceToCamera = 5;
    tooltips->AddTooltip(speech);
    auto banner = New<Quad>(400, 60);
    banner->setX(150);
    banner->setY(10);
    root->pIngameUILayer->addChild(banner);
    tooltips->KeepReadingClearOf(banner);
    const struct {
        const char* when;
        double standsAt;
        bool bannerShows;
        double expected;
    } cases[] = {
        {"over the banner", 20, true, 70 + TooltipManager::READING_GAP},
        {"already below it", 100, true, 100},
        {"the banner hidden", 20, false, 20},
    };
    for (const auto& one : cases) {
        // The position is set again for every case because `Update` may have moved the speech in
        // the one before.
        speech->setY(one.standsAt);
        banner->setVisible(one.bannerShows);
        tooltips->Update(0, 16);
        EXPECT_DOUBLE_EQ(speech->y(), one.expected) << one.when;
    }
    // The banner is shown again first, so that only the call below can be the reason why the
    // speech stays at 20.
    banner->setVisible(true);
    tooltips->StopKeepingReadingClearOf(banner);
    speech->setY(20);
    tooltips->Update(0, 16);
    EXPECT_DOUBLE_EQ(speech->y(), 20) << "a line no longer kept clear";
    tooltips->Clean();
    banner->removeFromParent(true);
}

// The names run from the lowest layer to the highest. Only their relative order is checked, so a
// further layer may stand between two of them, but none above the critical error popups.
TEST_F(LayoutWidgetsTest, TheRootKeepsItsLayersInTheirDrawingOrder) {
    const std::vector<std::string> names = {"InGameTooltipsBottomLayer",
                                            "IngameUILayer",
                                            "LeftNotificationsLayer",
                                            "BottomNotificationsLayer",
                                            "PopupLayer",
                                            "ActivityBarLayer",
                                            "ActivityBarPopupLayer",
                                            "TutorialLayer",
                                            "Particle2DLayer",
                                            "pCurrencyLayer",
                                            "LoadingScreenSimple",
                                            "FullScreenEffectsLayer",
                                            "LoadingScreen",
                                            "CriticalErrorPopupLayer"};
    int32_t previous = -1;
    for (const std::string& name : names) {
        Ref<DisplayObject> layer = root->getChildByName(name);
        ASSERT_TRUE(layer) << name;
        EXPECT_GT(root->getChildIndex(layer.get()), previous) << name;
        previous = root->getChildIndex(layer.get());
    }
    EXPECT_EQ(root->getChildIndex(root->pCriticalErrorPopupLayer.get()), root->pNumChildren - 1);
    EXPECT_EQ(root->pBottomNotificationsLayer->y(), 768 - 250);
    EXPECT_EQ(root->GetActivityBarOffset(), 0) << "no bar before the root is set up";
    // A notification may be queued before the root is set up, and must not fail for want of a bar.
    root->EnqueueBottomGameNotification(Value::MakeMap());
    root->Init();
    // A second `Init` must not add a second activity bar.
    root->Init();
    EXPECT_EQ(root->pActivityBarLayer->pNumChildren, 1);
    root->HideNotifications();
    root->CleanAllNotifications();
    // Hiding the notifications and then clearing them must leave the side layer visible, or later
    // notifications would not be seen.
    EXPECT_TRUE(root->pSideNotificationsLayer->visible());
}

}  // namespace
}  // namespace tl::test
