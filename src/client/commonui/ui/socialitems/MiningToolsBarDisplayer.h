#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"

namespace tl {

class DisplayObject;
class ItemList;
class ZozozaVadmCatalogItemValueObject;

/// A mining tool of the backpack: its picture and how many the player still carries.
class MiningToolsBackpackItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "mining_tools_backpack_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "MiningToolsBackpackItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    Ref<ZozozaVadmCatalogItemValueObject> item() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
};

/// The mining tools page of the social actions panel: the tools that the player carries in this round (the
/// round's dynamite first of all), each with its count; a tap places the tool where the robot stands, through the
/// social items' own use, which the room judges. The page follows the holdings while it exists.
class MiningToolsBarDisplayer final : public BaseContainerDisplayer {
public:
    static constexpr const char* CONTAINER = "mining_tools_container";
    static constexpr const char* LIST = "mining_tools_list";
    static constexpr const char* EMPTY_TEXT = "mining_tools_empty";

    explicit MiningToolsBarDisplayer(const Ref<PlovetteJSONSprite>& panel);

    /// The carried mining tools, in shop order, as the list shows them.
    const std::vector<Ref<ZozozaVadmCatalogItemValueObject>>& tools() const { return mTools; }
    /// The mining tools of the game mode that the player holds some of, in shop order.
    static std::vector<Ref<ZozozaVadmCatalogItemValueObject>> CarriedTools(int32_t gameMode);

protected:
    void FillData() override;
    void OnDispose() override;

private:
    void fill();
    void onToolTap(const Ref<ItemRenderer>& renderer);
    void onInventoryChanged(const std::optional<std::string>& id);

    Ref<ItemList> mList;
    Ref<DisplayObject> mEmpty;  // the line that says the player carries no tool
    std::vector<Ref<ZozozaVadmCatalogItemValueObject>> mTools;
    bool mListening = false;
};

}  // namespace tl
