#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace tl::backend {

/// Slows down the guessing of passwords. After a few failed logins of one name, or from one address, each further
/// try waits out a delay that doubles with every failure, up to a limit; a try within the delay is refused before
/// any password is hashed. A successful login forgets its name's failures. Safe to share between threads.
class LoginThrottle final {
public:
    static constexpr int32_t FREE_FAILURES_PER_NAME = 5;
    /// Many players may share an address (a school, a family), so it is allowed more.
    static constexpr int32_t FREE_FAILURES_PER_ADDRESS = 20;
    static constexpr int64_t FIRST_DELAY_MS = 1000;
    static constexpr int64_t MAX_DELAY_MS = 60000;
    /// Failures this old are forgotten.
    static constexpr int64_t MEMORY_MS = 15 * 60000;
    /// Records kept before the forgotten ones are cleared out.
    static constexpr size_t MAX_RECORDS = 100000;

    /// Whether a login of the name from the address may be tried now.
    bool MayTry(const std::string& name, const std::string& address, int64_t nowMs);
    void Failed(const std::string& name, const std::string& address, int64_t nowMs);
    void Succeeded(const std::string& name);

private:
    struct Failures {
        int32_t count = 0;
        int64_t lastMs = 0;
    };
    using Records = std::map<std::string, Failures>;

    static bool IsWaiting(const Records& records, const std::string& key, int32_t freeFailures, int64_t nowMs);
    static void Note(Records& records, const std::string& key, int64_t nowMs);

    std::mutex mLock;
    Records mByName;  // by the name in lower case
    Records mByAddress;
};

}  // namespace tl::backend
