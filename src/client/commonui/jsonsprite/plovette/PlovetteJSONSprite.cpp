/*
 * Builds a tree of display components from a layout document, keeps them in a registry for lookup,
 * and updates and disposes of them. `Generate` drops the previous tree, then fills this sprite:
 * for each child node a builder or an alias class makes the component, its keys are assigned in
 * priority order, and it is attached and registered. Lengths are multiplied by `mLayoutScale` and
 * docks use the stage size, both taken from the screen at construction. The alias table, the
 * shared outline and the scratch key list are static and serve all readers. Disposal runs once and
 * stops further updates.
 */
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DynamicView.h"
#include "client/commonui/jsonsprite/plovette/LayoutError.h"
#include "client/commonui/jsonsprite/plovette/LayoutPropertyTable.h"
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/scrollbar/ThumbTrack.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/resources/ResourceManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/buttons/ILockForCreation.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Above every listed priority, so unlisted keys, the docks among them, are assigned after the
// listed ones.
constexpr int32_t LAYOUT_DEFAULT_PRIORITY = 1000;

struct LayoutKeyPriority {
    std::string_view key;
    int32_t priority;
};

// The order in which property application assigns keys: sizes and positions before the docks, which measure them.
constexpr std::array<LayoutKeyPriority, 21> LAYOUT_PRIORITIES_LIST = {{
    {"forceWidth", 10},    {"forceHeight", 11}, {"texture", 12},
    {"upTexture", 13},     {"downTexture", 14}, {"icon", 15},
    {"width", 16},         {"height", 17},      {"percentX", 18},
    {"percentY", 19},      {"x", 20},           {"y", 21},
    {"tileMode", 22},      {"fillColor", 23},   {"frontFillColor", 24},
    {"backFillColor", 25}, {"fillAlpha", 26},   {"cloudId", 27},
    {"text", 28},          {"htmlText", 29},    {"border", 30},
}};

// Keys that only builders read; property application never assigns them.
constexpr std::array<std::string_view, 57> LAYOUT_NON_AUTO_PARSEABLE_PROP_NAMES = {
    "type",
    "texture",
    "color",
    "downColor",
    "children",
    "upTexture",
    "downTexture",
    "itemRenderer",
    "iconType",
    "grid",
    "debug",
    "corner",
    "lineColor",
    "lineStyle",
    "textBounds",
    "iconUpState",
    "iconDownState",
    "autoFillPage",
    "itemListWidth",
    "itemListHeight",
    "divisions",
    "innerRadius",
    "outerRadius",
    "numberOfLines",
    "defaultText",
    "size",
    "gridSize",
    "percentWidth",
    "percentHeight",
    "useMipMaps",
    "image",
    "nativeDropShadow",
    "nativeOutline",
    "fillColor",
    "fillAlpha",
    "circularPaging",
    "circular",
    "horizontal",
    "radius",
    "offset",
    "reverse",
    "enableDesktopScroll",
    "gameContent",
    "userContent",
    "stageWidthDiff",
    "stageHeightDiff",
    "mask",
    "scrollBarBackground",
    "scrollBarButton",
    "shapeDefinition",
    "snapshotType",
    "zoomLevel",
    "debugUvs",
    "manual_creation",
    "varianceX",
    "varianceY",
    "sizeReference",
};

// `key` is what the document writes and `property` is the one whose setter receives the converted
// value.
struct LayoutAlwaysParsed {
    std::string_view key;
    std::string_view property;
};

// Keys assigned although no component has a property of that name: they position or size through another one.
constexpr std::array<LayoutAlwaysParsed, 13> LAYOUT_ALWAYS_PARSE_PROPERTIES = {{
    {"leftDock", "x"},
    {"rightDock", "x"},
    {"horizontalCenterDock", "x"},
    {"percentX", "x"},
    {"referenceXPercent", "x"},
    {"referenceHorizontalCenterDock", "x"},
    {"bottomDock", "y"},
    {"verticalCenterDock", "y"},
    {"percentY", "y"},
    {"referenceYPercent", "y"},
    {"referenceVerticalCenterDock", "y"},
    {"referenceWidthPercent", "width"},
    {"referenceHeightPercent", "height"},
}};

// Lengths in layout units: `GetRealPropValue` multiplies them by the layout scale and rounds. A
// key missing here and in the later cases of that method reaches its setter as written.
constexpr std::array<std::string_view, 27> LAYOUT_SCALED_LENGTH_KEYS = {
    "fontSize",      "corner",  "padding",     "topPadding",  "leftPadding",    "radius",     "size",
    "pivotX",        "pivotY",  "iconOffsetX", "iconOffsetY", "width",          "forceWidth", "maxWidth",
    "itemListWidth", "height",  "forceHeight", "maxHeight",   "itemListHeight", "x",          "y",
    "offsetX",       "offsetY", "lineStyle",   "textScale",   "varianceX",      "varianceY",
};

constexpr std::array<std::string_view, 5> LAYOUT_SCALED_RECTANGLE_KEYS = {"textBounds", "fitOn", "grid", "clipRect",
                                                                          "hitArea"};

