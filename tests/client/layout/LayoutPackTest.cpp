// The interface of the starter pack, compiled and served by the real backend and read through the client's own
// loaders: every layout builds at two screen sizes with every component, type, text and resource that it names,
// every composed-button style and colour set draws, and each is saved as a contact sheet to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "PackFixture.h"
#include "base/Json.h"
#include "client/app/state/StorageHandler.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/Scale9Grids.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/PlatformIo.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/storage/PrivateFiles.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The instantiation at the end of the file runs each test below twice, at 1024 x 768 and at 1920 x
// 1080. A test therefore takes its size from GetParam() and its layout scale from the screen
// state, and any pixel position has to be worked out from those two.
class LayoutPackTest : public PackFixture {};

/// How many button labels drawn in glyphs were looked at, and how many left their button's face.
struct LabelCheck {
    // A label counts as soon as it has quads to measure. The language test wants more than 20 of
    // these, so a run in which no label draws glyphs cannot pass by checking nothing.
    int32_t checked = 0;
    // Each of these has also been reported as a failure of its own, with its place in the layouts.
    int32_t outside = 0;
};

/// A button's face in its own space: a composed button's layers, which take its size, or else its up state.
Rectangle ButtonFace(const Ref<BaseButton>& button) {
    // The up state is read without a null check further down, so the caller must have made sure
    // that the button has one.
    const Ref<ComposedButton> composed = As<ComposedButton>(button);
    if (!composed || composed->layers().empty()) {
        return button->upStateDisp()->getBounds(button.get());
    }
    // The union starts from the first layer and not from an empty rectangle, which would pull the
    // point (0, 0) into a face that lies elsewhere.
    Rectangle face = composed->layers().front()->getBounds(button.get());
    for (const Ref<DisplayObject>& layer : composed->layers()) {
        const Rectangle bounds = layer->getBounds(button.get());
        // Right and bottom are taken before x and y move, because they are sums with the old
        // origin. A face of (10, 0, 50, 20) joined with (0, 5, 30, 30) has its right edge at 60
        // and its bottom at 35, which gives (0, 0, 60, 35). With x moved first, the right edge
        // would come out as 50.
        const double right = std::max(face.x + face.width, bounds.x + bounds.width);
        const double bottom = std::max(face.y + face.height, bounds.y + bounds.height);
        face.x = std::min(face.x, bounds.x);
        face.y = std::min(face.y, bounds.y);
        face.width = right - face.x;
        face.height = bottom - face.y;
    }
    return face;
}

/// Every button under the node whose label is drawn in glyphs keeps them on its face.
void CheckButtonLabels(const Ref<DisplayObject>& node, const std::string& where, LabelCheck& check) {
    // A glyph edge may land a rounding step past the face, which nobody sees.
    constexpr double EDGE_TOLERANCE = 0.5;
    if (Ref<BaseButton> button = As<BaseButton>(node)) {
        const Ref<TextField>& label = button->textfield();
        // A label without a quad batch, or with no quads in it, is passed over and not counted.
        // The up state is tested here because ButtonFace falls back on it.
        if (label && label->quadBatch() && label->quadBatch()->pNumQuads > 0 && button->upStateDisp()) {
            ++check.checked;
            // Face and glyphs are both measured in the button's own space, so the comparison holds
            // whatever scale or position the parents give the button.
            const Rectangle face = ButtonFace(button);
            const Rectangle glyphs = label->quadBatch()->getBounds(button.get());
            // On a face from 0 to 100, glyphs from -0.5 to 100.5 still pass and a glyph starting
            // at -0.6 does not.
            const bool inside = glyphs.x >= face.x - EDGE_TOLERANCE && glyphs.y >= face.y - EDGE_TOLERANCE &&
                                glyphs.x + glyphs.width <= face.x + face.width + EDGE_TOLERANCE &&
                                glyphs.y + glyphs.height <= face.y + face.height + EDGE_TOLERANCE;
            if (!inside) {
                ++check.outside;
                // ADD_FAILURE does not end the test, so one run lists every label that leaves its
                // face.
                ADD_FAILURE() << where << "/" << button->name << ": \"" << label->text() << "\" draws at (" << glyphs.x
                              << ", " << glyphs.y << ", " << glyphs.width << " x " << glyphs.height
                              << ") on a face of (" << face.x << ", " << face.y << ", " << face.width << " x "
                              << face.height << ")";
            }
        }
    }
    // The walk goes on below buttons as well, so a button placed inside another one is checked
    // too.
    if (Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(node)) {
        for (const Ref<DisplayObject>& child : container->pChildren) {
            CheckButtonLabels(child, where, check);
        }
    }
}

