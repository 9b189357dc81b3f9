#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"

namespace tl {

class FilterTextOutput;
class Value;

/// What moderation is asked about one text.
class FilterTextInput final : public virtual Object {
public:
    /// The record as the platform's moderation takes it, as JSON keys.
    Value toObject() const;

    std::optional<std::string> ActorDisplayName;
    std::optional<std::string> Location;
    std::string Text;
    std::optional<std::string> RecipientActorDisplayName;
    std::optional<std::string> ContentId;
    std::optional<std::string> ParentContentId;
    std::optional<std::string> RecipientProfileId;
};

/// A moderation service: each call answers exactly once through its callback.
class IModerationService : public virtual Object {
public:
    using Answer = Callback<void(const Ref<FilterTextOutput>&)>;

    virtual void filterText(const Ref<FilterTextInput>& input, const Answer& callback) = 0;
    /// Judges a one-to-one chat message and delivers it in the platform conversation of that id.
    virtual void filterAndSendChatMessage(const Ref<FilterTextInput>& input, int64_t conversationId,
                                          const Answer& callback) = 0;
};

}  // namespace tl