// A bitmap font and the native font that stands in for it. `bold` is set where the weight is part
// of the bitmap font's name and must become a property of the field.
struct LayoutBitmapFontRelation {
    std::string_view bitmapFont;
    std::string_view nativeFont;
    bool bold;
};

constexpr std::array<LayoutBitmapFontRelation, 3> LAYOUT_BITMAP_FONT_RELATIONS = {{
    {"titan_bitmap_font", "Titan", false},
    {"verdana_bitmap_font", "Verdana", false},
    {"verdana_bold_bitmap_font", "Verdana", true},
}};

template <size_t N>
bool LayoutListHas(const std::array<std::string_view, N>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

int32_t LayoutPriorityOf(std::string_view key) {
    for (const LayoutKeyPriority& entry : LAYOUT_PRIORITIES_LIST) {
        if (entry.key == key) {
            return entry.priority;
        }
    }
    return LAYOUT_DEFAULT_PRIORITY;
}

std::optional<std::string_view> LayoutAlwaysParsedTarget(std::string_view key) {
    for (const LayoutAlwaysParsed& entry : LAYOUT_ALWAYS_PARSE_PROPERTIES) {
        if (entry.key == key) {
            return entry.property;
        }
    }
    return std::nullopt;
}

// What every reader shares, made at the first construction of any reader and never remade.
struct LayoutSharedObjects {
    bool made = false;
    BitmapGlow outlineGlow;
    Rectangle vipBadgeGrid;
};

LayoutSharedObjects& LayoutShared() {
    static LayoutSharedObjects shared;
    return shared;
}

// Being local to the function, the map is made on first use, so a registration that runs during
// static initialisation already finds it ready.
std::map<std::string, ClassOf<Object>, std::less<>>& LayoutAliases() {
    static std::map<std::string, ClassOf<Object>, std::less<>> aliases;
    return aliases;
}

// One key waiting to be assigned. `key` and `value` point into the node's map, so the node must
// outlive the application and stay unchanged during it.
struct LayoutPendingKey {
    std::string_view key;
    int32_t priority;
    const Value* value;
};

// One scratch list for every property application; a nested application works above the part in use.
std::vector<LayoutPendingKey>& LayoutScratchKeys() {
    static std::vector<LayoutPendingKey> keys;
    return keys;
}

// Null for a null component and for one that is not a display object; callers test for it.
DisplayObject* LayoutDisplayObjectOf(const Ref<Object>& component) {
    return dynamic_cast<DisplayObject*>(component.get());
}

// A forced width of -1 means that none is set, and then the actual width counts. The height below
// follows the same rule.
double LayoutMeasuredWidth(DisplayObject& object) {
    return object.forceWidth() != -1 ? object.forceWidth() : object.width();
}

double LayoutMeasuredHeight(DisplayObject& object) {
    return object.forceHeight() != -1 ? object.forceHeight() : object.height();
}

}  // namespace

PlovetteJSONSprite::PlovetteJSONSprite() = default;

void PlovetteJSONSprite::OnConstructed() {
    Sprite::OnConstructed();
    InitializeJSONSprite();
}

void PlovetteJSONSprite::InitializeJSONSprite() {
    // Without a screen the scale and stage size keep the values they already have. They are
    // copies, so this reader does not follow a later change of the screen by itself.
    if (ApplicationStateHandler::screen) {
        mLayoutScale = ApplicationStateHandler::screen->scale.min;
        mStageWidth = ApplicationStateHandler::screen->stageWidth;
        mStageHeight = ApplicationStateHandler::screen->stageHeight;
    }
    MakeSharedObjects(mLayoutScale);
    mResourceManager = ResourceManager::GetInstance();
}

// The scale of the first reader constructed fixes these values for all later ones. With a scale of
// 1.7, 2 * 1.7 = 3.4 is cut to a blur of 3, the strength becomes 6 and the badge grid is 3, 3, 3,
// 3. A scale below 0.5 cuts the blur and the strength to 0.
void PlovetteJSONSprite::MakeSharedObjects(double layoutScale) {
    LayoutSharedObjects& shared = LayoutShared();
    if (shared.made) {
        return;
    }
    shared.made = true;
    const double blur = std::trunc(2 * layoutScale);
    shared.outlineGlow.color = 0x000000;
    shared.outlineGlow.alpha = 0.75;
    shared.outlineGlow.blurX = blur;
    shared.outlineGlow.blurY = blur;
    shared.outlineGlow.strength = 2 * blur;
    shared.outlineGlow.quality = 1;
    shared.outlineGlow.inner = false;
    shared.outlineGlow.knockout = false;
    shared.vipBadgeGrid = Rectangle{blur, blur, blur, blur};
}

// Registering an alias again replaces its class for all readers; components already made keep
// theirs. An alias that equals a built-in type name has no effect in layouts, since
// `MakeComponent` tries the built-in types first.
void PlovetteJSONSprite::RegisterAliasClass(const std::string& alias, const ComponentClass& componentClass) {
    LayoutAliases()[alias] = componentClass;
}

bool PlovetteJSONSprite::IsBitmapFont(std::string_view fontName) {
    return NativeFontOf(fontName).has_value();
}

