#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObject;
class DynamicTextfield;
class TweenBase;

/// The lobby's top bar: the player's coins and diamonds, kept up to date as the server changes them. A balance
/// that rises gives its number a little bounce.
class LobbyCurrencyHud final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "lobby_currency_hud_json_sprite";
    static constexpr double BOUNCE_SCALE = 1.3;
    static constexpr double BOUNCE_MS = 400;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The icon of a currency ("soft" or "hard"), where rewards fly to; null before the layout is built.
    Ref<DisplayObject> iconOf(const std::string& currency) const;
    /// The number shown for a currency.
    std::string shownBalance(const std::string& currency) const;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void writeBalances();
    void onSoftChanged(int32_t before, int32_t after);
    void onHardChanged(int32_t before, int32_t after);
    void bounce(const Ref<DynamicTextfield>& field);

    Ref<DynamicTextfield> mSoftText;
    Ref<DynamicTextfield> mHardText;
    Ref<DisplayObject> mSoftIcon;
    Ref<DisplayObject> mHardIcon;
    Ref<TweenBase> mBounce;
    Callback<void(int32_t, int32_t)> mOnSoft;
    Callback<void(int32_t, int32_t)> mOnHard;
};

}  // namespace tl
