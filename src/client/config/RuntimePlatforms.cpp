/*
 * Implements the records among which OSConfig chooses, each turning the runtime's description into
 * an OS name, a store and, for handhelds, a device revision. Every process runs its base version
 * first and then sets its own values, so the base defaults remain where nothing more specific is
 * known.
 */
#include "client/config/RuntimePlatforms.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

constexpr const char* STORE_NOT_OVERRIDDEN = "extending class should override get store()";

}  // namespace

void WebConfig_Base::process(const PlatformDescription& runtime) {
    // Only the player type "desktop", in any case, means an installed edition; every other value,
    // even an empty one, counts as web.
    mIsWeb = Text::ToLower(runtime.playerType) != "desktop";
}

// A record that does not override this makes OSConfig::GetStore throw.
int32_t WebConfig_Base::store() const {
    throw ProgramError(STORE_NOT_OVERRIDDEN);
}

// Reads mIsWeb, so WebConfig_Base::process must have run before: "windows" becomes "windows-web"
// or "windows-desktop".
void WebConfig_Base::setEditionOs(std::string_view name) {
    mOs = std::string(name) + (mIsWeb ? "-web" : "-desktop");
}

void MobileConfig_Base::process(const PlatformDescription& runtime) {
    // The whole OS string is kept in lower case, because OSConfig searches it for listed device
    // models.
    mRawDeviceRevision = Text::ToLower(runtime.os);
    mDeviceRevision = "unknown";
    mOs = "unknown";
}

int32_t MobileConfig_Base::store() const {
    throw ProgramError(STORE_NOT_OVERRIDDEN);
}

void WebConfig_Windows::process(const PlatformDescription& runtime) {
    WebConfig_Base::process(runtime);
    setEditionOs("windows");
}

int32_t WebConfig_Windows::store() const {
    return OSConfig::STORE_WEB;
}

void WebConfig_Mac::process(const PlatformDescription& runtime) {
    WebConfig_Base::process(runtime);
    setEditionOs("mac");
}

int32_t WebConfig_Mac::store() const {
    return OSConfig::STORE_WEB;
}

void WebConfig_Linux::process(const PlatformDescription& runtime) {
    WebConfig_Base::process(runtime);
    setEditionOs("linux");
}

int32_t WebConfig_Linux::store() const {
    return OSConfig::STORE_WEB;
}

void MobileConfig_Chromebook::process(const PlatformDescription& runtime) {
    WebConfig_Base::process(runtime);
    // Set directly, without the web or desktop ending that setEditionOs would add.
    mOs = "chromebook";
}

int32_t MobileConfig_Chromebook::store() const {
    // Belongs to the Android store although the record builds on the web base.
    return OSConfig::STORE_ANDROID;
}

void MobileConfig_Android::process(const PlatformDescription& runtime) {
    MobileConfig_Base::process(runtime);
    mOs = "android";
}

int32_t MobileConfig_Android::store() const {
    return OSConfig::STORE_ANDROID;
}

void MobileConfig_IOS::process(const PlatformDescription& runtime) {
    MobileConfig_Base::process(runtime);
    mOs = "ios";
    if (mRawDeviceRevision.find("ipad") != std::string::npos) {
        // OSConfig::IsIpad compares with exactly this string. A device that names neither "ipad"
        // nor "iphone" keeps "unknown" from the base.
        mDeviceRevision = "ipad";
    } else if (mRawDeviceRevision.find("iphone") != std::string::npos) {
        mDeviceRevision = "iphone";
    }
}

int32_t MobileConfig_IOS::store() const {
    return OSConfig::STORE_APPLE;
}

}  // namespace tl
