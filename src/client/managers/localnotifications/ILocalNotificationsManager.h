#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

/// A platform's notification service: asks the player's permission, schedules notifications and reports the one
/// the player selected.
class ILocalNotificationsManager : public virtual Object {
public:
    using Selected = Callback<void(int32_t id, const std::optional<std::string>& data)>;

    /// Calls `ready` once the service can schedule, and `selected` whenever the player selects a notification.
    virtual void Init(const Callback<void()>& ready, const Selected& selected) = 0;
    /// Whether the permission to notify has not been asked for yet.
    virtual bool IsPendingToAsk() = 0;
    /// Asks the device for the permission.
    virtual void CheckAndRequest() = 0;
    /// Schedules a notification `delaySeconds` from now; `extra` is always empty, `data` comes back on selection.
    virtual void createNotification(int32_t id, double delaySeconds, const std::string& title,
                                    const std::string& message, const std::string& extra,
                                    const std::optional<std::string>& data) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace tl
