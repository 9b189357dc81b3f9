#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// One line of a chat log: its markup, or an empty spacer of a fixed height that keeps the first lines at the
/// bottom of the panel. Lines come from one pool shared by every chat log.
class ChatMessageValueObject final : public virtual Object {
public:
    static constexpr double TEXT_LINE = -1;

    std::string pText;
    double pFixedHeight = TEXT_LINE;
    /// The platform profile of the player who wrote the line; none for system lines.
    std::optional<std::string> pProfileId;

    bool isSpacer() const { return pFixedHeight != TEXT_LINE; }

    /// A line from the shared pool, filled.
    static Ref<ChatMessageValueObject> Take(std::string text, std::optional<std::string> profileId);
    /// Gives a line back to the pool; the shared spacer is never pooled.
    static void Release(const Ref<ChatMessageValueObject>& line);
    /// The one spacer that every chat log shares.
    static const Ref<ChatMessageValueObject>& SharedSpacer();
};

}  // namespace tl
