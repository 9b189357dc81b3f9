/*
 * Declares a yes-or-no popup that is opened through the static OpenWith and answers through a
 * callback. The item and the callback travel as named parameters, so Enter must read the same keys
 * that OpenWith wrote.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseCatalogItemValueObject;
class BrowserBuyConfirmationDisplayer;
class BrowserRealViewGameContentDisplayer;
class DisplayObject;

/// Offers to use an item just bought; its callback hears 0 to use it now, 1 otherwise.
class BrowserUseContentConfirmationPopup final : public BasePopup {
public:
    static constexpr int32_t RESPONSE_YES = 0;
    static constexpr int32_t RESPONSE_NO = 1;
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* PARAM_CALLBACK = "SuccessCallback";
    static constexpr const char* LAYOUT = "browser_use_content_confirmation_popup_json_sprite";
    /// Radians a millisecond that the rays turn by.
    static constexpr double RAYS_TURN = -0.001;

    static void OpenWith(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "BrowserUseContentConfirmationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    void Enter() override;
    // Holds no until yes is pressed, so before the popup exits it is not yet the player's final
    // word.
    int32_t answer() const { return mAnswer; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void onYes(const Ref<BaseCatalogItemValueObject>& item);
    void onNo(const Ref<BaseCatalogItemValueObject>& item);

    // Made with the components, before Enter hands it to mDisplayer; OnUpdate drives it each
    // frame.
    Ref<BrowserRealViewGameContentDisplayer> mTile;
    Ref<BrowserBuyConfirmationDisplayer> mDisplayer;
    Ref<DisplayObject> mRays;
    // Set by Enter and emptied by OnExit, which keeps the answer to a single call.
    Callback<void(int32_t)> mCallback;
    int32_t mAnswer = RESPONSE_NO;
};

}  // namespace tl
