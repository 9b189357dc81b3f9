#include "platform/gpu/GpuDriverLoadAhead.h"

#include <EGL/egl.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "platform/TimingLog.h"

namespace tl {

namespace {

/// The timing log's names: the load from its start until the window saw it end, and the window's wait for it.
constexpr std::string_view LOAD_STEP = "gpu-driver-load-ahead";
constexpr std::string_view WAIT_STEP = "gpu-driver-wait";
constexpr std::string_view DRIVERS_FOLDER = "dri";

/// The load under way or done: written by its thread, read by the main thread only after joining it.
struct DriverLoad {
    DriverLoad() = default;
    DriverLoad(const DriverLoad&) = delete;
    DriverLoad& operator=(const DriverLoad&) = delete;
    /// A program that ends before its window waited for the load waits for it here: a thread that is still running
    /// as it is destroyed would end the program with a fault.
    ~DriverLoad() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    std::string file;
    std::thread thread;
    void* library = nullptr;
    std::string error;
    double tookMs = 0;
    uint32_t step = 0;
    std::string loadedFile;
    bool started = false;
};

DriverLoad& TheLoad() {
    static DriverLoad load;
    return load;
}

void LoadLibrary(DriverLoad& load) {
    const double begin = TimingLog::NowMs();
    // Local, so that nothing of a library that the context does not take is seen by the libraries loaded later;
    // the context's own load makes it global.
    load.library = dlopen(load.file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!load.library) {
        const char* error = dlerror();
        load.error = error ? error : "unknown";
    }
    load.tookMs = TimingLog::NowMs() - begin;
}

bool IsFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The folder of the system's GL library, which the game links: Mesa installs its drivers' folder beside it.
std::string GlLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&eglGetProcAddress), &info) == 0 || !info.dli_fname) {
        return {};
    }
    const std::string_view path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

std::string GpuDriverLoadAhead::DriverFile(const char* driversPath, std::string_view glFolder) {
    std::vector<std::string> folders;
    if (driversPath && driversPath[0]) {
        // Mesa takes the first folder of its setting that holds the driver.
        for (std::string_view paths = driversPath; !paths.empty();) {
            const size_t colon = std::min(paths.find(':'), paths.size());
            if (colon > 0) {
                folders.emplace_back(paths.substr(0, colon));
            }
            paths.remove_prefix(std::min(colon + 1, paths.size()));
        }
    } else if (!glFolder.empty()) {
        folders.push_back(std::string(glFolder) + "/" + std::string(DRIVERS_FOLDER));
    }
    for (const std::string& folder : folders) {
        std::string file = folder + "/" + std::string(MESA_DRIVER_FILE);
        if (IsFile(file)) {
            return file;
        }
    }
    return {};
}

std::string GpuDriverLoadAhead::SystemDriverFile() {
    return DriverFile(std::getenv(DRIVERS_PATH_VARIABLE), GlLibraryFolder());
}

void GpuDriverLoadAhead::Start() {
    DriverLoad& load = TheLoad();
    if (load.started) {
        return;
    }
    load.started = true;
    load.file = SystemDriverFile();
    if (load.file.empty()) {
        return;
    }
    load.step = TimingLog::BeginStep(LOAD_STEP);
    try {
        load.thread = std::thread(LoadLibrary, std::ref(load));
    } catch (const std::system_error& error) {
        // Without a thread the context loads the driver itself, as it always can.
        LogWarn("the GL driver is loaded with the window: no thread to load it ahead ({})", error.what());
        TimingLog::EndStep(LOAD_STEP, std::exchange(load.step, 0));
    }
}

void GpuDriverLoadAhead::Wait() {
    DriverLoad& load = TheLoad();
    if (!load.thread.joinable()) {
        return;
    }
    const uint32_t waitStep = TimingLog::BeginStep(WAIT_STEP);
    load.thread.join();
    TimingLog::EndStep(WAIT_STEP, waitStep);
    TimingLog::EndStep(LOAD_STEP, std::exchange(load.step, 0));
    if (load.library) {
        load.loadedFile = load.file;
        LogInfo("the GL driver's library {} loaded ahead in {:.1f} ms", load.file, load.tookMs);
    } else {
        LogWarn("the GL driver's library {} does not load ahead: {}", load.file, load.error);
    }
}

void GpuDriverLoadAhead::Release() {
    DriverLoad& load = TheLoad();
    Wait();
    if (load.library) {
        dlclose(std::exchange(load.library, nullptr));
    }
}

const std::string& GpuDriverLoadAhead::loadedFile() {
    return TheLoad().loadedFile;
}

}  // namespace tl
