#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameAction;
class ItemList;

/// One item that the player carries in the current play: its picture.
class InventoryHudItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "inventory_hud_renderer_json_sprite";
    static constexpr const char* ALIAS = "InventoryHudItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
};

/// The strip of the items that the player carries in the current play only, such as a world's keys, newest at the
/// left; it grows leftwards from a fixed right end and forgets everything when the robot dies, the round ends or
/// the game connection is lost.
class InventoryHud final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "inventory_hud_json_sprite";

    static const std::vector<std::string>& DEPENDENCIES();

    InventoryHud();
    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void AddItem(const Ref<BaseCatalogItemValueObject>& catalog);
    void RemoveItem(const Ref<BaseCatalogItemValueObject>& catalog);
    void Reset();
    const std::vector<Ref<BaseCatalogItemValueObject>>& items() const { return mItems; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void place();
    void fill();
    void onReset(const Ref<GameAction>& action, const Value& params);
    void onConnectionChanged();

    Ref<ItemList> mList;
    std::vector<Ref<BaseCatalogItemValueObject>> mItems;
    double mReferenceX = 0;
    bool mListening = false;
};

}  // namespace tl
