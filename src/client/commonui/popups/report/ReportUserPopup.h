#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class SmartInputText;

/// The report of a player: one of six reasons, an optional comment of up to 200 units, and the send button. The
/// player is thanked once the platform has the report, and told when it could not be sent; a player reported in
/// the last day cannot be reported again.
class ReportUserPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.report.report_user_popup_json_sprite";
    static constexpr const char* PARAM_CONFIGURATION = "Configuration";
    static constexpr int32_t MAX_COMMENT_UNITS = 200;
    static constexpr size_t REASON_COUNT = 6;
    /// The reasons by their button, with the platform's category ids 1 to 6.
    static const std::array<ReportReason, REASON_COUNT>& Reasons();

    /// Opens the report of a player, or tells that the player was reported already.
    static void OpenWith(const std::string& profileId, const std::string& name, const std::string& country);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ReportUserPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Chooses a reason by its place, as a tap on its button does; -1 when none is chosen.
    void ChooseReason(int32_t index);
    int32_t chosenReason() const { return mChosen; }
    /// The comment as it will be sent: without control characters, cut to 200 units.
    std::optional<std::string> comment() const;
    /// Sends the report, as a tap on the send button does.
    void Send();

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    static void OnTaken();
    static void OnRefused();
    void showChoice();
    void onReason(const Ref<BaseButton>& button);
    void onSend(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    Ref<ReportConfiguration> mConfiguration;
    std::array<Ref<BaseButton>, REASON_COUNT> mReasonButtons;
    Ref<BaseButton> mSendButton;
    Ref<SmartInputText> mComment;
    int32_t mChosen = -1;
    bool mSent = false;
};

}  // namespace tl
