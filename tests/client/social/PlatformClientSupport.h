/*
 * Stands up one complete social client inside a test and turns its callback-driven calls into
 * blocking ones. Construction loads the settings from a backend over HTTP and fills the static
 * pointers in ServiceManager and GameModels; destruction logs out and clears them again. Because
 * that state is shared by the whole process, one instance should be alive at a time. Each account
 * step starts a request, then polls the platform until a callback reports a reply or an error, and
 * the tokens from one step feed the login that follows.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "client/config/OSConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/social/ErrorResponse.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/platform/SessionService.h"
#include "client/social/session/Session.h"
#include "platform/PlatformIo.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {

/// One client of the service platform in this process, as the game builds it: the settings of a running
/// backend, the player and social models, and the social service over an initialised platform client.
class PlatformClient final {
public:
    static constexpr const char* COUNTRY = "de";
    // Limit for a single wait, not for a whole scenario: SignUpAndLogIn waits three times in a
    // row, so it can take about 45 seconds before it gives up.
    static constexpr int WAIT_MS = 15000;

    PlatformClient(const std::string& backendAddress, const std::filesystem::path& root) : mAddress(backendAddress) {
        OSConfig::Initialize();
        PrivateFiles::SetApplicationRoot(root);
        PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
        LocalStore::ForgetOpened();
        ServiceManager::pConfigService = New<ConfigService>();
        httplib::Client http(backendAddress);
        httplib::Result settings = http.Get("/app/appsettings.json");
        // The test on settings comes first because a failed connection leaves no response to read
        // a body from. A failed expectation doesn't stop the constructor, which is why the
        // platform settings are checked for null further down.
        EXPECT_TRUE(settings && ServiceManager::pConfigService->ApplyConfigData(settings->body));
        GameModels::pUser = New<UserModel>();
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pModerationService = New<ModerationService>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        const Ref<HalvaneSettings>& platform = ServiceManager::pConfigService->GetHalvaneSettings();
        // handler() goes through pSocialService, so this can only run once the social service has
        // been assigned.
        handler()->InitializeHalvane(platform ? platform->pHalvaneAppKey : "",
                                     platform ? platform->pHalvaneGameId : "");
        handler()->Initialize(nullptr, ServiceManager::pModerationService);
        social()->SetupServers(std::string(COUNTRY));
    }

    ~PlatformClient() {
        // Logging out needs the services still in place, and the ten polls after it give work
        // started by the logout a chance to run before the pointers are cleared.
        social()->Logout();
        frames(10);
        // The social service goes before the moderation service because its handler was
        // initialised with the latter.
        ServiceManager::pSocialService = nullptr;
        ServiceManager::pModerationService = nullptr;
        ServiceManager::pConfigService = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pUser = nullptr;
        // Ends the fixed free space figure set in the constructor, so that it doesn't carry over
        // into whatever the process runs next.
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
    }

    // A copy would log out and clear the shared pointers a second time when destroyed.
    PlatformClient(const PlatformClient&) = delete;
    PlatformClient& operator=(const PlatformClient&) = delete;

    static const Ref<SocialService>& social() { return ServiceManager::pSocialService; }
    static Ref<MingleronHandler> handler() { return ServiceManager::pSocialService->handler(); }

    // Polls a fixed number of times whatever happens, at least 1 ms apart, so frames(10) takes 10
    // ms or more. Use until() when there is a condition to wait for.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            PollPlatformIo();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Polls the platform until `done`, or until the time is up.
    template <class Predicate>
    bool until(Predicate done, int waitMs = WAIT_MS) {
        // The steady clock keeps the limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        // The condition is tested before the deadline, so one that already holds returns true
        // without polling, and a reply delivered by the last poll still counts even if the time
        // has run out by then.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            PollPlatformIo();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Makes a platform login; the reply object, or the error.
    std::pair<Value, Ref<RestError>> CreateAccount(const std::string& name, const std::string& password) {
        std::pair<Value, Ref<RestError>> outcome;
        bool done = false;
        social()->HalvaneCreateAccount(name, password, COUNTRY, "checksum", "",
                                       Callback<void(const Value&)>([&](const Value& reply) {
                                           outcome.first = reply;
                                           done = true;
                                       }),
                                       Callback<void(const Ref<RestError>&)>([&](const Ref<RestError>& error) {
                                           outcome.second = error;
                                           done = true;
                                       }),
                                       "waf-token");
        // On a timeout neither callback has filled the pair, so the error is null just as on
        // success; the failed expectation is what tells them apart.
        EXPECT_TRUE(until([&] { return done; }));
        return outcome;
    }

    /// The token grant of the login identity: the tokens, or the error.
    std::pair<Value, Ref<RestError>> Tokens(const std::string& name, const std::string& password) {
        std::pair<Value, Ref<RestError>> outcome;
        bool done = false;
        // Goes straight to SessionService with the connect URL of the handler's session, rather
        // than through the social service as the other two steps do.
        SessionService::requestTokens(handler()->GetSession()->getHalvaneConnectURL(), name, password,
                                      SessionService::TokensCallback([&](const Value& reply) {
                                          outcome.first = reply;
                                          done = true;
                                      }),
                                      SessionService::FailureCallback([&](const Ref<RestError>& error) {
                                          outcome.second = error;
                                          done = true;
                                      }));
        EXPECT_TRUE(until([&] { return done; }));
        return outcome;
    }

    /// The platform login of the login chain with the given tokens: null on success, else the failure reason.
    Value LogIn(const std::string& name, const std::string& password, const Value& tokens) {
        bool done = false;
        Value failure;
        // Expects the reply object from Tokens() unchanged: the profile id, both tokens and the
        // expiry are read from it by these exact keys.
        social()->LoginToDLVNet(name, password, COUNTRY, tokens.get("profileId").asText(),
                                tokens.get("refresh_token").asText(), tokens.get("access_token").asText(),
                                tokens.get("expires_in").asInt(), Callback<void()>([&] { done = true; }),
                                SocialService::LoginFailure([&](const Value& reason) {
                                    failure = reason;
                                    done = true;
                                }));
        // The success callback only sets the flag, so failure keeps its initial null, which
        // callers read as success. A timeout returns null too, but with a failed expectation
        // recorded.
        EXPECT_TRUE(until([&] { return done; }));
        return failure;
    }

    /// A new account, signed in.
    void SignUpAndLogIn(const std::string& name, const std::string& password) {
        // The ASSERT macros return from the enclosing function, so this one has to be void, and a
        // failure skips the remaining steps here but doesn't end the calling test.
        ASSERT_FALSE(CreateAccount(name, password).second);
        const auto [tokens, refused] = Tokens(name, password);
        ASSERT_FALSE(refused);
        ASSERT_TRUE(LogIn(name, password, tokens).isNull());
    }

private:
    std::string mAddress;
};

}  // namespace tl::test
