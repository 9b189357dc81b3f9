/*
 * Fills a tile with a creation's name and its maker, and centres the name when no maker is known.
 * Both Setup and OnComponentsCreated lead to showCreation, which waits until the creation and the
 * components are there.
 */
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
    if (const Ref<DynamicTextfield> name = GetComponentByName<DynamicTextfield>(NAME_TEXT)) {
        // The layout's own height is read before showCreation, which may move the name; placeName
        // needs it to put the name back.
        mNameY = name->y();
    }
    showCreation();
}

void LobbyUserContentPreviewTooltip::showCreation() {
    if (!mCreation || !hasBeenCreated()) {
        return;
    }
    const bool makerKnown = !mCreation->OwnerName.empty();
    // Plain text: markup in a player's name shows as written.
    if (const Ref<DynamicTextfield> name = GetComponentByName<DynamicTextfield>(NAME_TEXT)) {
        name->setText(mCreation->ContentName);
        // Placed after the text is set, since the centring uses the field's height, which may
        // depend on the text.
        placeName(*name, makerKnown);
    }
    if (const Ref<DynamicTextfield> maker = GetComponentByName<DynamicTextfield>(INFO_TEXT)) {
        const std::string by = Text::ReplaceFirst(localize(BY_TEXT), "{0}", mCreation->OwnerName);
        // Without a maker the line is emptied, so that neither a bare pattern nor an earlier
        // maker's name shows.
        maker->setText(makerKnown ? by : std::string());
    }
}

// Without a maker's line under it the name stands in the middle of the tile, not over an empty band.
void LobbyUserContentPreviewTooltip::placeName(DynamicTextfield& name, bool makerKnown) const {
    const Ref<DisplayObject> tile = GetComponentByName<DisplayObject>(TILE_BACKGROUND);
    if (makerKnown || !tile) {
        // Setup may be called again with another creation, so a name centred before has to return
        // to its place in the layout.
        name.setY(mNameY);
        return;
    }
    // With the tile at 10, its height 60 and the name's height 20, the name goes to 10 + (60 - 20)
    // / 2 = 30.
    name.setY(tile->y() + (tile->height() - name.height()) / 2);
}

void LobbyUserContentPreviewTooltip::OnClick(const Ref<Object>& /*ref*/) {
    const Ref<BaseScene> scene = BaseScene::current();
    if (scene && mCreation) {
        scene->sceneContext()->OpenUserContent(mCreation);
    }
}

}  // namespace tl
