#pragma once

#include <cstdint>

namespace tl::test {

/// The seed of the convenience draws of the games and backends that a test program starts, one a test program: the
/// whole number in `TL_RANDOM_SEED` when that is set, which replays a failed run's draws, or else one from the system.
/// The first call prints it and puts it in this process's environment, which every program started from here
/// inherits; a game run in this process restarts its draws from it (`RandomCustom::SeedDraws`).
uint64_t GamesSeed();

/// Has every test of the program start the convenience draws of its own process from `GamesSeed`: what a test draws
/// is then the same whichever tests ran before it in the program and however many draws their frames made.
void ReplayDrawsInEveryTest();

}  // namespace tl::test
