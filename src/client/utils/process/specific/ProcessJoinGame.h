#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameInstanceAggregate;
class GameJoiner;
class ServerError;

/// A preparation step that joins the room of a descriptor and binds the scene being prepared to it; a failure
/// parks its error and leaves for the lobby.
class ProcessJoinGame : public BaseEnqueableProcess {
public:
    explicit ProcessJoinGame(Ref<GameInstanceAggregate> aggregate, std::string loadingId = {});
    void dispose() override;

protected:
    void onExecute() override;

private:
    void OnJoined();
    void OnFailed(const Ref<ServerError>& error);

    Ref<GameInstanceAggregate> mAggregate;
    Ref<GameJoiner> mJoiner;
};

}  // namespace tl
