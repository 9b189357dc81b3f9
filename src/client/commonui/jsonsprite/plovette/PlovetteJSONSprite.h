#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "base/Value.h"
#include "client/game/components/objects/IUpdateable.h"
#include "platform/text/TextRaster.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class BaseLazyDynamicImage;

class BaseButton;
class ComposedScale9Button;
class DisplayObjectContainer;
class DynamicButton;
class DynamicScale9Button;
class DynamicTextfield;
class DynamicView;
class IInputText;
class ItemList;
class ResourceManager;
class SmartInputText;
class TextField;
class Texture;

/// A 2D container built from a layout document: one component per node, lengths converted from the 1024 x 768
/// reference screen, docks against the stage, the bitmap-font rule, components kept by name, updated every frame
/// and disposed together. Every layout-driven class of the interface derives from it.
class PlovetteJSONSprite : public Sprite, public IDisposable, public IUpdateable {
public:
    using Component = Ref<Object>;
    using ComponentClass = ClassOf<Object>;

    /// The reference screen the documents are drawn for.
    static constexpr double REFERENCE_WIDTH = 1024;
    static constexpr double REFERENCE_HEIGHT = 768;
    /// Bitmap fonts switch to their native font above this size, in reference pixels.
    static constexpr double BITMAP_FONT_SIZE_LIMIT = 36;
    static constexpr const char* DEFAULT_TEXTURE = "empty_background";
    static constexpr const char* DEFAULT_BITMAP_FONT = "titan_bitmap_font";
    static constexpr double DEFAULT_FONT_SIZE = 24;
    static constexpr uint32_t DEFAULT_FONT_COLOR = 0xFFFFFF;
    static constexpr const char* ITEM_LIST_CONTAINER_SUFFIX = "_auto_created_container";

    PlovetteJSONSprite();
    void OnConstructed() override;

    /// Enters a class under a type name that documents may use, replacing an earlier one of the same name.
    static void RegisterAliasClass(const std::string& alias, const ComponentClass& componentClass);
    /// Whether the font is one of the bitmap fonts that have a native counterpart.
    static bool IsBitmapFont(std::string_view fontName);
    /// The native font of a bitmap font, and whether it is drawn bold; none for any other font.
    static std::optional<std::pair<std::string, bool>> NativeFontOf(std::string_view fontName);

    /// Dispatched with no argument after each generation; taken from the pool on first access.
    const Ref<CustomSignal<>>& ready();

    /// Reads the layout scale and the stage size again.
    void InitializeJSONSprite();
    /// Builds the components of a document, replacing those of an earlier generation. A type that names no class
    /// throws `LayoutError` after the components before it were built.
    void Generate(const Value& document);
    /// Builds one node with its subtree into the parent; null for a node without a type.
    Component CreateChildren(std::string_view typeName, const Value& node, DisplayObjectContainer* parent);
    /// Converts a node's raw value for its key; the dock and reference keys need the component and its node.
    Value GetRealPropValue(std::string_view key, const Value& value, const Component& component = nullptr,
                           const Value* node = nullptr);
    /// A new document: a deep copy of `document` with the patch merged into its root.
    static Value ApplyPatch(const Value& document, const Value& patch);

    Component GetComponentByName(std::string_view name) const;
    template <class T>
    Ref<T> GetComponentByName(std::string_view name) const {
        return As<T>(GetComponentByName(name));
    }
    virtual Component GetComponentByClass(const ComponentClass& componentClass) const;
    virtual void GetComponentsByClass(const ComponentClass& componentClass, std::vector<Component>& out) const;

    void Update(double time, double deltaTime) final;
    /// Detaches the reader at once and disposes it when the GPU context is ready.
    void Dispose() final;
    /// Disposal as a 2D node (by a parent container) takes the components down too.
    void dispose() override;

    // Builders that take text; subclasses replace the button and list builders.
    virtual Ref<DynamicTextfield> CreateTextfield(const Value& node);

    double layoutScale() const { return mLayoutScale; }
    double stageWidth() const { return mStageWidth; }
    double stageHeight() const { return mStageHeight; }

protected:
    /// Reads keys of a subclass's own from the root node, before any child is built.
    virtual void ProcessCustomProperties(const Value& /*rootNode*/) {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}
    /// The class registered under an alias, or an empty class.
    virtual ComponentClass GetClassForName(std::string_view name) const;

    virtual Ref<DynamicButton> CreateButton(const Value& node);
    virtual Ref<ItemList> CreateItemList(const Value& node);
    virtual Ref<ItemList> GetItemList(const Value& node, const ComponentClass& rendererClass, double width,
                                      double height, bool horizontalScrolling = true);
    virtual Ref<ComposedScale9Button> CreateComposed9ScaleButton(const Value& node);
    virtual Ref<DynamicScale9Button> Create9ScaleButton(const Value& node);
    /// The platform entry of a text input, of the class that this edition uses.
    static Ref<IInputText> NewInputText(uint32_t numberOfLines);
    /// The loaded texture of a resource, or a plain white one when it is not loaded.
    Ref<Texture> TextureOf(const std::string& resourceId) const;
    Ref<DynamicTextfield> CreateFakeInputText(const Value& entryNode, const IInputText& entry,
                                              const Ref<DynamicTextfield>& placeholder);

