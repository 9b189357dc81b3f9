#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;

/// The mining bot's help for a newcomer: a card over the HUD that says what to do when the bot's canister is full,
/// when it is empty again and when the tokens pay for an upgrade. The player puts it away with its button; the
/// online mine then counts that lesson as learnt, so that later the HUD's short info line says it instead.
class MiningBitHelperView final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "mining_bit_help_json_sprite";
    static constexpr const char* CASE_FULL = "full";
    static constexpr const char* CASE_EMPTY = "empty";
    static constexpr const char* CASE_UPGRADES = "upgrades";
    static constexpr const char* STEP_FULL = "tutorial_mining_full";
    static constexpr const char* STEP_EMPTY = "tutorial_mining_empty";
    static constexpr const char* STEP_UPGRADES = "tutorial_mining_upgrades";

    /// The card comes into the HUD's view when it first shows.
    explicit MiningBitHelperView(const Ref<DynamicSprite>& hud);

    /// The canister is full: fly up to the extractor. With `learn`, putting the card away completes the lesson.
    void ShowAsFull(bool learn = true);
    /// The canister was emptied into tokens: dig for more.
    void ShowAsEmpty(bool learn = true);
    /// The tokens pay for an upgrade: visit the upgrader.
    void ShowAsUpgrades();
    void Hide();

    /// The case shown, none while the card is away.
    const std::optional<std::string>& shownCase() const { return mShown; }

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void show(const char* shownCase, const char* step, bool learn);
    /// Shows the parts of the case that is up and hides the others.
    void applyCase();
    void onButton(const Ref<BaseButton>& button);

    Weak<DynamicSprite> mHud;
    Ref<BaseButton> mButton;
    std::optional<std::string> mShown;
    /// The lesson that putting the card away completes, none when the card teaches nothing lasting.
    std::optional<std::string> mStepToComplete;
};

}  // namespace tl
