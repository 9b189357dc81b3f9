#pragma once

#include "client/commonui/ui/browser/ugc/BrowserUserContentPanelDisplayers.h"

namespace tl {

class DynamicSprite;
class UserContentValueObject;

/// The sliding comments panel of one creation, on a popup's layout: its comments page by page, the player's own
/// sent from the input line, and the count on the popup's comments button.
class BrowserUserContentCommentsDisplayer final : public BrowserUserCommentsDisplayerBase {
public:
    explicit BrowserUserContentCommentsDisplayer(const Ref<DynamicSprite>& popup);

    /// Takes the creation and shows its count; the panel stays as it is.
    void Show(const Ref<UserContentValueObject>& content) override;
    const Ref<UserContentValueObject>& content() const { return mContent; }

protected:
    void SetCommentsCount() override;
    void FetchOldData() override;
    void SendComment() override;
    void OnDispose() override;

private:
    void OnNewComment(const Value& comment);

    Ref<UserContentValueObject> mContent;
};

}  // namespace tl
