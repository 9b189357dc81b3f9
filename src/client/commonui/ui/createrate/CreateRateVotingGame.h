#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class CreateRateVotingItemDisplayer;
class CreateRateVotingProgressDisplayer;
class CreateRateVotingResultDisplayer;
class ServerError;
class TextField;
class UserContentValueObject;
class Value;

/// The voting game of create-and-rate: it asks the lobby for a pair of other players' creations, shows them side
/// by side, takes the player's pick, sends the vote, shows each creation's share of the votes and whether the pick
/// agreed with most players, counts the comparison, and after a pause asks for the next pair until the day's votes
/// are spent. The lobby alone decides what counts.
class CreateRateVotingGame final : public virtual Object {
public:
    /// How long the result of a pick shows before the next pair, in ms.
    static constexpr int32_t RESULT_MS = 1800;

    explicit CreateRateVotingGame(const Callback<void()>& close);

    void SetupDisplayers(const Ref<CreateRateVotingItemDisplayer>& left,
                         const Ref<CreateRateVotingItemDisplayer>& right);
    void SetupResults(const Ref<CreateRateVotingResultDisplayer>& left,
                      const Ref<CreateRateVotingResultDisplayer>& right);
    void SetupProgress(const Ref<CreateRateVotingProgressDisplayer>& progress);
    void SetupFeedback(const Ref<TextField>& title, const Ref<TextField>& correct, const Ref<TextField>& round);
    void BeginGame();
    /// The player picks a side; whether the pick agreed with most players so far. False when no pair is up.
    bool VoteLeft();
    bool VoteRight();
    void Update(double time, double deltaTime);
    void Dispose();

    /// A pair is up and waits for the pick.
    bool waitingForPick() const { return mPicking; }
    const Ref<UserContentValueObject>& left() const { return mLeft; }
    const Ref<UserContentValueObject>& right() const { return mRight; }

private:
    void askForPair();
    void onPair(const Value& answer);
    void onPairFailed(const Ref<ServerError>& error);
    bool vote(bool left);
    void showRound();
    void setPicking(bool value);
    void close();

    Callback<void()> mClose;
    Ref<CreateRateVotingItemDisplayer> mLeftDisplayer;
    Ref<CreateRateVotingItemDisplayer> mRightDisplayer;
    Ref<CreateRateVotingResultDisplayer> mLeftResult;
    Ref<CreateRateVotingResultDisplayer> mRightResult;
    Ref<CreateRateVotingProgressDisplayer> mProgress;
    Ref<TextField> mTitle;
    Ref<TextField> mCorrect;
    Ref<TextField> mRound;
    Ref<UserContentValueObject> mLeft;
    Ref<UserContentValueObject> mRight;
    int32_t mLeftVotes = 0;
    int32_t mRightVotes = 0;
    bool mPicking = false;
    bool mAsking = false;
    bool mDisposed = false;
    /// Ms until the next pair is asked for; 0 when no pause runs.
    int32_t mPause = 0;
};

}  // namespace tl