// Gives the native font name and whether it has to be set bold, or nothing when the name is not a
// listed bitmap font. `IsBitmapFont` relies on that empty result. For example,
// "verdana_bold_bitmap_font" gives "Verdana" and true.
std::optional<std::pair<std::string, bool>> PlovetteJSONSprite::NativeFontOf(std::string_view fontName) {
    for (const LayoutBitmapFontRelation& relation : LAYOUT_BITMAP_FONT_RELATIONS) {
        if (relation.bitmapFont == fontName) {
            return std::make_pair(std::string(relation.nativeFont), relation.bold);
        }
    }
    return std::nullopt;
}

// The signal is made on the first request, so a reader that nobody listens to has none, and
// `Generate` has to test for null before dispatching.
const Ref<CustomSignal<>>& PlovetteJSONSprite::ready() {
    if (!mReady) {
        mReady = CustomSignal<>::getSignal();
    }
    return mReady;
}

// ---- Generation ----------------------------------------------------------------------------------------------

void PlovetteJSONSprite::Generate(const Value& document) {
    // Keeps the sprite alive while builders, setters and listeners run, any of which may drop the
    // last outside reference to it.
    Ref<PlovetteJSONSprite> self(this);
    // The old components must be disposed of before the lists are cleared, because
    // `DisposeComponents` finds them through those lists.
    DisposeComponents();
    mComponents.clear();
    mHasRegistry = true;
    mNestedViews.clear();
    mUpdateables.clear();
    // With the count at 0, an `Update` that arrives while the tree is being built runs none of the
    // half-built components.
    mUpdateableCount = 0;
    mDisposables.clear();
    mSmartInputTexts.clear();
    mRegulars.clear();

    const Value& root = document;
    // Starts from the sprite's present forced size, so a document with no size keys hands it back
    // unchanged.
    double forcedWidth = forceWidth();
    double forcedHeight = forceHeight();
    if (root.has("forceWidth") && !root.get("forceWidth").isNull()) {
        forcedWidth = layout::Round(layout::Number(root.get("forceWidth")) * mLayoutScale);
    }
    if (root.has("forceHeight") && !root.get("forceHeight").isNull()) {
        forcedHeight = layout::Round(layout::Number(root.get("forceHeight")) * mLayoutScale);
    }
    if (root.has("percentWidth")) {
        forcedWidth = layout::Round(mStageWidth * layout::Number(root.get("percentWidth")));
    }
    if (root.has("percentHeight")) {
        forcedHeight = layout::Round(mStageHeight * layout::Number(root.get("percentHeight")));
    }
    if (root.has("stageWidthDiff")) {
        // The difference is in layout units and the stage is not: with a stage width of 1000, a
        // scale of 2 and a difference of 50, the forced width is 1000 - 100 = 900.
        forcedWidth = layout::Round(mStageWidth - layout::Number(root.get("stageWidthDiff")) * mLayoutScale);
    }
    if (root.has("stageHeightDiff")) {
        forcedHeight = layout::Round(mStageHeight - layout::Number(root.get("stageHeightDiff")) * mLayoutScale);
    }
    setForceWidth(forcedWidth);
    setForceHeight(forcedHeight);
    name = root.get("name").asText();
    // Runs once the forced size and the name are set, but before any child is built.
    ProcessCustomProperties(root);
    FillContainer(*this, root);
    // The root's own keys come after its children, so a dock on the root measures the sprite with
    // its content in place.
    ApplyProperties(Ref<Object>(this), root);
    // Taken only when the whole tree stands; `Update` goes no further than this count.
    mUpdateableCount = mUpdateables.size();
    // Dispatched last, so a listener can already look up any component of the new tree.
    if (mReady && mReady->count() > 0) {
        mReady->dispatchNone();
    }
}

// Fills any container, the root sprite included, in a fixed order: forced size, children, percent
// size, mask. Children are added in document order. A null forced size is skipped like an absent
// one, whereas a null percent size counts as 0.
void PlovetteJSONSprite::FillContainer(DisplayObjectContainer& container, const Value& node) {
    if (node.has("forceWidth") && !node.get("forceWidth").isNull()) {
        container.setForceWidth(ScaledLength(node, "forceWidth"));
    }
    if (node.has("forceHeight") && !node.get("forceHeight").isNull()) {
        container.setForceHeight(ScaledLength(node, "forceHeight"));
    }
    for (const Value& child : node.get("children").asList()) {
        CreateChildren(child.get("type").asText(), child, &container);
    }
    if (node.has("percentWidth")) {
        container.setWidth(layout::Round(mStageWidth * layout::Number(node.get("percentWidth"))));
    }
    if (node.has("percentHeight")) {
        container.setHeight(layout::Round(mStageHeight * layout::Number(node.get("percentHeight"))));
    }
    ApplyMaskKey(container, node);
}

// Fills the container it is given, or a new plain sprite when given null, and returns that same
// container. The caller assigns the node's other properties and registers it.
Ref<DisplayObjectContainer> PlovetteJSONSprite::CreateContainer(const Value& node,
                                                                Ref<DisplayObjectContainer> container) {
    if (!container) {
        container = New<Sprite>();
    }
    FillContainer(*container, node);
    return container;
}

