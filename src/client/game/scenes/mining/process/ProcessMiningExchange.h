#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ServerError;

/// A preparation step of the mine that asks its room one question and finishes on the answer: the reply goes to its
/// callback once, and an error to the error callback once, which then decides what follows.
class ProcessMiningExchange : public BaseEnqueableProcess {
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

/// The mine's record of the round ("gml"): its layers, cells, crystals, chests and pets. A failed question is the
/// error callback's, which leaves for the lobby rather than hold the preparation.
class ProcessGetMiningData final : public ProcessMiningExchange {
public:
    ProcessGetMiningData(Callback<void(const Value&)> onRecord, Callback<void(const Ref<ServerError>&)> onError,
                         std::string loadingId);

    std::string toString() const override { return describe("Get Mining Data Node - "); }
};

/// Where the mine's lava stands and where it goes ("gls"); an unanswered question changes nothing.
class ProcessGetLavaState final : public ProcessMiningExchange {
public:
    explicit ProcessGetLavaState(Callback<void(const Value&)> onLavaState, std::string loadingId = {});

    std::string toString() const override { return describe("Get Lava State Node - "); }
};

}  // namespace tl
