/*
 * Fills an item tile with name, description and either a price or an owned mark. Setup and
 * OnComponentsCreated both call showItem, which does nothing until the item and the components are
 * there, so whichever comes second fills the tile. Each call reads ownership and cost afresh.
 */
#include "client/game/components/worlditems/lobby/ui/LobbyGameContentPreviewTooltip.h"

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* ITEM_NAME_TEXT = "item_name_text";
constexpr const char* ITEM_INFO_TEXT = "item_info_text";
/// The currencies that a price may be in, with their icons, the dearer first.
struct PriceIcon {
    const char* currency;
    const char* icon;
};
// The order matters, because showItem takes the first currency with a cost above zero.
constexpr PriceIcon PRICE_ICONS[] = {{"hard", "hard_currency_icon"}, {"soft", "soft_currency_icon"}};

}  // namespace

void LobbyGameContentPreviewTooltip::Setup(const std::optional<std::string>& firstValue,
                                           const Ref<UserContentValueObject>& creation,
                                           const Ref<BaseCatalogItemValueObject>& catalogItem) {
    // The base stores mCatalogItem, which showItem reads, so it has to run first.
    LobbyTriggerTooltip::Setup(firstValue, creation, catalogItem);
    showItem();
}

void LobbyGameContentPreviewTooltip::OnComponentsCreated() {
    LobbyTriggerTooltip::OnComponentsCreated();
    showItem();
}

void LobbyGameContentPreviewTooltip::showItem() {
    if (!mCatalogItem || !hasBeenCreated()) {
        return;
    }
    BaseCatalogItemValueObject& item = *mCatalogItem;
    if (const Ref<DynamicTextfield> name = GetComponentByName<DynamicTextfield>(ITEM_NAME_TEXT)) {
        name->setText(localize(item.Name));
    }
    if (const Ref<DynamicTextfield> info = GetComponentByName<DynamicTextfield>(ITEM_INFO_TEXT)) {
        // An empty description clears the field instead of being looked up as a text key, so
        // nothing remains from an earlier item.
        info->setText(item.Description.empty() ? std::string() : localize(item.Description));
    }
    const bool owned = GameModels::PlayerOwns(item.Id);
    const Ref<KeyValueCollection>& cost = item.BuyCost();
    const PriceIcon* price = nullptr;
    for (const PriceIcon& candidate : PRICE_ICONS) {
        // The first match wins: a cost of 50 hard and 200 soft shows 50 with the hard icon. With
        // no cost above zero the price stays null.
        if (!price && cost && cost->GetValue(candidate.currency) > 0) {
            price = &candidate;
        }
    }
    const Ref<DisplayObject> ownedText = GetComponentByName<DisplayObject>(OWNED_TEXT);
    const Ref<DynamicTextfield> priceText = GetComponentByName<DynamicTextfield>(PRICE_TEXT);
    const Ref<DynamicImage> priceIcon = GetComponentByName<DynamicImage>(PRICE_ICON);
    if (ownedText) {
        ownedText->setVisible(owned);
    }
    if (priceText) {
        // Written first: a field that takes a new text shows itself, which would undo the hiding of an owned price.
        priceText->setText(price ? std::to_string(ToInt32(cost->GetValue(price->currency))) : std::string());
        // An owned item hides its price, and so does one without a positive cost. Such an item
        // that isn't owned shows neither price nor owned mark.
        priceText->setVisible(!owned && price);
    }
    if (priceIcon) {
        priceIcon->setVisible(!owned && price);
        if (price) {
            priceIcon->Load(price->icon);
        }
    }
}

void LobbyGameContentPreviewTooltip::OnClick(const Ref<Object>& /*ref*/) {
    const Ref<BaseScene> scene = BaseScene::current();
    // A tap does nothing without a current scene or before an item has been set.
    if (scene && mCatalogItem) {
        scene->sceneContext()->UseOrBuyGameContent(mCatalogItem);
    }
}

}  // namespace tl
