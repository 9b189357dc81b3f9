/*
 * Keeps the permission state of each feature by its key and replaces the whole set with each fill.
 * The fill methods all end in FromObject, which clears the map, reads the list and then announces
 * the change. Text that is missing or cannot be parsed goes the same way with an empty value, so
 * every feature falls back to DISABLED and listeners still hear of it.
 */
#include "client/online/models/social/UserGamePermissionsModel.h"

#include <string_view>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/online/models/social/UserGamePermissionState.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_PUSHED_PERMISSIONS = "pm";
constexpr std::string_view KEY_FEATURES = "features";
constexpr std::string_view KEY_FEATURE = "feature";
constexpr std::string_view PERMISSION_KEY_STATE = "state";

}  // namespace

UserGamePermissionsModel::UserGamePermissionsModel() : OnChanged(New<CustomSignal<>>()) {}

// The reference may point into the map, so it is good only until the next fill or Clean.
const Ref<UserGamePermissionState>& UserGamePermissionsModel::Get(const std::string& key) const {
    const auto found = mPermissions.find(key);
    return found == mPermissions.end() ? UserGamePermissionState::DISABLED : found->second;
}

bool UserGamePermissionsModel::IsAllowed(const std::string& key) const {
    return Get(key) == UserGamePermissionState::ALLOWED;
}

void UserGamePermissionsModel::ShowFeedbackIfNotAllowed(const std::optional<std::string>& key) const {
    if (key && !key->empty() && !IsAllowed(*key)) {
        // A feature without an entry reads as DISABLED, which has no popup, so nothing opens for
        // it.
        Get(*key)->ShowFeedback(*key);
    }
}

void UserGamePermissionsModel::FromString(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        FromObject(Value());
        return;
    }
    Result<Value> parsed = ParseJson(*text);
    if (!parsed) {
        LogWarn("feature permissions ignored: {}", parsed.error());
        FromObject(Value());
        return;
    }
    FromObject(parsed.value());
}

void UserGamePermissionsModel::FromSFSObject(const WireObject& params) {
    FromString(params.getOptionalText(KEY_PUSHED_PERMISSIONS));
}

void UserGamePermissionsModel::FromObject(const Value& object) {
    Clean();
    const Value& features = object.get(KEY_FEATURES);
    if (features.isList()) {
        for (const Value& entry : features.asList()) {
            const Value& feature = entry.get(KEY_FEATURE);
            if (feature.isText()) {
                // Assignment lets the last of several entries for one feature win.
                mPermissions[feature.asText()] =
                    UserGamePermissionState::fromInt(ToInt32(entry.get(PERMISSION_KEY_STATE).asNumber()));
            }
        }
    }
    // Comes after the loop so that listeners reading through Get see the complete new set.
    if (!OnChanged->isEmpty()) {
        OnChanged->dispatch();
    }
}

}  // namespace tl
