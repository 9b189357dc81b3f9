// The builders of the built-in component types of layout documents: one table from type name to builder, and
// the builders themselves. Each makes its component from the node's keys; the reader then applies the node's
// properties, attaches the component and registers it.
#include <cmath>
#include <memory>

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/DynamicView.h"
#include "client/commonui/jsonsprite/plovette/LayoutError.h"
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/commonui/jsonsprite/plovette/Scale9Grids.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/FakeCube.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/ProgressBar9Slice.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/Spinner.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/browser/views/BrowserDynamicView.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/inputtext/DesktopNativeText.h"
#include "client/commonui/ui/inputtext/NativeText.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/commonui/ui/progressbar/ProgressBar.h"
#include "client/commonui/ui/progressbar/RadialProgressBar.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/slider/Slider.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/commonui/ui/snapshot/PetFaceDisplayer.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/OSConfig.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "platform/overlay/Overlay.h"
#include "plovettecustom/display/Sprite3D.h"
#include "plovettecustom/display/graphics/Graphics.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

// The debug grid is drawn in reference pixels with a thin black line.
constexpr double LAYOUT_GRID_LINE_THICKNESS = 1;
// The largest size of a nine-slice progress bar whose layout gives none.
constexpr int32_t DEFAULT_BAR_LENGTH = 10;
// Used by CreateGrid for both the frame and the inner lines.
constexpr uint32_t LAYOUT_GRID_LINE_COLOR = 0x000000;
// The debug quad of an item list is half transparent, so the area of the list shows without hiding
// what lies under it.
constexpr double LAYOUT_DEBUG_QUAD_ALPHA = 0.5;
constexpr uint32_t LAYOUT_DEBUG_QUAD_COLOR = 0xFF0000;
// Every text input types in one face, and its 2D copy shows in it too.
constexpr std::string_view INPUT_TEXT_FONT = "Verdana";
// These offsets are multiplied by the minimum screen scale before use. At a scale of 2 the copy of
// an input without a placeholder stands at x = -2 and y = -4.
constexpr double FAKE_INPUT_TEXT_OFFSET_X = -1;
constexpr double FAKE_INPUT_TEXT_OFFSET_Y = -2;
constexpr std::string_view EMPTY_BACKGROUND_TEXTURE = "empty_background";

// A key set to null counts as not given, while a bare `node.has` accepts it. The builders use both
// tests, so swapping one for the other changes what an explicit null does: here the default
// applies, there the null is converted. CreateRenderToTexture depends on this test to blank the
// texture of its fallback images.
bool LayoutIsGiven(const Value& node, std::string_view key) {
    return node.has(key) && !node.get(key).isNull();
}

// Strict on purpose of choosing a class or a debug aid: the value has to be a boolean and true. A
// number 1 or the text "true" leaves the option off, with no conversion through layout::Flag.
bool LayoutIsTrue(const Value& node, std::string_view key) {
    return node.get(key).isBool() && node.get(key).asBool();
}

// Expects a rectangle that has already been through GetRealPropValue and does no scaling itself.
// The result is a shared pointer because the nine-slice classes take their grid that way, and a
// null pointer can then stand for no grid.
std::shared_ptr<Rectangle> LayoutGridOf(const Value& scaledRectangle) {
    return std::make_shared<Rectangle>(layout::RectangleOf(scaledRectangle));
}

}  // namespace

// Maps a type name to a member function. A new built-in type needs a private builder with the
// exact Builder signature and one row here. Several names may share a builder, as "9-slice-image"
// and "slice-9-image" do.
const std::vector<PlovetteJSONSprite::BuilderEntry>& PlovetteJSONSprite::BuiltInTypes() {
    // Built once, on the first call, and shared by all readers. The names are views of string
    // literals, which live as long as the program; a row made from a temporary string would
    // dangle.
    static const std::vector<BuilderEntry> types = {
        {"button", &PlovetteJSONSprite::BuildButton},
        {"container", &PlovetteJSONSprite::BuildContainer},
        {"textfield", &PlovetteJSONSprite::BuildTextfield},
        {"bitmap-textfield", &PlovetteJSONSprite::BuildTextfield},
        {"image", &PlovetteJSONSprite::CreateImage},
        {"input-text", &PlovetteJSONSprite::CreateInputTextfield},
        {"item-list", &PlovetteJSONSprite::BuildItemList},
        {"progress-bar", &PlovetteJSONSprite::CreateProgressBar},
        {"progress-bar-9-slice", &PlovetteJSONSprite::CreateProgressBar9Slice},
        {"radial-progress-bar", &PlovetteJSONSprite::CreateRadialProgressBar},
        {"view", &PlovetteJSONSprite::CreateView},
        {"9-slice-image", &PlovetteJSONSprite::Create9ScaleImage},
        {"slice-9-image", &PlovetteJSONSprite::Create9ScaleImage},
        {"9-slice-button", &PlovetteJSONSprite::Build9ScaleButton},
        {"slice-9-button", &PlovetteJSONSprite::Build9ScaleButton},
        {"composed-9-slice-button", &PlovetteJSONSprite::BuildComposed9ScaleButton},
        {"composed-button", &PlovetteJSONSprite::BuildComposedButton},
        {"list", &PlovetteJSONSprite::CreateList},
        {"check-box", &PlovetteJSONSprite::CreateCheckBox},
        {"fake-cube", &PlovetteJSONSprite::CreateFakeCube},
        {"grid", &PlovetteJSONSprite::CreateGrid},
        {"render-to-texture-image", &PlovetteJSONSprite::CreateRenderToTexture},
        {"container3D", &PlovetteJSONSprite::BuildContainer3D},
        {"notification-icon", &PlovetteJSONSprite::CreateNotificationIcon},
        {"quad", &PlovetteJSONSprite::CreateQuad},
        {"scroll-bar", &PlovetteJSONSprite::CreateScrollBar},
        {"user-snapshot-displayer", &PlovetteJSONSprite::CreateUserSnapshotDisplayer},
        {"pet-snapshot-displayer", &PlovetteJSONSprite::CreatePetSnapshotDisplayer},
        {"virtual-joystick", &PlovetteJSONSprite::CreateVirtualJoystick},
        {"spinner", &PlovetteJSONSprite::CreateSpinner},
        {"browser-dynamic-view", &PlovetteJSONSprite::CreateBrowserDynamicView},
        {"vip-badge", &PlovetteJSONSprite::CreateVipBadge},
        {"chat-log", &PlovetteJSONSprite::CreateChatLog},
        {"unit-health-bar", &PlovetteJSONSprite::CreateUnitHealthBar},
        {"particle-2d", &PlovetteJSONSprite::CreateParticle2D},
        {"video-image", &PlovetteJSONSprite::CreateVideoImage},
        {"social-item-hud", &PlovetteJSONSprite::CreateZozozaVadmsHud},
        {"inventory-hud", &PlovetteJSONSprite::CreateInventoryHud},
        {"slider", &PlovetteJSONSprite::CreateSlider},
    };
    return types;
}

