/*
 * Builds a button background from stacked, separately tinted images and recolours them to show the
 * up and down states. A style name expands to texture ids, each id becomes a layer through the
 * virtual AddComposition, and AppendLayer places it and gives it the remembered size. Colour sets
 * come from a static table and are matched to layers by index, lowest first, so the order of
 * styles and colours must agree. Pressing, releasing, selecting and resizing all lead to
 * ApplyColors. The nine-slice variant changes only how a layer's image is made.
 */
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"

#include <map>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

using LayerColor = ComposedButton::LayerColor;
using ColorSet = ComposedButton::ColorSet;

// Equal top and bottom is what marks a plain colour; ComposedTintLayer tests for it.
constexpr LayerColor ComposedSolid(uint32_t color) {
    return {color, color};
}

constexpr LayerColor ComposedGradient(uint32_t top, uint32_t bottom) {
    return {top, bottom};
}

// The texture ids of a style are each prefix followed by the suffix, listed from the lowest layer
// to the highest.
struct ComposedStyle {
    std::string_view name;
    std::vector<std::string_view> prefixes;
    std::string_view suffix;
};

const std::vector<ComposedStyle>& ComposedStyles() {
    // Shared by the styles with the usual three layers. It is declared before the styles because
    // they copy it while they are being built.
    static const std::vector<std::string_view> plain = {"flat_composite_button_fill_", "flat_composite_button_inner_",
                                                        "flat_composite_button_outer_"};
    static const std::vector<ComposedStyle> styles = {
        {"a_1", plain, "a_1"},
        {"a_2", plain, "a_2"},
        {"a_3", plain, "a_3"},
        {"a_4", plain, "a_4"},
        {"a_5", plain, "a_5"},
        {"a_6", plain, "a_6"},
        {"a_7", plain, "a_7"},
        {"b_1", plain, "b_1"},
        {"b_1_stroke",
         {"flat_composite_button_fill_", "flat_composite_button_inner_stroke_", "flat_composite_button_inner_",
          "flat_composite_button_outer_"},
         "b_1"},
        {"c_4",
         {"flat_composite_background_circle_", "flat_composite_background_circle_inner_frame_",
          "flat_composite_background_circle_outer_frame_"},
         "c_4"},
    };
    return styles;
}

// Each set is matched to the layers by position, so a style with an additional layer needs an
// additional colour: "btn_blue_stroke" has four for the four layers of "b_1_stroke".
struct ComposedColorSets {
    ColorSet up;
    ColorSet down;
};