// Makes, configures, attaches and registers one component. An empty type name, or a builder that
// returns null, gives null and leaves nothing registered; an unknown type throws from
// `MakeComponent`. With a null `parent` the component is still registered but not attached, which
// is how masks are made.
PlovetteJSONSprite::Component PlovetteJSONSprite::CreateChildren(std::string_view typeName, const Value& node,
                                                                 DisplayObjectContainer* parent) {
    if (typeName.empty()) {
        return nullptr;
    }
    Component component = MakeComponent(typeName, node);
    if (!component) {
        return nullptr;
    }
    // Assigned before the component is registered, so a `sizeReference` can only find components
    // finished earlier, such as a preceding sibling. A node that refers to a later sibling does
    // not find it.
    ApplyProperties(component, node);
    if (auto* lockable = dynamic_cast<ILockForCreation*>(component.get())) {
        // Unlocked only after all properties are assigned, and before the component gets a parent.
        lockable->unlock();
    }
    if (parent != nullptr) {
        AttachToParent(component, *parent);
    }
    // Has to follow the property assignment, since it decides by the font name, size, weight and
    // filters that the field ended up with.
    FixComponentFonts(component);
    RegisterComponent(component, node);
    return component;
}

// Built-in types are matched first and run their builder; any other name must be a registered
// alias, whose class is created without looking at the node. A name that is neither raises a
// `LayoutError` instead of being skipped.
PlovetteJSONSprite::Component PlovetteJSONSprite::MakeComponent(std::string_view typeName, const Value& node) {
    for (const BuilderEntry& entry : BuiltInTypes()) {
        if (entry.typeName == typeName) {
            return (this->*entry.builder)(node);
        }
    }
    ComponentClass componentClass = GetClassForName(typeName);
    if (!componentClass) {
        throw LayoutError(fmt::format("layout: no component type or class is called \"{}\"", typeName));
    }
    return componentClass.create();
}

// The first three kinds are represented on screen by a container they own, so that container is
// added instead of the component. They are tested before the general case for this reason. A
// component that is not a display object is left unattached, yet it is still registered.
void PlovetteJSONSprite::AttachToParent(const Component& component, DisplayObjectContainer& parent) {
    if (auto list = As<ItemList>(component)) {
        parent.addChild(list->container());
    } else if (auto preview = As<RenderToTextureHandler>(component)) {
        parent.addChild(preview->pContainer);
    } else if (auto thumbTrack = As<ThumbTrack>(component)) {
        parent.addChild(thumbTrack->pContainer);
    } else if (auto* object = LayoutDisplayObjectOf(component)) {
        parent.addChild(Ref<DisplayObject>(object));
    }
}

void PlovetteJSONSprite::FixComponentFonts(const Component& component) const {
    if (auto* field = dynamic_cast<TextField*>(component.get())) {
        FixBitmapFont(field);
    } else if (auto* button = dynamic_cast<BaseButton*>(component.get())) {
        FixBitmapFont(button->textfield().get());
    }
}

// Files a component under its name and in the lists for its abilities. A second component with the
// same name replaces the first in the lookup map, but both stay in the lists and are still updated
// and disposed of.
void PlovetteJSONSprite::RegisterComponent(const Component& component, const Value& node) {
    const DisplayObject* object = LayoutDisplayObjectOf(component);
    // The display object's own name wins over the node's, so a name that a builder or setter chose
    // is the one to look up.
    const std::string key = object != nullptr ? object->name : node.get("name").asText();
    mComponents[key] = component;
    if (auto view = As<DynamicView>(component)) {
        mNestedViews.push_back(view);
    }
    if (auto updateable = As<IUpdateable>(component)) {
        mUpdateables.push_back(updateable);
    }
    // A component goes into exactly one of these two lists, so that `DisposeComponents` treats it
    // once.
    if (auto disposable = As<IDisposable>(component)) {
        mDisposables.push_back(disposable);
    } else {
        mRegulars.push_back(component);
    }
}

// An unknown name gives an empty class, which the caller must test before creating anything from
// it.
PlovetteJSONSprite::ComponentClass PlovetteJSONSprite::GetClassForName(std::string_view name) const {
    auto& aliases = LayoutAliases();
    auto found = aliases.find(name);
    return found != aliases.end() ? found->second : ComponentClass();
}

// ---- Property application and values --------------------------------------------------------------------------

