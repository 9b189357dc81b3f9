/*
 * Gives a test an empty folder below the system's temporary one, named after the process and the
 * running test. It can only be made while a test runs, and one at a time, as a second would get
 * the same path.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tl::test {

/// A fresh folder for one test, removed afterwards.
class TempFolder final {
public:
    TempFolder() {
        mPath =
            std::filesystem::temp_directory_path() /
            ("tl-io-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() { std::filesystem::remove_all(mPath); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace tl::test