// The layers of a composed button in the up and the down state, lowest layer first.
const std::map<std::string, ComposedColorSets, std::less<>>& ComposedColors() {
    static const std::map<std::string, ComposedColorSets, std::less<>> colors = {
        {"blue",
         {{ComposedSolid(0x359EF8), ComposedGradient(0x72BBFA, 0x2F80C6), ComposedSolid(0x24659D)},
          {ComposedGradient(0x1679CD, 0x228FEC), ComposedGradient(0x0F6FC1, 0x42A5F9), ComposedSolid(0x24659D)}}},
        {"lightBlue",
         {{ComposedGradient(0x65B8F3, 0x89CBFA), ComposedGradient(0x9CD6FF, 0x2C8FD6), ComposedSolid(0x3270B0)},
          {ComposedGradient(0x3497DF, 0x60AFE7), ComposedGradient(0x2887CB, 0x7CC2F3), ComposedSolid(0x3270B0)}}},
        {"green",
         {{ComposedSolid(0x6ECF41), ComposedGradient(0x9DFF6F, 0x499725), ComposedSolid(0x3F7526)},
          {ComposedGradient(0x59B52F, 0x58C526), ComposedGradient(0x499725, 0x6ADB36), ComposedSolid(0x3F7526)}}},
        {"yellow",
         {{ComposedGradient(0xFFCC44, 0xF6C133), ComposedGradient(0xFFF2B6, 0xFF9434), ComposedSolid(0xE87825)},
          {ComposedGradient(0xEF9730, 0xF49E42), ComposedGradient(0xED871A, 0xFEB04C), ComposedSolid(0xE87825)}}},
        {"btn_light_blue",
         {{ComposedSolid(0xA6D7FF), ComposedGradient(0xBFDBF3, 0x65ABE5), ComposedSolid(0x347CB5)},
          {ComposedSolid(0x4880AF), ComposedGradient(0x43759F, 0x83A7C6), ComposedSolid(0x1D547F)}}},
        {"btn_inverted_blue",
         {{ComposedSolid(0x347CB5), ComposedGradient(0xBFDBF3, 0x65ABE5), ComposedSolid(0xA6D7FF)},
          {ComposedSolid(0x1D547F), ComposedGradient(0x43759F, 0x83A7C6), ComposedSolid(0x4880AF)}}},
        {"btn_inverted_blue_selected",
         {{ComposedSolid(0x3C9FF5), ComposedGradient(0xBFDBF3, 0x65ABE5), ComposedSolid(0xA6D7FF)},
          {ComposedSolid(0x1D547F), ComposedGradient(0x43759F, 0x83A7C6), ComposedSolid(0x4880AF)}}},
        {"btn_blue",
         {{ComposedSolid(0x359EF8), ComposedGradient(0x66B2EE, 0x3182C4), ComposedSolid(0x256598)},
          {ComposedSolid(0x1D517E), ComposedGradient(0x19456A, 0x27699D), ComposedSolid(0x133B58)}}},
        {"btn_blue_stroke",
         {{ComposedSolid(0x359EF8), ComposedGradient(0x66B2EE, 0x3182C4), ComposedSolid(0x256598),
           ComposedSolid(0x1E306F)},
          {ComposedSolid(0x1D517E), ComposedGradient(0x19456A, 0x27699D), ComposedSolid(0x133B58),
           ComposedSolid(0x132C3F)}}},
        {"btn_green",
         {{ComposedSolid(0x6ED040), ComposedGradient(0x70DC46, 0x47972B), ComposedSolid(0x3E752A)},
          {ComposedSolid(0x428A22), ComposedGradient(0x35701A, 0x56A930), ComposedSolid(0x284D1A)}}},
        {"buy_vip_green",
         {{ComposedGradient(0xB9F416, 0x6ECF41), ComposedGradient(0x79EC44, 0x499826), ComposedSolid(0x3E752A)},
          {ComposedSolid(0x428A22), ComposedGradient(0x35701A, 0x56A930), ComposedSolid(0x284D1A)}}},
        {"btn_red",
         {{ComposedSolid(0xD4462A), ComposedGradient(0xF56446, 0xBB3D1E), ComposedSolid(0x9D1D21)},
          {ComposedSolid(0xAA3119), ComposedGradient(0x952009, 0xBE3D23), ComposedSolid(0x761518)}}},
        {"btn_orange",
         {{ComposedSolid(0xF79B3F), ComposedGradient(0xFAAD47, 0xD97133), ComposedSolid(0xC75004)},
          {ComposedSolid(0xC26117), ComposedGradient(0xA34B13, 0xD76F1D), ComposedSolid(0x87350D)}}},
        {"btn_purple",
         {{ComposedGradient(0xAE82F2, 0x935CED), ComposedGradient(0xC49EFF, 0x7A56BD), ComposedSolid(0x6246B1)},
          {ComposedGradient(0x6F2BD9, 0x8445EB), ComposedGradient(0x763BD1, 0x7A3EEA), ComposedSolid(0x6246B1)}}},
        {"gray",
         {{ComposedGradient(0x8A8A8A, 0xADADAD), ComposedGradient(0xA3A3A3, 0x797979), ComposedSolid(0x6B6B6B)},
          {ComposedGradient(0x7B7B7B, 0x8C8C8C), ComposedGradient(0x727272, 0x969697), ComposedSolid(0x636363)}}},
        {"gray2",
         {{ComposedGradient(0xC6C6C6, 0x989898), ComposedGradient(0xAAAAAA, 0x858585), ComposedSolid(0x6B6B6B)},
          {ComposedSolid(0x838383), ComposedGradient(0x979696, 0x7C7C7C), ComposedSolid(0x6B6B6B)}}},
    };
    return colors;
}

