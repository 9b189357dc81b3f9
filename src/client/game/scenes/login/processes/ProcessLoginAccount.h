#pragma once

#include <string>

#include "client/game/scenes/login/processes/LoginChainSteps.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ConnectionProcessLoadAllCatalogs;
class ProcessQueue;

/// Every login of the client, typed or remembered: one node that runs the login steps in an inner queue (endpoint
/// file, server node, login servlet, platform login, personal details, the game account of a new player, lobby
/// login, catalogues, user data and robots). Success initialises the player and switches automatic login on; a
/// failure tears down what the login built and hands the caller one error, and the node stays unfinished.
class ProcessLoginAccount final : public BaseEnqueableProcess {
public:
    /// Records the attempt at once; nothing is sent before the node runs.
    ProcessLoginAccount(const std::string& userName, const std::string& password, const std::string& site,
                        const std::string& profileId, const std::string& refreshToken, bool newAccount,
                        LoginChainFailure fail);

    double progress() const override;
    std::string loadingMessageId() const override;
    std::string toString() const override { return describe("Login Account Node - "); }
    void dispose() override;

    bool newAccount() const { return mNewAccount; }
    /// The running inner queue, for whoever shows its steps; null once disposed.
    const Ref<ProcessQueue>& steps() const { return mSteps; }

protected:
    void onExecute() override;

private:
    void buildSteps(const std::string& site);
    void onStepDone();
    void onSuccess();
    void onFailure(const Ref<ServerError>& error);
    void onCataloguesNotReady();
    void onNetworkChecked();
    void onNetworkChanged(bool available);
    void stopListeningToTheNetwork();
    void retryCatalogues();

    bool mNewAccount;
    LoginChainFailure mFail;
    Ref<ProcessQueue> mSteps;
    Ref<ConnectionProcessLoadAllCatalogs> mCatalogues;
};

}  // namespace tl
