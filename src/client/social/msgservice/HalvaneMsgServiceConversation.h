#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class HalvaneMsgServiceMessage;
class Value;

/// A conversation of the platform's game messaging between the player and another profile.
class HalvaneMsgServiceConversation : public virtual Object {
public:
    static constexpr int32_t STATUS_ACTIVE = 1;

    /// Reads a conversation object; keys that are absent leave their fields as they were. Fails, and changes
    /// nothing more, on a latest activity that is no W3C date-time or a latest message that is no JSON.
    Result<bool> parse(const Value& object);
    /// The first member other than the given profile; none when there is none.
    virtual std::optional<std::string> getFriendProfileId(const std::string& myProfileId) const;

    void setFriendName(std::string name) { mFriendName = std::move(name); }
    const std::string& getFriendName() const { return mFriendName; }

    int64_t halvaneConversationId = 0;
    std::string halvaneConversationType;
    std::vector<std::string> members;
    Ref<HalvaneMsgServiceMessage> latestMessage;
    int64_t latestActivity = 0;  // ms since 1970
    bool hasUnread = false;
    int32_t conversationStatus = 0;

private:
    std::string mFriendName;
};

}  // namespace tl