void PlovetteJSONSprite::ApplyProperties(const Component& component, const Value& node) {
    if (!component || !node.isMap()) {
        return;
    }
    const LayoutPropertyTable* table = LayoutPropertyTable::ForComponent(*component);
    std::vector<LayoutPendingKey>& keys = LayoutScratchKeys();
    // Entries below this index belong to an application further up the call stack and must not be
    // touched.
    const size_t start = keys.size();
    for (const auto& [key, value] : node.asMap()) {
        if (LayoutListHas(LAYOUT_NON_AUTO_PARSEABLE_PROP_NAMES, key)) {
            continue;
        }
        const std::string_view property = LayoutAlwaysParsedTarget(key).value_or(std::string_view(key));
        if (table == nullptr || table->Find(property) == nullptr) {
            continue;
        }
        // Keeps the key as written, not the property it maps to, because the conversion differs by
        // key: "rightDock" and "percentX" both end in `x` by different formulas.
        keys.push_back({key, LayoutPriorityOf(key), &value});
    }
    if (keys.size() - start > 1) {
        // The sort is stable, so keys of equal priority keep the order in which the node's map
        // lists them.
        std::stable_sort(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end(),
                         [](const LayoutPendingKey& a, const LayoutPendingKey& b) { return a.priority < b.priority; });
    }
    // Setters may build layouts of their own, which use the list above `start`; read by index, not by iterator.
    const size_t end = keys.size();
    for (size_t index = start; index < end; ++index) {
        // Copied, since a nested application may grow the list and move its storage while this
        // entry is in use.
        const LayoutPendingKey pending = keys[index];
        const std::string_view property = LayoutAlwaysParsedTarget(pending.key).value_or(pending.key);
        // Converted just before it is assigned and not in the first pass, so that a dock sees the
        // sizes which this node's earlier keys have just set.
        const Value converted = GetRealPropValue(pending.key, *pending.value, component, &node);
        (*table->Find(property))(*component, converted);
    }
    // Cuts the list back to where it began, which leaves the outer application's entries in place.
    keys.resize(start);
}

int32_t PlovetteJSONSprite::ScaledLength(const Value& node, std::string_view key) const {
    return layout::Round(layout::Number(node.get(key)) * mLayoutScale);
}

// Returns the size along one axis from the first key present: the length, then the share of the
// stage, then the difference from the stage, else 0. A key that is present but null still counts,
// so a null "width" gives 0 and the other keys are not tried. `ApplySizeKeys` ranks its two keys
// the other way round.
double PlovetteJSONSprite::SizeFromKeys(const Value& node, bool horizontal) const {
    const std::string_view lengthKey = horizontal ? "width" : "height";
    const std::string_view percentKey = horizontal ? "percentWidth" : "percentHeight";
    const std::string_view diffKey = horizontal ? "stageWidthDiff" : "stageHeightDiff";
    const double stageLength = horizontal ? mStageWidth : mStageHeight;
    if (node.has(lengthKey)) {
        return ScaledLength(node, lengthKey);
    }
    if (node.has(percentKey)) {
        return layout::Round(stageLength * layout::Number(node.get(percentKey)));
    }
    if (node.has(diffKey)) {
        return layout::Round(stageLength - layout::Number(node.get(diffKey)) * mLayoutScale);
    }
    return 0;
}

// Converts a written value into what the setter receives, choosing the rule by the key alone. With
// a scale of 1.5, a "width" of 33 becomes 49.5 and rounds to 50. Keys that no rule covers pass
// through unchanged. `component` and `node` matter only to docks and references, which measure the
// one and read "sizeReference" from the other.
Value PlovetteJSONSprite::GetRealPropValue(std::string_view key, const Value& value, const Component& component,
                                           const Value* node) {
    if (LayoutListHas(LAYOUT_SCALED_LENGTH_KEYS, key)) {
        return layout::Round(layout::Number(value) * mLayoutScale);
    }
    if (LayoutListHas(LAYOUT_SCALED_RECTANGLE_KEYS, key)) {
        const Rectangle raw = layout::RectangleOf(value);
        // Each of the four numbers is scaled and rounded by itself, so the right edge may differ
        // by one from the scaled and rounded sum of `x` and `width`.
        return layout::RectangleValue(Rectangle{
            static_cast<double>(layout::Round(raw.x * mLayoutScale)),
            static_cast<double>(layout::Round(raw.y * mLayoutScale)),
            static_cast<double>(layout::Round(raw.width * mLayoutScale)),
            static_cast<double>(layout::Round(raw.height * mLayoutScale)),
        });
    }
    if (key == "text" || key == "htmlText") {
        // A value that is not a text is turned into one from its number before it is localized.
        return localize(value.isText() ? value.asText() : NumberToText(value.asNumber()));
    }
    const double number = layout::Number(value);
    if (key == "percentWidth" || key == "percentX") {
        // The value is a fraction and not a percentage: 0.5 on a stage 1000 wide gives 500.
        return layout::Round(mStageWidth * number);
    }
    if (key == "percentHeight" || key == "percentY") {
        return layout::Round(mStageHeight * number);
    }
    if (key == "stageWidthDiff") {
        return layout::Round(mStageWidth - number * mLayoutScale);
    }
    if (key == "stageHeightDiff") {
        return layout::Round(mStageHeight - number * mLayoutScale);
    }
    if (key == "leftDock") {
        // The left edge of the stage is 0, so this dock is only the scaled offset and needs no
        // measuring.
        return layout::Round(number * mLayoutScale);
    }
    const bool dock =
        key == "rightDock" || key == "horizontalCenterDock" || key == "bottomDock" || key == "verticalCenterDock";
    const bool reference = key.starts_with("reference");
    if (dock || reference) {
        Value docked = DockValue(key, number, component, node);
        // When `DockValue` has no answer, as with a reference that cannot be found, the value is
        // handed on as written, without scaling.
        return docked.isNull() ? value : docked;
    }
    return value;
}

