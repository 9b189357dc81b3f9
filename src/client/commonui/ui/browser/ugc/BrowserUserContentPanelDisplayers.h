#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DynamicSprite;
class GameAction;
class HideablePanelDisplayer;
class ItemList;
class ScrollBar;
class ServerError;
class SmartInputText;
class Sprite;
class TextField;
class UserContentValueObject;

/// A side panel that slides open beside a detail popup's main body, over components of the popup's layout named
/// by a prefix: prefix + "_container", "_panel_content" and "_panel_background", and the body "main_popup".
class BrowserUserContentPanelDisplayerBase : public virtual Object {
public:
    BrowserUserContentPanelDisplayerBase(const Ref<DynamicSprite>& popup, const std::string& prefix);

    virtual void Toggle();
    bool IsOpen() const;
    double PanelSize() const;
    virtual void Show(const Ref<UserContentValueObject>& content);
    /// Prepares the panel for a news item, named by its id text.
    virtual void ShowNews(const std::string& newsId);
    /// Hides the panel's content at once.
    void Hide();
    /// The x that the main body takes while the panel is open: where it rests when the panel fits on the stage
    /// beside it, else moved left so that the panel ends a margin short of the stage's right edge.
    double GetMainPopupOffset() const;
    void setVisible(bool value);
    virtual void Update(double time, double deltaTime);
    void Dispose();

protected:
    virtual void OnDispose() {}
    double OpenXFor(double parentStageX) const;

    Weak<DynamicSprite> mPopup;
    Ref<Sprite> mContainer;
    Ref<DisplayObject> mMainPopup;
    Ref<HideablePanelDisplayer> mPanel;
    double mOpenX = 0;
    double mRestX = 0;
    double mStageWidth = 0;
    double mTotalWidth = 1;
    bool mDisposed = false;
};

/// The comments panel: a paged list of comments, oldest at the top and older pages fetched when the list reaches
/// its top, with the input line that sends the player's own; comments of blocked players are hidden.
class BrowserUserCommentsDisplayerBase : public BrowserUserContentPanelDisplayerBase {
public:
    static constexpr const char* PREFIX = "comments";
    /// How many list pages one request asks for.
    static constexpr int32_t PAGES_PER_REQUEST = 5;
    static constexpr double SCROLL_TO_NEW_MS = 750;

    explicit BrowserUserCommentsDisplayerBase(const Ref<DynamicSprite>& popup);

    void Toggle() override;
    void Update(double time, double deltaTime) override;
    /// A page of comment records, newest first, has arrived.
    void OnNewComments(const Value& page);
    /// The server refused a page: the spinner goes. A refused first page is asked again at the panel's next
    /// opening, a later one once the list has left its top and come back to it.
    void OnCommentsRefused(const Ref<ServerError>& error);
    void OnCommentFailed(const Ref<ServerError>& error);

    int32_t totalComments() const { return mTotalComments; }
    int32_t hiddenComments() const { return mHiddenComments; }
    int32_t receivedComments() const { return mReceivedComments; }
    const Value::List& currentComments() const { return mCurrentComments; }
    const Ref<ItemList>& list() const { return mList; }
    /// Sends the input after the checks of a comment.
    void Send();

protected:
    virtual void FetchOldData() = 0;
    virtual void SendComment() = 0;
    virtual void SetCommentsCount() = 0;
    void OnDispose() override;
    void showCount();
    /// A comment sent by the player has come back from the server: it is marked as the player's and shown.
    void ShowSentComment(const Value& comment);
    void setSending(bool sending);
    int32_t requestSize() const;

    Ref<BaseButton> mSendButton;
    Ref<SmartInputText> mInput;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
    Ref<DisplayObject> mLoading;
    Ref<TextField> mCountText;
    int32_t mTotalComments = 0;
    int32_t mHiddenComments = 0;
    int32_t mReceivedComments = 0;
    bool mInitialised = false;
    bool mCheckNextPage = false;
    /// A later page was refused: it is asked again only after the list has left its first page.
    bool mRetryAfterLeavingTop = false;
    bool mFirstTime = false;
    Value::List mCurrentComments;

private:
    void onSendButton(const Ref<BaseButton>& button);
    void onInputAction(Ref<SmartInputText> input);
    void onDeleteComment(const Ref<GameAction>& action, const Value& params);
    void attachScrollBar();
    static void stampWithOwnPlayer(const Value& comment);
};

}  // namespace tl
