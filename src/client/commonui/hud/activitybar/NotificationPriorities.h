#pragma once

#include <map>
#include <string>

#include "base/Object.h"

namespace tl {

/// How often the activity bar may show a bubble of each kind: one of a kind every ten seconds, so that a friend who
/// writes line after line does not cover the bar.
class NotificationPriorities final : public virtual Object {
public:
    static constexpr double SAME_TYPE_INTERVAL_MS = 10000;

    /// Whether a notification of the type may show now.
    bool IsAllowed(const std::string& type) const;
    /// Records that one of the type was accepted now.
    void LogReceived(const std::string& type);
    /// Moves the clock on; the bar calls it every frame.
    void Update(double deltaTime) { mNowMs += deltaTime; }

private:
    double mNowMs = 0;
    std::map<std::string, double, std::less<>> mLastAccepted;
};

}  // namespace tl
