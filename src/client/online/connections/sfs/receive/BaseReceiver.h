#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/online/connections/sfs/requests/IExtensionReceive.h"

namespace tl {

/// What a push receiver hands its callback: null when the push carries no data.
using ReceiverCallback = Callback<void(const Value&)>;

/// The base of every receiver of a server push. It stays registered until it is removed; bound as it is, it
/// calls its callback without data for every push of its command.
class BaseReceiver : public IExtensionReceive {
public:
    explicit BaseReceiver(std::string command, ReceiverCallback callback = nullptr);

    const ReceiverCallback& callback() const noexcept { return mCallback; }
    const std::string& command() const noexcept { return mCommand; }

    bool autoRemove() const override { return false; }
    bool nonDisposable() const override { return true; }
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    void Apply(const std::string& command, const WireObject& params) override;

private:
    std::string mCommand;
    ReceiverCallback mCallback;
};

}  // namespace tl
