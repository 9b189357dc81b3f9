#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "protocol/MultiplayerClient.h"

namespace tl {

class CreateVmrAccountServlet;
class HalvaneLoginServlet;
class SFSConnection;
class ServerError;

/// The failure handler that every step of the login chain is given.
using LoginChainFailure = Callback<void(const Ref<ServerError>&)>;

/// The base of the login chain's steps: a step that fails calls the chain's handler once and never finishes, and an
/// answer that reaches a step after it was disposed changes nothing.
class LoginChainStep : public BaseEnqueableProcess {
public:
    LoginChainStep(LoginChainFailure fail, std::string loadingId);
    void dispose() override;
    /// Neither finished, failed nor disposed: an answer still counts.
    bool waiting() const { return !mDisposed && !mDone && !mFailed; }

protected:
    void fail(const Ref<ServerError>& error);
    /// Finishes the step unless it was disposed meanwhile.
    void finishIfLive();
    /// For a step that waits for the lobby's answer: true when the lobby connection is up, and from then on a loss
    /// of that connection fails the step, since its answer will never come. A lobby already gone fails it at once.
    bool failIfTheLobbyGoes();

private:
    void stopWatchingTheLobby();

    LoginChainFailure mFail;
    bool mFailed = false;
    Ref<SFSConnection> mWatchedLobby;
    MultiplayerClient::Listener mOnLobbyLost;
};

/// Finds the server node of the player's country, which the lobby login connects to.
class ProcessGetServerNode final : public LoginChainStep {
public:
    ProcessGetServerNode(std::string site, LoginChainFailure fail);
    std::string toString() const override { return describe("Server Node Node - "); }

protected:
    void onExecute() override;

private:
    std::string mSite;
};

/// Asks the login servlet for the platform tokens of the attempt's name and password, and keeps them in the attempt.
class ProcessCheckHalvaneServlet final : public LoginChainStep {
public:
    explicit ProcessCheckHalvaneServlet(LoginChainFailure fail);
    std::string toString() const override { return describe("Login Servlet Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onAnswer(bool success, const Value& reply);
    /// Keeps the reply's tokens and the access token's validity in the attempt; false for a token without claims.
    static bool keepTokens(const Value& reply);

    Ref<HalvaneLoginServlet> mServlet;
};

/// Signs the attempt in to the service platform, which fills the player's identity, tokens and social state.
class ProcessLoginToHalvane final : public LoginChainStep {
public:
    explicit ProcessLoginToHalvane(LoginChainFailure fail);
    std::string toString() const override { return describe("Platform Login Node - "); }

protected:
    void onExecute() override;
};

/// Reads the signed-in player's personal details, of which the game keeps the e-mail address.
class ProcessGetPersonalDetails final : public LoginChainStep {
public:
    ProcessGetPersonalDetails(LoginChainFailure fail, std::string loadingId);
    std::string toString() const override { return describe("Personal Details Node - "); }

protected:
    void onExecute() override;

private:
    void onDetails(const Value& details);
};

/// Makes the game account of a player who has just signed up; the session is then the player's first.
class ProcessCreateVMRAccountServlet final : public LoginChainStep {
public:
    explicit ProcessCreateVMRAccountServlet(LoginChainFailure fail);
    std::string toString() const override { return describe("Game Account Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onAnswer(bool created);

    Ref<CreateVmrAccountServlet> mServlet;
};

/// Logs the lobby connection in for the signed-in player; a player without a game account gets one on the way.
class ProcessLoginToPersistentOnly final : public LoginChainStep {
public:
    explicit ProcessLoginToPersistentOnly(LoginChainFailure fail);
    std::string toString() const override { return describe("Lobby Login Node - "); }

protected:
    void onExecute() override;
};

/// Fills the player model from the lobby's user data ("gud").
class ProcessGetUserData final : public LoginChainStep {
public:
    explicit ProcessGetUserData(LoginChainFailure fail);
    std::string toString() const override { return describe("User Data Node - "); }

protected:
    void onExecute() override;
};

/// Loads the player's robot list into the player's content ("gmv").
class ProcessGetUserVehicles final : public LoginChainStep {
public:
    explicit ProcessGetUserVehicles(LoginChainFailure fail);
    std::string toString() const override { return describe("User Vehicles Node - "); }

protected:
    void onExecute() override;
};

}  // namespace tl
