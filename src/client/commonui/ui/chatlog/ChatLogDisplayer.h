#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class GameModeUserData;

/// The chat log of a play scene's HUD: the players' lines and the system lines of the room.
class ChatLogDisplayer : public virtual Object {
public:
    /// A player's line; `message` is markup that the caller has escaped already. Nothing without a user.
    virtual void LogUserMessage(const Ref<GameModeUserData>& user, const std::string& message);
    /// A system line.
    virtual void LogSystemMessage(const std::string& text);
    /// A system line in which the first "{username}" stands for the user's coloured name.
    virtual void LogUserSystemMessage(const std::string& text, const Ref<GameModeUserData>& user,
                                      bool highlighted = false);
};

}  // namespace tl
