/*
 * Decides from the runtime's description which platform record describes this client and answers
 * later questions from it. Initialize must run first: it selects a record, lets it fill itself and
 * notes the start time. Most questions then either test the record's type or pass on one of its
 * values. All of this lives in one process-wide state, which the two Force methods can give
 * another record. The country and device-information helpers at the end do not use that state.
 */
#include "client/config/OSConfig.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/app/DeltaTime.h"
#include "client/config/RuntimePlatforms.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

// The two start values form a pair, read together in Initialize, and mean something only in
// combination; GetDeviceTime adds the elapsed counter time to the wall time.
struct OSConfigState {
    Ref<IRuntimePlatform> record;
    std::optional<std::string> browserCountry;
    int64_t startWallMs = 0;
    double startCounterMs = 0;
};

OSConfigState& State() {
    // Created on first use and never deleted, so the state stays usable for code that runs while
    // other statics are being destroyed.
    static auto* state = new OSConfigState();
    return *state;
}

// Matches a tag anywhere in the text and respects case, which is why SelectRecord passes it the
// lowercased OS string.
template <size_t N>
bool ContainsAnyTag(std::string_view text, const std::array<std::string_view, N>& tags) {
    return std::any_of(tags.begin(), tags.end(),
                       [text](std::string_view tag) { return text.find(tag) != std::string_view::npos; });
}

template <size_t N>
bool EqualsAnyTag(std::string_view text, const std::array<std::string_view, N>& tags) {
    return std::any_of(tags.begin(), tags.end(), [text](std::string_view tag) { return text == tag; });
}

/// An Android device of low density becomes a Chromebook unless the player said that it is none.
Ref<IRuntimePlatform> AndroidOrChromebook(const PlatformDescription& runtime) {
    State().record = New<MobileConfig_Android>();  // the store reads the device's encrypted store from here on
    const Value choice = SmartSharedObject::GetObject(MobileConfig_Chromebook::WANTS_TO_BE_KEY);
    // The cast drops the fraction, so a density of 160.9 becomes 160 and still counts as low.
    const auto density = static_cast<int32_t>(runtime.screenDpi);
    // A missing choice counts as consent; any stored text other than VALUE_TRUE keeps the device
    // on the Android record.
    const bool choiceAllows = choice.isNull() || choice.asText() == MobileConfig_Chromebook::VALUE_TRUE;
    if (density <= OSConfig::CHROMEBOOK_MAX_DPI && choiceAllows) {
        return New<MobileConfig_Chromebook>();
    }
    return State().record;
}

// The first match wins, so the order of the tests decides for a string that carries the tags of
// several systems. A new platform has to be placed with that in mind.
Ref<IRuntimePlatform> SelectRecord(const PlatformDescription& runtime) {
    const std::string& os = runtime.os;
    const std::string lower = Text::ToLower(os);
    if (ContainsAnyTag(lower, WebConfig_Windows::WINDOWS_TAGS)) {
        return New<WebConfig_Windows>();
    }
    if (ContainsAnyTag(lower, WebConfig_Mac::MAC_TAGS)) {
        return New<WebConfig_Mac>();
    }
    // Linux needs the whole string, in its original case, to equal a tag. A longer string that
    // merely contains one falls through to the Android and Apple tests.
    if (EqualsAnyTag(os, WebConfig_Linux::LINUX_TAGS)) {
        return New<WebConfig_Linux>();
    }
    if (ContainsAnyTag(lower, MobileConfig_Android::ANDROID_TAGS)) {
        return AndroidOrChromebook(runtime);
    }
    if (ContainsAnyTag(lower, MobileConfig_IOS::APPLE_TAGS)) {
        return New<MobileConfig_IOS>();
    }
    throw ProgramError("Unsupported OS: " + os);
}

// Compares the exact dynamic type, so a class derived from the given one does not match. Before a
// record exists the answer is false.
bool IsRecord(const std::type_info& type) {
    const Ref<IRuntimePlatform>& record = State().record;
    if (!record) {
        return false;
    }
    const IRuntimePlatform& current = *record;
    return typeid(current) == type;
}

}  // namespace

void OSConfig::Initialize() {
    const PlatformDescription& runtime = PlatformDescription::Current();
    Ref<IRuntimePlatform> record = SelectRecord(runtime);
    record->process(runtime);
    // The record is stored after process has filled it, and here a Chromebook record replaces the
    // Android one that was set during selection.
    State().record = record;
    State().startWallMs = Clock::WallMs();
    State().startCounterMs = Clock::ProcessMs();
}

// Reduces the load address to the last label of its host. A host ending in ".co.uk:8080" yields
// "uk:8080" after the last dot, then "uk" without the port, and finally "gb".
void OSConfig::SetLoaderInfo(const std::string& loadAddress) {
    std::string address = Text::ToLower(loadAddress);
    for (std::string_view scheme : {"https://", "http://"}) {
        if (size_t at = address.find(scheme); at != std::string::npos) {
            address.erase(at, scheme.size());
        }
    }
    std::string host = address.substr(0, address.find('/'));
    const size_t lastDot = host.rfind('.');
    // A host without a dot is taken whole, so "localhost:8080" ends up as "localhost".
    std::string country = lastDot == std::string::npos ? host : host.substr(lastDot + 1);
    country = country.substr(0, country.find(':'));
    // This matters when the version query follows the host without a slash: "com?v=3" becomes
    // "com".
    country = country.substr(0, country.find("?v="));
    // The country code of the United Kingdom is "gb", although its web domain is "uk".
    State().browserCountry = country == "uk" ? std::string("gb") : country;
}

