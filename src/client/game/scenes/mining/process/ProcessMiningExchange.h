#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ServerError;

/// A preparation step of the mine that asks its room one question ("gml", "gls") and finishes on the answer: the
/// reply goes to its callback once, and an error to the error callback once, which then decides what follows.
class ProcessMiningExchange final : public BaseEnqueableProcess {
public:
    ProcessMiningExchange(std::string loadingId, std::string command, Callback<void(const Value&)> onReply,
                          Callback<void(const Ref<ServerError>&)> onError);

    std::string toString() const override { return describe("Mining Exchange Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onAnswer(const Value& reply);
    void onFailure(const Ref<ServerError>& error);

    std::string mCommand;
    Callback<void(const Value&)> mReply;
    Callback<void(const Ref<ServerError>&)> mError;
};

}  // namespace tl
