/*
 * Keeps the remembered login in static fields and mirrors it in local storage. Init fills the
 * fields from the stored record, Save writes them back, and Reset drops the login but not the
 * site. A successful login enters through SetLoginData, which replaces the record and ends in
 * Save; a confirmed log-out with a profile id takes the same path with an empty password. The
 * automatic-login flow has a key of its own, so it can change without rewriting the record.
 */
#include "client/utils/storage/LoginHelper.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/config/OSConfig.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/storage/Keyring.h"

namespace tl {
namespace {

constexpr const char* SECRET_PASSWORD = "password";
constexpr const char* SECRET_REFRESH_TOKEN = "refreshtoken";

/// The editions whose key/value store is the per-site one keep the secrets apart; the encrypted store holds all.
bool SecretsLiveApart() {
    // Also true in the browser, so reading and writing the record test IsWeb as well before they
    // turn to the keyring.
    return !OSConfig::IsRealMobile();
}

// Tells a missing or non-text field, which gives no value, from a stored empty text.
std::optional<std::string> TextFieldOfRecord(const Value& record, const char* key) {
    const Value& field = record.get(key);
    return field.isText() ? std::optional<std::string>(field.asText()) : std::nullopt;
}

/// The record with its secrets from wherever the edition keeps them.
Value ReadLoginRecord() {
    Value record = SmartSharedObject::GetObject(LoginHelper::LOGIN_INFO_KEY);
    if (!record.isMap() || !SecretsLiveApart() || OSConfig::IsWeb()) {
        return record;
    }
    const KeyringLookup secrets = Keyring::Lookup(LoginHelper::SECRETS_ITEM_KEY);
    if (secrets.result != KeyringResult::Done) {
        return record;  // an older record may still carry them in the store; it is rewritten at the next save
    }
    Result<Value> parsed = ParseJson(secrets.secret);
    // Secrets that do not parse to a map leave the record's own fields in force.
    if (parsed && parsed.value().isMap()) {
        record.set(SECRET_PASSWORD, parsed.value().get(SECRET_PASSWORD).asText());
        record.set(SECRET_REFRESH_TOKEN, parsed.value().get(SECRET_REFRESH_TOKEN).asText());
    }
    return record;
}

// The password is a parameter because Save blanks it when the box is unchecked; the other values
// come straight from the fields.
void WriteLoginRecord(const std::string& password) {
    const std::string userName = LoginHelper::pUserName.value_or("");
    const std::string site = LoginHelper::pSite.value_or("");
    const bool apart = SecretsLiveApart();
    const std::string storedPassword = apart ? std::string() : password;
    const std::string storedToken = apart ? std::string() : LoginHelper::pRefreshToken;
    SmartSharedObject::SetObject(LoginHelper::LOGIN_INFO_KEY, Value::MakeMap({{"username", userName},
                                                                              {"password", storedPassword},
                                                                              {"site", site},
                                                                              {"profileid", LoginHelper::pProfileId},
                                                                              {SECRET_REFRESH_TOKEN, storedToken}}));
    if (!apart || OSConfig::IsWeb()) {
        return;  // the browser edition remembers no secret at all
    }
    const Value secrets =
        Value::MakeMap({{SECRET_PASSWORD, password}, {SECRET_REFRESH_TOKEN, LoginHelper::pRefreshToken}});
    if (Keyring::Store(LoginHelper::SECRETS_ITEM_KEY, StringifyJson(secrets)) != KeyringResult::Done) {
        LogInfo("no keyring: the password and the refresh token are not remembered");
    }
}

void EraseLoginRecord() {
    SmartSharedObject::CleanByKey(LoginHelper::LOGIN_INFO_KEY);
    if (SecretsLiveApart()) {
        Keyring::Erase(LoginHelper::SECRETS_ITEM_KEY);
    }
}

}  // namespace

void LoginHelper::Init() {
    const Value remember = SmartSharedObject::GetObject(REMEMBER_PASSWORD_KEY);
    // A setting that was never saved counts as checked.
    pRememberPasswordChecked = remember.isNull() || remember.asText() == "true";
    const Value record = ReadLoginRecord();
    sAutoLogin = false;
    const Value flow = SmartSharedObject::GetObject(LOGIN_FLOW_KEY);
    if (!flow.isNull()) {
        sAutoLogin = flow.asInt(FLOW_LOGIN_SCREEN) == FLOW_AUTOMATIC;
    }
    if (!record.isMap()) {
        Reset();
        return;
    }
    pIsValidData = true;
    pUserName = TextFieldOfRecord(record, "username");
    pUserPassword = TextFieldOfRecord(record, SECRET_PASSWORD);
    pSite = TextFieldOfRecord(record, "site");
    pProfileId = record.get("profileid").asText();
    pRefreshToken = record.get(SECRET_REFRESH_TOKEN).asText();
    // The password may be missing, the user name and the site may not. With site "de" and an empty
    // user name, Reset clears the login while pSite stays "de".
    if (!pUserName || pUserName->empty() || !pSite || pSite->empty()) {
        Reset();
    }
}

void LoginHelper::ValidateSite() {
    // Lower case serves the lookup only; pSite keeps its spelling. With a site set,
    // pGameParameters is dereferenced, so it must be loaded before this call.
    if (pSite && !CatalogsModel::pGameParameters->isCountryValid(Text::ToLower(*pSite))) {
        Reset();
        pSite.reset();
    }
}

void LoginHelper::Reset() {
    EraseLoginRecord();
    SmartSharedObject::CleanByKey(REMEMBER_USER_NAME_KEY);
    // Unlike the removals above, this write is skipped when free space is short. An old automatic
    // flow then stays stored, but without a record the next Init ends in Reset and switches
    // automatic login off again.
    SmartSharedObject::SetObject(LOGIN_FLOW_KEY, FLOW_LOGIN_SCREEN);
    sAutoLogin = false;
    pIsValidData = false;
    pUserName.reset();
    pUserPassword.reset();
    pProfileId.clear();
    pRefreshToken.clear();
}

void LoginHelper::SetLoginData(const std::string& user, const std::string& password, const std::string& country,
                               const std::string& profileId, const std::string& refreshToken) {
    // Reset cannot stand in for this call: onLogOutAnswer passes pProfileId and pRefreshToken by
    // reference, and clearing those fields would empty the arguments before they are assigned
    // below.
    EraseLoginRecord();
    SmartSharedObject::SetObject(LOGIN_FLOW_KEY, FLOW_LOGIN_SCREEN);
    pUserName = user;
    pUserPassword = password;
    pSite = country;
    pProfileId = profileId;
    pRefreshToken = refreshToken;
    // Holds for this run even with the box unchecked; Save then stores FLOW_LOGIN_SCREEN, so the
    // next Init reads false.
    sAutoLogin = true;
    pIsValidData = true;
    Save();
}

void LoginHelper::Save() {
    SmartSharedObject::SetObject(REMEMBER_PASSWORD_KEY, pRememberPasswordChecked ? "true" : "false");
    const std::string password = pRememberPasswordChecked ? pUserPassword.value_or("") : std::string();
    const int32_t flow = pRememberPasswordChecked ? FLOW_AUTOMATIC : FLOW_LOGIN_SCREEN;
    WriteLoginRecord(password);
    SmartSharedObject::SetObject(LOGIN_FLOW_KEY, flow);
}

void LoginHelper::setAutoLogin(bool value) {
    sAutoLogin = value;
    SmartSharedObject::SetObject(LOGIN_FLOW_KEY, value ? FLOW_AUTOMATIC : FLOW_LOGIN_SCREEN);
}

void LoginHelper::CleanAttemp() {
    pUsernameAttemp.reset();
    pPasswordAttemp.reset();
    pSiteAttemp.reset();
    pProfileIdAttemp.reset();
    pRefreshTokenAttemp.reset();
    pAccessTokenAttempt.reset();
    pAccessTokenActiveExpiration = -1;
}

void LoginHelper::ShowLogOutPrompt() {
    SimpleYesNoPopup::OpenWith("SURE_LOGOUT", "DLVMOBILE_LOGOUT", &LoginHelper::onLogOutAnswer);
}

void LoginHelper::onLogOutAnswer(int32_t answer) {
    if (answer != SimpleYesNoPopup::RESPONSE_YES) {
        return;
    }
    if (!pProfileId.empty()) {
        // The identity stays for the next login; the password does not.
        SetLoginData(pUserName.value_or(""), "", pSite.value_or(""), pProfileId, pRefreshToken);
        // Must follow SetLoginData, which switches automatic login on and, with the box checked,
        // stores FLOW_AUTOMATIC.
        setAutoLogin(false);
    }
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
}

}  // namespace tl
