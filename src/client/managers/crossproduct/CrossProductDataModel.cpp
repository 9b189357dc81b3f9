#include "client/managers/crossproduct/CrossProductDataModel.h"

#include <algorithm>
#include <cctype>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/ApplicationId.h"
#include "client/social/MingleronHandler.h"
#include "client/social/session/Session.h"
#include "platform/storage/Keyring.h"

namespace tl {
namespace {

bool ActiveUsersSameText(std::string_view first, std::string_view second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string ActiveUsersSignedInRefreshToken() {
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!social || !social->handler()) {
        return {};
    }
    const Ref<SocialSession> session = social->handler()->GetSession();
    return session ? session->getHalvaneRefreshToken() : std::string();
}

}  // namespace

std::string CrossProductDataModel::RefreshTokenItem(std::string_view profileId) {
    return std::string(REFRESH_TOKEN_ITEM_PREFIX) + std::string(profileId);
}

bool CrossProductDataModel::KeepTokenInKeyring(CrossProductDataActiveUser& user) {
    if (!user.RefreshToken) {
        return false;
    }
    if (user.ProfileId && !user.RefreshToken->empty()) {
        Keyring::Store(RefreshTokenItem(*user.ProfileId), *user.RefreshToken);
    }
    return true;
}

void CrossProductDataModel::LoadTokenFromKeyring(CrossProductDataActiveUser& user) {
    if (!user.ProfileId) {
        return;
    }
    KeyringLookup found = Keyring::Lookup(RefreshTokenItem(*user.ProfileId));
    if (found.result == KeyringResult::Done) {
        user.RefreshToken = std::move(found.secret);
    }
}

void CrossProductDataModel::FetchData() {
    mUsers.clear();
    const std::optional<std::string> text = NativeApplicationController::GetFromAppGroup(ACTIVE_USERS_KEY);
    if (!text || text->empty()) {
        return;
    }
    Result<Value> list = ParseJson(*text);
    if (!list || !list.value().isList()) {
        LogWarn("active users: the shared list is not a list of records");
        return;
    }
    bool heldTokens = false;
    for (const Value& object : list.value().asList()) {
        Ref<CrossProductDataActiveUser> user = CrossProductDataActiveUser::FromObject(object);
        if (!user) {
            continue;
        }
        heldTokens = KeepTokenInKeyring(*user) || heldTokens;
        LoadTokenFromKeyring(*user);
        mUsers.push_back(std::move(user));
    }
    if (heldTokens) {
        Store();
        // The replaced value, tokens and all, would otherwise stay behind as the key's backup.
        NativeApplicationController::ClearBackupFromAppGroup(ACTIVE_USERS_KEY);
    }
}

Ref<CrossProductDataActiveUser> CrossProductDataModel::CurrentPlayerRecord() const {
    const Ref<UserModel>& player = GameModels::pUser;
    if (!player || player->UserName.empty()) {
        return nullptr;
    }
    auto user = New<CrossProductDataActiveUser>();
    user->UserName = player->UserName;
    user->Country = player->Country;
    if (user->Country) {
        user->Country = Text::ToLowerAscii(*user->Country);
    }
    user->LastApp = std::string(ApplicationId::VMR);
    user->Timestamp = static_cast<double>(OSConfig::GetDeviceTime());
    if (player->Vip && player->Vip->Tier) {
        user->VipTier = player->Vip->Tier;
        user->VipExpiration = player->Vip->GetExpirationDate().value_or(-1);
    }
    if (player->Halvane && !player->Halvane->ProfileId.empty()) {
        user->ProfileId = player->Halvane->ProfileId;
    }
    return user;
}

int32_t CrossProductDataModel::IndexOfSamePlayer(const CrossProductDataActiveUser& user) const {
    for (size_t index = 0; index < mUsers.size(); ++index) {
        const CrossProductDataActiveUser& other = *mUsers[index];
        const bool sameProfile = user.ProfileId && other.ProfileId == user.ProfileId;
        const bool sameName = user.UserName && other.UserName && ActiveUsersSameText(*other.UserName, *user.UserName) &&
                              other.Country == user.Country;
        if (sameProfile || sameName) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

void CrossProductDataModel::AddOrUpdateActiveUser() {
    Ref<CrossProductDataActiveUser> user = CurrentPlayerRecord();
    if (!user) {
        return;
    }
    if (const int32_t index = IndexOfSamePlayer(*user); index >= 0) {
        user->SnapshotObject = mUsers[static_cast<size_t>(index)]->SnapshotObject;
        user->RefreshToken = mUsers[static_cast<size_t>(index)]->RefreshToken;
        mUsers.erase(mUsers.begin() + index);
    }
    if (std::string token = ActiveUsersSignedInRefreshToken(); !token.empty() && user->ProfileId) {
        user->RefreshToken = std::move(token);
        Keyring::Store(RefreshTokenItem(*user->ProfileId), *user->RefreshToken);
    }
    mUsers.insert(mUsers.begin(), std::move(user));
    if (mUsers.size() > MAX_ACTIVE_USERS) {
        mUsers.resize(MAX_ACTIVE_USERS);
    }
    Store();
}

Ref<CrossProductDataActiveUser> CrossProductDataModel::GetUserByName(std::string_view userName,
                                                                     std::string_view country) const {
    for (const Ref<CrossProductDataActiveUser>& user : mUsers) {
        if (user->UserName && ActiveUsersSameText(*user->UserName, userName) && user->Country &&
            ActiveUsersSameText(*user->Country, country)) {
            return user;
        }
    }
    return nullptr;
}

void CrossProductDataModel::Store() const {
    Value list = Value::MakeList();
    for (const Ref<CrossProductDataActiveUser>& user : mUsers) {
        list.push(user->ToObject());
    }
    NativeApplicationController::SetToAppGroup(ACTIVE_USERS_KEY, StringifyJson(list));
}

}  // namespace tl
