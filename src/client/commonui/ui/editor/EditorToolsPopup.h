#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class EditorToolCatalogItemValueObject;
class EditorToolsPopupItemRenderer;
class InputScheme;
class ItemList;
class ItemRenderer;

/// The tools grid: the running editor's tools in three lists by the tags "easy", "medium" and "vip". A tool
/// locked by level opens the level notice and one locked to VIP members its description; any other tool goes to
/// the callback and the grid closes. The hot keys of the tools work while it is open.
class EditorToolsPopup final : public BasePopup {
public:
    static constexpr const char* PARAM_CALLBACK = "callback";
    static constexpr const char* LIST_EASY = "category_01_item_list";
    static constexpr const char* LIST_MEDIUM = "category_02_item_list";
    static constexpr const char* LIST_VIP = "category_03_item_list";

    EditorToolsPopup();

    /// Queues the grid on layer 1; the callback receives the chosen tool record.
    static void OpenWith(const Callback<void(const Ref<Object>&)>& callback);

    std::optional<std::string> resourceId() const override { return "editor_tools_popup_json_sprite"; }
    std::string popupName() const override { return "EditorToolsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;
    /// The cell of the tool with that catalogue id, its list paged to it; null when no list holds it.
    Ref<EditorToolsPopupItemRenderer> GetToolItemRenderer(const std::string& catalogId);

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void onCellTap(const Ref<ItemRenderer>& renderer);
    void ProcessTool(const Ref<EditorToolCatalogItemValueObject>& tool);

    Ref<ItemList> mEasyList;
    Ref<ItemList> mMediumList;
    Ref<ItemList> mVipList;
    Ref<InputScheme> mInputScheme;
    bool mWatchHotKeys = false;
};

}  // namespace tl
