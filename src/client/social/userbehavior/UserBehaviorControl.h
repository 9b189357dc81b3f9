#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"

namespace tl {

class IModerationService;
class IRedifyableTextInputComponent;
class Session;
class UserBehaviorResult;

/// Runs one moderation request from a text input or a bare text to its result, locking the input while it
/// waits and marking it red when the text is refused.
class UserBehaviorControl final : public virtual Object {
public:
    using ResultCallback = Callback<void(const Ref<UserBehaviorResult>&)>;

    /// The one instance; its moderation service and session are those of the platform client.
    static const Ref<UserBehaviorControl>& getInstance();

    UserBehaviorControl(Ref<IModerationService> moderationService, Ref<Session> session);

    /// Moderates what the component holds; nothing happens while it is locked by an earlier request.
    void inputUserBehaviorFilterAndLog(const Ref<IRedifyableTextInputComponent>& input, const ResultCallback& callback,
                                       const std::optional<std::string>& receiverProfileId,
                                       const std::optional<std::string>& location, bool oneToOne,
                                       int64_t conversationId, const std::optional<std::string>& receiverName = {},
                                       const std::optional<std::string>& contentId = {},
                                       const std::optional<std::string>& parentContentId = {});
    /// Moderates a text; a component, when given, is unlocked and marked when the answer comes.
    void executeModerationRequest(const std::string& text, const Ref<IRedifyableTextInputComponent>& input,
                                  const ResultCallback& callback, const std::optional<std::string>& receiverProfileId,
                                  const std::optional<std::string>& location, bool oneToOne, int64_t conversationId,
                                  const std::optional<std::string>& receiverName = {},
                                  const std::optional<std::string>& contentId = {},
                                  const std::optional<std::string>& parentContentId = {});

    Ref<IModerationService> moderationService;
    Ref<Session> session;
};

}  // namespace tl
