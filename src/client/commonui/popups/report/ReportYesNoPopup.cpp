#include "client/commonui/popups/report/ReportYesNoPopup.h"

#include "client/managers/localization/Localize.h"

namespace tl {

namespace {

constexpr const char* REPORT_CONTENT_TITLE = "KT_REPORT_CONTENT_TITLE";

}  // namespace

// A creation is reported for what it shows or says, for what its name says, or for being someone else's.
const std::vector<ReportReason>& ReportYesNoPopup::Reasons() {
    static const std::vector<ReportReason> reasons = {
        {7, "INAPPROPRIATE_CONTENT"}, {2, "INAPPROPRIATE_LANGUAGE"}, {3, "PERSONAL_INFORMATION"},
        {4, "INAPPROPRIATE_NAME"},    {8, "COPIED_CONTENT"},         {6, "OTHER"},
    };
    return reasons;
}

void ReportYesNoPopup::OpenWith(const Ref<ReportConfiguration>& configuration) {
    if (!configuration || configuration->isUserReport()) {
        return;
    }
    Enqueue(ClassOf<BasePopup>::Of<ReportYesNoPopup>(), configuration);
}

std::string ReportYesNoPopup::titleText() const {
    return localizeWithParams(REPORT_CONTENT_TITLE,
                              {configuration() ? localize(configuration()->pContentName) : std::string()});
}

}  // namespace tl
