#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The GL driver's own library, loaded on a thread of its own while the window system starts.
///
/// Making the window's GPU context loads the driver, and on a desktop with Mesa that is one large library with the
/// compiler it links: tens of milliseconds of relocation on the start-up's path, while the window system's start
/// before it (the display's connection, the input method, the screens) needs no driver. So the window starts the
/// load first, waits for it where the GL library is loaded, and the context's own load then finds the library in
/// the process. The load keeps the library local to itself, so that where the context uses another driver nothing
/// of it is seen, and lets go of it once the context is made: a library that the context took stays, one that it
/// did not unloads.
class GpuDriverLoadAhead final {
public:
    /// The file name of Mesa's software driver. Mesa's distributions ship their drivers as one library under a name
    /// a driver, so loading it under this name loads it for whichever of them the context chooses.
    static constexpr std::string_view MESA_DRIVER_FILE = "swrast_dri.so";
    /// Mesa's setting of its drivers' folders, separated by colons.
    static constexpr const char* DRIVERS_PATH_VARIABLE = "LIBGL_DRIVERS_PATH";

    /// Starts loading the driver on a thread of its own, where `DriverFile` names a file; at most once a process. The
    /// library's start reads the environment, so nothing changes it until `Wait` has returned. The window system
    /// sets the locale for a moment meanwhile, as its input method opens: the C library keeps the data of every
    /// locale that it has loaded, so a thread that reads the locale then finds the one or the other.
    static void Start();
    /// Waits until the load that `Start` began has ended; nothing when none is under way.
    static void Wait();
    /// Lets go of the library once the GPU context has been made (after `Wait`).
    static void Release();

    /// The driver's file: in the first folder of `driversPath` (the setting's value) that holds it when the setting
    /// is given, otherwise in the "dri" folder beside the system's GL library, `glFolder`; empty where none does.
    static std::string DriverFile(const char* driversPath, std::string_view glFolder);
    /// The driver's file that `Start` loads in this process: `DriverFile` of the setting as the environment has it
    /// now and of the folder of the GL library that the process links. Empty where the system has none, and then
    /// `Start` loads nothing and marks no step of it.
    static std::string SystemDriverFile();
    /// The file of the library that the load which `Start` began took in, once it has ended; empty when none did.
    static const std::string& loadedFile();
};

}  // namespace tl
