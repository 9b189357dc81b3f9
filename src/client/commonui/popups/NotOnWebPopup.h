#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCatalogItemValueObject;

/// Tells that an item is only available in the installed edition and offers its download.
class NotOnWebPopup final : public BasePopup {
public:
    static constexpr int32_t TYPE_WHEEL = 0;
    static constexpr int32_t TYPE_BLOCKS = 1;
    static constexpr int32_t TYPE_PARTICLES = 2;
    static constexpr const char* PARAM_TEXT = "t";
    static constexpr const char* PARAM_IMAGE = "i";

    /// The notice for a block, a wheel season (its free spins) or a world item; other kinds have no text of their own
    /// and open nothing.
    static void OpenItem(const Ref<BaseCatalogItemValueObject>& item);

    std::optional<std::string> resourceId() const override { return "jsonsprite.not_on_web_json_sprite"; }
    std::string popupName() const override { return "NotOnWebPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;

private:
    void onDownload(const Ref<BaseButton>& button);
};

}  // namespace tl
