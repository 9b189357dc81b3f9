#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ItemList;
class ItemRenderer;

/// The country choice of the login forms: the flags of the countries on offer in a grid, the country of the login
/// marked. A tap on a flag hands its country code to the callback given as "FlagSelectCallback", once, and closes
/// the popup; the close button and a tap beside the popup close it without a choice.
class FlagSelectPopUp final : public BasePopup {
public:
    using Chosen = Callback<void(const std::string&)>;

    static constexpr const char* LAYOUT = "jsonsprite.login.flag_select_popup_json_sprite";
    static constexpr const char* PARAM_CALLBACK = "FlagSelectCallback";
    /// The row class's name in the popup's layout.
    static constexpr const char* ROW_CLASS = "FlagItemRenderer";

    /// A parameter value that carries the callback.
    static Value WrapCallback(const Chosen& callback);
    /// The grid's records: one a country, in the order of the offer, the login's country marked as chosen.
    static Value RowsOf(const std::vector<std::string>& countries, const std::optional<std::string>& chosen);

    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return LAYOUT; }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "FlagSelectPopUp"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;

private:
    void onFlagTapped(const Ref<ItemRenderer>& row);
    void onClose(const Ref<BaseButton>& button);

    Ref<ItemList> mList;
    Ref<BaseButton> mCloseButton;
    bool mChosen = false;
};

}  // namespace tl
