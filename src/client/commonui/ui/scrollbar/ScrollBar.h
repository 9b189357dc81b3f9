#pragma once

#include "client/commonui/ui/scrollbar/ThumbTrack.h"
#include "platform/stage/StageEvent.h"

namespace tl {

class DynamicScale9Image;
class ItemList;

/// A scroll bar: its thumb shows how much of a list or an area is in view and where, and dragging it (or turning
/// the wheel over the list) scrolls. It can follow an item list by itself. On mobile editions it takes no
/// touches: it shows while the content moves and fades out a second later.
class ScrollBar final : public ThumbTrack {
public:
    /// Pixels the thumb moves for one line of the wheel.
    static constexpr double WHEEL_FACTOR = 2;
    static constexpr double VISIBLE_MS = 1000;
    static constexpr double FADE_MS = 500;

    ScrollBar(const Ref<Sprite>& container, const Ref<DynamicScale9Image>& track, const Ref<BaseButton>& thumb,
              bool horizontal);
    void OnConstructed() override;

    /// Sizes the thumb for a view of `visible` over content of `total`; nothing to scroll hides the bar.
    void SetSize(double visible, double total);
    void AttachToItemList(const Ref<ItemList>& list);
    void setHeight(double value);
    /// The thumb's length now.
    double thumbHeight() const { return mCurrentHeight; }

    void Update(double time, double deltaTime) override;
    void Dispose() override;

protected:
    double travel() const override;
    void report(double fraction) override;
    void thumbMoved() override;

private:
    /// The length of the list's view along the bar.
    double viewLength(ItemList& list) const;
    void onListScrolled(double scroll);
    void onWheel(const StageEvent& event);

    Ref<ItemList> mList;
    double mMinWidth = 0;
    double mMinHeight = 0;
    double mFullWidth = 0;
    double mFullHeight = 0;
    double mCurrentWidth = 0;
    double mCurrentHeight = 0;
    bool mFades = false;
    double mVisibleTimer = -1;
    double mFadeTimer = -1;
};

}  // namespace tl
