/*
 * Shows the carried items from one vector, kept newest first. AddItem, RemoveItem and Reset change
 * the vector, then call fill to hand the list a fresh copy of it and place to shift the strip.
 * Death of the player and the end of a round come in as game actions and lead to Reset, while a
 * change of the game connection also decides whether the strip is visible. Without a list fill and
 * place do nothing, though the vector still changes.
 */
#include "client/commonui/ui/socialitems/InventoryHud.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {
constexpr const char* INVENTORY_LIST = "inventory_item_list";
}  // namespace

void InventoryHudItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

// Data that is not a catalog item, or a layout without the icon, leaves the cell as it was.
void InventoryHudItemRenderer::OnSetData(const Value& data) {
    const auto item = As<BaseCatalogItemValueObject>(data.asObject());
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("item_icon"); icon && item) {
        icon->Load(item->GetPreviewViewId(true));
    }
}

const std::vector<std::string>& InventoryHud::DEPENDENCIES() {
    static const std::vector<std::string> layouts = {LAYOUT, InventoryHudItemRenderer::LAYOUT};
    return layouts;
}

InventoryHud::InventoryHud() {
    RegisterAliasClass(InventoryHudItemRenderer::ALIAS, ClassOf<Object>::Of<InventoryHudItemRenderer>());
}

void InventoryHud::OnConstructed() {
    DynamicSprite::OnConstructed();
    GameAction::PLAYER_DEATH->Register(Bind(this, &InventoryHud::onReset));
    GameAction::ROUND_END->Register(Bind(this, &InventoryHud::onReset));
}

void InventoryHud::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>(INVENTORY_LIST);
    if (mList && mList->container()) {
        mReferenceX = mList->container()->x();
    }
    // The flag keeps the handler from being added twice should the components be created again,
    // and tells OnDispose whether there is one to remove.
    if (!mListening) {
        mListening = true;
        ConnectionController::GetInstance()->pGameConnectionChanged->add(
            Bind(this, &InventoryHud::onConnectionChanged));
    }
    // Called directly so that the visibility is right at once, without waiting for the next change
    // of the connection.
    onConnectionChanged();
}

void InventoryHud::AddItem(const Ref<BaseCatalogItemValueObject>& catalog) {
    if (!catalog) {
        return;
    }
    mItems.insert(mItems.begin(), catalog);
    fill();
    place();
}

// Takes out one entry only: an item added twice stays in the strip once. An item that is not
// carried changes nothing.
void InventoryHud::RemoveItem(const Ref<BaseCatalogItemValueObject>& catalog) {
    const auto found = std::find(mItems.begin(), mItems.end(), catalog);
    if (found == mItems.end()) {
        return;
    }
    mItems.erase(found);
    fill();
    place();
}

void InventoryHud::Reset() {
    mItems.clear();
    fill();
    place();
}

void InventoryHud::fill() {
    if (!mList) {
        return;
    }
    Value listed = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& item : mItems) {
        listed.push(Value(Ref<Object>(item)));
    }
    mList->FillWithData(listed);
}

void InventoryHud::place() {
    if (!mList) {
        return;
    }
    // The oldest item keeps its place; each newer one is added to its left.
    const double count = static_cast<double>(mItems.size());
    // With a reference of 500 and cells 80 wide, three items put the list at 500 - 2 * 80 = 340,
    // so the oldest, last in the list, still starts at 500. The max keeps an empty strip at 500
    // instead of moving it right by one cell.
    mList->setX(mReferenceX - std::max(0.0, count - 1) * mList->itemWidth());
}

void InventoryHud::onReset(const Ref<GameAction>&, const Value&) {
    Reset();
}

void InventoryHud::onConnectionChanged() {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    const bool connected = connection && connection->IsConnectedToServer();
    setVisible(connected);
    if (!connected) {
        mItems.clear();
        fill();
    }
}

void InventoryHud::OnDispose() {
    // Bind makes a new callback here, so the removal relies on callbacks of the same object and
    // method being equal.
    GameAction::PLAYER_DEATH->Unregister(Bind(this, &InventoryHud::onReset));
    GameAction::ROUND_END->Unregister(Bind(this, &InventoryHud::onReset));
    if (mListening) {
        ConnectionController::GetInstance()->pGameConnectionChanged->remove(
            Bind(this, &InventoryHud::onConnectionChanged));
        mListening = false;
    }
    mList = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
