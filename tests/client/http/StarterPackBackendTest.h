/*
 * Compiles the content once per suite into a temporary root and serves it from there, then walks
 * every test through the two client loads that later requests build on. Settings come first and
 * the endpoint file second, both asked of one ConfigService while frames are stepped until its
 * signal arrives. The backend address and SFSConfig are static, so SetUp and TearDown both put
 * them into a known state.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/http/ClientHttpFixture.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "support/StarterPack.h"

namespace tl::test {

/// A suite with one real backend that serves the starter pack compiled from the source tree. Each test starts with
/// the client pointed at it and its application settings and endpoint file loaded, as the game's start-up loads them.
class StarterPackBackendTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sRoot = std::filesystem::temp_directory_path() / ("tl-starter-pack-" + std::to_string(getpid()));
        // A process id can come round again, so a directory of the same name may remain from a run
        // that ended before its teardown.
        std::filesystem::remove_all(sRoot);
        std::filesystem::create_directories(sRoot / "content");
        const CompilerRun compiled = CompileStarterPack(sRoot / "content");
        ASSERT_TRUE(compiled.succeeded()) << "run from the source tree: " << compiled.output;
        sBackend = new RealBackend(sRoot);
    }
    static void TearDownTestSuite() {
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }

    void SetUp() override {
        // A failed compile leaves the pointer null, because the assertion in SetUpTestSuite
        // returns before the backend is made.
        ASSERT_TRUE(sBackend && !sBackend->base().empty()) << "the backend did not start";
        BackendAddresses::SetBackend(sBackend->base());
        SFSConfig::Clean();
        Ref<ConfigService> config = New<ConfigService>();
        bool settingsLoaded = false;
        config->pConfigDataLoaded->add([&] { settingsLoaded = true; });
        config->GetConfigData();
        ASSERT_TRUE(mFrames.StepUntil([&] { return settingsLoaded; })) << "no application settings";
        bool endpointLoaded = false;
        // The listener goes on before the call, since GetServerHost may signal before it returns.
        config->pEndpointFileLoaded->add([&] { endpointLoaded = true; });
        config->GetServerHost();
        ASSERT_TRUE(mFrames.StepUntil([&] { return endpointLoaded; })) << "no endpoint file";
    }
    void TearDown() override {
        BackendAddresses::SetBackend(BackendAddresses::DEFAULT_BACKEND);
        SFSConfig::Clean();
    }

    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    ClientFrames mFrames;
};

}  // namespace tl::test
