/*
 * Builds a variant of the content pack for a scenario: it copies the sources, changes parameters
 * and files in the copy, and runs the Python compiler on it. The paths to the pack start from the
 * current folder, so the process must run where `content` lies. The pack's own files are only
 * read. Failures to parse or compile are thrown, the latter with the compiler's output.
 */
#include "support/play/PackCopy.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "base/Value.h"
#include "support/StarterPack.h"

namespace tl::test {
namespace {

constexpr const char* GAME_PARAMETERS = "catalogues/gameParameters.json";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

Value ReadParameters(const std::filesystem::path& file) {
    Result<Value> read = ParseJson(ReadText(file));
    if (!read) {
        throw std::runtime_error("the pack's game parameters do not read: " + read.error());
    }
    return read.value();
}

void SetParameters(const std::filesystem::path& source, const std::map<std::string, std::string>& parameters) {
    const std::filesystem::path file = source / GAME_PARAMETERS;
    Value values = ReadParameters(file);
    for (const auto& [name, value] : parameters) {
        // Each value is stored as text, the form that `PackParameter` reads back; parameters not
        // named in the map keep their values.
        values.set(name, Value(value));
    }
    // The stream is a temporary that closes at the end of this statement, so the file is whole
    // before the compiler reads it.
    std::ofstream(file) << StringifyJson(values, 1);
}

void Compile(const std::filesystem::path& source, const std::filesystem::path& out) {
    // The shell joins the error output to the standard output, so that the one pipe carries both
    // and the exception can show why the compiler failed.
    const std::string command = "PYTHONPATH='" + source.string() + "' /usr/bin/python3 -m compiler --source '" +
                                source.string() + "' --out '" + out.string() + "' --jobs 3 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    // `pclose` waits for the command and gives its status; anything but 0 counts as a failure.
    if (!pipe || pclose(pipe) != 0) {
        throw std::runtime_error("the pack's copy does not compile:\n" + output);
    }
}

}  // namespace

std::filesystem::path CompilePackWith(const std::filesystem::path& folder,
                                      const std::map<std::string, std::string>& parameters,
                                      const std::map<std::string, std::filesystem::path>& replacedFiles) {
    const std::filesystem::path source = folder / "pack-source";
    const std::filesystem::path out = folder / "content";
    // The source copy is made afresh on every call, so that no parameter or replaced file of an
    // earlier call in the same folder lives on.
    std::filesystem::remove_all(source);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::current_path() / "content", source,
                          std::filesystem::copy_options::recursive);
    SetParameters(source, parameters);
    // Replacements come after the parameters: one that replaces the parameter file itself wins
    // over everything in `parameters`.
    for (const auto& [relative, replacement] : replacedFiles) {
        std::filesystem::copy_file(replacement, source / relative, std::filesystem::copy_options::overwrite_existing);
    }
    // A copy compiled before keeps its own outputs: the compiler runs again only what the copy changed since.
    if (!std::filesystem::exists(out)) {
        SeedWithCompiledPack(out);
    }
    Compile(source, out);
    return out;
}

std::string PackParameter(const std::string& name) {
    const Value values = ReadParameters(std::filesystem::current_path() / "content" / GAME_PARAMETERS);
    const Value& value = values[name];
    // A parameter that is present but is not text, such as a JSON number, also gives the empty
    // string.
    return value.isText() ? value.asText() : std::string();
}

const std::map<std::string, std::string>& ShortRoundsParameters() {
    static const std::map<std::string, std::string> parameters = {
        {"deathmatchRoundTime", "1"},
        {"battleEndKillGoal", "3"},
    };
    return parameters;
}

}  // namespace tl::test