/// The text fields under the node in the heading face, whether drawn in its glyphs or, outlined, in its native
/// font; outside buttons, whose labels have boxes of their own.
void CollectHeadingFields(const Ref<DisplayObject>& node, std::vector<Ref<TextField>>& fields) {
    // Returning before the children are walked leaves out the whole subtree of the button, not
    // just its label.
    if (As<BaseButton>(node)) {
        return;
    }
    if (Ref<TextField> field = As<TextField>(node)) {
        // Both names are needed: the reader moves a field from the bitmap font to the native one
        // when the bitmap font cannot draw it, for instance at size 40.
        if (field->fontName() == "titan_bitmap_font" || field->fontName() == "Titan") {
            fields.push_back(field);
        }
    }
    if (Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(node)) {
        for (const Ref<DisplayObject>& child : container->pChildren) {
            CollectHeadingFields(child, fields);
        }
    }
}

/// How wide the field draws a text, after shrinking it to fit its box; 0 when it draws nothing.
double ShownWidth(const Ref<TextField>& field, const std::string& text) {
    // The field keeps the text it was measured with, so its own text is lost. The caller disposes
    // of the reader once it has measured.
    field->setText(text);
    // A field that is not batchable is asked for its text width instead of being measured by its
    // quads.
    if (!field->batchable()) {
        return field->realTextWidth();
    }
    // No frame runs between setting the text and measuring it, so the glyphs are rebuilt here.
    // Without this the batch could still hold the previous word.
    field->redraw();
    const Ref<QuadBatch>& glyphs = field->quadBatch();
    return glyphs && glyphs->pNumQuads > 0 ? glyphs->getBounds(field.get()).width : 0;
}

TEST_P(LayoutPackTest, AHeadingThatStartsWithACapitalUmlautKeepsItsSize) {
    // The two words draw as wide as each other, "Ä" having the advance of "A", unless the accent does not fit the
    // box's height and the word is shrunk for it.
    const std::string plain = "Arger";
    // These two bytes are "Ä" in UTF-8. The escape ends at the "r", which is not a hexadecimal
    // digit, so the literal can go on without a break.
    const std::string accented = "\xC3\x84rger";
    int32_t checked = 0;
    for (const std::string& id : layoutIds()) {
        // The document has to be loaded first, since the names of the textures to load are read
        // out of it.
        preload({id});
        const Value document = ResourceManager::GetInstance()->GetResource(id)->content();
        std::set<std::string> textures;
        collectNames(document, id, textures);
        preload(textures);
        auto reader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(reader);
        reader->Generate(document);
        // The condition never holds, so this is a plain wait that runs to its limit.
        stepUntil([] { return false; }, 2);
        std::vector<Ref<TextField>> fields;
        CollectHeadingFields(reader, fields);
        for (const Ref<TextField>& field : fields) {
            // Both words go through the same field, so box, font and size are equal and only the
            // accent can make a difference.
            const double plainWidth = ShownWidth(field, plain);
            const double accentedWidth = ShownWidth(field, accented);
            // A field that draws nothing gives 0 and has nothing to compare. If only the accented
            // word vanished, the comparison would still run and fail, because just the plain width
            // is tested.
            if (plainWidth > 0) {
                ++checked;
                EXPECT_NEAR(accentedWidth, plainWidth, 0.5) << id << "/" << field->name;
            }
        }
        // Each reader goes before the next layout is built, so the layouts do not pile up on the
        // same layer.
        reader->Dispose();
    }
    EXPECT_GT(checked, 20) << "the pack has headings";
}

