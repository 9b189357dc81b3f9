#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tl::test {

/// A copy of the starter pack (content/, as tests run from the source folder) whose game parameters a scenario
/// sets, such as a one-minute round, compiled by the content compiler into `folder`/content: a fixture, so that the
/// backend and the game run the pack's numbers without a branch in their code. Returns the compiled folder; throws
/// when the compiler fails.
/// `replacedFiles` puts other source files (by their path below content/) in place of the pack's own, such as a
/// course world that a scenario can drive straight through.
std::filesystem::path CompilePackWith(const std::filesystem::path& folder,
                                      const std::map<std::string, std::string>& parameters,
                                      const std::map<std::string, std::filesystem::path>& replacedFiles = {});

/// The pack's own value of a game parameter (content/, as tests run from the source folder); empty when the pack has
/// none. Throws when the game parameters do not read.
std::string PackParameter(const std::string& name);

/// The parameters of the rounds' scenarios: a one-minute deathmatch round that ends at 3 blasts.
const std::map<std::string, std::string>& ShortRoundsParameters();

}  // namespace tl::test
