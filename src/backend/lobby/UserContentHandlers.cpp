/*
 * Serves players' creations and pictures over HTTP and makes the game account of a player whose
 * token verifies. The delivery handlers share one course: take an id from the path or query, lock
 * the store, look up the row or picture, check it against what was asked, and send the bytes.
 * Whatever is malformed, absent, deleted or not open to the caller gets the same 404, while a
 * database fault is logged and answered as a server error. Account creation goes through the token
 * verifier and the lobby instead.
 */
#include "backend/lobby/UserContentHandlers.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "backend/core/AccessTokens.h"
#include "backend/http/HttpAddresses.h"
#include "backend/lobby/LobbyHandlers.h"
#include "backend/lobby/LobbyService.h"
#include "backend/social/SocialService.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/LobbyStore.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

// The trailing space is part of the prefix, so cutting off its length leaves the bare token. The
// match is case-sensitive.
constexpr std::string_view BEARER_PREFIX = "Bearer ";
constexpr size_t MAX_ACCOUNT_NAME_BYTES = 64;
constexpr size_t MAX_COUNTRY_BYTES = 8;

// Empty parts are dropped, so leading, trailing and doubled slashes do not shift the positions:
// "/ugc/g/eu//blob/t/7.x" still gives six parts, with "eu" at 2 and "blob" at 3. The parts are
// views into the given path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

constexpr size_t MAX_PROFILE_ID_BYTES = 128;

// One answer for every miss, so that a caller who may not see a private creation cannot tell it
// from one that does not exist.
HttpReply NoBlob() {
    return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_found", "no such creation");
}

// Whether the request may have a creation: a public one, or a private one with its owner's verified token.
bool MaySee(const BackendContext& context, const HttpRequest& request, const CreationRow& creation) {
    if (creation.isPublic) {
        return true;
    }
    const std::string authorization = request.header("authorization").value_or("");
    // Verification needs the token verifier and the lobby's clock, so without either of them a
    // private creation stays hidden, even from its owner.
    if (!context.tokens || !context.lobby || !authorization.starts_with(BEARER_PREFIX)) {
        return false;
    }
    const std::optional<AccessClaims> claims =
        context.tokens->Verify(authorization.substr(BEARER_PREFIX.size()), context.lobby->now());
    // A valid token is not enough: its actor must be the one who owns the creation.
    return claims && claims->actorId == creation.owner;
}

// A text field of a JSON body, of a form body ("site=de&name=Ann") or of the query.
std::string FormField(const HttpRequest& request, std::string_view name) {
    // The query wins over the body, even when its value is empty. A field found nowhere comes back
    // as an empty string, which callers cannot tell from one that was sent empty.
    if (std::optional<std::string> value = request.queryValue(name)) {
        return *value;
    }
    if (request.body.starts_with('{')) {
        // The false turns exceptions off: a broken body yields a discarded value, which is no
        // object and so gives an empty string. A field that is not a string, such as a number,
        // does too.
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        const auto field = body.is_object() ? body.find(name) : body.end();
        return field != body.end() && field->is_string() ? field->get<std::string>() : std::string();
    }
    std::string_view body = request.body;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        const size_t equals = pair.find('=');
        // The first pair with the name wins, and a pair without '=' is skipped. In
        // "site=de&name=Ann", asking for "name" passes over the first pair and returns "Ann".
        if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
            return std::string(pair.substr(equals + 1));
        }
        if (amp == std::string_view::npos) {
            break;
        }
        body.remove_prefix(amp + 1);
    }
    return std::string();
}

// Accepts one to eight letters from a to z, so "de" passes while "DE", "d1" and an empty text do
// not.
bool IsPlainCode(std::string_view text) {
    if (text.empty() || text.size() > MAX_COUNTRY_BYTES) {
        return false;
    }
    for (char c : text) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

// The robot that a player saved last, for one who has none selected.
std::optional<CreationRow> LatestRobotOf(LobbyStore& store, int32_t actorId) {
    CreationQuery query;
    query.group = CreationBlobs::GROUP_ROBOT;
    query.owner = actorId;
    query.publicOnly = false;
    // With a single row taken and no order set here, this gives the latest robot only as long as
    // FindCreations lists the newest first.
    query.take = 1;
    std::vector<CreationRow> robots = store.FindCreations(query);
    if (robots.empty()) {
        return std::nullopt;
    }
    return robots.front();
}

std::string_view SnapshotKind(std::string_view game, std::string_view type) {
    // The length test comes first: it keeps the index in range and demands at least one character
    // after the dash. For the game "tessaloom", "tessaloom-level" becomes "level", while
    // "tessaloom-" and "level" come back unchanged.
    if (type.size() > game.size() + 1 && type.starts_with(game) && type[game.size()] == '-') {
        return type.substr(game.size() + 1);
    }
    return type;
}

}  // namespace

