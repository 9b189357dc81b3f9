// Opening links: only web addresses, handed to the desktop's opener as one argument, with no shell between.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "PollUntil.h"
#include "TempFolder.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

/// Puts a stand-in for xdg-open first on the PATH, which writes its argument count and arguments to a file.
class SystemBrowserTest : public testing::Test {
protected:
    SystemBrowserTest() {
        std::filesystem::path opener = mFolder.path() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record().string() << ".part\"\n"
                              << "mv \"" << record().string() << ".part\" \"" << record().string() << "\"\n";
        chmod(opener.c_str(), 0755);
        const char* path = std::getenv("PATH");
        mOldPath = path ? path : "";
        setenv("PATH", (mFolder.path().string() + ":" + mOldPath).c_str(), 1);
    }
    ~SystemBrowserTest() override { setenv("PATH", mOldPath.c_str(), 1); }

    std::filesystem::path record() const { return mFolder.path() / "opened.txt"; }

    std::vector<std::string> recordedLines() const {
        std::ifstream file(record());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    test::TempFolder mFolder;
    std::string mOldPath;
};

TEST_F(SystemBrowserTest, HandsAWebAddressOverAsOneArgument) {
    const std::string address = "https://example.org/news?a=1&b=$(touch%20x);c";
    ASSERT_TRUE(SystemBrowser::Open(address));
    ASSERT_TRUE(test::PollUntil([&] { return std::filesystem::exists(record()); }));
    EXPECT_EQ(recordedLines(), (std::vector<std::string>{"1", address}));
    EXPECT_FALSE(std::filesystem::exists(mFolder.path() / "x"));
}

TEST_F(SystemBrowserTest, RefusesEverythingButHttpAndHttps) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.org",
                                "ftp://example.org/", "--help", "http://", "https://example.org/a\nb", "plain words"}) {
        EXPECT_FALSE(SystemBrowser::Open(address)) << address;
    }
    test::PollUntil([] { return false; }, 100);
    EXPECT_FALSE(std::filesystem::exists(record()));
}

// Every test program finds a do-nothing opener first on its PATH, so that a game under test opens no page in the
// browser of whoever runs the tests.
TEST(TestProgramOpener, TheOpenerOnThePathIsTheTestProgramsStandIn) {
    FILE* found = popen("command -v xdg-open", "r");
    ASSERT_TRUE(found);
    char line[512] = {};
    const bool read = fgets(line, sizeof line, found) != nullptr;
    pclose(found);
    ASSERT_TRUE(read);
    EXPECT_NE(std::string(line).find("tl-opener-"), std::string::npos) << line;
}

}  // namespace
}  // namespace tl
