/*
 * Checks which path is chosen for the Mesa driver file, and that a driver loaded ahead stays in
 * the process once a GPU context uses it. The first test builds temporary folders and only asks
 * for paths, so it loads nothing. The second goes through Start, Wait, context and Release in that
 * order, and is skipped where the system has no such driver.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuDriverLoadAhead.h"
#include "platform/io/TempFolder.h"

namespace tl {
namespace {

using test::TempFolder;

/// Where the driver's file is looked for: the folders of Mesa's setting, in turn, or the folder beside the GL library.
TEST(GpuDriverLoadAheadTest, TheDriverIsTheFirstOfTheSettingsFoldersThatHoldsItOrTheOneBesideTheGlLibrary) {
    const TempFolder temp;
    const std::filesystem::path empty = temp.path() / "empty";
    const std::filesystem::path mesa = temp.path() / "mesa";
    const std::filesystem::path other = temp.path() / "other";
    const std::filesystem::path gl = temp.path() / "gl";
    const std::filesystem::path notAFile = temp.path() / "not-a-file";
    for (const std::filesystem::path& folder : {empty, mesa, other, gl / "dri", notAFile}) {
        std::filesystem::create_directories(folder);
    }
    const std::string name(GpuDriverLoadAhead::MESA_DRIVER_FILE);
    for (const std::filesystem::path& folder : {mesa, other, gl / "dri"}) {
        std::ofstream(folder / name) << "driver";
    }
    // A folder that bears the driver's name: it exists, but the case that names notAFile expects
    // an empty answer, so existence alone must not count as a find.
    std::filesystem::create_directories(notAFile / name);

    struct Case {
        std::string driversPath;
        std::filesystem::path glFolder;
        std::string expected;
    };
    // A set path replaces the folder beside the GL library instead of adding to it: with only the
    // empty folder set, the answer is empty although gl/dri holds the file. Empty entries, as in
    // "::" before mesa, are passed over.
    const Case cases[] = {
        {"", gl, (gl / "dri" / name).string()},
        {mesa.string(), gl, (mesa / name).string()},
        {empty.string() + ":" + other.string() + ":" + mesa.string(), gl, (other / name).string()},
        {"::" + mesa.string(), gl, (mesa / name).string()},
        {empty.string(), gl, ""},
        {notAFile.string(), gl, ""},
        {"", empty, ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GpuDriverLoadAhead::DriverFile(c.driversPath.c_str(), c.glFolder.string()), c.expected)
            << "setting \"" << c.driversPath << "\", GL library in " << c.glFolder;
    }
    EXPECT_EQ(GpuDriverLoadAhead::DriverFile(nullptr, gl.string()), (gl / "dri" / name).string());
}

/// The driver loaded ahead is the library that a GPU context then takes, and it stays once let go of.
TEST(GpuDriverLoadAheadTest, TheDriverLoadedAheadIsTheOneTheContextTakesAndStaysWithIt) {
    const std::string file = GpuDriverLoadAhead::SystemDriverFile();
    if (file.empty()) {
        GTEST_SKIP() << "this system has no Mesa driver beside its GL library";
    }
    GpuDriverLoadAhead::Start();
    GpuDriverLoadAhead::Wait();
    ASSERT_EQ(GpuDriverLoadAhead::loadedFile(), file);
    std::string error;
    Ref<GpuContext> context = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(context) << error;
    GpuDriverLoadAhead::Release();
    // RTLD_NOLOAD hands back a handle only if the library is already resident, so this asks
    // without loading it. A handle given counts as one more reference, hence the dlclose.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(library, nullptr) << file << " was unloaded under the context";
    if (library) {
        dlclose(library);
    }
    context->dispose();
}

}  // namespace
}  // namespace tl
