/*
 * Counts failed logins per lower-case name and per address, and derives from count and last
 * failure time whether a new try must wait. The caller asks MayTry first and then reports the
 * outcome through Failed or Succeeded; IsWaiting and Note expect the caller to hold the lock.
 */
#include "backend/social/LoginThrottle.h"

#include <algorithm>

#include "base/Text.h"

namespace tl::backend {

bool LoginThrottle::MayTry(const std::string& name, const std::string& address, int64_t nowMs) {
    std::lock_guard lock(mLock);
    return !IsWaiting(mByName, Text::ToLowerAscii(name), FREE_FAILURES_PER_NAME, nowMs) &&
           !IsWaiting(mByAddress, address, FREE_FAILURES_PER_ADDRESS, nowMs);
}

void LoginThrottle::Failed(const std::string& name, const std::string& address, int64_t nowMs) {
    std::lock_guard lock(mLock);
    Note(mByName, Text::ToLowerAscii(name), nowMs);
    Note(mByAddress, address, nowMs);
}

void LoginThrottle::Succeeded(const std::string& name) {
    std::lock_guard lock(mLock);
    // Only the name's record goes; the address keeps its failures.
    mByName.erase(Text::ToLowerAscii(name));
}

bool LoginThrottle::IsWaiting(const Records& records, const std::string& key, int32_t freeFailures, int64_t nowMs) {
    const auto found = records.find(key);
    if (found == records.end() || found->second.count < freeFailures || nowMs - found->second.lastMs > MEMORY_MS) {
        return false;
    }
    // With 5 free failures, the 5th brings 1000 ms, the 8th 8000 ms and the 11th 64000 ms, cut to
    // 60000. Capping the shift at 16 keeps it from overflowing.
    const int32_t doublings = std::min(found->second.count - freeFailures, 16);
    const int64_t delay = std::min(FIRST_DELAY_MS << doublings, MAX_DELAY_MS);
    return nowMs - found->second.lastMs < delay;
}

void LoginThrottle::Note(Records& records, const std::string& key, int64_t nowMs) {
    if (records.size() >= MAX_RECORDS) {
        std::erase_if(records, [nowMs](const auto& entry) { return nowMs - entry.second.lastMs > MEMORY_MS; });
    }
    Failures& failures = records[key];
    if (nowMs - failures.lastMs > MEMORY_MS) {
        failures.count = 0;
    }
    failures.count += 1;
    failures.lastMs = nowMs;
}

}  // namespace tl::backend
