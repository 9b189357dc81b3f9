#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

struct PlatformDescription;

/// The record of the platform the client runs on, chosen once at start-up by `OSConfig`.
class IRuntimePlatform : public virtual Object {
public:
    /// Fills the record from the runtime's description; called once, right after selection.
    virtual void process(const PlatformDescription& runtime) = 0;
    /// The OS string in lower case on the handheld family, "unknown" on the desktop family.
    virtual const std::string& rawDeviceRevision() const = 0;
    /// "ipad" or "iphone" on iOS, otherwise "unknown".
    virtual const std::string& deviceRevision() const = 0;
    /// The platform string sent to the servers.
    virtual const std::string& os() const = 0;
    virtual std::string fingerprintType() const = 0;
    /// 1 Apple, 2 Android, 3 web.
    virtual int32_t store() const = 0;
    /// GPU objects keep what they need to be rebuilt after a context loss.
    virtual bool handleLostContext() const = 0;
    /// Running inside a web page.
    virtual bool isWeb() const = 0;
    virtual bool halfResolutionRendering() const = 0;
};

/// The desktop family: the browser edition and the installed desktop applications.
class WebConfig_Base : public IRuntimePlatform {
public:
    void process(const PlatformDescription& runtime) override;
    const std::string& rawDeviceRevision() const override { return mUnknown; }
    const std::string& deviceRevision() const override { return mUnknown; }
    const std::string& os() const override { return mOs; }
    std::string fingerprintType() const override { return "web"; }
    /// Every concrete record overrides it.
    int32_t store() const override;
    bool handleLostContext() const override { return true; }
    bool isWeb() const override { return mIsWeb; }
    bool halfResolutionRendering() const override { return false; }

protected:
    /// "<name>-web" in a page, else "<name>-desktop".
    void setEditionOs(std::string_view name);

    std::string mOs;
    bool mIsWeb = false;

private:
    std::string mUnknown = "unknown";
};

/// The handheld family: Android and iOS.
class MobileConfig_Base : public IRuntimePlatform {
public:
    void process(const PlatformDescription& runtime) override;
    const std::string& rawDeviceRevision() const override { return mRawDeviceRevision; }
    const std::string& deviceRevision() const override { return mDeviceRevision; }
    const std::string& os() const override { return mOs; }
    std::string fingerprintType() const override { return mOs; }
    /// Every concrete record overrides it.
    int32_t store() const override;
    bool handleLostContext() const override { return true; }
    bool isWeb() const override { return false; }
    bool halfResolutionRendering() const override { return false; }

protected:
    std::string mRawDeviceRevision = "unknown";
    std::string mDeviceRevision = "unknown";
    std::string mOs = "unknown";
};

class WebConfig_Windows final : public WebConfig_Base {
public:
    static constexpr std::array<std::string_view, 1> WINDOWS_TAGS = {"windows"};
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
};

class WebConfig_Mac final : public WebConfig_Base {
public:
    static constexpr std::array<std::string_view, 1> MAC_TAGS = {"mac"};
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
};

class WebConfig_Linux final : public WebConfig_Base {
public:
    /// Compared with the OS string exactly, as the runtime gives it.
    static constexpr std::array<std::string_view, 1> LINUX_TAGS = {"Linux"};
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
};

/// An Android build on a Chromebook: of the desktop family, but counted as a real mobile device and as Android.
class MobileConfig_Chromebook final : public WebConfig_Base {
public:
    static constexpr const char* WANTS_TO_BE_KEY = "want_to_be_chromebook";
    static constexpr const char* VALUE_TRUE = "true";
    static constexpr const char* VALUE_FALSE = "false";
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
};

class MobileConfig_Android final : public MobileConfig_Base {
public:
    static constexpr std::array<std::string_view, 2> ANDROID_TAGS = {"android", "linux"};
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
};

class MobileConfig_IOS final : public MobileConfig_Base {
public:
    static constexpr std::array<std::string_view, 2> APPLE_TAGS = {"iphone", "ipad"};
    static constexpr std::array<std::string_view, 9> DEVICE_REVISION_NOTCH_DEVICES = {
        "iphone10,3", "iphone10,6", "iphone11,2", "iphone11,4", "iphone11,6",
        "iphone11,8", "iphone12,1", "iphone12,3", "iphone12,5"};
    static constexpr std::array<std::string_view, 15> DEVICE_REVISION_SPECIFIC_LOW_END_LIST = {
        "iphone1,1", "ipod1,1", "iphone1,2", "ipod2,1",   "iphone2,1", "ipod3,1", "ipad1,1", "iphone3,1",
        "ipod4,1",   "ipad2,1", "ipad2,4",   "iphone4,1", "ipod5,1",   "ipad2,5", "ipad2,6"};
    static constexpr std::array<std::string_view, 6> DEVICE_REVISION_HALF_RESOLUTION = {
        "ipad3,1", "ipad3,2", "ipad3,3", "ipad3,4", "ipad3,5", "ipad3,6"};
    void process(const PlatformDescription& runtime) override;
    int32_t store() const override;
    bool handleLostContext() const override { return false; }
};

}  // namespace tl
