#pragma once

#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

/// Takes the push of the player's experience, level and currencies into the player's model.
class UserVariablesReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