TEST_P(LayoutPackTest, EveryLayoutBuildsWithWhatItNames) {
    const std::vector<std::string> ids = layoutIds();
    ASSERT_FALSE(ids.empty());
    ContactSheet sheet(static_cast<int32_t>(ids.size()), GetParam().width, GetParam().height);
    for (const std::string& id : ids) {
        // The trace adds the layout's id to failures inside the loop, including those raised by
        // helpers.
        SCOPED_TRACE(id);
        preload({id});
        const Value document = ResourceManager::GetInstance()->GetResource(id)->content();
        // An ASSERT ends the whole test, so the layouts after a document that is not a map are not
        // built. The missing textures below are only EXPECTs and are all reported.
        ASSERT_TRUE(document.isMap());
        std::set<std::string> textures;
        collectNames(document, id, textures);
        for (const std::string& texture : textures) {
            // Every name must already be known to the resource manager before preloading, so a
            // misspelt one is reported together with the layout that uses it.
            EXPECT_TRUE(ResourceManager::GetInstance()->GetResource(texture)) << id << " names " << texture;
        }
        preload(textures);
        auto reader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(reader);
        // Generate throws on a type that names no class, and this turns the exception into a
        // failure under the layout's trace.
        ASSERT_NO_THROW(reader->Generate(document));
        expectComponents(reader, document, id);
        // Nested layouts and pictures arrive over the next frames.
        stepUntil([] { return false; }, 30);
        // Without a picture the layout is just left off the sheet; the checks above do not depend
        // on it.
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            sheet.add(*picture);
        }
        reader->Dispose();
    }
    SaveScreen("layouts_" + PackScreenText(GetParam()), sheet.bitmap());
}

TEST_P(LayoutPackTest, EveryButtonLabelStaysOnItsButtonInEveryLanguage) {
    const std::vector<std::string> ids = layoutIds();
    // German has to stay last, because the text compared after the loop is read from the locale
    // that was loaded last.
    for (const std::string locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        // The manager is emptied before each load, so a key missing from the second language
        // cannot be answered with text left from the first.
        LocalizationManager::GetInstance()->Reset();
        loadLocale(locale);
        // The counts start again for each language, so the minimum below has to be met by each of
        // them alone.
        LabelCheck check;
        // The layouts with labelled buttons, to look at.
        ContactSheet sheet(static_cast<int32_t>(ids.size()), GetParam().width, GetParam().height);
        for (const std::string& id : ids) {
            preload({id});
            const Value document = ResourceManager::GetInstance()->GetResource(id)->content();
            std::set<std::string> textures;
            collectNames(document, id, textures);
            preload(textures);
            auto reader = New<PlovetteJSONSprite>();
            root->pIngameUILayer->addChild(reader);
            reader->Generate(document);
            stepUntil([] { return false; }, 10);
            // The count before and after the walk tells whether this layout had a label to check.
            // Only then is a picture taken for the sheet.
            const int32_t checkedBefore = check.checked;
            CheckButtonLabels(reader, locale + " " + id, check);
            Ref<Bitmap> picture = check.checked > checkedBefore ? context->drawToBitmap() : nullptr;
            if (picture) {
                sheet.add(*picture);
            }
            reader->Dispose();
        }
        SaveScreen("layouts_" + locale + "_" + PackScreenText(GetParam()), sheet.bitmap());
        EXPECT_GT(check.checked, 20) << "the pack's buttons have labels drawn in glyphs";
        EXPECT_EQ(check.outside, 0);
    }
    // The robot editor's surprise button says it in full.
    EXPECT_EQ(localize("KT_LOGIN_EDITOR_RANDOM"), "\xC3\x9C"
                                                  "berrasch mich!");
}

