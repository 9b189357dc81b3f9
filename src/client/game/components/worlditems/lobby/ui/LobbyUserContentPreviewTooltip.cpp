#include "client/game/components/worlditems/lobby/ui/LobbyUserContentPreviewTooltip.h"

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

LobbyUserContentPreviewTooltip::LobbyUserContentPreviewTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor,
                                                               bool fromSocialItem)
    : LobbyTriggerTooltip(item, anchor), mFromSocialItem(fromSocialItem) {}

void LobbyUserContentPreviewTooltip::Setup(const std::optional<std::string>& firstValue,
                                           const Ref<UserContentValueObject>& creation,
                                           const Ref<BaseCatalogItemValueObject>& catalogItem) {
    LobbyTriggerTooltip::Setup(firstValue, creation, catalogItem);
    showCreation();
}

void LobbyUserContentPreviewTooltip::OnComponentsCreated() {
    LobbyTriggerTooltip::OnComponentsCreated();
    showCreation();
}

void LobbyUserContentPreviewTooltip::showCreation() {
    if (!mCreation || !hasBeenCreated()) {
        return;
    }
    // Plain text: markup in a player's name shows as written.
    if (const Ref<DynamicTextfield> name = GetComponentByName<DynamicTextfield>("item_name_text")) {
        name->setText(mCreation->ContentName);
    }
    if (const Ref<DynamicTextfield> maker = GetComponentByName<DynamicTextfield>("item_info_text")) {
        const std::string by = Text::ReplaceFirst(localize(BY_TEXT), "{0}", mCreation->OwnerName);
        maker->setText(mCreation->OwnerName.empty() ? std::string() : by);
    }
}

void LobbyUserContentPreviewTooltip::OnClick(const Ref<Object>& /*ref*/) {
    const Ref<BaseScene> scene = BaseScene::current();
    if (scene && mCreation) {
        scene->sceneContext()->OpenUserContent(mCreation);
    }
}

}  // namespace tl
