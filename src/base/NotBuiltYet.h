#pragma once

#include <string_view>

namespace tl {

/// Marks a call into a part of the game that is declared but not written yet. Logs once per name; the caller
/// then does the harmless thing and never reports a success that did not happen.
/// `git grep NotBuiltYet` is the whole list of what is missing.
void NotBuiltYet(std::string_view what);

}  // namespace tl