// ---- Containers -----------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildContainer(const Value& node) {
    // No container is passed, so CreateContainer makes a plain Sprite and fills it from the node's
    // children.
    return CreateContainer(node);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildContainer3D(const Value& node) {
    // The same filling as for a plain container, but into a Sprite3D made here, so the children
    // end up inside the 3D node.
    return CreateContainer(node, New<Sprite3D>());
}

// ---- Buttons --------------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildButton(const Value& node) {
    // The table needs functions that return exactly Component, and CreateButton returns a narrower
    // reference. This wrapper adapts the type and keeps the call virtual, so a subclass that
    // overrides CreateButton also changes what "button" builds. The other one-line Build functions
    // over virtual builders work the same way.
    return CreateButton(node);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::Build9ScaleButton(const Value& node) {
    return Create9ScaleButton(node);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildComposed9ScaleButton(const Value& node) {
    return CreateComposed9ScaleButton(node);
}

namespace {

// The first key given wins: "upTexture", then "texture", then the default texture. A node with
// "upTexture" null and "texture" "ok_button" therefore yields "ok_button".
std::string LayoutUpTextureOf(const Value& node) {
    if (LayoutIsGiven(node, "upTexture")) {
        return node.get("upTexture").asText();
    }
    if (LayoutIsGiven(node, "texture")) {
        return node.get("texture").asText();
    }
    return PlovetteJSONSprite::DEFAULT_TEXTURE;
}

}  // namespace

// The button starts with an empty texture name and gets its pictures through the callback. The
// lambda holds the local `button` by reference, which works because ConfigureButton calls it
// before returning and does not keep it.
Ref<DynamicButton> PlovetteJSONSprite::CreateButton(const Value& node) {
    auto button = New<DynamicButton>("");
    ConfigureButton(
        *button, node, LayoutUpTextureOf(node),
        [&button](const std::string& up, const std::optional<std::string>& down) { button->Load(up, down); });
    return button;
}

Ref<DynamicScale9Button> PlovetteJSONSprite::Create9ScaleButton(const Value& node) {
    // The texture name is settled before the button exists, because it also selects the default
    // grid and the grid is a constructor argument.
    const std::string upTexture = LayoutUpTextureOf(node);
    // A grid from the document is in reference pixels and goes through GetRealPropValue. Without
    // one, the grid registered for the up texture is used as Scale9Grids returns it, with no
    // scaling here.
    std::shared_ptr<Rectangle> grid = LayoutIsGiven(node, "grid")
                                          ? LayoutGridOf(GetRealPropValue("grid", node.get("grid")))
                                          : Scale9Grids::GetDefaultGrid(upTexture);
    auto button = New<DynamicScale9Button>(grid, "");
    if (LayoutIsGiven(node, "soundId")) {
        button->setClickSoundId(node.get("soundId").asText());
    }
    ConfigureButton(*button, node, upTexture, [&button](const std::string& up, const std::optional<std::string>& down) {
        button->Load(up, down);
    });
    return button;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildComposedButton(const Value& node) {
    auto button = New<ComposedButton>("");
    // The picture comes either from an explicit list of layers, added in document order, or from a
    // named style. When both keys are given, the list wins and "style" is not read.
    if (LayoutIsGiven(node, "composedTextures")) {
        for (const Value& id : node.get("composedTextures").asList()) {
            // The second argument turns nine-slicing of the layer on; CreateComposed9ScaleButton
            // passes its own flag in the same place. This button has no grid, so it is false.
            button->AddComposition(id.asText(), false);
        }
    } else {
        button->AddCompositionByStyle(node.get("style").asText());
    }
    button->SetColors(node.get("composedColor").asText());
    // A null loader tells ConfigureButton that this button loads no state pictures. The texture
    // name passed here is then unused, and the keys "downTexture", "color" and "downColor" as well
    // as the native text effects are skipped.
    ConfigureButton(*button, node, DEFAULT_TEXTURE, nullptr);
    return button;
}

Ref<ComposedScale9Button> PlovetteJSONSprite::CreateComposed9ScaleButton(const Value& node) {
    // Nine-slicing is on unless the document turns it off. With it off the grid stays null and
    // each listed layer is added unsliced.
    const bool slice9 = node.has("use_slice_9") ? layout::Flag(node.get("use_slice_9")) : true;
    std::shared_ptr<Rectangle> grid;
    if (slice9) {
        // The grid is searched in the order: the node's own "grid", the default grid of a
        // non-empty "style", the default grid of the first composed texture. The style takes part
        // even when "composedTextures" supplies the layers, so a node with both takes its grid
        // from the style and its pictures from the list.
        if (LayoutIsGiven(node, "grid")) {
            grid = LayoutGridOf(GetRealPropValue("grid", node.get("grid")));
        } else if (node.get("style").isText() && !node.get("style").asText().empty()) {
            grid = Scale9Grids::GetDefaultGrid(node.get("style").asText());
        } else {
            grid = Scale9Grids::GetDefaultGrid(node.get("composedTextures").at(0).asText());
        }
    }
    auto button = New<ComposedScale9Button>("", grid);
    if (LayoutIsGiven(node, "composedTextures")) {
        // All layers get the same slicing flag, and they share the one grid given to the
        // constructor.
        for (const Value& id : node.get("composedTextures").asList()) {
            button->AddComposition(id.asText(), slice9);
        }
    } else {
        button->AddCompositionByStyle(node.get("style").asText());
    }
    button->SetColors(node.get("composedColor").asText());
    ConfigureButton(*button, node, DEFAULT_TEXTURE, nullptr);
    return button;
}

// The steps that the four button builders share once the button is made; only the textured ones load states.
void PlovetteJSONSprite::ConfigureButton(BaseButton& button, const Value& node, std::string_view upTexture,
                                         const StateLoader& loadStates) {
    // Font defaults are set just for buttons that carry text settings. They come before the reader
    // applies the node's own properties, so a "fontSize" in the document replaces the default
    // instead of being overwritten by it. At a layout scale of 1.5 the default size of 24 becomes
    // 36.
    if (node.has("text") || node.has("fontSize")) {
        button.setFontName(DEFAULT_BITMAP_FONT);
        button.setFontColor(DEFAULT_FONT_COLOR);
        button.setFontSize(layout::Round(DEFAULT_FONT_SIZE * mLayoutScale));
    }
    // The bounds are written in reference pixels, hence the conversion before they reach the
    // button.
    if (LayoutIsGiven(node, "textBounds")) {
        button.setTextBounds(layout::RectangleOf(GetRealPropValue("textBounds", node.get("textBounds"))));
    }
    const auto iconTexture = [this](const Value& id) -> Ref<Texture> {
        Ref<Resource> resource = mResourceManager->GetResource(id.asText());
        return resource ? resource->content().asObjectOf<Texture>() : nullptr;
    };
    if (LayoutIsGiven(node, "iconUpState")) {
        button.setIconUpState(iconTexture(node.get("iconUpState")));
    }
    if (LayoutIsGiven(node, "iconDownState")) {
        button.setIconDownState(iconTexture(node.get("iconDownState")));
    }
    // An empty function is false here, which is how the composed buttons leave out this whole
    // block.
    if (loadStates) {
        // A missing "downTexture" is handed over as no value rather than as an empty name, so the
        // loader can tell "no picture given" from a name.
        loadStates(std::string(upTexture),
                   LayoutIsGiven(node, "downTexture") ? std::optional(node.get("downTexture").asText()) : std::nullopt);
        if (LayoutIsGiven(node, "color")) {
            button.setColor(layout::Color(node.get("color")));
        }
        if (LayoutIsGiven(node, "downColor")) {
            button.setDownColor(layout::Color(node.get("downColor")));
        }
        // A button may have no text field at this point, so the reference is tested first. The
        // field was not made by CreateTextfield, so batching, kerning and the native effects are
        // set again here; note that the outline goes before the shadow, the reverse of
        // CreateTextfield.
        if (const Ref<TextField>& field = button.textfield()) {
            field->setKerning(false);
            field->setBatchable(true);
            ApplyNativeOutline(*field, node);
            ApplyNativeDropShadow(*field, node);
        }
    }
    // Nested components go into the button's contents, not beside the button, so they belong to
    // it. This applies to textured and composed buttons alike and comes after the states and icons
    // are set.
    if (LayoutIsGiven(node, "children")) {
        CreateContainer(node, button.contents());
    }
}

// ---- Text -----------------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildTextfield(const Value& node) {
    // Serves both "textfield" and "bitmap-textfield". The call is virtual, so a subclass can
    // supply its own text field for both names.
    return CreateTextfield(node);
}

Ref<DynamicTextfield> PlovetteJSONSprite::CreateTextfield(const Value& node) {
    // The colour is converted here because the constructor takes it; a node without one gets
    // white.
    const uint32_t color = LayoutIsGiven(node, "color") ? layout::Color(node.get("color")) : DEFAULT_FONT_COLOR;
    // The field starts as an empty 1 x 1 box in the default bitmap font. At a layout scale of 0.75
    // its default size is 18. The text, font and size of the node are not read here; they arrive
    // with ApplyProperties, so a caller that bypasses the reader has to make that call itself.
    auto field = New<DynamicTextfield>(1, 1, "", DEFAULT_BITMAP_FONT, layout::Round(DEFAULT_FONT_SIZE * mLayoutScale),
                                       color, false);
    field->setBatchable(true);
    // Width and height are taken from the node through the shared size rule, which item lists use
    // too, so that both components answer to the same keys.
    field->setWidth(SizeFromKeys(node, true));
    field->setHeight(SizeFromKeys(node, false));
    ApplyNativeDropShadow(*field, node);
    ApplyNativeOutline(*field, node);
    field->setKerning(false);
    return field;
}

Ref<IInputText> PlovetteJSONSprite::NewInputText(uint32_t numberOfLines) {
    // The browser edition types into the page's own text field; every other edition into the native one.
    if (OSConfig::IsWeb()) {
        return New<DesktopNativeText>(numberOfLines);
    }
    return New<NativeText>(numberOfLines);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateInputTextfield(const Value& node) {
    // The node has two parts: "inputText" describes the native entry and the optional
    // "defaultText" describes the placeholder. The SmartInputText built below joins the entry, the
    // placeholder and a 2D copy of the typed text.
    const Value& entryNode = node.get("inputText");
    const int32_t lines = layout::Integer(entryNode.get("numberOfLines"));
    // Zero or a negative count becomes one line. The test has to come before the cast, since -1 as
    // an unsigned 32-bit number would be 4294967295 lines.
    Ref<IInputText> entry = NewInputText(lines > 0 ? static_cast<uint32_t>(lines) : 1);
    // The text is emptied before the properties are applied, so a "text" key in the document still
    // takes effect.
    entry->setText(std::string());
    ApplyProperties(entry, entryNode);
    if (LayoutIsGiven(entryNode, "color")) {
        entry->setColor(layout::Color(entryNode.get("color")));
    }
    auto input = New<SmartInputText>(entry);
    // The touch area is at least as tall as the entry itself: with a height of 20 from the keys
    // and an entry 32 high, it is 32. The entry's height is read after its properties are applied,
    // because they can change it.
    input->setHitArea(ScaledLength(entryNode, "x"), ScaledLength(entryNode, "y"), SizeFromKeys(entryNode, true),
                      std::max(SizeFromKeys(entryNode, false), entry->height()));
    // Stays null when the node has no "defaultText"; CreateFakeInputText uses that to decide where
    // the copy stands.
    Ref<DynamicTextfield> placeholder;
    if (LayoutIsGiven(node, "defaultText")) {
        const Value& placeholderNode = node.get("defaultText");
        // The placeholder is made directly and not through CreateChildren, so the steps of the
        // reader are repeated by hand. The font check comes last because it must see the final
        // font and size, which the properties set.
        placeholder = CreateTextfield(placeholderNode);
        ApplyProperties(placeholder, placeholderNode);
        FixComponentFonts(placeholder);
        input->setDefaultText(placeholder);
    }
    // Set after ApplyProperties, so this face replaces any font named in the document.
    entry->setFontName(INPUT_TEXT_FONT);
    // The copy reads the colour, text and alignment of the entry and the position of the
    // placeholder, so both have to be finished before this call.
    input->setFakeInputText(CreateFakeInputText(entryNode, *entry, placeholder));
    // The native view is not part of the 2D display tree. It is added to the overlay separately,
    // while the returned component is attached by the reader.
    Overlay::GetInstance()->add(entry->view());
    // The reader keeps a list of its inputs of its own, besides the registry by name.
    mSmartInputTexts.push_back(input);
    return input;
}

// The 2D copy of the typed text: the entry's font, size and colour, where the placeholder stands when there is
// one, else just above and left of the entry so that the text does not jump when the entry comes up.
Ref<DynamicTextfield> PlovetteJSONSprite::CreateFakeInputText(const Value& entryNode, const IInputText& entry,
                                                              const Ref<DynamicTextfield>& placeholder) {
    // Only the size and the native effects come from CreateTextfield. ApplyProperties is not
    // called on the copy, which is why font, colour, size, text and alignment are assigned one by
    // one below.
    Ref<DynamicTextfield> fake = CreateTextfield(entryNode);
    fake->setFontName(INPUT_TEXT_FONT);
    fake->setColor(entry.color());
    // Without a "fontSize" the copy keeps the scaled default size that CreateTextfield gave it.
    if (LayoutIsGiven(entryNode, "fontSize")) {
        fake->setFontSize(ScaledLength(entryNode, "fontSize"));
    }
    fake->setText(entry.text());
    // Taking the alignment and position of the placeholder makes typed text appear exactly where
    // the hint was.
    if (placeholder) {
        fake->setHAlign(placeholder->hAlign());
        fake->setVAlign(placeholder->vAlign());
        fake->setX(placeholder->x());
        fake->setY(placeholder->y());
    } else {
        fake->setHAlign(entry.textAlign());
        // The nudge follows the minimum screen scale, not the layout scale used for other lengths
        // in this builder.
        const double scale = ApplicationStateHandler::ScreenMinScale();
        fake->setX(FAKE_INPUT_TEXT_OFFSET_X * scale);
        fake->setY(FAKE_INPUT_TEXT_OFFSET_Y * scale);
    }
    return fake;
}

// ---- Item lists -----------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::BuildItemList(const Value& node) {
    return CreateItemList(node);
}

Ref<ItemList> PlovetteJSONSprite::CreateItemList(const Value& node) {
    // The renderer is named by an alias, which has to be registered before the document is
    // generated; an unknown alias gives an empty class. The lookup is virtual, so a subclass can
    // resolve names its own way.
    const ComponentClass rendererClass = GetClassForName(node.get("itemRenderer").asText());
    // The final argument is just the direction for nodes without a "horizontal" key; GetItemList
    // lets the key override it.
    return GetItemList(node, rendererClass, SizeFromKeys(node, true), SizeFromKeys(node, false), true);
}

Ref<ItemList> PlovetteJSONSprite::GetItemList(const Value& node, const ComponentClass& rendererClass, double width,
                                              double height, bool horizontalScrolling) {
    auto container = New<Sprite>();
    // A list named "rewards" gets a container named "rewards_auto_created_container", so the two
    // can be told apart by name.
    container->name = node.get("name").asText() + ITEM_LIST_CONTAINER_SUFFIX;
    // The single "padding" is the fallback for both sides. With a padding of 10, a "topPadding" of
    // 4 and a scale of 2, the list gets 20 in general, 8 at the top and 20 on the left. A
    // "topPadding" of 0 counts as present and is kept.
    const double padding = ScaledLength(node, "padding");
    const double topPadding = node.has("topPadding") ? ScaledLength(node, "topPadding") : padding;
    const double leftPadding = node.has("leftPadding") ? ScaledLength(node, "leftPadding") : padding;
    const bool fillPage = layout::Flag(node.get("autoFillPage"));
    const bool snapToPage = layout::Flag(node.get("snapToPage"));
    // The document's key outranks the direction chosen by the calling code.
    const bool horizontal = node.has("horizontal") ? layout::Flag(node.get("horizontal")) : horizontalScrolling;
    const bool circularPaging = layout::Flag(node.get("circularPaging"));
    // On unless turned off, unlike the paging options above, which are converted straight from
    // their keys.
    const bool desktopScroll = node.has("enableDesktopScroll") ? layout::Flag(node.get("enableDesktopScroll")) : true;
    container->setX(ScaledLength(node, "x"));
    container->setY(ScaledLength(node, "y"));
    // Five numbers and five flags follow each other by position, so the compiler would not notice
    // two of them swapped. Check the order against the ItemList constructor when adding or moving
    // one.
    auto list = New<ItemList>(container, rendererClass, padding, topPadding, leftPadding, width, height, horizontal,
                              fillPage, snapToPage, circularPaging, desktopScroll);
    // The debug quad covers the width and height of the list. It is inserted at index 0 so that it
    // lies behind the items, and it is not touchable so that it does not take input from them.
    if (LayoutIsTrue(node, "debug")) {
        auto quad = New<ResizableQuad>();
        quad->setColor(LayoutIsGiven(node, "color") ? layout::Color(node.get("color")) : LAYOUT_DEBUG_QUAD_COLOR);
        ApplyMaskKey(*quad, node);
        quad->setWidth(width);
        quad->setHeight(height);
        quad->setAlpha(LAYOUT_DEBUG_QUAD_ALPHA);
        quad->touchable = false;
        container->addChildAt(quad, 0);
    }
    return list;
}

// ---- Images ---------------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateImage(const Value& node) {
    Ref<DynamicImage> image;
    // The order matters when several flags are true: game content comes before user content, and
    // both before tiling. Each test needs a boolean true, so other values fall through to the
    // plain image.
    if (LayoutIsTrue(node, "gameContent")) {
        image = New<LazyDynamicImage>();
    } else if (LayoutIsTrue(node, "userContent")) {
        image = New<LazyUserContentImage>();
    } else if (LayoutIsTrue(node, "tiled")) {
        image = New<DynamicScaledImage>();
    } else {
        image = New<DynamicImage>();
    }
    if (LayoutIsGiven(node, "forceWidth")) {
        image->setForceWidth(ScaledLength(node, "forceWidth"));
    }
    if (LayoutIsGiven(node, "forceHeight")) {
        image->setForceHeight(ScaledLength(node, "forceHeight"));
    }
    if (LayoutIsGiven(node, "fitOn")) {
        image->setFitOn(layout::RectangleOf(GetRealPropValue("fitOn", node.get("fitOn"))));
    }
    // How a picture meets its box is settled before it loads: a texture loaded already arrives at once.
    if (LayoutIsGiven(node, "scaleAfterTexture")) {
        image->setScaleAfterTexture(layout::Flag(node.get("scaleAfterTexture")));
    }
    // Null for the plain and tiled images. It splits the builder in two: those load their texture
    // right away, the lazy ones at the very end.
    Ref<BaseLazyDynamicImage> lazy = As<BaseLazyDynamicImage>(image);
    if (LayoutIsGiven(node, "texture") && !lazy) {
        image->Load(node.get("texture").asText());
    }
    // For a plain image this comes after loading, for a lazy one before it.
    ApplySizeKeys(*image, node);
    if (LayoutIsGiven(node, "color")) {
        image->setColor(layout::Color(node.get("color")));
    }
    // The grid is a rectangle in reference pixels and is converted like the other rectangles of
    // the node.
    if (LayoutIsGiven(node, "grid")) {
        image->setGrid(layout::RectangleOf(GetRealPropValue("grid", node.get("grid"))));
    }
    ApplyMaskKey(*image, node);
    if (lazy) {
        PrepareLazyImage(*lazy, node);
        // A lazy picture starts its spinner box where the image stands, so it loads last.
        if (LayoutIsGiven(node, "texture")) {
            lazy->Load(node.get("texture").asText());
        }
    }
    return image;
}

