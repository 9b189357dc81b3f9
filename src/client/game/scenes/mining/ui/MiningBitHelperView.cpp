/*
 * Shows one of three help cards over the HUD and completes a tutorial step when the player puts
 * the card away. The three ShowAs methods feed show, which records the case and its step before
 * the layout need exist. applyCase turns that record into visible nodes, either at once or when
 * the components arrive. The button reads the recorded step, and Hide clears both records.
 */
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"

#include "base/Log.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* CASES[] = {MiningBitHelperView::CASE_FULL, MiningBitHelperView::CASE_EMPTY,
                                 MiningBitHelperView::CASE_UPGRADES};
/// Each case's picture, heading and text stand in a container of their own.
constexpr const char* CASE_PREFIX = "mining_bit_help_case_";

}  // namespace

MiningBitHelperView::MiningBitHelperView(const Ref<DynamicSprite>& hud) : mHud(hud) {}

void MiningBitHelperView::ShowAsFull(bool learn) {
    show(CASE_FULL, STEP_FULL, learn);
}

void MiningBitHelperView::ShowAsEmpty(bool learn) {
    show(CASE_EMPTY, STEP_EMPTY, learn);
}

void MiningBitHelperView::ShowAsUpgrades() {
    show(CASE_UPGRADES, STEP_UPGRADES, true);
}

void MiningBitHelperView::show(const char* shownCase, const char* step, bool learn) {
    mShown = shownCase;
    // A card shown without learning clears the step left by an earlier card, so its button
    // completes nothing.
    mStepToComplete = learn ? std::optional<std::string>(step) : std::nullopt;
    LogInfo("mining: the bot's help shows: {}", shownCase);
    if (!parent()) {
        if (const Ref<DynamicSprite> hud = mHud.lock()) {
            hud->addChild(Ref<DisplayObject>(this));
        }
    }
    // Automatic initialisation is off, so the first show starts it here; OnComponentsCreated then
    // applies whichever case mShown holds by that time.
    if (!mCreated) {
        // The card shows its case once its layout has come.
        InitManually();
        return;
    }
    applyCase();
}

void MiningBitHelperView::Hide() {
    mShown.reset();
    mStepToComplete.reset();
    setVisible(false);
}

void MiningBitHelperView::OnComponentsCreated() {
    mButton = GetComponentByName<BaseButton>("mining_bit_help_button");
    if (mButton) {
        mButton->triggeredSignal()->add(Bind(this, &MiningBitHelperView::onButton));
    }
    applyCase();
}

void MiningBitHelperView::applyCase() {
    for (const char* each : CASES) {
        if (const Ref<DisplayObject> node = GetComponentByName<DisplayObject>(std::string(CASE_PREFIX) + each)) {
            // This compares text, not pointers, and an empty mShown equals no case, so a card
            // hidden before its layout came stays hidden.
            node->setVisible(mShown == each);
        }
    }
    setVisible(mShown.has_value());
}

void MiningBitHelperView::onButton(const Ref<BaseButton>& /*button*/) {
    // The step is copied because Hide resets the member.
    if (const std::optional<std::string> step = mStepToComplete) {
        TutorialManager::GetInstance()->CompleteStepById(*step);
    }
    LogInfo("mining: the bot's help is put away");
    Hide();
}

void MiningBitHelperView::OnDispose() {
    if (mButton) {
        mButton->triggeredSignal()->remove(Bind(this, &MiningBitHelperView::onButton));
        mButton = nullptr;
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
