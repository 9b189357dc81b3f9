#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "client/commonui/popups/report/BaseReportPopup.h"

namespace tl {

/// The question whether to report a player's creation: one of its reasons and an optional comment, then send or
/// cancel. The creation's popup has refused a second report within the day already.
class ReportYesNoPopup final : public BaseReportPopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.report.report_content_popup_json_sprite";
    static constexpr size_t REASON_COUNT = 6;
    /// The reasons of a creation's report by their button, with the platform's category ids.
    static const std::vector<ReportReason>& Reasons();

    /// Opens the question for the creation that the configuration describes.
    static void OpenWith(const Ref<ReportConfiguration>& configuration);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ReportYesNoPopup"; }

protected:
    const std::vector<ReportReason>& reasons() const override { return Reasons(); }
    std::string titleText() const override;
};

}  // namespace tl
