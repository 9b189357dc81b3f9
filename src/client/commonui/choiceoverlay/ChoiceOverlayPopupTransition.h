#pragma once

#include <optional>

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

class ChoiceOverlayBasePopup;
class DisplayObject;

/// The choice overlay's entry and exit: the tiles scale in one after another, the title grows from its middle, the
/// back button slides in from the left and the quest shortcut from the right; all of it runs backwards on exit.
class ChoiceOverlayPopupTransition final : public BasePopupTransition {
public:
    /// The stagger between two tiles.
    static constexpr double ITEM_RENDERER_TIME = 25;
    /// The length of the title, back-button and shortcut movements, and their delay.
    static constexpr double TIME = 200;
    static constexpr double DELAY = 50;
    static constexpr double BACK_BUTTON_OFFSET = 200;
    static constexpr double SHORTCUT_OFFSET = 400;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void OnEnterUpdate() override;
    void OnExitUpdate() override;

private:
    /// One value moved over `TIME` after `DELAY` on the quintic curve, from the phase's start.
    struct Movement {
        double from = 0;
        double to = 0;
        bool running = false;
        double at(double elapsed) const;
        bool ended(double elapsed) const { return !running || elapsed >= DELAY + TIME; }
    };

    Ref<ChoiceOverlayBasePopup> overlay() const;
    void rememberHomes(ChoiceOverlayBasePopup& shown);
    void apply(double elapsed);

    std::optional<double> mBackHomeX;
    std::optional<double> mShortcutHomeX;
    Movement mTitle;
    Movement mBack;
    Movement mShortcut;
    double mStartTime = 0;
    double mTotalTime = 0;
    double mBackOffset = 0;
    double mShortcutOffset = 0;
};

}  // namespace tl