HttpReply UserContentHandlers::Blob(BackendContext& context, const HttpRequest& request) {
    // ugc, game, region, "blob" or "snapshot", type, file
    constexpr size_t PATH_PARTS = 6;
    const std::vector<std::string_view> parts = SplitPath(request.path);
    // Handed over before the lock below is taken, because Snapshot locks the store itself and a
    // std::mutex must not be locked twice by one thread.
    if (parts.size() == PATH_PARTS && parts[3] == SNAPSHOT_FOLDER) {
        return Snapshot(context, request);
    }
    if (!context.store || parts.size() != PATH_PARTS || parts[3] != BLOB_FOLDER) {
        return NoBlob();
    }
    const std::string_view file = parts[5];
    // Only the text before the first dot is the id, so "123.x" gives 123. Without a dot, find
    // returns npos and the whole name is read. The extension is not checked.
    const size_t dot = file.find('.');
    std::optional<double> id = TextToNumber(file.substr(0, dot));
    if (!id) {
        return NoBlob();
    }
    // Taken only after the path has been parsed, so a malformed request does not wait for the
    // store, and held until the reply is built.
    std::unique_lock<std::mutex> lock = context.store->lock();
    std::optional<CreationRow> creation;
    try {
        creation = context.store->FindCreation(ToInt32(*id));
    } catch (const SqliteError& fault) {
        LogError("a blob cannot be read: {}", fault.what());
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "database", "the creation cannot be read");
    }
    // The region and type in the path must match the stored row, so an id alone does not fetch a
    // creation. The null test has to stay first, as the rest dereferences the row.
    if (!creation || creation->deleted || creation->region != parts[2] ||
        CreationBlobs::TypeOfGroup(creation->group) != parts[4] || !MaySee(context, request, *creation)) {
        return NoBlob();
    }
    const Bytes blob = CreationBlobs::Of(*creation);
    return HttpReply::Bytes(std::string(blob.begin(), blob.end()));
}

HttpReply UserContentHandlers::Snapshot(BackendContext& context, const HttpRequest& request) {
    const std::vector<std::string_view> parts = SplitPath(request.path);
    constexpr size_t PATH_PARTS = 6;
    if (parts.size() != PATH_PARTS) {
        return NoBlob();
    }
    // The game names its snapshots' kinds after itself, "tessaloom-level" under "/ugc/tessaloom/"; the plain kind
    // names the same picture.
    const std::string_view kind = SnapshotKind(parts[1], parts[4]);
    const std::string_view file = parts[5];
    std::optional<double> id = TextToNumber(file.substr(0, file.find('.')));
    if (!context.store || !id) {
        return NoBlob();
    }
    std::unique_lock<std::mutex> lock = context.store->lock();
    try {
        std::optional<CreationRow> creation = context.store->FindCreation(ToInt32(*id));
        // The kind from the path must be the one that belongs to the creation's group. The same
        // kind then keys the picture lookup, so the picture found is of the sort that was asked
        // for.
        if (!creation || creation->deleted || creation->region != parts[2] ||
            LobbyPictureKindOfGroup(creation->group) != kind || !MaySee(context, request, *creation)) {
            return NoBlob();
        }
        std::optional<std::pair<std::string, Bytes>> picture =
            context.store->FindPicture(std::string(kind), creation->id);
        if (!picture) {
            return NoBlob();
        }
        // The stored format picks the content type: "jpg" goes out as JPEG, anything else as PNG.
        return HttpReply::Bytes(std::string(picture->second.begin(), picture->second.end()),
                                picture->first == "jpg" ? "image/jpeg" : "image/png");
    } catch (const SqliteError& fault) {
        LogError("a picture cannot be read: {}", fault.what());
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "database", "the picture cannot be read");
    }
}

HttpReply UserContentHandlers::Avatar(BackendContext& context, const HttpRequest& request) {
    const std::vector<std::string_view> parts = SplitPath(request.path);
    const std::string_view file = parts.empty() ? std::string_view() : parts.back();
    // Only the last path part is read. "12_face.png" splits into actor 12 and "face.png"; without
    // an underscore the second half is empty, no kind matches and the answer is a 404.
    const size_t underscore = file.find('_');
    std::optional<double> actor = TextToNumber(file.substr(0, underscore));
    const std::string_view cut =
        underscore == std::string_view::npos ? std::string_view() : file.substr(underscore + 1);
    const char* kind = cut == "face.png" ? "face" : cut == "full.png" ? "full" : nullptr;
    if (!context.store || !actor || !kind) {
        return NoBlob();
    }
    std::unique_lock<std::mutex> lock = context.store->lock();
    try {
        std::optional<std::pair<std::string, Bytes>> picture = context.store->FindPicture(kind, ToInt32(*actor));
        if (!picture) {
            return NoBlob();
        }
        return HttpReply::Bytes(std::string(picture->second.begin(), picture->second.end()), "image/png");
    } catch (const SqliteError& fault) {
        LogError("a picture cannot be read: {}", fault.what());
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "database", "the picture cannot be read");
    }
}

