#include "client/commonui/popups/report/ReportUserPopup.h"

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"

namespace tl {

namespace {

constexpr const char* TITLE = "KT_REPORT_USER_TITLE";
constexpr const char* ALREADY_TITLE = "KT_REPORT_ALREADY_TITLE";
constexpr const char* ALREADY_TEXT = "KT_REPORT_ALREADY_TEXT_USER";

}  // namespace

const std::vector<ReportReason>& ReportUserPopup::Reasons() {
    static const std::vector<ReportReason> reasons = {
        {1, "BULLYING"},
        {2, "INAPPROPRIATE_LANGUAGE"},
        {3, "PERSONAL_INFORMATION"},
        {4, "INAPPROPRIATE_NAME"},
        {5, "CHEATING"},
        {6, "OTHER"},
    };
    return reasons;
}

void ReportUserPopup::OpenWith(const std::string& profileId, const std::string& name, const std::string& country) {
    if (profileId.empty()) {
        return;
    }
    const Ref<ReportConfiguration> configuration = ReportConfiguration::ForUser(profileId, name, country);
    if (configuration->AlreadyReported()) {
        SimpleTextPopup::OpenWith(ALREADY_TEXT, ALREADY_TITLE);
        return;
    }
    Enqueue(ClassOf<BasePopup>::Of<ReportUserPopup>(), configuration);
}

std::string ReportUserPopup::titleText() const {
    return localizeWithParams(TITLE, {configuration() ? configuration()->pOwnerUsername : std::string()});
}

}  // namespace tl
