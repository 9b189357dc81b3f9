#include "backend/lobby/LobbyHandlers.h"

#include <nlohmann/json.hpp>

namespace tl::backend {
namespace {

// The features that the lobby asks permission for, and the states that the client knows them by.
constexpr const char* FEATURES[] = {"chat", "comments", "sharing"};
constexpr int32_t STATE_ALLOWED = 1;
constexpr int32_t STATE_TERMS_NON_ACCEPTED = 2;
constexpr int32_t STATE_AWAITING_FIRST_PARENTAL_APPROVAL = 5;
constexpr size_t MAX_EMAIL_BYTES = 254;
/// The date of birth, in ms since 1970, kept as the period of a counter; no other detail is kept.
constexpr const char* DATE_OF_BIRTH = "date_of_birth";
constexpr const char* FEATURE_FOR_DETAILS = "chat";

bool LooksLikeEmail(const std::string& email) {
    const size_t at = email.find('@');
    return !email.empty() && email.size() <= MAX_EMAIL_BYTES && at != std::string::npos && at > 0 &&
           email.find('.', at + 1) != std::string::npos;
}

void PutEveryFeature(LobbyRequest& request, int32_t state) {
    for (const char* feature : FEATURES) {
        request.store.PutPermissionState(request.account.actorId, feature, state);
    }
}

void ReplyPermissions(LobbyRequest& request) {
    request.Reply(LobbyPermissionHandlers::Permissions(request));
}

}  // namespace

WireObject LobbyPermissionHandlers::Permissions(LobbyRequest& request) {
    nlohmann::json features = nlohmann::json::array();
    for (const char* feature : FEATURES) {
        const int32_t state =
            request.store.PermissionState(request.account.actorId, feature).value_or(STATE_TERMS_NON_ACCEPTED);
        features.push_back({{"feature", feature}, {"state", state}});
    }
    WireObject permissions;
    permissions.putText("pm", nlohmann::json{{"features", features}}.dump());
    return permissions;
}

bool LobbyPermissionHandlers::IsAllowed(LobbyRequest& request, const char* feature) {
    return request.store.PermissionState(request.account.actorId, feature) == STATE_ALLOWED;
}

void LobbyPermissionHandlers::AcceptTerms(LobbyRequest& request) {
    PutEveryFeature(request, STATE_ALLOWED);
    ReplyPermissions(request);
}

void LobbyPermissionHandlers::SendParentsApproval(LobbyRequest& request) {
    if (!LooksLikeEmail(request.params.getText("e"))) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    // No mail leaves this backend: the approval waits until the terms are accepted in the player's name.
    PutEveryFeature(request, STATE_AWAITING_FIRST_PARENTAL_APPROVAL);
    ReplyPermissions(request);
}

void LobbyPermissionHandlers::UpdateDateOfBirth(LobbyRequest& request) {
    const double date = request.params.getDouble("d");
    // Dates from 1900 to today only.
    constexpr double EARLIEST_MS = -2'208'988'800'000.0;
    if (!(date >= EARLIEST_MS && date <= static_cast<double>(request.nowMs))) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    request.store.PutCounter(request.account.actorId, DATE_OF_BIRTH, {static_cast<int64_t>(date), 1});
    ReplyPermissions(request);
}

void LobbyPermissionHandlers::GetPermissions(LobbyRequest& request) {
    ReplyPermissions(request);
}

void LobbyPermissionHandlers::GetDetails(LobbyRequest& request) {
    WireObject details;
    const CounterRow born = request.store.Counter(request.account.actorId, DATE_OF_BIRTH);
    if (born.count > 0) {
        details.putDouble("dob", static_cast<double>(born.period));
    }
    // Only the state of the approval is kept, never the parent's address.
    details.putBool("pae", request.store.PermissionState(request.account.actorId, FEATURE_FOR_DETAILS) ==
                               STATE_AWAITING_FIRST_PARENTAL_APPROVAL);
    request.Reply(std::move(details));
}

}  // namespace tl::backend