void PlovetteJSONSprite::PrepareLazyImage(BaseLazyDynamicImage& image, const Value& node) const {
    // The spinner box is measured where the image stands, so the position comes before it.
    if (LayoutIsGiven(node, "x")) {
        // The reader applies "x" and "y" only after the builder has returned, which would be too
        // late for the spinner, so the position is set here as well.
        image.setX(ScaledLength(node, "x"));
    }
    if (LayoutIsGiven(node, "y")) {
        image.setY(ScaledLength(node, "y"));
    }
    // Set before the loading display is created, and off unless the key is a boolean true.
    image.pResizeSpinnerOnLoad = LayoutIsTrue(node, "resizeSpinner");
    image.CreateLoadingDisplay();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::Create9ScaleImage(const Value& node) {
    // The name serves twice: it picks the default grid when the node has none, and it is the
    // picture to load. CreateProgressBar9Slice calls this builder with its own node, so changes
    // here reach that bar too.
    const std::string texture = node.get("texture").asText();
    std::shared_ptr<Rectangle> grid = LayoutIsGiven(node, "grid")
                                          ? LayoutGridOf(GetRealPropValue("grid", node.get("grid")))
                                          : Scale9Grids::GetDefaultGrid(texture);
    auto image = New<DynamicScale9Image>(grid);
    image->Load(texture);
    if (LayoutIsGiven(node, "color")) {
        image->setColor(layout::Color(node.get("color")));
    }
    ApplySizeKeys(*image, node);
    return image;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateQuad(const Value& node) {
    auto quad = New<ResizableQuad>();
    if (LayoutIsGiven(node, "color")) {
        // Without the key the quad keeps the colour it was constructed with.
        quad->setColor(layout::Color(node.get("color")));
    }
    ApplyMaskKey(*quad, node);
    ApplySizeKeys(*quad, node);
    return quad;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateGrid(const Value& node) {
    // These three lengths are taken as plain integers and are not multiplied by the layout scale,
    // unlike lengths read through ScaledLength.
    const int32_t cell = layout::Integer(node.get("gridSize"));
    const int32_t width = layout::Integer(node.get("forceWidth"));
    const int32_t height = layout::Integer(node.get("forceHeight"));
    auto shape = New<Shape>();
    const Ref<Graphics>& graphics = shape->graphics();
    graphics->lineStyle(LAYOUT_GRID_LINE_THICKNESS, LAYOUT_GRID_LINE_COLOR, 1);
    graphics->drawRect(0, 0, width, height);
    // Guards the divisions below: a cell size of zero or less leaves just the outer frame.
    if (cell > 0) {
        // Starts at 1 and stops before the last division because the frame already draws both
        // edges. A width of 100 with cells of 25 gives 4 divisions and lines at 25, 50 and 75.
        for (int32_t i = 1; i < width / cell; ++i) {
            graphics->moveTo(cell * i, 0);
            graphics->lineTo(cell * i, height);
        }
        for (int32_t i = 1; i < height / cell; ++i) {
            graphics->moveTo(0, cell * i);
            graphics->lineTo(width, cell * i);
        }
    }
    return shape;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateVideoImage(const Value& /*node*/) {
    // The node is not read here; whatever the component has as properties is assigned by the
    // reader afterwards.
    return New<DynamicVideoImage>();
}

// ---- Nested views and plain lists -----------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateView(const Value& node) {
    auto view = New<DynamicView>();
    // The resource has to be set before Create, which builds the view. A value that is not text is
    // ignored.
    if (node.get("resourceId").isText()) {
        view->setResourceId(node.get("resourceId").asText());
    }
    // The presence of the key is what counts, not its value: even "manual_creation" set to false
    // stops the automatic build. The owner of such a view then has to call Create itself.
    if (!node.has("manual_creation")) {
        view->Create();
    }
    return view;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateList(const Value& node) {
    auto list = New<DisplayObjectList>();
    list->setPadding(LayoutIsGiven(node, "padding") ? ScaledLength(node, "padding") : 0);
    // Lists run horizontally unless the document says otherwise.
    list->setHorizontal(node.has("horizontal") ? layout::Flag(node.get("horizontal")) : true);
    list->setCircular(layout::Flag(node.get("circular")));
    list->setRadius(LayoutIsGiven(node, "radius") ? ScaledLength(node, "radius") : 0);
    const double offset = layout::Number(node.get("offset"));
    // A value that does not convert to a number yields NaN, which would spread into the item
    // positions, so it becomes 0. The offset is not scaled, while the padding and radius are.
    list->setOffset(std::isnan(offset) ? 0 : offset);
    list->setReverse(layout::Flag(node.get("reverse")));
    // The children are built by this reader and put straight into the list, each with the type
    // named in its own node.
    for (const Value& child : node.get("children").asList()) {
        CreateChildren(child.get("type").asText(), child, list.get());
    }
    // Called once, after all settings and children are in, since the layout depends on both.
    list->PlaceItems();
    return list;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateParticle2D(const Value& node) {
    auto particles = New<DynamicParticleSystem>();
    // The value -1 means that the document gives no variance; it is passed to the particle system
    // as it is.
    double varianceX = -1;
    double varianceY = -1;
    // The percentage is a fraction of the stage: 0.5 on a stage 1280 wide gives 640. An explicit
    // "varianceX" is read afterwards and so replaces it. The vertical pair works the same way
    // against the stage height.
    if (node.has("percentWidth")) {
        varianceX = layout::Round(mStageWidth * layout::Number(node.get("percentWidth")));
    }
    if (node.has("varianceX")) {
        varianceX = ScaledLength(node, "varianceX");
    }
    if (node.has("percentHeight")) {
        varianceY = layout::Round(mStageHeight * layout::Number(node.get("percentHeight")));
    }
    if (node.has("varianceY")) {
        varianceY = ScaledLength(node, "varianceY");
    }
    particles->setVarianceX(varianceX);
    particles->setVarianceY(varianceY);
    const std::string& configuration = node.get("resourceId").asText();
    const std::string& texture = node.get("texture").asText();
    // Loading needs both the configuration and the texture. With either one empty the system is
    // returned without being loaded.
    if (!configuration.empty() && !texture.empty()) {
        particles->Load(configuration, texture);
    }
    return particles;
}

// ---- Widgets of the common screens, built with them -----------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateVipBadge(const Value& node) {
    // One converted rectangle supplies both the forced size of the picture and the size and
    // position of the badge, so the two always agree.
    const Rectangle box = layout::RectangleOf(GetRealPropValue("fitOn", node.get("fitOn")));
    auto image = New<DynamicImage>();
    image->setForceWidth(box.width);
    image->setForceHeight(box.height);
    // Each badge gets its own copy of the shared default grid, so changing the grid of one badge
    // does not affect the others.
    auto badge = New<VipBadgeDisplayer>(std::make_shared<Rectangle>(DefaultVipBadgeGrid()), image);
    badge->contents()->addChild(image);
    badge->setWidth(box.width);
    badge->setHeight(box.height);
    badge->setX(box.x);
    badge->setY(box.y);
    return badge;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateRenderToTexture(const Value& node) {
    // The three images share the one description: the main image, then the two fallbacks drawn above it.
    Value plain = node.get("image");
    // With no usable "image" description an empty map takes its place, so the three images are
    // still built, with default settings.
    if (!plain.isMap()) {
        plain = Value::MakeMap();
    }
    // Both flags are forced off so that CreateImage yields an ordinary image here, whatever the
    // document says.
    plain.set("gameContent", Value(false));
    plain.set("userContent", Value(false));
    // The fallbacks show only what the handler gives them.
    Value fallback = plain;
    // CreateImage treats a null texture as not given, so the two fallbacks start without loading
    // anything.
    fallback.set("texture", Value());
    Value gameContent = fallback;
    gameContent.set("gameContent", Value(true));
    Value userContent = fallback;
    // The game content flag is still false in this description. It has to be, because CreateImage
    // tests that flag first and would otherwise build the wrong class.
    userContent.set("userContent", Value(true));
    Ref<DynamicImage> image = As<DynamicImage>(CreateImage(plain));
    Ref<LazyDynamicImage> gameFallback = As<LazyDynamicImage>(CreateImage(gameContent));
    Ref<LazyUserContentImage> userFallback = As<LazyUserContentImage>(CreateImage(userContent));
    // The handler needs all three images, so if one is missing or of another class, no component
    // is made.
    if (!image || !gameFallback || !userFallback) {
        return nullptr;
    }
    // The images were made by calling CreateImage directly, which neither applies properties nor
    // attaches or registers them. The properties are therefore applied here, and the images reach
    // the screen through the handler.
    ApplyProperties(image, plain);
    ApplyProperties(gameFallback, gameContent);
    ApplyProperties(userFallback, userContent);
    // The user content fallback comes before the game content one, the reverse of the order in
    // which they were built.
    auto handler = New<RenderToTextureHandler>(image, userFallback, gameFallback);
    handler->name = node.get("name").asText();
    // The container carries the handler's name plus the suffix, so that the two names differ.
    handler->pContainer->name = handler->name + ITEM_LIST_CONTAINER_SUFFIX;
    return handler;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateBrowserDynamicView(const Value& node) {
    auto view = New<BrowserDynamicView>();
    // The view's own keys are read before Create, so that they are in place when the view is
    // built.
    view->ReadCustomProperties(node);
    if (node.get("resourceId").isText()) {
        view->setResourceId(node.get("resourceId").asText());
    }
    // As in CreateView, the mere presence of the key leaves the call to the owner of the view.
    if (!node.has("manual_creation")) {
        view->Create();
    }
    return view;
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateScrollBar(const Value& node) {
    auto container = New<Sprite>();
    // The node's properties go to the container that holds both parts, so its position moves the
    // track and the thumb together.
    ApplyProperties(container, node);
    // Both parts are built with CreateChildren, which attaches them to the container. Their types
    // are fixed here, and a "type" in their nodes is not consulted. The track is built first and
    // so lies under the thumb.
    auto track =
        As<DynamicScale9Image>(CreateChildren("9-slice-image", node.get("scrollBarBackground"), container.get()));
    auto thumb = As<BaseButton>(CreateChildren("9-slice-button", node.get("scrollBarButton"), container.get()));
    // The casts give null for a part of another class, and a scroll bar cannot work with one part,
    // so generation stops with an error.
    if (!track || !thumb) {
        throw LayoutError("layout: a scroll bar needs its \"scrollBarBackground\" and \"scrollBarButton\"");
    }
    const bool horizontal = node.has("horizontal") ? layout::Flag(node.get("horizontal")) : true;
    return New<ScrollBar>(container, track, thumb, horizontal);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateSlider(const Value& node) {
    auto container = New<Sprite>();
    ApplyProperties(container, node);
    const Value& trackNode = node.get("background");
    const Value& thumbNode = node.get("button");
    // Unlike in the scroll bar, each part names its own type. Any type will do whose component is
    // a BaseButton; anything else ends in the error below.
    auto track = As<BaseButton>(CreateChildren(trackNode.get("type").asText(), trackNode, container.get()));
    auto thumb = As<BaseButton>(CreateChildren(thumbNode.get("type").asText(), thumbNode, container.get()));
    if (!track || !thumb) {
        throw LayoutError("layout: a slider needs a \"background\" and a \"button\" that are buttons");
    }
    if (LayoutIsGiven(node, "hitArea")) {
        // A larger invisible area where the track can be pressed.
        const Rectangle area = layout::RectangleOf(GetRealPropValue("fitOn", node.get("hitArea")));
        auto hitArea = New<DynamicImage>();
        hitArea->Load(std::string(EMPTY_BACKGROUND_TEXTURE));
        hitArea->setX(area.x);
        hitArea->setY(area.y);
        hitArea->setForceWidth(area.width);
        hitArea->setForceHeight(area.height);
        // Placed inside the track's contents, so a press on it counts as a press on the track, and
        // at index 0, so it lies behind the track's other content. Its rectangle is thus measured
        // from the track and not from the slider.
        track->contents()->addChildAt(hitArea, 0);
    }
    const bool horizontal = node.has("horizontal") ? layout::Flag(node.get("horizontal")) : true;
    return New<Slider>(container, track, thumb, horizontal);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateProgressBar(const Value& node) {
    // TextureOf supplies a white texture when there is none to load, so a node with just a "color"
    // still gives a plain bar in that colour.
    auto bar = New<ProgressBar>(TextureOf(node.get("texture").asText()));
    if (LayoutIsGiven(node, "color")) {
        bar->setColor(layout::Color(node.get("color")));
    }
    return bar;
}

Ref<Texture> PlovetteJSONSprite::TextureOf(const std::string& resourceId) const {
    // An empty name is not looked up at all. A resource that is not found gives a null texture,
    // which the last line replaces with a single opaque white pixel.
    Ref<Resource> resource = resourceId.empty() ? nullptr : mResourceManager->GetResource(resourceId);
    Ref<Texture> texture = resource ? resource->content().asObjectOf<Texture>() : nullptr;
    return texture ? texture : Texture::fromColor(1, 1, 0xFFFFFF, 1);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateProgressBar9Slice(const Value& node) {
    // The bar's nine-slice image is built from the same node; the bar grows it up to its largest size.
    Ref<Scale9Image> image = As<Scale9Image>(Create9ScaleImage(node));
    if (!image) {
        return nullptr;
    }
    // A bar named "energy" has an image named "energy_image", which keeps the two names apart.
    image->name = node.get("name").asText() + "_image";
    // A given maximum is scaled, the fallback is not: at a scale of 2 a "maxWidth" of 200 becomes
    // 400, while a missing one stays at 10.
    const int32_t maxWidth = LayoutIsGiven(node, "maxWidth") ? ScaledLength(node, "maxWidth") : DEFAULT_BAR_LENGTH;
    const int32_t maxHeight = LayoutIsGiven(node, "maxHeight") ? ScaledLength(node, "maxHeight") : DEFAULT_BAR_LENGTH;
    return New<ProgressBar9Slice>(image, maxWidth, maxHeight);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateRadialProgressBar(const Value& node) {
    const int32_t divisions = LayoutIsGiven(node, "divisions") ? layout::Integer(node.get("divisions"))
                                                               : RadialProgressBar::DEFAULT_DIVISIONS;
    // The fallback radius is scaled along with a given one: 20 at a scale of 1.5 gives 30 either
    // way. The product goes through ToInt32 and not through the rounding of ScaledLength, so the
    // two can differ by a pixel.
    const auto radius = [this, &node](std::string_view key, double fallback) {
        return static_cast<double>(
            ToInt32((LayoutIsGiven(node, key) ? layout::Number(node.get(key)) : fallback) * mLayoutScale));
    };
    // A ring without a texture gets a null reference, not the white texture that a plain progress
    // bar receives.
    Ref<Resource> resource =
        LayoutIsGiven(node, "texture") ? mResourceManager->GetResource(node.get("texture").asText()) : nullptr;
    auto ring = New<RadialProgressBar>(resource ? resource->content().asObjectOf<Texture>() : nullptr, divisions,
                                       radius("innerRadius", RadialProgressBar::DEFAULT_INNER_RADIUS),
                                       radius("outerRadius", RadialProgressBar::DEFAULT_OUTER_RADIUS));
    if (LayoutIsGiven(node, "color")) {
        ring->setColor(layout::Color(node.get("color")));
    }
    return ring;
}

// The picture's box is its forced size, or the size the node gives it otherwise.
PlovetteJSONSprite::Component PlovetteJSONSprite::CreateUserSnapshotDisplayer(const Value& node) {
    // Width and height are decided separately, so a node may force one and leave the other to its
    // ordinary size keys.
    const double width = node.has("forceWidth") ? ScaledLength(node, "forceWidth") : SizeFromKeys(node, true);
    const double height = node.has("forceHeight") ? ScaledLength(node, "forceHeight") : SizeFromKeys(node, false);
    return New<GameUserSnapshotDisplayer>(node.get("snapshotType").asText(), ScaledLength(node, "x"),
                                          ScaledLength(node, "y"), width, height);
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreatePetSnapshotDisplayer(const Value& node) {
    // Only the forced size is read here; the ordinary size keys are not a fallback as they are for
    // the user snapshot.
    return New<PetFaceDisplayer>(ScaledLength(node, "x"), ScaledLength(node, "y"), ScaledLength(node, "forceWidth"),
                                 ScaledLength(node, "forceHeight"));
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateFakeCube(const Value& node) {
    // A single scaled length sets the size of the cube.
    return New<FakeCube>(ScaledLength(node, "size"));
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateCheckBox(const Value& /*node*/) {
    // This builder and those after it do not read the node. They return a component with its
    // default settings, and the reader then assigns the keys that match its properties.
    return New<BaseCheckBox>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateNotificationIcon(const Value& /*node*/) {
    return New<NotificationIcon>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateVirtualJoystick(const Value& /*node*/) {
    return New<VirtualJoystickDisplayer>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateSpinner(const Value& /*node*/) {
    return New<Spinner>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateChatLog(const Value& /*node*/) {
    return New<ChatLogDisplayer>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateUnitHealthBar(const Value& /*node*/) {
    return New<UnitProgressHealthBar>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateZozozaVadmsHud(const Value& /*node*/) {
    // Reached through the type name "social-item-hud"; the table row is the link between that name
    // and this function.
    return New<SocialActionsHud>();
}

PlovetteJSONSprite::Component PlovetteJSONSprite::CreateInventoryHud(const Value& /*node*/) {
    return New<InventoryHud>();
}

}  // namespace tl
