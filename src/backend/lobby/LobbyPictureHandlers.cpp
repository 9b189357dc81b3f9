#include "backend/lobby/LobbyHandlers.h"

#include "backend/social/SocialService.h"
#include "backend/store/CreationBlobs.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// A picture is a small image: anything bigger is not one of ours.
constexpr size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
constexpr const char* FORMAT_PNG = "png";
constexpr const char* FORMAT_JPG = "jpg";
constexpr const char* FACE = "face";
constexpr const char* FULL = "full";
constexpr const char* REPORT = "report";
// A reporter keeps one picture a reported thing, and this many in all: far more than a player reports, few enough
// that nobody fills the disk with them. An entity type is a short word of the game's.
constexpr int32_t MAX_REPORT_PICTURES_PER_REPORTER = 100;
constexpr size_t MAX_ENTITY_TYPE_BYTES = 32;

bool IsPictureFormat(const std::string& format) {
    return format == FORMAT_PNG || format == FORMAT_JPG;
}

}  // namespace

std::string_view LobbyPictureKindOfGroup(int32_t group) {
    return group == LobbyContentGroup::PHOTO ? "photo"
           : group == LobbyContentGroup::PET ? "pet"
                                             : CreationBlobs::TypeOfGroup(group);
}

void LobbyPictureHandlers::UpdateContentSnapshot(LobbyRequest& request) {
    const WireObject& params = request.params;
    const Bytes& picture = params.getBytes("bd");
    const std::string& format = params.getText("ex");
    std::optional<CreationRow> creation = request.store.FindCreation(params.getInt("ci"));
    const bool stored = creation && !creation->deleted && creation->owner == request.account.actorId &&
                        creation->group == params.getInt("cg") && !picture.empty() &&
                        picture.size() <= MAX_PICTURE_BYTES && IsPictureFormat(format);
    if (stored) {
        request.store.PutPicture(std::string(LobbyPictureKindOfGroup(creation->group)), creation->id, format, picture);
    } else {
        LogInfo("lobby: a picture of creation {} from actor {} is refused", params.getInt("ci"),
                request.account.actorId);
    }
    WireObject reply;
    reply.putInt("ci", params.getInt("ci"));
    reply.putBool("r", stored);
    request.Reply(std::move(reply));
}

void LobbyPictureHandlers::UpdateUserSnapshot(LobbyRequest& request) {
    const WireObject& params = request.params;
    const Bytes& face = params.getBytes("fd");
    const Bytes& body = params.getBytes("bd");
    const bool stored = !face.empty() && face.size() <= MAX_PICTURE_BYTES && body.size() <= MAX_PICTURE_BYTES;
    WireObject reply;
    if (stored) {
        const int32_t actor = request.account.actorId;
        request.store.PutPicture(FACE, actor, FORMAT_PNG, face);
        if (!body.empty()) {
            request.store.PutPicture(FULL, actor, FORMAT_PNG, body);
        }
        // Others are given the same addresses by the service platform.
        request.service.NoteAvatarSaved(actor, request.nowMs);
        reply.putText("fai", SocialService::AvatarPath(actor, SocialService::AVATAR_FACE, request.nowMs));
        reply.putText("fui", SocialService::AvatarPath(actor, SocialService::AVATAR_FULL, request.nowMs));
    }
    reply.putBool("r", stored);
    request.Reply(std::move(reply));
}

std::string LobbyPictureHandlers::ReportPictureKind(const std::string& entityType, int32_t reportedId) {
    return std::string(REPORT) + ":" + entityType + ":" + std::to_string(reportedId);
}

void LobbyPictureHandlers::UpdateReportSnapshot(LobbyRequest& request) {
    const WireObject& params = request.params;
    const Bytes& picture = params.getBytes("bd");
    const std::string& entityType = params.getText("et");
    // The reporter is the verified caller, whatever "rsi" says: each reporter keeps the latest picture of each
    // reported thing, and nobody else replaces it.
    const int32_t reporter = request.account.actorId;
    const std::string kind = ReportPictureKind(entityType, params.getInt("rei"));
    const bool fits =
        request.store.FindPicture(kind, reporter).has_value() ||
        request.store.CountPictures(std::string(REPORT) + ":", reporter) < MAX_REPORT_PICTURES_PER_REPORTER;
    const bool stored =
        !picture.empty() && picture.size() <= MAX_PICTURE_BYTES && entityType.size() <= MAX_ENTITY_TYPE_BYTES && fits;
    if (stored) {
        request.store.PutPicture(kind, reporter, FORMAT_PNG, picture);
    } else {
        LogInfo("lobby: a report picture of {} {} from actor {} is refused",
                entityType.substr(0, MAX_ENTITY_TYPE_BYTES), params.getInt("rei"), reporter);
    }
    WireObject reply;
    reply.putInt("rei", params.getInt("rei"));
    reply.putBool("csr", stored);
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
