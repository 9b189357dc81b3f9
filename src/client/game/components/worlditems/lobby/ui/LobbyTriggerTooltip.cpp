/*
 * Keeps a title and writes it to the text field whenever either of them changes. The text is
 * stored in mText first, so a title set before the components exist appears when
 * OnComponentsCreated runs.
 */
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

LobbyTriggerTooltip::LobbyTriggerTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor)
    : BaseHideableTooltip(anchor), mItem(item) {}

void LobbyTriggerTooltip::Setup(const std::optional<std::string>& firstValue,
                                const Ref<UserContentValueObject>& creation,
                                const Ref<BaseCatalogItemValueObject>& catalogItem) {
    mCreation = creation;
    mCatalogItem = catalogItem;
    // A creation wins over a catalogue item, and that over firstValue. With none of them the old
    // title stays, though both references above are cleared. A creation's name is shown as it is,
    // while a catalogue name is a key to localise.
    if (creation) {
        setText(creation->ContentName);
    } else if (catalogItem) {
        setText(localize(catalogItem->Name));
    } else if (firstValue) {
        setText(*firstValue);
    }
}

void LobbyTriggerTooltip::setText(const std::string& text) {
    mText = text;
    showText();
}

void LobbyTriggerTooltip::OnComponentsCreated() {
    BaseHideableTooltip::OnComponentsCreated();
    showText();
}

void LobbyTriggerTooltip::showText() {
    if (const Ref<DynamicTextfield> title = GetComponentByName<DynamicTextfield>(TITLE_TEXT)) {
        title->setText(mText);
    }
}

}  // namespace tl