std::optional<std::string> OSConfig::GetBrowserCountry() {
    return State().browserCountry;
}

// Requires a record, since it dereferences without a test; IsInitialized tells whether one has
// been selected.
const IRuntimePlatform& OSConfig::Current() {
    return *State().record;
}

bool OSConfig::IsInitialized() {
    return static_cast<bool>(State().record);
}

const Ref<IRuntimePlatform>& OSConfig::record() {
    return State().record;
}

bool OSConfig::IsWeb() {
    return As<WebConfig_Base>(State().record) && Current().isWeb();
}

bool OSConfig::IsDesktop() {
    return As<WebConfig_Base>(State().record) && !Current().isWeb();
}

bool OSConfig::IsRunningAmbrel() {
    return !Current().isWeb();
}

bool OSConfig::IsMobile() {
    return static_cast<bool>(As<MobileConfig_Base>(State().record));
}

// The Chromebook record builds on WebConfig_Base, so it is named here beside the handheld records.
bool OSConfig::IsRealMobile() {
    return IsMobile() || IsChromeBook();
}

bool OSConfig::IsAndroid() {
    return IsRecord(typeid(MobileConfig_Android)) || IsChromeBook();
}

bool OSConfig::IsIOS() {
    return IsRecord(typeid(MobileConfig_IOS));
}

bool OSConfig::IsChromeBook() {
    return IsRecord(typeid(MobileConfig_Chromebook));
}

// True only for the installed edition; a browser on Windows has the same record type but fails
// IsDesktop.
bool OSConfig::IsRunningWindows() {
    return IsDesktop() && IsRecord(typeid(WebConfig_Windows));
}

bool OSConfig::IsRunningMacOS() {
    return IsDesktop() && IsRecord(typeid(WebConfig_Mac));
}

bool OSConfig::IsIpad() {
    return Current().deviceRevision() == "ipad";
}

std::string OSConfig::GetOS() {
    return Current().os();
}

int32_t OSConfig::GetStore() {
    return Current().store();
}

std::string OSConfig::GetFingerprintType() {
    return Current().fingerprintType();
}

std::string OSConfig::GetDeviceRevision() {
    return Current().deviceRevision();
}

bool OSConfig::ShouldHandleLostContext() {
    return Current().handleLostContext();
}

bool OSConfig::HalfResolutionRendering() {
    return Current().halfResolutionRendering();
}

bool OSConfig::IsHalfResolutionIOSDevice() {
    return IsIOS() && ContainsAnyTag(Current().rawDeviceRevision(), MobileConfig_IOS::DEVICE_REVISION_HALF_RESOLUTION);
}

bool OSConfig::HasNotch() {
    // Only the handheld records keep the OS string as their raw revision, and only iOS models are listed.
    return ContainsAnyTag(Current().rawDeviceRevision(), MobileConfig_IOS::DEVICE_REVISION_NOTCH_DEVICES);
}

bool OSConfig::IsLowEndDevice() {
    return IsIOS() &&
           ContainsAnyTag(Current().rawDeviceRevision(), MobileConfig_IOS::DEVICE_REVISION_SPECIFIC_LOW_END_LIST);
}

// With a start wall time of 1,000,000, a start counter of 200 and a last frame at 5,200, the
// result is 1,005,000. Later changes to the system clock have no effect, because the wall clock is
// read only at start.
int64_t OSConfig::GetDeviceTime() {
    return State().startWallMs + static_cast<int64_t>(DeltaTime::pLastTime - State().startCounterMs);
}

std::chrono::sys_time<std::chrono::milliseconds> OSConfig::GetDeviceDate() {
    return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(GetDeviceTime()));
}

// Skips the selection and replaces the record, but leaves the start times alone, so GetDeviceTime
// runs on without a jump.
void OSConfig::ForceAndroid() {
    Ref<IRuntimePlatform> record = New<MobileConfig_Android>();
    record->process(PlatformDescription::Current());
    State().record = record;
}

void OSConfig::ForceChromebook() {
    Ref<IRuntimePlatform> record = New<MobileConfig_Chromebook>();
    record->process(PlatformDescription::Current());
    State().record = record;
}

std::string CountryConfig::GetNearestCountry() {
    // The tests run from left to right, so the optional is read only when set and IsCountryValid
    // is never asked about an empty code.
    if (pNearestCountry && !pNearestCountry->empty() && SFSConfig::IsCountryValid(*pNearestCountry)) {
        return *pNearestCountry;
    }
    return DEFAULT_COUNTRY;
}

NativeDeviceInfo::NativeDeviceInfo(Callback<void()> callback) : mCallback(std::move(callback)) {}

// Initialize is called from here and not from the constructor, where a virtual call would not
// reach a derived provider's override.
void NativeDeviceInfo::OnConstructed() {
    Initialize();
}

void NativeDeviceInfo::Initialize() {
    // An empty callback is skipped, and the local copy stays valid even if the call changes
    // mCallback.
    if (Callback<void()> callback = mCallback) {
        callback();
    }
}

}  // namespace tl
