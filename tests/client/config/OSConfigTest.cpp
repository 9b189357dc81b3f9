/*
 * Feeds made-up platform descriptions to the configuration and checks which platform, store and
 * device traits it derives from them. The description and the configuration are global, so a test
 * sets the description first and then calls Initialize, which reads it. The remaining tests cover
 * the country taken from the load address, the country fallback, the native device info and the
 * device clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Errors.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"
#include "client/config/RuntimePlatforms.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

// Restores the global platform state after each test, so that a description set in one test does
// not reach the next.
class OSConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The reset has to come first. After the test with the unknown OS, Initialize would
        // otherwise read "Plan 9" again and throw here.
        PlatformDescription::Reset();
        OSConfig::Initialize();
    }
    static void describe(const std::string& os, const std::string& playerType = "desktop", double dpi = 96) {
        PlatformDescription description;
        description.os = os;
        description.playerType = playerType;
        description.screenDpi = dpi;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
    }
};

TEST_F(OSConfigTest, EachRecordIsSelectedFromItsDescription) {
    struct Row {
        const char* os;
        const char* playerType;
        const char* platformString;
        int store;
        bool web;
        bool desktop;
        bool realMobile;
        bool android;
        bool ios;
    };
    // Two rows name two systems, and the order of the checks decides: "Mac OS 14 with linux" must
    // give mac, and an Android kernel string that starts with "Linux" must give android. The
    // player type separates web from desktop on the same OS.
    const Row rows[] = {
        {"Windows 10", "desktop", "windows-desktop", 3, false, true, false, false, false},
        {"Windows 10", "browser", "windows-web", 3, true, false, false, false, false},
        {"Mac OS 14 with linux", "desktop", "mac-desktop", 3, false, true, false, false, false},
        {"Linux", "desktop", "linux-desktop", 3, false, true, false, false, false},
        {"Linux", "browser", "linux-web", 3, true, false, false, false, false},
        {"Linux 5.10.43-android", "desktop", "android", 2, false, false, true, true, false},
        {"iPhone OS 17 iPhone12,1", "desktop", "ios", 1, false, false, true, false, true},
    };
    for (const Row& row : rows) {
        // A density of 400 keeps the Android row clear of the Chromebook rule, which applies up to
        // 160.
        describe(row.os, row.playerType, 400);
        EXPECT_EQ(OSConfig::GetOS(), row.platformString) << row.os;
        EXPECT_EQ(OSConfig::GetStore(), row.store) << row.os;
        EXPECT_EQ(OSConfig::IsWeb(), row.web) << row.os;
        EXPECT_EQ(OSConfig::IsDesktop(), row.desktop) << row.os;
        EXPECT_EQ(OSConfig::IsRunningAmbrel(), !row.web) << row.os;
        EXPECT_EQ(OSConfig::IsRealMobile(), row.realMobile) << row.os;
        EXPECT_EQ(OSConfig::IsAndroid(), row.android) << row.os;
        EXPECT_EQ(OSConfig::IsIOS(), row.ios) << row.os;
    }
    describe("Linux", "desktop");
    EXPECT_TRUE(OSConfig::ShouldHandleLostContext());
    EXPECT_EQ(OSConfig::GetFingerprintType(), "web");
    EXPECT_FALSE(OSConfig::HasNotch());
}

TEST_F(OSConfigTest, LowDensityAndroidIsAChromebookWhileThePlayerNeverSaidNo) {
    // Without a keyring nothing was ever stored, so only the density decides.
    describe("android", "desktop", 160);
    EXPECT_TRUE(OSConfig::IsChromeBook());
    EXPECT_TRUE(OSConfig::IsAndroid());
    // A Chromebook remains Android and real mobile, with the Android store, but counts as desktop
    // and not as mobile. Code that picks a layout and code that picks a store therefore get
    // different answers.
    EXPECT_TRUE(OSConfig::IsRealMobile());
    EXPECT_FALSE(OSConfig::IsMobile());
    EXPECT_TRUE(OSConfig::IsDesktop());
    EXPECT_EQ(OSConfig::GetOS(), "chromebook");
    EXPECT_EQ(OSConfig::GetStore(), OSConfig::STORE_ANDROID);
    describe("android", "desktop", 161);
    EXPECT_FALSE(OSConfig::IsChromeBook());
    EXPECT_TRUE(OSConfig::IsMobile());
    // The forced choice wins over the density, which is still 161.
    OSConfig::ForceChromebook();
    EXPECT_TRUE(OSConfig::IsChromeBook());
    OSConfig::ForceAndroid();
    EXPECT_FALSE(OSConfig::IsChromeBook());
}

TEST_F(OSConfigTest, IosModelListsMatchInAnyCase) {
    describe("iPhone OS iPhone2,1 ipod5,1");
    EXPECT_EQ(OSConfig::GetDeviceRevision(), "iphone");
    EXPECT_TRUE(OSConfig::IsLowEndDevice());
    EXPECT_FALSE(OSConfig::HasNotch());
    describe("iPhone OS iPhone11,8");
    EXPECT_TRUE(OSConfig::HasNotch());
    EXPECT_FALSE(OSConfig::ShouldHandleLostContext());
    // The model is written in capitals here and must still match its list entry.
    describe("iPad OS IPAD3,4");
    EXPECT_TRUE(OSConfig::IsIpad());
    EXPECT_TRUE(OSConfig::IsHalfResolutionIOSDevice());
    // The same model text on Android matches nothing, because the lists apply to iOS only.
    describe("android ipad3,4", "desktop", 400);
    EXPECT_FALSE(OSConfig::IsHalfResolutionIOSDevice());
    EXPECT_FALSE(OSConfig::IsLowEndDevice());
}

TEST_F(OSConfigTest, UnknownOsStopsStartUp) {
    PlatformDescription description;
    description.os = "Plan 9";
    // Set directly and not through describe(), which would already call Initialize outside the try
    // block.
    PlatformDescription::Set(description);
    try {
        OSConfig::Initialize();
        FAIL() << "an unknown OS was accepted";
    } catch (const ProgramError& error) {
        EXPECT_EQ(std::string(error.what()), "Unsupported OS: Plan 9");
    }
}

TEST_F(OSConfigTest, PageCountryComesFromTheLoadAddress) {
    struct Row {
        const char* address;
        const char* country;
    };
    // The country is the last label of the host in lower case, once scheme, port, path and query
    // are cut off. "play.tessaloom.uk:8080" gives "uk", which is turned into "gb", and a host
    // without a dot is returned whole.
    const Row rows[] = {
        {"https://play.tessaloom.uk:8080/game/client.swf?v=3", "gb"},
        {"http://cdn.example.DE/client", "de"},
        {"https://localhost:8080/x", "localhost"},
        {"file.example.com?v=12", "com"},
    };
    for (const Row& row : rows) {
        OSConfig::SetLoaderInfo(row.address);
        EXPECT_EQ(OSConfig::GetBrowserCountry().value_or("<none>"), row.country) << row.address;
    }
}

TEST(CountryConfig, UnknownOrMissingCountriesGiveTheFallback) {
    // The nearest country is a static optional, so the test empties it itself and does not rely on
    // what ran before.
    CountryConfig::pNearestCountry.reset();
    EXPECT_EQ(CountryConfig::GetNearestCountry(), "ca");
    CountryConfig::pNearestCountry = "";
    EXPECT_EQ(CountryConfig::GetNearestCountry(), "ca");
}

TEST(NativeDeviceInfo, CallsBackBeforeItIsHandedOut) {
    bool ready = false;
    // The callback runs inside the constructor, before info is assigned, so a callback must not
    // use the object through that variable.
    auto info = New<NativeDeviceInfo>([&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_EQ(info->GetIDFA(), "FAKE_IDFA_ID");
    EXPECT_FALSE(info->GetFingerprint());
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(OSConfigTest, TheDeviceClockAdvancesWithTheFrameClock) {
    constexpr int64_t START_WALL_MS = 1'700'000'000'000;
    Clock::SetWallMs(START_WALL_MS);
    // Starting at 500 and not at 0 shows that only progress since the start is counted: the final
    // result is 1000 ahead, not 1500.
    Clock::SetProcessMs(500);
    OSConfig::Initialize();
    DeltaTime::Init();
    Clock::SetWallMs(START_WALL_MS + 999'999);  // the device's own clock moving does not matter
    Clock::AdvanceProcessMs(1000);
    // The process clock has already moved by 1000, but device time follows the frame clock, which
    // stands still until Update.
    EXPECT_EQ(OSConfig::GetDeviceTime(), START_WALL_MS);
    DeltaTime::Update();
    EXPECT_EQ(OSConfig::GetDeviceTime(), START_WALL_MS + 1000);
    // The clock override is global too and TearDown does not lift it, so the test has to.
    Clock::UseRealClocks();
}

}  // namespace
}  // namespace tl
