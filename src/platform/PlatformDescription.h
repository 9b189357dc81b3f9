#pragma once

#include <cstdint>
#include <string>

namespace tl {

/// What the runtime says about itself and the device: the OS string, the player type, the runtime version, the
/// screen and the user-interface language.
///
/// The shipped client describes the installed Linux desktop edition. Tests describe another edition by setting a
/// different description, which is how that edition's logic is exercised.
struct PlatformDescription {
    static constexpr const char* OS_LINUX = "Linux";
    static constexpr const char* PLAYER_DESKTOP = "desktop";
    static constexpr const char* PLAYER_BROWSER = "browser";
    static constexpr const char* PLAYER_STANDALONE = "standalone";
#if defined(__aarch64__) || defined(__arm__)
    static constexpr const char* DEFAULT_CPU_ARCHITECTURE = "ARM";
#else
    static constexpr const char* DEFAULT_CPU_ARCHITECTURE = "x86";
#endif

    /// The operating-system string, exactly "Linux" on the shipped edition.
    std::string os = OS_LINUX;
    /// How the program runs: "desktop" (installed), "browser" (inside a web page) or "standalone".
    std::string playerType = PLAYER_DESKTOP;
    /// A three-letter platform code, a space, then the version as four numbers with commas: "LNX 12,0,0,0".
    std::string runtimeVersion = "LNX 12,0,0,0";
    /// Dots per inch of the screen.
    double screenDpi = 96.0;
    int32_t screenResolutionX = 1920;
    int32_t screenResolutionY = 1080;
    /// The user-interface language code, such as "en" or "pt".
    std::string language = "en";
    /// Whether the runtime can show a web page inside the game's window.
    bool embeddedWebView = true;
    /// Whether the runtime is a debugging build of itself.
    bool isDebugger = false;
    /// The processor's family: "x86" or "ARM".
    std::string cpuArchitecture = DEFAULT_CPU_ARCHITECTURE;
    /// Who made the runtime, and for which system.
    std::string manufacturer = "Tessaloom Linux";

    /// The first number of the version, 0 when it cannot be read.
    int32_t runtimeMajorVersion() const;
    /// The second number of the version, 0 when it cannot be read.
    int32_t runtimeMinorVersion() const;
    /// The three-letter code before the version numbers.
    std::string runtimePlatformCode() const;

    /// The description in force.
    static const PlatformDescription& Current();
    /// Replaces the description in force (at start-up from the device, in tests by hand).
    static void Set(const PlatformDescription& description);
    /// Back to the shipped edition's description, with the device's screen and language when they were detected.
    static void Reset();
    /// Reads the screen's size and density and the user's language from the system; keeps the defaults for what
    /// it cannot tell.
    static void DetectScreen();
};

}  // namespace tl
