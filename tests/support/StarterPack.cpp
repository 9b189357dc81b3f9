/*
 * Runs the Python content compiler through a shell and gives back its status with all that it
 * printed. A starter pack compile first copies any earlier compiled pack into the output folder,
 * so that the compiler finds stamps there. The paths are relative, so the working folder matters.
 */
#include "support/StarterPack.h"

#include <cstdio>

namespace tl::test {
namespace {

constexpr const char* COMPILER_STAMPS = ".stamps.json";

std::filesystem::path CompiledPack() {
    return std::filesystem::current_path() / "build" / "content";
}

}  // namespace

CompilerRun RunContentCompiler(const std::filesystem::path& source, const std::filesystem::path& out) {
    const std::string command = "PYTHONPATH=content /usr/bin/python3 -m compiler --source '" + source.string() +
                                "' --out '" + out.string() + "' 2>&1";
    CompilerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) {
        run.output += buffer;
    }
    // A wait status, not a bare exit code: an exit with 1 reads as 256 here, and only zero means
    // success.
    run.status = pipe ? pclose(pipe) : -1;
    if (!pipe) {
        run.output = "the compiler could not be started: " + command;
    }
    return run;
}

void SeedWithCompiledPack(const std::filesystem::path& out) {
    const std::filesystem::path compiled = CompiledPack();
    // Without its stamps file, a folder does not count as a compiled pack.
    if (!std::filesystem::exists(compiled / COMPILER_STAMPS)) {
        return;
    }
    std::filesystem::create_directories(out);
    std::filesystem::copy(compiled, out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

CompilerRun CompileStarterPack(const std::filesystem::path& out) {
    SeedWithCompiledPack(out);
    return RunContentCompiler("content", out);
}

}  // namespace tl::test
