/*
 * Shows a bound theme in a list cell: its picture, name, lock state and VIP badge. The component
 * callback looks up the parts, then passes the stored pData to OnSetData again, so data that came
 * before the layout still reaches them. Parts the layout lacks stay null and are skipped.
 */
#include "client/commonui/ui/themes/ThemesItemRenderer.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void ThemesItemRenderer::OnInnerComponentsCreated() {
    mPicture = GetComponentByName<DynamicImage>("theme_picture");
    mName = GetComponentByName<TextField>("theme_name");
    mLock = GetComponentByName<DisplayObject>("theme_lock_container");
    mLockLevel = GetComponentByName<TextField>("theme_lock_level");
    mVipIcon = GetComponentByName<DisplayObject>("theme_vip_icon");
    OnSetData(pData);
}

void ThemesItemRenderer::OnSetData(const Value& data) {
    pTheme = data.asObjectOf<WorldThemesCatalogItemValueObject>();
    if (pTheme) {
        showTheme(*pTheme);
    }
    // A cell without a theme is hidden whole; its parts are not cleared one by one.
    setVisible(static_cast<bool>(pTheme));
}

void ThemesItemRenderer::showTheme(WorldThemesCatalogItemValueObject& theme) {
    const Ref<ItemTransactionData>& verdict = theme.GetTransactionData();
    // A missing verdict counts as not level-locked, and so does a lock of any other subtype: the
    // cell then keeps the ordinary picture and hides the lock.
    const bool levelLocked = verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED &&
                             verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL;
    if (mPicture) {
        const std::string picture = theme.GetPreviewViewId();
        mPicture->Load(levelLocked ? picture + std::string(BaseCatalogItemValueObject::SILHOUETTE_SUFFIX) : picture);
    }
    if (mName) {
        mName->setText(localize(theme.Name));
    }
    if (mLock) {
        mLock->setVisible(levelLocked);
    }
    if (mLockLevel && levelLocked) {
        mLockLevel->setText(std::to_string(theme.unlockLevel()));
    }
    if (mVipIcon) {
        mVipIcon->setVisible(theme.IsVip());
    }
}

}  // namespace tl