TEST_P(LayoutPackTest, EveryButtonStyleAndColourSetDraws) {
    static constexpr std::array<std::string_view, 16> COLOUR_SETS = {"blue",
                                                                     "lightBlue",
                                                                     "green",
                                                                     "yellow",
                                                                     "btn_light_blue",
                                                                     "btn_inverted_blue",
                                                                     "btn_blue",
                                                                     "btn_green",
                                                                     "buy_vip_green",
                                                                     "btn_red",
                                                                     "btn_orange",
                                                                     "btn_purple",
                                                                     "gray",
                                                                     "gray2",
                                                                     "btn_blue_stroke",
                                                                     "btn_inverted_blue_selected"};
    static constexpr std::array<std::string_view, 9> STYLES = {"a_1", "a_2", "a_3", "a_4",       "a_5",
                                                               "a_6", "a_7", "b_1", "b_1_stroke"};
    // The set keeps a layer shared by several styles only once.
    std::set<std::string> layers;
    for (std::string_view style : STYLES) {
        for (const std::string& id : ComposedButton::StyleLayers(style)) {
            layers.insert(id);
        }
    }
    for (const std::string& id : ComposedButton::StyleLayers("c_4")) {
        layers.insert(id);
    }
    preload(layers);
    Value children = Value::MakeList();
    // Positions are in layout units on a width of 1024: nine columns of about 113.8, each button
    // 12 narrower than its column. The sixteen rows are 47 apart, so the last button runs from 711
    // to 753 and stays within 768.
    const double cellWidth = 1024.0 / STYLES.size();
    for (size_t column = 0; column < STYLES.size(); ++column) {
        for (size_t row = 0; row < COLOUR_SETS.size(); ++row) {
            children.push(Value::MakeMap({
                {"type", "composed-9-slice-button"},
                {"name", std::string(STYLES[column]) + "_" + std::string(COLOUR_SETS[row])},
                {"style", STYLES[column]},
                {"composedColor", COLOUR_SETS[row]},
                {"x", 6 + column * cellWidth},
                {"y", 6 + row * 47.0},
                {"width", cellWidth - 12},
                {"height", 42},
                {"text", "KT_OKAY"},
                {"fontSize", 18},
                {"nativeOutline", true},
            }));
        }
    }
    auto reader = New<PlovetteJSONSprite>();
    root->pIngameUILayer->addChild(reader);
    reader->Generate(Value::MakeMap({{"children", children}}));
    stepUntil([] { return false; }, 10);
    SaveShownScreen("buttons_" + PackScreenText(GetParam()), *context->drawToBitmap());
    // The face of a green button is green and of a red one red, left of its label.
    const double scale = ApplicationStateHandler::screen->scale.min;
    // The point lies 8 units right of and 12 below the button's corner, turned into pixels by the
    // layout scale. Column 0, row 7 is (14, 347) in layout units. At 1920 x 1080 the scale is
    // 1.40625, the smaller of 1.875 and 1.40625, and the pixel is (19, 487).
    const auto faceAt = [&](size_t column, size_t row) {
        const double x = (6 + column * cellWidth + 8) * scale;
        const double y = (6 + row * 47.0 + 12) * scale;
        return context->drawToPixels().at(static_cast<int32_t>(x), static_cast<int32_t>(y));
    };
    // The rows are indices into COLOUR_SETS, 7 being "btn_green" and 9 "btn_red", so they must be
    // changed with the order of that list.
    const uint32_t green = faceAt(0, 7);
    const uint32_t red = faceAt(0, 9);
    // These pixels have red in the top byte and green in the one below it. The bitmaps of the
    // video test are laid out differently, with blue in the lowest byte.
    EXPECT_GT((green >> 16) & 0xFF, (green >> 24) & 0xFF) << std::hex << green;
    EXPECT_GT((red >> 24) & 0xFF, (red >> 16) & 0xFF) << std::hex << red;
    reader->Dispose();
}

