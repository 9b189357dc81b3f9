#include "support/GamesSeed.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "base/Random.h"

namespace tl::test {
namespace {

/// The seed that the environment names, as the game itself reads it, or one from the system.
uint64_t ChooseSeed() {
    if (const char* text = std::getenv(RandomCustom::SEED_VARIABLE)) {
        const char* end = text + std::strlen(text);
        uint64_t seed = 0;
        const auto [stop, error] = std::from_chars(text, end, seed);
        if (error == std::errc() && stop == end && stop != text) {
            return seed;
        }
    }
    return std::random_device{}();
}

/// Restarts the process's draws from the games' seed before each test builds its fixture.
class DrawsFromTheSeed final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { RandomCustom::SeedDraws(GamesSeed()); }
};

}  // namespace

uint64_t GamesSeed() {
    static const uint64_t seed = [] {
        const uint64_t chosen = ChooseSeed();
        const std::string text = std::to_string(chosen);
        ::setenv(RandomCustom::SEED_VARIABLE, text.c_str(), 1);
        std::printf("the games draw from seed %s (%s=%s replays their draws)\n", text.c_str(),
                    RandomCustom::SEED_VARIABLE, text.c_str());
        std::fflush(stdout);
        return chosen;
    }();
    return seed;
}

void ReplayDrawsInEveryTest() {
    // Chosen and put in the environment now, before the tests start any thread that reads it.
    GamesSeed();
    // gtest owns its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(new DrawsFromTheSeed());
}

}  // namespace tl::test
