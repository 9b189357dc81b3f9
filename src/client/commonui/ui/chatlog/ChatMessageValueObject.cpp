/*
 * Recycles chat lines through one static pool: Take() reuses the line released last, or makes a
 * new one when the pool is empty.
 */
#include "client/commonui/ui/chatlog/ChatMessageValueObject.h"

#include <utility>
#include <vector>

namespace tl {
namespace {

std::vector<Ref<ChatMessageValueObject>>& Pool() {
    static std::vector<Ref<ChatMessageValueObject>> pool;
    return pool;
}

}  // namespace

Ref<ChatMessageValueObject> ChatMessageValueObject::Take(std::string text, std::optional<std::string> profileId) {
    std::vector<Ref<ChatMessageValueObject>>& pool = Pool();
    Ref<ChatMessageValueObject> line;
    if (pool.empty()) {
        line = New<ChatMessageValueObject>();
    } else {
        line = std::move(pool.back());
        pool.pop_back();
    }
    // Every field is set again, so a reused line keeps nothing of its former use.
    line->pText = std::move(text);
    line->pFixedHeight = TEXT_LINE;
    line->pProfileId = std::move(profileId);
    return line;
}

void ChatMessageValueObject::Release(const Ref<ChatMessageValueObject>& line) {
    // A pooled spacer could be handed out by Take() and turned into a text line for all its users.
    if (!line || line == SharedSpacer()) {
        return;
    }
    line->pText.clear();
    line->pProfileId.reset();
    Pool().push_back(line);
}

const Ref<ChatMessageValueObject>& ChatMessageValueObject::SharedSpacer() {
    static const Ref<ChatMessageValueObject> spacer = [] {
        auto made = New<ChatMessageValueObject>();
        // Zero differs from TEXT_LINE (-1), so isSpacer() holds.
        made->pFixedHeight = 0;
        return made;
    }();
    return spacer;
}

}  // namespace tl
