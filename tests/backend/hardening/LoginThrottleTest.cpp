// The guessing of passwords is slowed per name and per address: a few failures are free, then each try waits out a
// delay that doubles with every failure, up to its limit; a success forgets its name's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/social/LoginThrottle.h"

namespace tl::backend {
namespace {

constexpr int64_t START_MS = 1'000'000;
constexpr const char* HOME = "10.0.0.1";
constexpr const char* SCHOOL = "10.0.0.2";

TEST(LoginThrottleTest, AFewFailuresOfANameAreFreeThenEachTryWaitsLongerUpToTheLimit) {
    LoginThrottle throttle;
    for (int32_t failure = 0; failure < LoginThrottle::FREE_FAILURES_PER_NAME; ++failure) {
        ASSERT_TRUE(throttle.MayTry("Victim", HOME, START_MS)) << failure;
        throttle.Failed("Victim", HOME, START_MS);
    }
    // The name's delay holds whatever the case of the name and wherever the try comes from.
    EXPECT_FALSE(throttle.MayTry("victim", SCHOOL, START_MS + LoginThrottle::FIRST_DELAY_MS - 1));
    EXPECT_TRUE(throttle.MayTry("Victim", SCHOOL, START_MS + LoginThrottle::FIRST_DELAY_MS));
    EXPECT_TRUE(throttle.MayTry("Someone", HOME, START_MS)) << "other names are not held up";

    // Each further failure doubles the wait, which never passes the limit.
    int64_t now = START_MS;
    int64_t delay = LoginThrottle::FIRST_DELAY_MS;
    for (int32_t failure = 0; failure < 10; ++failure) {
        throttle.Failed("Victim", HOME, now);
        delay = std::min(delay * 2, LoginThrottle::MAX_DELAY_MS);
        EXPECT_FALSE(throttle.MayTry("Victim", SCHOOL, now + delay - 1)) << failure;
        EXPECT_TRUE(throttle.MayTry("Victim", SCHOOL, now + delay)) << failure;
        now += delay;
    }
    EXPECT_EQ(delay, LoginThrottle::MAX_DELAY_MS);

    throttle.Succeeded("VICTIM");
    EXPECT_TRUE(throttle.MayTry("Victim", SCHOOL, now)) << "a success forgets the name's failures";
}

TEST(LoginThrottleTest, ManyNamesGuessedFromOneAddressHoldUpThatAddressAlone) {
    LoginThrottle throttle;
    for (int32_t failure = 0; failure < LoginThrottle::FREE_FAILURES_PER_ADDRESS; ++failure) {
        const std::string name = "player" + std::to_string(failure);
        ASSERT_TRUE(throttle.MayTry(name, HOME, START_MS)) << failure;
        throttle.Failed(name, HOME, START_MS);
    }
    EXPECT_FALSE(throttle.MayTry("fresh", HOME, START_MS + 1)) << "a new name from the guessing address waits";
    EXPECT_TRUE(throttle.MayTry("fresh", SCHOOL, START_MS + 1));
    EXPECT_TRUE(throttle.MayTry("fresh", HOME, START_MS + LoginThrottle::FIRST_DELAY_MS));
    // Failures older than the memory are forgotten.
    EXPECT_TRUE(throttle.MayTry("fresh", HOME, START_MS + LoginThrottle::MEMORY_MS + 1));
}

}  // namespace
}  // namespace tl::backend
