#include "client/managers/crossproduct/CrossProductDataActiveUser.h"

#include <algorithm>

#include "base/Text.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

std::optional<std::string> ActiveUserText(const Value& object, std::string_view key) {
    const Value& value = object.get(key);
    if (!value.isText()) {
        return std::nullopt;
    }
    return value.asText();
}

}  // namespace

Ref<CrossProductDataActiveUser> CrossProductDataActiveUser::FromObject(const Value& object) {
    if (!object.isMap()) {
        return nullptr;
    }
    auto user = New<CrossProductDataActiveUser>();
    if (std::optional<std::string> country = ActiveUserText(object, KEY_COUNTRY)) {
        user->Country = Text::ToLowerAscii(std::move(*country));
    }
    user->UserName = ActiveUserText(object, KEY_USER_NAME);
    user->LastApp = ActiveUserText(object, KEY_LAST_APP);
    user->Timestamp = object.get(KEY_TIMESTAMP).asNumber(-1);
    if (object.has(KEY_VIP_TIER)) {
        user->VipTier = ActiveUserText(object, KEY_VIP_TIER);
        user->VipExpiration = object.get(KEY_VIP_EXPIRATION).asNumber(-1);
        const bool expired =
            user->VipExpiration != -1 && static_cast<double>(OSConfig::GetDeviceTime()) > user->VipExpiration;
        if (user->VipTier && expired) {
            user->VipTier = std::nullopt;
            user->VipExpiration = -1;
        }
    }
    user->ProfileId = ActiveUserText(object, KEY_PROFILE_ID);
    user->RefreshToken = ActiveUserText(object, KEY_REFRESH_TOKEN);
    if (object.has(KEY_SNAPSHOT_OBJECT)) {
        user->SnapshotObject = object.get(KEY_SNAPSHOT_OBJECT);
    }
    return user;
}

Value CrossProductDataActiveUser::ToObject() const {
    Value object = Value::MakeMap();
    const auto setText = [&object](const char* key, const std::optional<std::string>& text) {
        if (text) {
            object.set(key, *text);
        }
    };
    setText(KEY_USER_NAME, UserName);
    setText(KEY_LAST_APP, LastApp);
    object.set(KEY_TIMESTAMP, Timestamp);
    setText(KEY_COUNTRY, Country);
    if (VipTier) {
        object.set(KEY_VIP_TIER, *VipTier);
        object.set(KEY_VIP_EXPIRATION, VipExpiration);
    }
    setText(KEY_PROFILE_ID, ProfileId);
    if (!SnapshotObject.isNull()) {
        object.set(KEY_SNAPSHOT_OBJECT, SnapshotObject);
    }
    return object;
}

std::optional<std::string> CrossProductDataActiveUser::GetSnapshot() const {
    const std::optional<std::string> name = ActiveUserText(SnapshotObject, KEY_LAST_PLAYED_SNAPSHOT);
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return ActiveUserText(SnapshotObject, *name);
}

}  // namespace tl
