#pragma once

#include <filesystem>
#include <string>

namespace tl::test {

/// What a run of the content compiler gave: its exit status and what it printed.
struct CompilerRun {
    int status = -1;
    std::string output;
    bool succeeded() const { return status == 0; }
};

/// Runs the content compiler of content/ (tests run from the source folder) over `source` into `out`.
CompilerRun RunContentCompiler(const std::filesystem::path& source, const std::filesystem::path& out);

/// Puts the pack as tools/compile-content left it in build/content into `out`, stamps included, in place of files of
/// the same names: a compiler run into it then runs only the jobs whose inputs differ, and its stamps make the result
/// the same as a clean build's. A clean build of the whole pack is minutes of a busy machine, and several test
/// programs at once each want one. Leaves `out` as it is when there is no compiled pack to start from.
void SeedWithCompiledPack(const std::filesystem::path& out);

/// Compiles the starter pack (content/) into `out`, started from the compiled pack.
CompilerRun CompileStarterPack(const std::filesystem::path& out);

}  // namespace tl::test
