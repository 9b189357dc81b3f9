#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class IRuntimePlatform;

/// Which edition the client is (browser, installed desktop, Android, Chromebook, iOS), decided once when start-up
/// begins, and the questions every subsystem asks about it instead of looking at the runtime itself.
class OSConfig final {
public:
    static constexpr int32_t STORE_APPLE = 1;
    static constexpr int32_t STORE_ANDROID = 2;
    static constexpr int32_t STORE_WEB = 3;
    static constexpr int32_t CHROMEBOOK_MAX_DPI = 160;

    /// Selects and fills the platform record from the runtime's description and records the start time.
    /// An OS string that no record claims stops start-up with "Unsupported OS: " and the string.
    static void Initialize();
    /// Browser edition: takes the page country from the address the program was loaded from.
    static void SetLoaderInfo(const std::string& loadAddress);
    /// The page country; absent outside the browser edition.
    static std::optional<std::string> GetBrowserCountry();

    static bool IsWeb();
    static bool IsDesktop();
    static bool IsRunningAmbrel();
    static bool IsMobile();
    static bool IsRealMobile();
    static bool IsAndroid();
    static bool IsIOS();
    static bool IsChromeBook();
    static bool IsRunningWindows();
    static bool IsRunningMacOS();
    static bool IsIpad();
    static std::string GetOS();
    static int32_t GetStore();
    static std::string GetFingerprintType();
    static std::string GetDeviceRevision();
    static bool ShouldHandleLostContext();
    static bool HalfResolutionRendering();
    static bool IsHalfResolutionIOSDevice();
    static bool HasNotch();
    static bool IsLowEndDevice();

    /// The device clock, in milliseconds since the epoch: the start wall time plus the frame-clock time since, so
    /// it advances once per frame.
    static int64_t GetDeviceTime();
    static std::chrono::sys_time<std::chrono::milliseconds> GetDeviceDate();

    static void ForceAndroid();
    static void ForceChromebook();

    /// Whether a record has been selected.
    static bool IsInitialized();
    /// The selected record; null before `Initialize`.
    static const Ref<IRuntimePlatform>& record();

private:
    static const IRuntimePlatform& Current();
};

/// The countries that the start-up location lookup found for the player.
class CountryConfig final {
public:
    static constexpr const char* DEFAULT_COUNTRY = "ca";

    /// The country whose servers and content the player should use; absent until the lookup has answered.
    static inline std::optional<std::string> pNearestCountry;
    /// The country the player is in.
    static inline std::optional<std::string> pActualCountry;

    /// `pNearestCountry` when it is set and the endpoint data know it, else "ca".
    static std::string GetNearestCountry();
};

/// The device-information provider handed to the video-advert controller: ready at once, without an advertising
/// identifier or a fingerprint of its own.
class NativeDeviceInfo : public virtual Object {
public:
    explicit NativeDeviceInfo(Callback<void()> callback);
    void OnConstructed() override;

    virtual std::string GetIDFA() const { return "FAKE_IDFA_ID"; }
    virtual std::optional<std::string> GetFingerprint() const { return std::nullopt; }

protected:
    /// Calls the readiness callback; a provider that becomes ready later overrides it.
    virtual void Initialize();

    Callback<void()> mCallback;
};

}  // namespace tl