// Tints one layer, with a single colour where that is enough and per corner for a vertical
// gradient.
void ComposedTintLayer(DisplayObject& layer, const LayerColor& color) {
    if (color.top == color.bottom) {
        layer.setColor(color.top);
        return;
    }
    // The two upper corners come first, then the two lower ones, the same numbering that
    // ResizableQuad uses for its vertices. Another order would tilt the gradient.
    const uint32_t corners[4] = {color.top, color.top, color.bottom, color.bottom};
    layer.setVertexColorValues(corners);
}

}  // namespace

// For "a_3" this gives "flat_composite_button_fill_a_3", then the inner and the outer id with the
// same ending. An unknown style gives an empty list, so no layer is added for it.
std::vector<std::string> ComposedButton::StyleLayers(std::string_view style) {
    std::vector<std::string> ids;
    for (const ComposedStyle& entry : ComposedStyles()) {
        if (entry.name == style) {
            for (std::string_view prefix : entry.prefixes) {
                ids.push_back(std::string(prefix) + std::string(entry.suffix));
            }
        }
    }
    return ids;
}

// An unknown name falls back to the BLUE entry, which must therefore stay in the table, since at()
// throws without it. The reference points into a static map and stays valid for the whole run.
const ComposedButton::ColorSet& ComposedButton::ColorsOf(std::string_view name, bool down) {
    const auto& colors = ComposedColors();
    auto found = colors.find(name);
    const ComposedColorSets& sets = found != colors.end() ? found->second : colors.at(BLUE);
    return down ? sets.down : sets.up;
}

ComposedButton::ComposedButton(std::string_view text) : DynamicButton(text) {}

// The default background is loaded here and not in the constructor: a virtual call made there
// would not reach ComposedScale9Button's override, and its mGrid would not be set yet.
void ComposedButton::OnConstructed() {
    DynamicButton::OnConstructed();
    Load(DEFAULT_BACKGROUND);
}

// Keeps pointers to both sets, which is sound because the table is static, and shows the one for
// the present state at once. Layers added later are not tinted until the next ApplyColors.
void ComposedButton::SetColors(std::string_view name) {
    mUpColors = &ColorsOf(name, false);
    mDownColors = &ColorsOf(name, true);
    ApplyColors(isDown() ? mDownColors : mUpColors);
}

// Null means no colours have been chosen, and the layers keep their tint.
void ComposedButton::ApplyColors(const ColorSet* colors) {
    if (colors == nullptr) {
        return;
    }
    // Stops at the shorter list. A three-colour set on the four layers of "b_1_stroke" leaves the
    // topmost one as it was, and surplus colours are ignored.
    for (size_t index = 0; index < mLayers.size() && index < colors->size(); ++index) {
        ComposedTintLayer(*mLayers[index], (*colors)[index]);
    }
}

// Adds on top of the layers already there; it neither removes the old ones nor applies colours.
void ComposedButton::AddCompositionByStyle(std::string_view style) {
    for (const std::string& id : StyleLayers(style)) {
        AddComposition(id, layersAreNineSlices());
    }
}

// This version makes a plain image whatever the flag says; ComposedScale9Button acts on it.
void ComposedButton::AddComposition(const std::string& textureId, bool /*slice9*/) {
    auto image = New<DynamicImage>();
    image->Load(textureId);
    AppendLayer(image);
}

// Common last step for both kinds of image, so that every layer is tracked, ordered and sized
// alike.
void ComposedButton::AppendLayer(const Ref<DisplayObject>& layer) {
    mLayers.push_back(layer);
    // The layer was pushed first, so size minus one is its own index: the third layer goes to
    // child 2. Layers thus fill the lowest places of the contents, and other children move up
    // above them.
    contents()->addChildAt(layer, static_cast<int32_t>(mLayers.size()) - 1);
    // A size set before the layer existed would otherwise miss it, since setWidth reaches only the
    // layers present at the time.
    if (mRememberedWidth) {
        layer->setWidth(*mRememberedWidth);
    }
    if (mRememberedHeight) {
        layer->setHeight(*mRememberedHeight);
    }
}