HttpReply UserContentHandlers::CreateAccount(BackendContext& context, const HttpRequest& request) {
    if (!context.tokens || !context.lobby) {
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "no_lobby", "the lobby is not running");
    }
    const std::string authorization = request.header("authorization").value_or("");
    // The header takes precedence. The "token" field is read only if the header is absent or does
    // not start with the prefix, so a bad bearer token is not retried with the field.
    const std::string token = authorization.starts_with(BEARER_PREFIX) ? authorization.substr(BEARER_PREFIX.size())
                                                                       : FormField(request, "token");
    std::optional<AccessClaims> claims = context.tokens->Verify(token, context.lobby->now());
    if (!claims) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "not_signed_in", "the token does not verify");
    }
    const std::string site = FormField(request, "site");
    if (!IsPlainCode(site)) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "bad_request", "a site is needed");
    }
    // The account is called as its login is, whatever the form's "name" says: nobody takes another player's name.
    // Only a token signed outside the platform (with the backend's own key) has no login; its form name is taken.
    const std::optional<std::string> loginName = context.social ? context.social->LoginName(*claims) : std::nullopt;
    // An empty login name still counts as a login name, so it does not fall back to the form's and
    // is refused below.
    const std::string name = loginName.value_or(FormField(request, "name"));
    // The length limit holds for both sources and counts bytes, so a name outside ASCII reaches it
    // with fewer characters. The wording check applies only to a name from the form; a login name
    // is taken as it stands.
    if (name.empty() || name.size() > MAX_ACCOUNT_NAME_BYTES || (!loginName && !LobbyTexts::IsAcceptable(name))) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "bad_request", "the account needs a name");
    }
    if (!context.lobby->CreateAccount(*claims, name, site)) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "refused", "the account cannot be made");
    }
    return HttpReply::Json(R"({"created": true})");
}

HttpReply UserContentHandlers::LatestRobot(BackendContext& context, const HttpRequest& request) {
    const std::string profileId = request.queryValue("profileId").value_or("");
    if (!context.store || profileId.empty() || profileId.size() > MAX_PROFILE_ID_BYTES) {
        return NoBlob();
    }
    std::unique_lock<std::mutex> lock = context.store->lock();
    try {
        std::optional<AccountRow> player = context.store->FindAccountByProfile(profileId);
        if (!player) {
            return NoBlob();
        }
        std::optional<CreationRow> robot = context.store->FindCreation(player->selectedRobot);
        // The selected id may point to nothing, to a deleted creation, to another player's or to
        // something that is not a robot. Each of these falls back to the robot saved last, and
        // only a player without any gets the 404.
        if (!robot || robot->deleted || robot->owner != player->actorId || robot->group != CreationBlobs::GROUP_ROBOT) {
            robot = LatestRobotOf(*context.store, player->actorId);
        }
        if (!robot) {
            return NoBlob();
        }
        const Bytes blob = CreationBlobs::Of(*robot);
        return HttpReply::Bytes(std::string(blob.begin(), blob.end()));
    } catch (const SqliteError& fault) {
        LogError("a latest robot cannot be read: {}", fault.what());
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "database", "the robot cannot be read");
    }
}

HttpReply UserContentHandlers::ViewerContent(BackendContext& context, const HttpRequest& request) {
    const std::optional<double> id = TextToNumber(request.queryValue("content_id").value_or(""));
    const std::optional<double> group = TextToNumber(request.queryValue("content_type").value_or(""));
    // Only these three groups can be shown; any other is turned away before the store is locked.
    // The comparison is on the parsed number, so 4.5 matches none of them and is not cut down to
    // 4.
    const bool viewable = group && (*group == CreationBlobs::GROUP_ROBOT || *group == CreationBlobs::GROUP_ROBOT_PART ||
                                    *group == CreationBlobs::GROUP_WORLD_PREFAB);
    if (!context.store || !id || !viewable) {
        return NoBlob();
    }
    std::unique_lock<std::mutex> lock = context.store->lock();
    try {
        const std::optional<CreationRow> creation = context.store->FindCreation(ToInt32(*id));
        // The group asked for must equal the stored one, so a robot's id sent with the group of a
        // world prefab finds nothing. No token is read here, which is why the public flag is
        // tested directly and not through MaySee.
        if (!creation || creation->deleted || !creation->isPublic || creation->group != ToInt32(*group)) {
            return NoBlob();
        }
        const Bytes blob = CreationBlobs::Of(*creation);
        return HttpReply::Bytes(std::string(blob.begin(), blob.end()));
    } catch (const SqliteError& fault) {
        LogError("a creation for the viewer cannot be read: {}", fault.what());
        return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "database", "the creation cannot be read");
    }
}

}  // namespace tl::backend
