#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backend/BackendProcess.h"
#include "backend/http/ConfigHandlers.h"
#include "backend/lobby/LobbyTestSupport.h"
#include "base/Json.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/social/MingleronHandler.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"
#include "support/TestKeyring.h"

namespace tl::test {

inline std::string FetchFrom(const std::string& address, const std::string& path) {
    httplib::Client http(address);
    httplib::Result reply = http.Get(path);
    EXPECT_TRUE(reply && reply->status == 200) << path;
    return reply ? reply->body : std::string();
}

/// What start-up leaves for a login against the backend at `address`: its settings and endpoint file, the request
/// facades, the platform client pointed at the test's country, the player's models and a private store.
inline void InstallLoginServices(const std::string& address) {
    PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
    LocalStore::ForgetOpened();
    ConnectionController::ResetInstance();
    if (!ServiceManager::pConfigService) {
        ServiceManager::pConfigService = New<ConfigService>();
    }
    if (!ServiceManager::pDistributorService) {
        ServiceManager::pDistributorService = New<DistributorService>();
    }
    GameModels::Create();
    GameModels::Clean();
    UserContentParser::Initialize();
    BackendAddresses::SetBackend(address);
    EXPECT_TRUE(ServiceManager::pConfigService->ApplyConfigData(FetchFrom(address, "/app/appsettings.json")));
    Result<Value> endpoint = ParseJson(FetchFrom(address, std::string("/endpoint/server_endpoint_") +
                                                              backend::http::ConfigHandlers::SERVER_VERSION + ".json"));
    EXPECT_TRUE(endpoint && SFSConfig::LoadFromObject(endpoint.value()));
    ServiceManager::pUserService = New<UserService>();
    ServiceManager::pVehicleService = New<VehicleService>();
    ServiceManager::pModerationService = New<ModerationService>();
    ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    const Ref<HalvaneSettings>& platform = ServiceManager::pConfigService->GetHalvaneSettings();
    Ref<MingleronHandler> handler = ServiceManager::pSocialService->handler();
    handler->InitializeHalvane(platform ? platform->pHalvaneAppKey : "", platform ? platform->pHalvaneGameId : "");
    handler->Initialize(nullptr, ServiceManager::pModerationService);
    ServiceManager::pSocialService->SetupServers(std::string("de"));
}

inline void UninstallLoginServices() {
    if (ServiceManager::pSocialService) {
        ServiceManager::pSocialService->Logout();
    }
    ConnectionController::ResetInstance();
    ServiceManager::pSocialService = nullptr;
    ServiceManager::pModerationService = nullptr;
    ServiceManager::pVehicleService = nullptr;
    ServiceManager::pUserService = nullptr;
    GameModels::pSocialModel = nullptr;
    GameModels::pTovrinCategorisation = nullptr;
    GameModels::pPermissions = nullptr;
    PrivateFiles::OverrideFreeSpace(std::nullopt);
    LocalStore::ForgetOpened();
}

/// A login of the service platform, as the new-account form makes it; the player has no game account yet.
inline void SignUpAt(const std::string& address, const std::string& name, const std::string& password) {
    httplib::Client http(address);
    const nlohmann::json body = {{"username", name}, {"password", password}, {"region", "de"}};
    httplib::Result reply = http.Post("/halvane/loginidentity/v2/logins/create", body.dump(), "application/json");
    ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->body : std::string("no reply"));
}

/// The real backend program over a folder of its own, and the client as start-up leaves it for a login: the
/// settings and endpoint file of that backend, the request facades, the platform client and a private store.
class LoginBackendWorld {
public:
    static constexpr const char* COUNTRY = "de";
    static constexpr int LOGIN_WAIT_MS = 20000;

    LoginBackendWorld() {
        // Nothing here may reach the keyring of whoever runs the tests; a private bus has a keyring of its own.
        if (!InPrivateSessionBus()) {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-login-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "content" / "app");
        std::ofstream bundle(mRoot / "content" / "app" / "precompiled_catalogs.bin", std::ios::binary);
        const Bytes bytes = backend::test::CatalogueBundleOf({});
        bundle.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bundle.close();
        StartBackend();
        PrivateFiles::SetApplicationRoot(mRoot / "client");
        mConnections = std::make_unique<ConnectionWorld>();
        InstallLoginServices(mAddress);
    }

    virtual ~LoginBackendWorld() {
        if (ServiceManager::pSocialService) {
            ServiceManager::pSocialService->Logout();
        }
        mConnections.reset();
        UninstallLoginServices();
        mBackend.reset();
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

    LoginBackendWorld(const LoginBackendWorld&) = delete;
    LoginBackendWorld& operator=(const LoginBackendWorld&) = delete;

    void SignUp(const std::string& name, const std::string& password) { SignUpAt(mAddress, name, password); }

    /// No clean end, as a server that dies does.
    void KillBackend() {
        mBackend->Signal(SIGKILL);
        mBackend->WaitForExit(5000);
    }

    /// Holds the server still, as one that hangs does: nothing sent to it from now on is answered until it goes on.
    /// Returns once it has stopped.
    void PauseBackend() {
        mBackend->Signal(SIGSTOP);
        const std::filesystem::path status = "/proc/" + std::to_string(mBackend->pid()) + "/stat";
        for (int look = 0; look < STOP_LOOKS && !Stopped(status); ++look) {
            ::usleep(STOP_LOOK_US);
        }
    }

    void ResumeBackend() { mBackend->Signal(SIGCONT); }

    template <class Predicate>
    bool frameUntil(Predicate done, int realMs = LOGIN_WAIT_MS) {
        return mConnections->frameUntil(done, realMs);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            mConnections->frame();
        }
    }

    const std::string& address() const { return mAddress; }
    const std::filesystem::path& root() const { return mRoot; }

private:
    void StartBackend() {
        mBackend = std::make_unique<BackendProcess>(std::vector<std::string>{
            "--data-dir", (mRoot / "state").string(), "--content", (mRoot / "content").string(), "--port", "0"});
        const std::string prefix = "listening on ";
        for (std::optional<std::string> line = mBackend->ReadLine(10000); line; line = mBackend->ReadLine(10000)) {
            if (line->rfind(prefix, 0) == 0) {
                mAddress = line->substr(prefix.size());
                return;
            }
        }
        ADD_FAILURE() << "the backend did not say where it listens";
    }

    std::filesystem::path mRoot;
    static constexpr int STOP_LOOKS = 5000;
    static constexpr useconds_t STOP_LOOK_US = 1000;

    /// Whether the process whose /proc status file this is has stopped: the state after the name's parenthesis.
    static bool Stopped(const std::filesystem::path& status) {
        std::ifstream file(status);
        const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t nameEnd = line.rfind(')');
        return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'T';
    }

    std::unique_ptr<BackendProcess> mBackend;
    std::string mAddress;
    std::unique_ptr<ConnectionWorld> mConnections;
};

}  // namespace tl::test