// Looks only among this reader's own components, not in nested views. The pointer leads into the
// registry, so use it before anything is registered or cleared.
const PlovetteJSONSprite::Component* PlovetteJSONSprite::SizeReference(const Value* node) const {
    if (node == nullptr) {
        return nullptr;
    }
    auto found = mComponents.find(node->get("sizeReference").asText());
    return found != mComponents.end() ? &found->second : nullptr;
}

// Docks measure against the stage whatever the parent, as if the parent stood at the stage's origin.
Value PlovetteJSONSprite::DockValue(std::string_view key, double value, const Component& component,
                                    const Value* node) const {
    DisplayObject* object = LayoutDisplayObjectOf(component);
    const double w = object != nullptr ? LayoutMeasuredWidth(*object) : 0;
    const double h = object != nullptr ? LayoutMeasuredHeight(*object) : 0;
    const double offset = value * mLayoutScale;
    if (key == "rightDock") {
        return layout::Round(mStageWidth - std::trunc(w) + offset);
    }
    if (key == "horizontalCenterDock") {
        return layout::Round(mStageWidth * 0.5 - std::trunc(w * 0.5) + offset);
    }
    if (key == "bottomDock") {
        return layout::Round(mStageHeight - std::trunc(h) + offset);
    }
    if (key == "verticalCenterDock") {
        return layout::Round(mStageHeight * 0.5 - std::trunc(h * 0.5) + offset);
    }
    const Component* reference = SizeReference(node);
    DisplayObject* ref = reference != nullptr ? LayoutDisplayObjectOf(*reference) : nullptr;
    // The keys from here on need a referenced display object; null tells the caller that there is
    // none.
    if (ref == nullptr) {
        return Value();
    }
    if (key == "referenceXPercent" || key == "referenceWidthPercent") {
        // A share of the reference's size, neither rounded nor scaled, because the reference's
        // width already includes the layout scale.
        return ref->width() * value;
    }
    if (key == "referenceYPercent" || key == "referenceHeightPercent") {
        return ref->height() * value;
    }
    if (key == "referenceHorizontalCenterDock") {
        // Centres on the reference where it stands: with a reference 300 wide at x 100 and a
        // component 80 wide, 150 - 40 + 100 = 210, plus the scaled offset.
        return layout::Round(ref->width() * 0.5 - std::trunc(w * 0.5) + ref->x() + offset);
    }
    if (key == "referenceVerticalCenterDock") {
        return layout::Round(ref->height() * 0.5 - std::trunc(h * 0.5) + ref->y() + offset);
    }
    return Value();
}

// Moves a field from a bitmap font to its native counterpart when it is too large, has native
// filters or is bold, then turns batching off for a field whose font is not a bitmap font. A null
// field is accepted, so callers can pass a button's text field without testing it.
void PlovetteJSONSprite::FixBitmapFont(TextField* field) const {
    if (field == nullptr) {
        return;
    }
    bool changed = false;
    if (auto native = NativeFontOf(field->fontName())) {
        // Font sizes were scaled when they were assigned, so the limit is scaled as well. A size
        // equal to the limit keeps the bitmap font.
        const int32_t limit = layout::Round(BITMAP_FONT_SIZE_LIMIT * mLayoutScale);
        if (ToInt32(field->fontSize()) > limit || !field->nativeFilters().empty() || field->bold()) {
            field->setFontName(native->first);
            // Bold is only ever switched on here; a field that was bold already stays bold with
            // its native font.
            if (native->second) {
                field->setBold(true);
            }
            changed = true;
        }
    }
    // Reads the font name again, so this also covers a field that was switched just above.
    if (!IsBitmapFont(field->fontName())) {
        field->setBatchable(false);
        changed = true;
    }
    if (changed && field->htmlText().empty()) {
        // The text is copied before the field is emptied. Emptying it first makes the second
        // assignment a real change of text and not a repeat of the same one. Fields with html text
        // are left out.
        const std::string text = field->text();
        field->setText("");
        field->setText(text);
    }
}

// ---- Patches --------------------------------------------------------------------------------------------------

Value PlovetteJSONSprite::ApplyPatch(const Value& document, const Value& patch) {
    // Copies share their storage until written, so each node that the merge writes is copied on the way.
    Value copy = document;
    if (!patch.isNull()) {
        struct Merger {
            // Each patch key is first compared with the names of the node's direct children, and
            // only then taken as a property. {"title": {"x": 5}} sets `x` on the child called
            // "title"; if there is no such child, the node itself gets a "title" key. Deeper nodes
            // are reached by nesting the patch in the same way.
            static void Merge(Value& node, const Value& patchNode) {
                for (const auto& [key, value] : patchNode.asMap()) {
                    if (node.get("children").isList()) {
                        bool merged = false;
                        for (Value& child : node.mutableMap()["children"].mutableList()) {
                            if (child.get("name").isText() && child.get("name").asText() == key) {
                                Merge(child, value);
                                merged = true;
                                // Only the first child with that name is patched.
                                break;
                            }
                        }
                        if (merged) {
                            continue;
                        }
                    }
                    if (key == "children") {
                        // New children are dropped when the node has no list to add them to.
                        if (!node.get("children").isList()) {
                            continue;
                        }
                        Value::List& children = node.mutableMap()["children"].mutableList();
                        // A list adds all its entries after the existing children, and any other
                        // value is added as a single child. Existing children are not replaced
                        // this way.
                        if (value.isList()) {
                            children.insert(children.end(), value.asList().begin(), value.asList().end());
                        } else {
                            children.push_back(value);
                        }
                        continue;
                    }
                    node.set(key, value);
                }
            }
        };
        Merger::Merge(copy, patch);
    }
    return copy;
}

