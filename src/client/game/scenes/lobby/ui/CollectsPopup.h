#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class CollectsPopup;
class ItemList;
class ScrollBar;
class ServerError;
class TextField;

/// One pending collect: what it is, from whom, and what it brings; it turns to its claimed look on claim-all.
class CollectsItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.mainmenu.collects.collects_item_json_sprite";
    static constexpr const char* ALIAS = "CollectsItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void ToClaimState();
    bool claimed() const { return mClaimed; }

    Weak<CollectsPopup> pPopup;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    bool mClaimed = false;
};

/// The rewards waiting to be claimed, fetched fresh when it opens, and claimed all at once with one button.
class CollectsPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.mainmenu.collects.collects_popup_json_sprite";
    static const std::vector<std::string>& COMMENTS_IDS();

    CollectsPopup();

    /// Closes an open collects popup and opens a new one.
    static void Show();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "CollectsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

    void MarkAsLoaded() override;
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    /// Asks for the current collects: at opening, and again each time the lobby is connected anew while waiting.
    void askForCollects();
    void stopWaitingForTheLobby();
    void onCollects();
    void onCollectsFailed(const Ref<ServerError>& error);
    void onClaimAll(const Ref<BaseButton>& button);
    /// Sizes the scroll bar's thumb for the list as it is now and makes it follow the list.
    void attachScrollBar();
    void onClaimFailed(const Ref<ServerError>& error);
    void onCollectsChanged();

    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
    Ref<BaseButton> mClaimAll;
    bool mAsked = false;
    Callback<void()> mOnChanged;
};

}  // namespace tl
