/*
 * Shows one passive skill's badge and icon, looked up in the catalog by the unique id in the row's
 * data. Data that arrives before the icon exists is skipped, and the refresh after creation covers
 * that case. A value that is not a number, or has no catalog entry, hides both parts.
 */
#include "client/game/scenes/battle/ui/BattleHUDPassiveSkillItemRenderer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

BattleHUDPassiveSkillItemRenderer::BattleHUDPassiveSkillItemRenderer() {
    setClickSoundId({});
}

void BattleHUDPassiveSkillItemRenderer::OnInnerComponentsCreated() {
    mBadge = GetComponentByName<DisplayObject>("passive_skill_background");
    mIcon = GetComponentByName<DynamicImage>("passive_skill_icon");
    RefreshData();
}

void BattleHUDPassiveSkillItemRenderer::OnSetData(const Value& data) {
    if (!mIcon) {
        return;
    }
    const Ref<BaseCatalogItemValueObject> skill =
        data.isNumber() ? CatalogsModel::pVehiclePassiveSkillsCatalog->GetByUniqueId(data.asInt()) : nullptr;
    mIcon->setVisible(static_cast<bool>(skill));
    if (mBadge) {
        mBadge->setVisible(static_cast<bool>(skill));
    }
    if (skill) {
        mIcon->Load(skill->GetPreviewViewId());
    }
}

}  // namespace tl
