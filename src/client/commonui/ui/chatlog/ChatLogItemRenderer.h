#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class TextField;

/// One line of the chat log: its markup wrapped to the list's width, as tall as its text; a spacer line shows
/// nothing and is as tall as it says.
class ChatLogItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.chatlog.chat_log_item_json_sprite";
    static constexpr const char* ALIAS = "ChatLogItemRenderer";

    ChatLogItemRenderer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    double height() override;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mText;
    double mHeight = 0;
};

}  // namespace tl