// Replaces the whole stack with three textures, lowest first, and keeps the size and colours
// already chosen.
void ComposedButton::LoadCompositions3(const std::string& layer1, const std::string& layer2,
                                       const std::string& layer3) {
    DisposeLayers();
    for (const std::string* id : {&layer1, &layer2, &layer3}) {
        AddComposition(*id, layersAreNineSlices());
    }
    if (mRememberedWidth) {
        setWidth(*mRememberedWidth);
    }
    if (mRememberedHeight) {
        setHeight(*mRememberedHeight);
    }
    // Must come after the resizing, because setWidth and setHeight apply the up colours even while
    // the button is down.
    ApplyColors(isDown() ? mDownColors : mUpColors);
}

// Passes the unlock on to the layers that can be locked; the cast gives null for the others, and
// they are skipped.
void ComposedButton::unlock() {
    mLocked = false;
    for (const Ref<DisplayObject>& layer : mLayers) {
        if (auto* lockable = dynamic_cast<ILockForCreation*>(layer.get())) {
            lockable->unlock();
        }
    }
}

// A selected button wears the down colours, a deselected one the up colours.
void ComposedButton::setSelected(bool value) {
    ApplyColors(value ? mDownColors : mUpColors);
    DynamicButton::setSelected(value);
}

void ComposedButton::setTextBounds(const Rectangle& bounds) {
    // From here on setWidth and setHeight leave the text area alone, so bounds set by hand survive
    // a resize.
    mCustomTextBounds = true;
    DynamicButton::setTextBounds(bounds);
}

// The layers take the size; the state images keep theirs.
void ComposedButton::setWidth(double value) {
    // Kept for layers that are added or replaced later.
    mRememberedWidth = value;
    for (const Ref<DisplayObject>& layer : mLayers) {
        layer->setWidth(value);
    }
    // Resizing returns the layers to the up colours, whatever state the button is in; a caller
    // that needs the down colours applies them afterwards.
    ApplyColors(mUpColors);
    if (!mCustomTextBounds) {
        setTextBoundsWidth(value);
    }
}

void ComposedButton::setHeight(double value) {
    mRememberedHeight = value;
    for (const Ref<DisplayObject>& layer : mLayers) {
        layer->setHeight(value);
    }
    ApplyColors(mUpColors);
    if (!mCustomTextBounds) {
        setTextBoundsHeight(value);
    }
}

// The press is shown by colour alone, with no movement or scaling.
void ComposedButton::ExecuteDownAnimation() {
    ApplyColors(mDownColors);
}

// A release gives the button back its up colours and, unlike a bare recolouring, its up state and icon too.
void ComposedButton::ExecuteUpAnimation() {
    // A selectable button keeps its colours on release, because setSelected decides which set it
    // shows.
    if (mSelectable) {
        return;
    }
    ApplyColors(mUpColors);
    resetContents();
}

void ComposedButton::DisposeLayers() {
    std::vector<Ref<DisplayObject>> layers;
    // The member list is emptied before any layer is disposed, so code that runs during disposal
    // finds no half-disposed layers in it. The local references keep the layers alive until the
    // loop ends, and a second call finds nothing to do.
    layers.swap(mLayers);
    for (const Ref<DisplayObject>& layer : layers) {
        if (auto disposable = As<IDisposable>(layer)) {
            disposable->Dispose();
        } else {
            // A layer without a Dispose of its own is detached from its parent instead.
            layer->removeFromParent(true);
        }
    }
}

void ComposedButton::Dispose() {
    if (mDisposed) {
        return;
    }
    // The layers go before the base class tears down the button that holds them.
    DisposeLayers();
    DynamicButton::Dispose();
}

// ---- ComposedScale9Button -------------------------------------------------------------------------------------

ComposedScale9Button::ComposedScale9Button(std::string_view text, std::shared_ptr<Rectangle> grid)
    : ComposedButton(text), mGrid(std::move(grid)) {}

// Without a grid, or when slicing is not asked for, the layer is a plain image as in the base
// class.
void ComposedScale9Button::AddComposition(const std::string& textureId, bool slice9) {
    if (!slice9 || !mGrid) {
        ComposedButton::AddComposition(textureId, false);
        return;
    }
    // All layers of the button get the same grid object, so their borders line up when the button
    // is stretched.
    auto image = New<DynamicScale9Image>(mGrid);
    image->Load(textureId);
    AppendLayer(image);
}

}  // namespace tl
