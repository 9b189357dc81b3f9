#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ComposedButton;
class ContentGroup;
class CreateRateModel;
class PopupQueueHandler;
class TextField;

/// The home of create-and-rate, the daily game of voting between two players' creations: the four kinds the player
/// may submit today with their marks and locks, the guide's line, the button that starts voting, and while no
/// votes are left the time until the next day's reset on the server's clock.
class CreateRateMainPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "create_rate_main_popup_json_sprite";
    static constexpr const char* STAR = "create_rate_star";
    static constexpr const char* GUIDE = "big_asset.avatar_harvald";

    /// Appends the popup, on layer 0, to a queue of popups.
    static void AddToPopupQueue(const Ref<PopupQueueHandler>& queue);
    /// Queues the popup on layer 0 with the default transition.
    static void Open();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "CreateRateMainPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override { return {STAR, GUIDE}; }

    /// The milliseconds from the lobby's server clock to `resetTime`, as the timer shows them: never below zero.
    static double TimeLeftUntil(double resetTime);
    double remainingMs() const { return TimeLeftUntil(mResetTime); }
    bool timerShown() const;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    struct SubmissionKind {
        const char* button;
        const char* submitted;
        const char* locked;
        bool (CreateRateModel::*maySubmit)() const;
        const Ref<ContentGroup>* group;
        const char* action;
    };
    static const SubmissionKind SUBMISSION_KINDS[];

    /// One of the four kinds of creation and its button.
    struct Submission {
        Ref<ComposedButton> button;
        Ref<DisplayObject> submitted;
        Ref<DisplayObject> locked;
        std::string action;
    };

    void setUpVoting();
    void setUpSubmission(const SubmissionKind& kind, bool maySubmit);
    void onSubmission(const Ref<BaseButton>& button);
    void onVote(const Ref<BaseButton>& button);
    void showTimeLeft();

    std::vector<Submission> mSubmissions;
    Ref<DisplayObject> mTimer;
    Ref<TextField> mTimeText;
    double mResetTime = 0;
};

}  // namespace tl
