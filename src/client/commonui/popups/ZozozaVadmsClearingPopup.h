#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"

namespace tl {

class BaseButton;
class ItemList;
class ZozozaVadmsClearingPopup;

/// One effect on the player's robot: the social item's picture and name, the time it has left, and the button that
/// asks the room to end it.
class ZozozaVadmsClearingItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.socialitems.zozoza_vadms_clearing_item_json_sprite";
    static constexpr const char* ALIAS = "ZozozaVadmsClearingItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    /// Shows the time left at `nowMs` (ms since 1970).
    void ShowTimeLeft(double nowMs);
    const Ref<GameInitialReceiveEntityEffectData>& effect() const { return mEffect; }
    /// Presses the clear button, as a tap on it does.
    void PressClear();

    Weak<ZozozaVadmsClearingPopup> pPopup;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;

private:
    void onClear(const Ref<BaseButton>& button);

    Ref<GameInitialReceiveEntityEffectData> mEffect;
    Ref<BaseButton> mClearButton;
};

/// The effects on the player's robot, each with its time left and a button that clears it. An effect leaves the list
/// when the room confirms that it ended, or when its time runs out; with none left a friendly line shows instead.
class ZozozaVadmsClearingPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.socialitems.zozoza_vadms_clearing_popup_json_sprite";
    static constexpr const char* PARAM_EFFECTS = "effects";
    /// The times left are written again this often.
    static constexpr double TICK_MS = 1000;

    ZozozaVadmsClearingPopup();

    /// Opens the list of the given effects, closing one already open.
    static void Show(const EffectList& effects);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ZozozaVadmsClearingPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    bool allowOnlyOneInstance() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

    /// Asks the room to end an effect ("cpe"); it stays listed, its button off, until the room confirms.
    void Clear(const Ref<GameInitialReceiveEntityEffectData>& effect);
    bool clearing(const Ref<GameInitialReceiveEntityEffectData>& effect) const;
    /// The effects still listed.
    const EffectList& effects() const { return mEffects; }

protected:
    void OnComponentsCreated() override;
    void Enter() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void onClose(const Ref<BaseButton>& button);
    /// Drops the effects that the player no longer has or whose time ran out; true when any went.
    bool dropEnded(double nowMs);
    void showEffects();
    void showTimesLeft(double nowMs);

    Ref<ItemList> mList;
    EffectList mEffects;
    EffectList mClearing;
    double mSinceTickMs = 0;
};

}  // namespace tl
