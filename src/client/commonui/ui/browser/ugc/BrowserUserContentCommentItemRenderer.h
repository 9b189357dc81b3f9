#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class BaseButton;
class GameUserSnapshotDisplayer;
class TextField;

/// One comment on a creation: its author's face, who wrote it, how long ago, the message as plain text, and the remove
/// button on the player's own comments and for moderators.
class BrowserUserContentCommentItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_user_content_comment_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserUserContentCommentItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;

private:
    void onRemove(const Ref<BaseButton>& button);

    Ref<GameUserSnapshotDisplayer> mAuthorPicture;
    Ref<TextField> mName;
    Ref<TextField> mAge;
    Ref<TextField> mMessage;
    Ref<BaseButton> mRemove;
};

}  // namespace tl
