#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tl {

/// Who logged in last on this device, whether the next start logs in by itself, and the credentials of the login
/// under way. The password and the refresh token are never kept in the per-site store: the installed desktop
/// edition keeps them in the keyring, the mobile editions keep the whole record encrypted, the browser forgets them.
class LoginHelper final {
public:
    static constexpr const char* REMEMBER_PASSWORD_KEY = "RememberPasswordCheck";
    static constexpr const char* LOGIN_INFO_KEY = "LoginInfo";
    static constexpr const char* LOGIN_FLOW_KEY = "LoginFlow";
    static constexpr const char* REMEMBER_USER_NAME_KEY = "RemeberUserName";  // spelt so; only ever removed
    /// The keyring item of the desktop edition that holds the record's two secrets.
    static constexpr const char* SECRETS_ITEM_KEY = "LoginInfo.secrets";
    static constexpr int32_t FLOW_AUTOMATIC = 0;
    static constexpr int32_t FLOW_LOGIN_SCREEN = 1;

    static inline std::optional<std::string> pUserName;
    static inline std::optional<std::string> pUserPassword;
    static inline std::optional<std::string> pSite;
    static inline std::string pProfileId;
    static inline std::string pRefreshToken;
    static inline bool pIsValidData = false;
    static inline bool pRememberPasswordChecked = true;
    static inline std::optional<std::string> pCountryPossibility;

    static inline std::optional<std::string> pUsernameAttemp;
    static inline std::optional<std::string> pPasswordAttemp;
    static inline std::optional<std::string> pSiteAttemp;
    static inline std::optional<std::string> pProfileIdAttemp;
    static inline std::optional<std::string> pRefreshTokenAttemp;
    static inline std::optional<std::string> pAccessTokenAttempt;
    static inline double pAccessTokenActiveExpiration = -1;

    /// Reads the remembered login; a record without a user name or a site is forgotten.
    static void Init();
    /// Forgets the remembered login when the game no longer offers its site.
    static void ValidateSite();
    /// Forgets the remembered login; the site is kept.
    static void Reset();
    /// Remembers a successful login and switches automatic login on.
    static void SetLoginData(const std::string& user, const std::string& password, const std::string& country,
                             const std::string& profileId = {}, const std::string& refreshToken = {});
    /// Writes the remembered login in the edition's form; an unchecked box stores no password and no automatic login.
    static void Save();
    static bool autoLogin() { return sAutoLogin; }
    /// Also writes the login flow.
    static void setAutoLogin(bool value);
    static void CleanAttemp();
    /// Asks whether to log out; yes keeps the identity without the password and goes to the login screen.
    static void ShowLogOutPrompt();

private:
    static void onLogOutAnswer(int32_t answer);

    static inline bool sAutoLogin = false;
};

}  // namespace tl