    /// Assigns the node's keys that the component has as properties, in priority order.
    void ApplyProperties(const Component& component, const Value& node);
    /// Fills the container (a new `Sprite` when none is given) from the node's children and returns it.
    Ref<DisplayObjectContainer> CreateContainer(const Value& node, Ref<DisplayObjectContainer> container = nullptr);
    /// Switches a bitmap font that cannot draw the field to its native font.
    void FixBitmapFont(TextField* field) const;
    /// A length in reference pixels on this screen: R(v x scale).
    int32_t ScaledLength(const Value& node, std::string_view key) const;
    /// The size of a text field or item list from its width or height keys (Data model of the component types).
    double SizeFromKeys(const Value& node, bool horizontal) const;

    std::map<std::string, Component, std::less<>> mComponents;
    std::vector<Ref<SmartInputText>> mSmartInputTexts;
    double mLayoutScale = 1;
    double mStageWidth = 0;
    double mStageHeight = 0;
    Ref<ResourceManager> mResourceManager;

private:
    using Builder = Component (PlovetteJSONSprite::*)(const Value& node);
    struct BuilderEntry {
        std::string_view typeName;
        Builder builder;
    };
    static const std::vector<BuilderEntry>& BuiltInTypes();
    static void MakeSharedObjects(double layoutScale);

    void FillContainer(DisplayObjectContainer& container, const Value& node);
    Component MakeComponent(std::string_view typeName, const Value& node);
    void AttachToParent(const Component& component, DisplayObjectContainer& parent);
    void FixComponentFonts(const Component& component) const;
    void RegisterComponent(const Component& component, const Value& node);
    void DisposeComponents();
    void RunDisposal();
    Value DockValue(std::string_view key, double value, const Component& component, const Value* node) const;
    const Component* SizeReference(const Value* node) const;

    // Builders of the built-in types.
    Component BuildContainer(const Value& node);
    Component BuildContainer3D(const Value& node);
    Component BuildButton(const Value& node);
    Component Build9ScaleButton(const Value& node);
    Component BuildComposedButton(const Value& node);
    Component BuildComposed9ScaleButton(const Value& node);
    Component BuildTextfield(const Value& node);
    Component BuildItemList(const Value& node);
    Component CreateInputTextfield(const Value& node);
    Component CreateImage(const Value& node);
    Component Create9ScaleImage(const Value& node);
    Component CreateQuad(const Value& node);
    Component CreateGrid(const Value& node);
    Component CreateVipBadge(const Value& node);
    Component CreateRenderToTexture(const Value& node);
    Component CreateView(const Value& node);
    Component CreateBrowserDynamicView(const Value& node);
    Component CreateList(const Value& node);
    Component CreateScrollBar(const Value& node);
    Component CreateSlider(const Value& node);
    Component CreateProgressBar(const Value& node);
    Component CreateProgressBar9Slice(const Value& node);
    Component CreateRadialProgressBar(const Value& node);
    Component CreateUserSnapshotDisplayer(const Value& node);
    Component CreatePetSnapshotDisplayer(const Value& node);
    Component CreateParticle2D(const Value& node);
    Component CreateFakeCube(const Value& node);
    Component CreateCheckBox(const Value& node);
    Component CreateNotificationIcon(const Value& node);
    Component CreateVirtualJoystick(const Value& node);
    Component CreateSpinner(const Value& node);
    Component CreateChatLog(const Value& node);
    Component CreateUnitHealthBar(const Value& node);
    Component CreateVideoImage(const Value& node);
    Component CreateZozozaVadmsHud(const Value& node);
    Component CreateInventoryHud(const Value& node);

    using StateLoader = std::function<void(const std::string& up, const std::optional<std::string>& down)>;
    void ConfigureButton(BaseButton& button, const Value& node, std::string_view upTexture,
                         const StateLoader& loadStates);
    /// The native outline and drop shadow keys on a text field, in the order given.
    void ApplyNativeOutline(TextField& field, const Value& node) const;
    void ApplyNativeDropShadow(TextField& field, const Value& node) const;
    TextFilter GetNativeOutlineFilter(const Value& node) const;
    /// The grid of every VIP badge: made once, with the outline template, at the first reader's scale.
    static const Rectangle& DefaultVipBadgeGrid();
    void ApplySizeKeys(DisplayObject& component, const Value& node) const;
    /// Gives a lazy image its position, its spinner box and the "resizeSpinner" key.
    void PrepareLazyImage(BaseLazyDynamicImage& image, const Value& node) const;
    void ApplyMaskKey(DisplayObject& component, const Value& node);

    Ref<CustomSignal<>> mReady;
    std::vector<Ref<DynamicView>> mNestedViews;
    std::vector<Ref<IUpdateable>> mUpdateables;
    size_t mUpdateableCount = 0;
    std::vector<Ref<IDisposable>> mDisposables;
    std::vector<Component> mRegulars;
    bool mHasRegistry = false;
    bool mDisposalRequested = false;
    bool mDisposed = false;
};

}  // namespace tl
