#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

/// A platform profile as the game sees it. Only what its callers use so far is declared; the social platform
/// client gives it the rest of its members.
class IFriend : public virtual Object {
public:
    /// The platform's id of the profile.
    virtual std::string profileId() const = 0;
};

}  // namespace tl
