#pragma once

#include <cstdint>
#include <vector>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DisplayObjectEffects;
class DynamicTextfield;
class QuestsCatalogItemValueObject;
class TweenTimeline;
class UserQuestValueObject;

/// The banner in the top-right corner that announces a completed quest with the button that claims it, and after
/// the claim the path's next quest with the button that opens it in the quests popup. Completions queue up and are
/// announced one after another.
class QuestStatusDisplayer final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "quests_status_displayer_json_sprite";
    static constexpr uint32_t COMPLETED_COLOR = 0x81D858;
    static constexpr uint32_t NEW_QUEST_COLOR = 0x83C8FF;
    static constexpr double FIRST_WAIT_MS = 1500;
    static constexpr double SLIDE_IN_MS = 250;
    static constexpr double POP_MS = 250;
    static constexpr double READ_WAIT_MS = 2000;
    static constexpr double FADE_IN_MS = 250;
    static constexpr double FADE_OUT_MS = 500;
    static constexpr double CLAIM_WAIT_MS = 4250;
    static constexpr double SLIDE_OUT_MS = 150;
    /// The claim's fly-up: a token of experience and one of coins, whatever the rewards.
    static constexpr int32_t CLAIM_XP_TOKENS = 1;
    static constexpr int32_t CLAIM_SOFT_TOKENS = 1;
    static constexpr double HIDE_SLIDE_MS = 250;
    static constexpr double COVER_IN_MS = 500;
    static constexpr double COVER_OUT_MS = 250;
    static constexpr double NEW_QUEST_WAIT_MS = 3500;
    static constexpr double VIEW_BUTTON_DELAY_MS = 100;

    void OnConstructed() override;
    /// Ends whatever is shown and forgets the queue; with `force` at once, else by sliding out.
    void Hide(bool force);

    /// The quest announced as completed, or null.
    const Ref<QuestsCatalogItemValueObject>& currentQuest() const { return mCurrentQuest; }
    /// The quest announced as new, or null.
    const Ref<QuestsCatalogItemValueObject>& nextQuest() const { return mNextQuest; }
    size_t queuedCount() const { return mQueue.size(); }

protected:
    std::optional<std::string> resourceId() const override { return LAYOUT; }
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void OnQuestCompleted(const Ref<UserQuestValueObject>& quest);
    void OnQuestChanged();
    void OnSceneEntered(int32_t sceneId);
    void OnClaimButton(const Ref<BaseButton>& button);
    void OnViewButton(const Ref<BaseButton>& button);
    void ShowNext();
    void StartCompletedSequence();
    void ResetForCompleted();
    void RevealCompletedDescription();
    void StartChangeSequence();
    void SwitchToNewQuestView();
    void OnChangeSequenceDone();
    void OnNewQuestTitleTyped();
    void OnNewQuestDescriptionTyped();
    /// Shows a text of the new-quest view and reveals it, then goes on with `next`; a text that no reveal runs on
    /// goes on at once, as it shows whole.
    void RevealThen(const Ref<DynamicTextfield>& field, const Callback<void()>& next);
    void OnRevealDone();
    void StopWaitingForReveal();
    void SlideOut(double from, double duration);
    void Finish();
    void DisposeSequences();
    void ShowHeadOf(const Ref<QuestsCatalogItemValueObject>& quest);
    Ref<UserQuestValueObject> ActiveQuestOf(const Ref<QuestsCatalogItemValueObject>& quest) const;
    static void FillTexts(const Ref<QuestsCatalogItemValueObject>& quest, const Ref<DynamicTextfield>& title,
                          const Ref<DynamicTextfield>& description);

    std::vector<Ref<QuestsCatalogItemValueObject>> mQueue;
    Ref<QuestsCatalogItemValueObject> mCurrentQuest;
    Ref<QuestsCatalogItemValueObject> mNextQuest;
    Ref<TweenTimeline> mShowSequence;
    Ref<TweenTimeline> mChangeSequence;
    Ref<DynamicTextfield> mRevealing;  // the text whose reveal the new-quest view waits for, or null
    Callback<void()> mAfterReveal;     // what follows the reveal waited for
    bool mClaimPending = false;        // the player claimed and no answer has come
    bool mWaitingForScene = false;
    bool mLoading = false;

    Ref<DisplayObject> mBackground;
    Ref<DisplayObject> mExclamation;
    Ref<DisplayObject> mCompleteView;
    Ref<DisplayObject> mCompleteDescriptionView;
    Ref<DynamicTextfield> mCompletedTitle;
    Ref<DynamicTextfield> mCompletedMessage;
    Ref<DisplayObject> mNewQuestView;
    Ref<DynamicTextfield> mQuestName;
    Ref<DynamicTextfield> mQuestDescription;
    Ref<BaseButton> mClaimButton;
    Ref<BaseButton> mViewButton;
    Ref<DisplayObject> mBlockingQuad;
    std::vector<Ref<DisplayObject>> mHeads;
    Ref<DisplayObjectEffects> mClaimShine;
};

}  // namespace tl
