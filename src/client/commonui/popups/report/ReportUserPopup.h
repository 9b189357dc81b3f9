#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "client/commonui/popups/report/BaseReportPopup.h"

namespace tl {

/// The report of a player: one of six reasons and an optional comment; a player reported in the last day cannot be
/// reported again.
class ReportUserPopup final : public BaseReportPopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.report.report_user_popup_json_sprite";
    static constexpr size_t REASON_COUNT = 6;
    /// The reasons by their button, with the platform's category ids 1 to 6.
    static const std::vector<ReportReason>& Reasons();

    /// Opens the report of a player, or tells that the player was reported already.
    static void OpenWith(const std::string& profileId, const std::string& name, const std::string& country);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ReportUserPopup"; }

protected:
    const std::vector<ReportReason>& reasons() const override { return Reasons(); }
    std::string titleText() const override;
};

}  // namespace tl
