#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DynamicImage;
class EditorToolCatalogItemValueObject;
class DisplayObject;
class TextField;

/// One cell of the tools grid: the tool's icon, its name, its hot key and, when it is locked, the lock. It is off,
/// and ignores taps, when the running editor lacks the tool.
class EditorToolsPopupItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "editor_tools_popup_item_json_sprite";
    /// How faint a cell of a tool that the editor lacks is drawn.
    static constexpr double DISABLED_ALPHA = 0.4;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    bool pEnabled = true;
    Ref<EditorToolCatalogItemValueObject> tool() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    /// Whether the running editor has the tool and can use it now.
    static bool IsUsable(const EditorToolCatalogItemValueObject& shown);

    Ref<DynamicImage> mIcon;
    Ref<TextField> mName;
    Ref<TextField> mHotKey;
    Ref<DisplayObject> mHotKeyBackground;
    Ref<DynamicImage> mLock;
};

}  // namespace tl
