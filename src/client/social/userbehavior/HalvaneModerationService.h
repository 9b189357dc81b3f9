#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class Session;
class Value;

/// What the report popup fills in about one report.
class ModerationReportArguments final : public virtual Object {
public:
    std::string reportedUserName;
    std::string comment;
    int32_t entityType = 0;
    int32_t categoryId = 0;
    std::string complainerUserCountry;
    std::string reportedUserCountry;
    std::string reportedProfileId;
    int32_t gameContentId = 0;
    /// The creation's report id: game type, content type, content id and version, joined by ".".
    std::string composedContentId;
};

/// The report client of the platform: reports of creations and of profiles. Each report ends in exactly one of
/// its two callbacks: the platform took it, or it did not (no session, no address, or a refusal).
class HalvaneModerationService final : public virtual Object {
public:
    using Done = Callback<void()>;

    static constexpr const char* CONTENT_REPORT_QUERY =
        "mutation SendContentReport($gameId: String!, $contentId: String!, $reason: String!, $culture: String!)"
        "{reportContent(gameId: $gameId, contentId: $contentId, reason: $reason, culture: $culture, contentType: UGC) "
        "}";
    static constexpr const char* PROFILE_REPORT_QUERY =
        "mutation SendProfileReport($gameId:String!, $profileIdToReport:String!, $reason:String!, $location:String!)"
        "{reportProfile(gameId: $gameId, profileIdToReport: $profileIdToReport, reason: $reason, location: $location) "
        "}";

    void halvaneContentReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                              const Done& success = nullptr, const Done& failure = nullptr);
    void halvaneUserReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                           const Done& success = nullptr, const Done& failure = nullptr);

    /// Set at every successful platform login; its access token authorises the reports.
    Ref<Session> session;

private:
    void send(const std::string& query, const Value& variables, const Done& success, const Done& failure);
};

}  // namespace tl
