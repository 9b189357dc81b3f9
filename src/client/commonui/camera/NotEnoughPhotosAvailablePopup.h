#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;

/// Tells that today's free photos are used up and offers a pack of extra photos for diamonds; it answers its opener
/// once, as it leaves, whether the pack was bought.
class NotEnoughPhotosAvailablePopup final : public BasePopup {
public:
    static constexpr const char* PARAM_CALLBACK = "Callback";
    static constexpr const char* RESOURCE_ID = "not_enough_photos_available_json_sprite";
    static constexpr const char* GLITTER = "big_asset.background_glitter";
    static constexpr const char* VIP_MESSAGE = "KT_PHOTOS_OUT_OF_FREE_VIP";
    static constexpr const char* NON_VIP_MESSAGE = "KT_PHOTOS_OUT_OF_FREE_NON_VIP";
    static constexpr int32_t CODE_BOUGHT = 0;

    static void OpenWith(const Callback<void(bool)>& callback);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::vector<std::string> dynamicDependencies() const override { return {GLITTER}; }
    std::string popupName() const override { return "NotEnoughPhotosAvailablePopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void onMorePhotos(const Ref<BaseButton>& button);
    void onPurchaseAnswered(int32_t code);

    Callback<void(bool)> mCallback;
    bool mBought = false;
    bool mPurchasing = false;
};

}  // namespace tl