TEST_P(LayoutPackTest, ThePacksVideoPlaysInAVideoImage) {
    static constexpr double SHOWN_WIDTH = 576;
    static constexpr double SHOWN_HEIGHT = 324;
    static constexpr int32_t PICTURE_FRAME = 40;
    preload({"video_robot_hello"});
    // In layout units the stage is its size over the layout scale; the video stands in its middle.
    const double scale = ApplicationStateHandler::screen->scale.min;
    const double stageWidth = GetParam().width / scale;
    const double stageHeight = GetParam().height / scale;
    // Truncating puts the video on whole layout units. At 1024 x 768 it stands at (224, 222). At
    // 1920 x 1080 the stage is about 1365.3 units wide, so left is 394 and top is again 222.
    const double left = std::trunc((stageWidth - SHOWN_WIDTH) / 2);
    const double top = std::trunc((stageHeight - SHOWN_HEIGHT) / 2);
    auto reader = New<PlovetteJSONSprite>();
    root->pIngameUILayer->addChild(reader);
    reader->Generate(Value::MakeMap({{"children", Value::MakeList({
                                                      Value::MakeMap({{"type", "quad"},
                                                                      {"name", "backdrop"},
                                                                      {"width", stageWidth},
                                                                      {"height", stageHeight},
                                                                      {"color", "0x1b2a44"}}),
                                                      Value::MakeMap({{"type", "video-image"},
                                                                      {"name", "video"},
                                                                      {"forceWidth", SHOWN_WIDTH},
                                                                      {"forceHeight", SHOWN_HEIGHT},
                                                                      {"x", left},
                                                                      {"y", top}}),
                                                  })}}));
    Ref<DynamicVideoImage> video = reader->GetComponentByName<DynamicVideoImage>("video");
    ASSERT_TRUE(video);
    // The video was preloaded above, so it must count as loaded right after this call, with no
    // frame in between.
    video->Load("video_robot_hello");
    ASSERT_TRUE(video->hasLoaded());
    EXPECT_DOUBLE_EQ(2, video->duration());
    frame();
    const Ref<Bitmap> first = context->drawToBitmap();
    for (int32_t index = 0; index < PICTURE_FRAME; ++index) {
        // The reader is updated by hand, since frame() in the fixture makes no such call itself.
        // Forty steps of 1000 / 60 ms advance the video by about 667 ms.
        reader->Update(sClock, FRAME_MS);
        frame();
    }
    const Ref<Bitmap> playing = context->drawToBitmap();
    SaveScreen("video_" + PackScreenText(GetParam()), *playing);
    // The robot's raised hand has moved between the first frame and this one.
    int32_t changed = 0;
    // Every fourth pixel of every fourth row is enough to notice movement: 49152 samples at 1024 x
    // 768 instead of 786432.
    for (int32_t y = 0; y < playing->height(); y += 4) {
        for (int32_t x = 0; x < playing->width(); x += 4) {
            changed += first->getPixel32(x, y) != playing->getPixel32(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 20);
    // The sample lies 4 pixels inside the top left corner of the video's box, at (228, 226) on the
    // smaller screen and (558, 316) on the larger.
    const Argb sky = playing->getPixel32(static_cast<int32_t>(left * scale) + 4, static_cast<int32_t>(top * scale) + 4);
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << std::hex << sky << ": the sky's blue fills the forced box";
    // The loop ends as soon as the video reports 100 percent. With the 40 steps above it allows
    // 120 steps, 2000 ms in all, so a video that never finishes fails the check below instead of
    // hanging the test.
    for (int32_t index = 0; index < 2 * PICTURE_FRAME && video->percentage() < 100; ++index) {
        reader->Update(sClock, FRAME_MS);
        frame();
    }
    EXPECT_EQ(100, video->percentage());
    reader->Dispose();
}

// The first screen has a layout scale of 1, so layout units are pixels. The second is wider in
// shape and is scaled by its height, which brings out mistakes that a scale of 1 hides.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutPackTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