// ---- Lookup ---------------------------------------------------------------------------------------------------

PlovetteJSONSprite::Component PlovetteJSONSprite::GetComponentByName(std::string_view name) const {
    auto found = mComponents.find(name);
    if (found != mComponents.end()) {
        return found->second;
    }
    for (const Ref<DynamicView>& view : mNestedViews) {
        if (Component nested = view->GetComponentByName(name)) {
            return nested;
        }
    }
    return nullptr;
}

// Stops at the first match, with own components again before those of nested views. It searches
// the lookup map, so a component whose name was taken over by a later one is not found.
PlovetteJSONSprite::Component PlovetteJSONSprite::GetComponentByClass(const ComponentClass& componentClass) const {
    for (const auto& [name, component] : mComponents) {
        if (component && componentClass.isInstance(*component)) {
            return component;
        }
    }
    for (const Ref<DynamicView>& view : mNestedViews) {
        if (Component nested = view->GetComponentByClass(componentClass)) {
            return nested;
        }
    }
    return nullptr;
}

// Appends to `out` without clearing it, which lets the recursion into nested views collect into
// one list.
void PlovetteJSONSprite::GetComponentsByClass(const ComponentClass& componentClass, std::vector<Component>& out) const {
    for (const auto& [name, component] : mComponents) {
        if (component && componentClass.isInstance(*component)) {
            out.push_back(component);
        }
    }
    for (const Ref<DynamicView>& view : mNestedViews) {
        view->GetComponentsByClass(componentClass, out);
    }
}

// ---- Update and disposal --------------------------------------------------------------------------------------

void PlovetteJSONSprite::Update(double time, double deltaTime) {
    Ref<PlovetteJSONSprite> self(this);
    // An updateable may dispose of this reader or generate it anew during its own update, so the
    // disposed flag, the count and the list size are checked again at every step.
    for (size_t index = 0; index < mUpdateableCount && !mDisposed && index < mUpdateables.size(); ++index) {
        // The reference is held through the call, because the list may be cleared while the
        // updateable runs.
        Ref<IUpdateable> updateable = mUpdateables[index];
        updateable->Update(time, deltaTime);
    }
    if (!mDisposed) {
        OnUpdate(time, deltaTime);
    }
}

// Takes the sprite off its parent at once and requests the real disposal, through the context
// handler if there is one and directly otherwise. Further calls return early, since a request is
// already noted.
void PlovetteJSONSprite::Dispose() {
    if (mDisposed || mDisposalRequested) {
        return;
    }
    mDisposalRequested = true;
    // Leaving the parent may release the last other reference, and the sprite is still needed
    // below.
    Ref<PlovetteJSONSprite> self(this);
    removeFromParent(false);
    if (ApplicationStateHandler::context) {
        ApplicationStateHandler::context->RegisterAndCall(Bind(this, &PlovetteJSONSprite::RunDisposal));
    } else {
        RunDisposal();
    }
}

// Does the disposal, at most once. If `dispose` has already run it while a request was registered,
// the registered call finds the flag set and returns.
void PlovetteJSONSprite::RunDisposal() {
    if (mDisposed) {
        return;
    }
    // Set before anything else, so that a running `Update` stops and a call back into disposal
    // does not start over.
    mDisposed = true;
    Ref<PlovetteJSONSprite> self(this);
    // Called while the registry is still intact, so an override can still look components up.
    OnDispose();
    DisposeComponents();
    mComponents.clear();
    mHasRegistry = false;
    mNestedViews.clear();
    mUpdateables.clear();
    mUpdateableCount = 0;
    mDisposables.clear();
    mRegulars.clear();
    mSmartInputTexts.clear();
    if (mReady) {
        // After this, a call to `ready` would make a new signal.
        CustomSignal<>::releaseSignal(mReady);
        mReady = nullptr;
    }
    // Names the base class explicitly; a plain virtual call would come back to this class's own
    // `dispose`.
    Sprite::dispose();
}

// The immediate way, without the context handler. `RunDisposal` ends in the base class's
// `dispose`, so that is called here only when disposal has already begun.
void PlovetteJSONSprite::dispose() {
    if (mDisposed) {
        Sprite::dispose();
        return;
    }
    mDisposalRequested = true;
    RunDisposal();
}

