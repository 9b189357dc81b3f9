/*
 * Builds one record per offered country, puts them in the list on entry and moves the list to the
 * marked row. The callback travels inside the popup's parameters: WrapCallback packs it and
 * onFlagTapped unpacks it with the same signature. A tap that counts runs the callback and then
 * closes the popup; the close button just closes it.
 */
#include "client/game/scenes/login/ui/FlagSelectPopUp.h"

#include "base/Log.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/game/scenes/login/ui/FlagItemRenderer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

Value FlagSelectPopUp::WrapCallback(const Chosen& callback) {
    return PopupCallbackHolder<void(const std::string&)>::Wrap(callback);
}

// An unset choice equals no code, so no row is marked then. With countries DE and FR and FR
// chosen, the records carry false and true.
Value FlagSelectPopUp::RowsOf(const std::vector<std::string>& countries, const std::optional<std::string>& chosen) {
    Value rows = Value::MakeList();
    for (const std::string& code : countries) {
        rows.push(Value::MakeMap(
            {{FlagItemRenderer::KEY_CODE, Value(code)}, {FlagItemRenderer::KEY_CHOSEN, Value(chosen == code)}}));
    }
    return rows;
}

void FlagSelectPopUp::OnConstructed() {
    BasePopup::OnConstructed();
    RegisterAliasClass(ROW_CLASS, ClassOf<Object>::Of<FlagItemRenderer>());
}

std::vector<std::string> FlagSelectPopUp::dynamicDependencies() const {
    return {FlagItemRenderer::LAYOUT};
}

void FlagSelectPopUp::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("flags_list");
    if (mList) {
        mList->setOnItemClick(Bind(this, &FlagSelectPopUp::onFlagTapped));
    }
    mCloseButton = GetComponentByName<BaseButton>("flag_select_close_button");
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->add(Bind(this, &FlagSelectPopUp::onClose));
    }
}

void FlagSelectPopUp::Enter() {
    if (!mList) {
        return;
    }
    mList->FillWithData(RowsOf(CatalogsModel::pGameParameters->pAvailableCountries, LoginHelper::pCountryPossibility));
    // Stops at the first marked row; with none marked the list stays where FillWithData left it.
    for (const Ref<ItemListItemInfo>& row : mList->data()) {
        if (row && row->pData.get(FlagItemRenderer::KEY_CHOSEN).asBool()) {
            mList->GoToItem(row, true);
            break;
        }
    }
}

void FlagSelectPopUp::onFlagTapped(const Ref<ItemRenderer>& row) {
    const std::string code = row ? row->pData.get(FlagItemRenderer::KEY_CODE).asText() : std::string();
    // mChosen is set before the callback runs, so a further tap, even one during the callback,
    // gives no second choice. A null row or an empty code leaves the popup open.
    if (mChosen || code.empty()) {
        return;
    }
    mChosen = true;
    LogInfo("login: country {} chosen", code);
    if (Chosen callback = PopupCallbackHolder<void(const std::string&)>::Unwrap(pParams.get(PARAM_CALLBACK))) {
        callback(code);
    }
    CloseMe();
}

void FlagSelectPopUp::onClose(const Ref<BaseButton>&) {
    CloseMe();
}

}  // namespace tl
