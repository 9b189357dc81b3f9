#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class Bitmap;
class ModerationReportArguments;
class UserContentValueObject;

/// A reason of a report: the platform's category id and the reason as the platform names it.
struct ReportReason {
    int32_t pCategory = 0;
    std::string pReason;
};

/// What is being reported, a player's creation or a player, and the one way to report it: the report goes to the
/// platform (and, for a creation where the game parameters ask for it, to the game server too), and only once the
/// platform has taken it is the entity marked as reported for a day.
class ReportConfiguration final : public virtual Object {
public:
    static constexpr int32_t USER_REPORT = -1;
    static constexpr const char* CONTENT_NAME_PREFIX = "[ContentName: ";

    using Done = Callback<void()>;

    /// A report of a player by their platform profile, name and country.
    static Ref<ReportConfiguration> ForUser(const std::string& profileId, const std::string& name,
                                            const std::string& country);

    bool isUserReport() const { return pEntityGameType == USER_REPORT; }
    /// The record as the services send it, with the comment as given.
    Ref<ModerationReportArguments> Arguments(const ReportReason& reason,
                                             const std::optional<std::string>& comment) const;
    /// Sends the report; `success` runs once the platform has taken it (the mark is set by then, and a creation's
    /// picture goes to the game server for the moderators), `failure` when it has not.
    void Report(const ReportReason& reason, const std::optional<std::string>& comment, const Done& success,
                const Done& failure);
    /// Whether the player reported this entity within the last day.
    bool AlreadyReported() const;

    std::string pContentName;
    int32_t pContentId = 0;
    int32_t pEntityVersion = 0;
    int32_t pEntityGameType = USER_REPORT;
    int32_t pContentEntityId = 0;
    std::string pContentEntityType;
    Ref<UserContentValueObject> pRawUserContent;
    std::string pOwnerProfileId;
    std::string pOwnerUsername;
    std::string pOwnerCountry;
    /// The creation's picture as its popup showed it when the player reported it; null for a player.
    Ref<Bitmap> pBitmapData;

private:
    /// The two keys of the player's report mark of this entity.
    std::pair<std::string, std::string> MarkKeys() const;
    void Mark() const;
    /// Uploads the creation's picture under its moderation entity type and content id, once the report is taken.
    void SendPicture() const;
};

}  // namespace tl
