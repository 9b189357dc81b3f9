#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BrowserConfiguration;
class ItemList;
class ItemRenderer;
class LazyUserContentImage;
class PopupQueueHandler;
class ServerError;
class SmartInputText;
class TextField;
class UserContentValueObject;

/// The detail popup of one creation: its picture, name and maker, its likes with the button to like it once, and
/// the comments below, newest first, with the field to add one. Players' texts show as plain text.
class BrowserUserContentGenericPopup : public BasePopup {
public:
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* PARAM_INITIAL_DISPLAYER = "InitialDisplayer";
    static constexpr const char* PARAM_BROWSER_CONFIGURATION = "BrowserConfiguration";
    static constexpr const char* LAYOUT = "generic_user_content_popup_json_sprite";
    static constexpr int32_t COMMENTS_PER_PAGE = 12;
    static constexpr const char* STAT_LIKES = "Likes";
    static constexpr const char* STAT_COMMENTS = "Comments";
    /// The feature permission that commenting needs.
    static constexpr const char* COMMENTS_FEATURE = "comments";

    BrowserUserContentGenericPopup();

    /// The popup of the record's kind on layer 0; a record of no known kind is not found.
    static void OpenWith(const Ref<UserContentValueObject>& content, int32_t tab = -1,
                         const Ref<BrowserConfiguration>& browser = nullptr);
    /// The same popup, appended to a queue of popups.
    static void OpenWithQueue(const Ref<UserContentValueObject>& content, const Ref<PopupQueueHandler>& queue);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "BrowserUserContentPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    void Enter() override;
    const Ref<UserContentValueObject>& content() const { return mContent; }
    const Ref<ItemList>& comments() const { return mComments; }
    /// Sends the comment field's text as a comment.
    void SendComment();

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    static Value ParamsFor(const Ref<UserContentValueObject>& content, int32_t tab,
                           const Ref<BrowserConfiguration>& browser);
    void showStats();
    void requestDetails();
    void onDetails(const Value& details);
    void onLike(const Ref<BaseButton>& button);
    void onSend(const Ref<BaseButton>& button);
    void onSendAction(Ref<SmartInputText> input);
    void onClose(const Ref<BaseButton>& button);
    void onCommentsPage(const Value& page);
    void onCommentAdded(const Value& comment);
    void onCommentRefused(const Ref<ServerError>& error);
    void onCommentTapped(const Ref<ItemRenderer>& renderer);

    Ref<UserContentValueObject> mContent;
    Ref<LazyUserContentImage> mPicture;
    Ref<TextField> mName;
    Ref<TextField> mOwner;
    Ref<TextField> mLikes;
    Ref<TextField> mCommentCount;
    Ref<BaseButton> mLikeButton;
    Ref<ItemList> mComments;
    Ref<TextField> mNoComments;
    Ref<SmartInputText> mCommentInput;
    bool mSending = false;
};

}  // namespace tl
