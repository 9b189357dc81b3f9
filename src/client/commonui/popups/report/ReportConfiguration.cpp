#include "client/commonui/popups/report/ReportConfiguration.h"

#include <utility>

#include "base/Log.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/online/services/snapshot/SnapshotContent.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

Ref<ReportConfiguration> ReportConfiguration::ForUser(const std::string& profileId, const std::string& name,
                                                      const std::string& country) {
    Ref<ReportConfiguration> configuration = New<ReportConfiguration>();
    configuration->pEntityGameType = USER_REPORT;
    configuration->pOwnerProfileId = profileId;
    configuration->pOwnerUsername = name;
    configuration->pOwnerCountry = country;
    return configuration;
}

Ref<ModerationReportArguments> ReportConfiguration::Arguments(const ReportReason& reason,
                                                              const std::optional<std::string>& comment) const {
    std::string text = comment.value_or("");
    if (pRawUserContent) {
        text = std::string(CONTENT_NAME_PREFIX) + pRawUserContent->ContentName + "] \n\n" + text;
    }
    Ref<ModerationReportArguments> arguments = New<ModerationReportArguments>();
    arguments->categoryId = reason.pCategory;
    arguments->comment = text;
    const Ref<UserModel>& user = GameModels::pUser;
    arguments->complainerUserCountry = user ? user->Country.value_or("") : std::string();
    arguments->reportedUserCountry = pOwnerCountry;
    arguments->reportedUserName = pOwnerUsername;
    arguments->reportedProfileId = pOwnerProfileId;
    arguments->gameContentId = pContentId;
    arguments->composedContentId = std::to_string(pEntityGameType) + "." +
                                   std::string(SnapshotContent::GetContentTypeByContentGroup(pEntityGameType)) + "." +
                                   std::to_string(pContentId) + "." + std::to_string(pEntityVersion);
    return arguments;
}

void ReportConfiguration::Report(const ReportReason& reason, const std::optional<std::string>& comment,
                                 const Done& success, const Done& failure) {
    const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
    if (!moderation) {
        if (failure) {
            failure();
        }
        return;
    }
    const Ref<ModerationReportArguments> arguments = Arguments(reason, comment);
    const Ref<ReportConfiguration> self(this);
    // The entity counts as reported, and the player is thanked, only once the platform has the report.
    const Done taken([self, success] {
        self->Mark();
        self->SendPicture();
        if (success) {
            success();
        }
    });
    if (isUserReport()) {
        moderation->halvaneUserReport(arguments, reason.pReason, taken, failure);
        return;
    }
    moderation->halvaneContentReport(arguments, reason.pReason, taken, failure);
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (parameters && parameters->pTrackContentReports) {
        moderation->reportToVMRServer(arguments, pEntityGameType);
    }
}

void ReportConfiguration::SendPicture() const {
    const Ref<SnapshotService>& snapshots = ServiceManager::pSnapshotService;
    if (isUserReport() || !pBitmapData || !snapshots) {
        return;
    }
    const int32_t reporter = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    const std::string type = pContentEntityType;
    const int32_t entity = pContentId;
    snapshots->SaveReportSnapshot(
        pBitmapData, type, reporter, entity, Callback<void(bool)>([type, entity](bool stored) {
            LogInfo("report: the picture of {} {} was {}", type, entity, stored ? "stored" : "not stored");
        }));
}

std::pair<std::string, std::string> ReportConfiguration::MarkKeys() const {
    if (pRawUserContent) {
        const Ref<ContentGroup> group = ContentGroup::GetByContent(pRawUserContent);
        return {std::to_string(pRawUserContent->ContentId), group ? std::to_string(group->value) : std::string()};
    }
    return {pOwnerProfileId, pOwnerCountry};
}

bool ReportConfiguration::AlreadyReported() const {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Reports) {
        return false;
    }
    const auto [primary, secondary] = MarkKeys();
    return user->Reports->HasReportedEntity(primary, secondary);
}

void ReportConfiguration::Mark() const {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Reports) {
        return;
    }
    const auto [primary, secondary] = MarkKeys();
    user->Reports->MarkReportedEntity(primary, secondary);
}

}  // namespace tl
