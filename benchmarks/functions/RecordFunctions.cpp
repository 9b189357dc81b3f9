// The first run of each of the game's functions, in the order they first ran, for tools/order-functions.
//
// Linked into the game only in a build with TL_RECORD_FUNCTIONS, whose code calls `__cyg_profile_func_enter` at
// the start of every function; this file is compiled without those calls. With TL_FUNCTIONS_FOLDER set, a thread writes
// the functions that have run so far, as their offsets in the program, to FOLDER/PID.functions every two seconds, so
// that the list survives a game that is ended by a signal.

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

/// The program's code lies within this many bytes of its load address; functions start on 16-byte boundaries.
constexpr uintptr_t MAX_PROGRAM_BYTES = uintptr_t{256} << 20;
constexpr uintptr_t FUNCTION_ALIGNMENT_SHIFT = 4;
constexpr uint32_t MAX_FUNCTIONS = 1u << 20;
constexpr auto WRITE_EVERY = std::chrono::seconds(2);

// Plain arrays, so that recording a function allocates nothing and calls nothing that is itself recorded.
uint8_t gSeen[MAX_PROGRAM_BYTES >> FUNCTION_ALIGNMENT_SHIFT];
uint32_t gInFirstRunOrder[MAX_FUNCTIONS];
std::atomic<uint32_t> gCount{0};
uintptr_t gLoadAddress = 0;  // 0 until recording starts

void WriteFunctionsRun(const std::string& folder) {
    const std::string path = folder + "/" + std::to_string(getpid()) + ".functions";
    const std::string partial = path + ".partial";
    FILE* out = std::fopen(partial.c_str(), "w");
    if (out == nullptr) {
        return;
    }
    const uint32_t count = std::min(gCount.load(), MAX_FUNCTIONS);
    for (uint32_t i = 0; i < count; ++i) {
        std::fprintf(out, "%x\n", gInFirstRunOrder[i]);
    }
    std::fclose(out);
    std::rename(partial.c_str(), path.c_str());
}

__attribute__((constructor(101))) void StartRecording() {
    const char* folder = std::getenv("TL_FUNCTIONS_FOLDER");
    if (folder == nullptr) {
        return;
    }
    gLoadAddress = _r_debug.r_map->l_addr;
    std::thread([directory = std::string(folder)]() {
        for (;;) {
            std::this_thread::sleep_for(WRITE_EVERY);
            WriteFunctionsRun(directory);
        }
    }).detach();
}

}  // namespace

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(function) - gLoadAddress;
    if (gLoadAddress == 0 || offset >= MAX_PROGRAM_BYTES) {
        return;
    }
    uint8_t& seen = gSeen[offset >> FUNCTION_ALIGNMENT_SHIFT];
    if (seen != 0) {
        return;
    }
    seen = 1;
    const uint32_t index = gCount.fetch_add(1, std::memory_order_relaxed);
    if (index < MAX_FUNCTIONS) {
        gInFirstRunOrder[index] = static_cast<uint32_t>(offset);
    }
}

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
