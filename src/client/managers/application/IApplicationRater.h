#pragma once

#include "base/Object.h"

namespace tl {

/// A component that counts the player's significant events and shows the store's rating prompt.
class IApplicationRater : public virtual Object {
public:
    virtual void UserDidSignificantEvent() = 0;
    virtual void TryToShowPrompt() = 0;
    virtual void GoToRatePage() = 0;
    virtual void Reset() = 0;
    virtual bool HasRated() const = 0;
    virtual bool HasDeclined() const = 0;
    virtual bool HasMeetConditions() const = 0;
    /// Whether an in-game rating was shown.
    virtual bool ShowInGameRate() = 0;
    virtual bool IsInGameRateSupported() const = 0;
};

}  // namespace tl
