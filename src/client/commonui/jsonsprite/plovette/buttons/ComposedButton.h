#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "fingrelcustom/buttons/ILockForCreation.h"

namespace tl {

/// A layout button drawn from stacked texture layers chosen by a style and tinted by a named colour set, so that
/// one set of layer textures serves buttons of every colour.
class ComposedButton : public DynamicButton, public ILockForCreation {
public:
    static constexpr const char* BLUE = "blue";
    static constexpr const char* LIGHT_BLUE = "lightBlue";
    static constexpr const char* GREEN = "green";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* BTN_LIGHT_BLUE = "btn_light_blue";
    static constexpr const char* BTN_BLUE_STROKE = "btn_blue_stroke";
    static constexpr const char* BTN_INVERTED_BLUE = "btn_inverted_blue";
    static constexpr const char* BTN_INVERTED_BLUE_SELECTED = "btn_inverted_blue_selected";
    static constexpr const char* BTN_BLUE = "btn_blue";
    static constexpr const char* BTN_GREEN = "btn_green";
    static constexpr const char* BTN_RED = "btn_red";
    static constexpr const char* BTN_ORANGE = "btn_orange";
    static constexpr const char* BTN_PURPLE = "btn_purple";
    static constexpr const char* GRAY = "gray";
    static constexpr const char* GRAY2 = "gray2";
    static constexpr const char* BUY_VIP_GREEN = "buy_vip_green";

    /// One layer's tint: one colour for the whole layer, or a vertical gradient from top to bottom.
    struct LayerColor {
        uint32_t top;
        uint32_t bottom;
    };
    using ColorSet = std::vector<LayerColor>;

    /// The layer texture ids of a style, lowest first; empty for a style outside the table.
    static std::vector<std::string> StyleLayers(std::string_view style);
    /// The up or down colour set of a name; the "blue" set for a name outside the tables.
    static const ColorSet& ColorsOf(std::string_view name, bool down);

    static constexpr const char* DEFAULT_BACKGROUND = "empty_background";

    explicit ComposedButton(std::string_view text = "");
    void OnConstructed() override;

    void SetColors(std::string_view name);
    void AddCompositionByStyle(std::string_view style);
    virtual void AddComposition(const std::string& textureId, bool slice9);
    /// Replaces all layers by three.
    void LoadCompositions3(const std::string& layer1, const std::string& layer2, const std::string& layer3);
    const std::vector<Ref<DisplayObject>>& layers() const { return mLayers; }

    void lock() override { mLocked = true; }
    void unlock() override;

    void setSelected(bool value) override;
    void setTextBounds(const Rectangle& bounds) override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void ExecuteDownAnimation() override;
    void ExecuteUpAnimation() override;
    void Dispose() override;

protected:
    virtual bool layersAreNineSlices() const { return false; }
    void AppendLayer(const Ref<DisplayObject>& layer);
    void ApplyColors(const ColorSet* colors);
    void DisposeLayers();

    std::vector<Ref<DisplayObject>> mLayers;
    const ColorSet* mUpColors = nullptr;
    const ColorSet* mDownColors = nullptr;
    bool mCustomTextBounds = false;
    std::optional<double> mRememberedWidth;
    std::optional<double> mRememberedHeight;
    bool mLocked = false;
};

/// A composed button whose layers may be nine-slice images on one grid.
class ComposedScale9Button : public ComposedButton {
public:
    ComposedScale9Button(std::string_view text, std::shared_ptr<Rectangle> grid);

    void AddComposition(const std::string& textureId, bool slice9) override;
    const std::shared_ptr<Rectangle>& grid() const { return mGrid; }

protected:
    bool layersAreNineSlices() const override { return true; }

private:
    std::shared_ptr<Rectangle> mGrid;
};

}  // namespace tl