void PlovetteJSONSprite::DisposeComponents() {
    if (!mHasRegistry) {
        return;
    }
    std::vector<Ref<IDisposable>> disposables;
    // Swapped into a local list first, so a component that calls back into this reader while being
    // disposed of finds the member empty and nothing is disposed of twice.
    disposables.swap(mDisposables);
    for (const Ref<IDisposable>& disposable : disposables) {
        disposable->Dispose();
    }
    std::vector<Component> regulars;
    regulars.swap(mRegulars);
    for (const Component& component : regulars) {
        // Display objects are removed from their parent and then disposed of; other components
        // simply lose this reference. Disposables, above, get only their own `Dispose` call.
        if (auto* object = LayoutDisplayObjectOf(component)) {
            Ref<DisplayObject> held(object);
            held->removeFromParent(false);
            held->dispose();
        }
    }
}

// ---- Builder helpers ------------------------------------------------------------------------------------------

void PlovetteJSONSprite::ApplySizeKeys(DisplayObject& component, const Value& node) const {
    if (node.has("percentWidth")) {
        component.setWidth(layout::Round(mStageWidth * layout::Number(node.get("percentWidth"))));
    }
    if (node.has("percentHeight")) {
        component.setHeight(layout::Round(mStageHeight * layout::Number(node.get("percentHeight"))));
    }
    if (node.has("stageWidthDiff")) {
        component.setWidth(layout::Round(mStageWidth - layout::Number(node.get("stageWidthDiff")) * mLayoutScale));
    }
    if (node.has("stageHeightDiff")) {
        component.setHeight(layout::Round(mStageHeight - layout::Number(node.get("stageHeightDiff")) * mLayoutScale));
    }
}

void PlovetteJSONSprite::ApplyMaskKey(DisplayObject& component, const Value& node) {
    const Value& maskNode = node.get("mask");
    if (maskNode.isNull()) {
        return;
    }
    // The mask gets no parent, but it is registered like any component, so it can be looked up by
    // name and is disposed of with the rest.
    if (auto mask = As<DisplayObject>(CreateChildren(maskNode.get("type").asText(), maskNode, nullptr))) {
        component.setMask(mask);
    }
}

const Rectangle& PlovetteJSONSprite::DefaultVipBadgeGrid() {
    return LayoutShared().vipBadgeGrid;
}

TextFilter PlovetteJSONSprite::GetNativeOutlineFilter(const Value& node) const {
    // A copy, so the node's changes do not reach the outline shared by all readers. With a shared
    // blur of 3 and strength of 6, a multiplier of 2 gives 6 and 12.
    BitmapGlow glow = LayoutShared().outlineGlow;
    if (node.has("nativeOutlineMultiplier")) {
        const double multiplier = layout::Number(node.get("nativeOutlineMultiplier"));
        glow.blurX *= multiplier;
        glow.blurY *= multiplier;
        glow.strength *= multiplier;
    }
    if (node.has("nativeOutlineColor")) {
        glow.color = layout::Color(node.get("nativeOutlineColor"));
    }
    if (node.has("nativeOutlineAlpha")) {
        glow.alpha = layout::Number(node.get("nativeOutlineAlpha"));
    }
    return glow;
}

namespace {

// Turns batching off in any case, but changes the font only if it is a listed bitmap font; a
// native font stays as it is.
void LayoutSwitchToNativeFont(TextField& field) {
    field.setBatchable(false);
    if (auto native = PlovetteJSONSprite::NativeFontOf(field.fontName())) {
        field.setFontName(native->first);
        if (native->second) {
            field.setBold(true);
        }
    }
}

}  // namespace

void PlovetteJSONSprite::ApplyNativeOutline(TextField& field, const Value& node) const {
    // Only a real true counts. Unlike `Flag`, this ignores a 1 or a text such as "true".
    if (!node.get("nativeOutline").isBool() || !node.get("nativeOutline").asBool()) {
        return;
    }
    LayoutSwitchToNativeFont(field);
    // The filters are read, extended and set back, so an outline and a drop shadow can be used
    // together on one field.
    std::vector<TextFilter> filters = field.nativeFilters();
    filters.push_back(GetNativeOutlineFilter(node));
    field.setNativeFilters(filters);
}

void PlovetteJSONSprite::ApplyNativeDropShadow(TextField& field, const Value& node) const {
    if (!node.get("nativeDropShadow").isBool() || !node.get("nativeDropShadow").asBool()) {
        return;
    }
    LayoutSwitchToNativeFont(field);
    // Starts from the filter's own defaults, and the keys present replace them one by one. Angle
    // and distance are taken as written: the distance is not multiplied by the layout scale.
    BitmapDropShadow shadow;
    if (node.has("nativeDropShadowAlpha")) {
        shadow.alpha = layout::Number(node.get("nativeDropShadowAlpha"));
    }
    if (node.has("nativeDropShadowAngle")) {
        shadow.angle = layout::Number(node.get("nativeDropShadowAngle"));
    }
    if (node.has("nativeDropShadowDistance")) {
        shadow.distance = layout::Number(node.get("nativeDropShadowDistance"));
    }
    std::vector<TextFilter> filters = field.nativeFilters();
    filters.push_back(shadow);
    field.setNativeFilters(filters);
}

}  // namespace tl
