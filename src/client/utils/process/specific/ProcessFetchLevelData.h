#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameInstanceAggregate;
class UserArenaValueObject;

/// A step that fetches the world of the joined co-building room ("glcd") and keeps it, with the room, in the
/// editor's and the game's session.
class ProcessFetchLevelData : public BaseEnqueableProcess {
public:
    static constexpr const char* COMMAND = "glcd";

    explicit ProcessFetchLevelData(Ref<GameInstanceAggregate> aggregate, std::string loadingId = {});

    /// The world arrived: owned by the room's owner, it becomes the content being edited and the level played.
    void OnLevelData(const Ref<UserArenaValueObject>& world);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<GameInstanceAggregate> mAggregate;
};

}  // namespace tl
