#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class GameVideoAdValueObject;

/// Offers the player a rewarded video advert: what watching it pays, Watch, which starts it, and Later.
class GameVideoAdsConfirmationPopup final : public BasePopup {
public:
    static constexpr const char* RESOURCE_ID = "jsonsprite.videorewards.game_video_ads_confirmation_popup_json_sprite";
    static constexpr const char* PARAM_PLACEMENT = "Placement";
    static constexpr const char* PARAM_FIRST_OFFER = "FirstOffer";
    static constexpr const char* FIRST_OFFER_TITLE = "KT_VIDEO_ADS_OFFER_TITLE";
    static constexpr const char* NEXT_OFFER_TITLE = "KT_VIDEO_ADS_OFFER_AGAIN_TITLE";

    /// Offers the record's advert; `firstOffer` is true when the player asked for it, false after a rewarded view.
    static void OpenWith(const Ref<GameVideoAdValueObject>& record, bool firstOffer);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "GameVideoAdsConfirmationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    const Ref<GameVideoAdValueObject>& record() const { return mRecord; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onWatch(const Ref<BaseButton>& button);
    void onLater(const Ref<BaseButton>& button);

    Ref<GameVideoAdValueObject> mRecord;
};

}  // namespace tl
