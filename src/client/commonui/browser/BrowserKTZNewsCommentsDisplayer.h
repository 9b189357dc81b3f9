#pragma once

#include <string>

#include "client/commonui/ui/browser/ugc/BrowserUserContentPanelDisplayers.h"

namespace tl {

class DynamicSprite;

/// The sliding comments panel of one of the game's news items, on the messages popup's layout: the item's comments
/// page by page, the player's own sent from the input line, and the count on the popup's comments button.
class BrowserKTZNewsCommentsDisplayer final : public BrowserUserCommentsDisplayerBase {
public:
    explicit BrowserKTZNewsCommentsDisplayer(const Ref<DynamicSprite>& popup);

    /// Takes the news item and asks for its count; another item than before starts the panel afresh.
    void ShowNews(const std::string& newsId) override;
    const std::string& newsId() const { return mNewsId; }

protected:
    void SetCommentsCount() override;
    void FetchOldData() override;
    void SendComment() override;

private:
    void OnCount(const Value& count);
    void OnNewComment(const Value& comment);

    std::string mNewsId;
};

}  // namespace tl
