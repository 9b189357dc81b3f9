/*
 * Runs voting as a loop: ask for a pair, show it, take one pick, show the result for a pause, then
 * ask again. mAsking marks an open request, mPicking a pair that awaits its pick, and mPause the
 * time left on a result, which Update counts down. Votes go to the content service, while the
 * rounds and comparisons left are counted in CreateRateModel. The Setup methods must run before
 * BeginGame, or the first pair has nothing to appear on. When voting is no longer possible or a
 * request fails, the game calls its close callback and leaves the closing to its owner.
 */
#include "client/commonui/ui/createrate/CreateRateVotingGame.h"

#include <cmath>
#include <string>

#include "base/Log.h"
#include "base/Value.h"
#include "client/commonui/ui/createrate/CreateRateVotingDisplayers.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/VotingContentResult.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* WHICH_TEXT = "KT_CREATE_RATE_WHICH_ONE";
constexpr const char* RIGHT_TEXT = "KT_CREATE_RATE_RIGHT";
constexpr const char* WRONG_TEXT = "KT_CREATE_RATE_WRONG";
constexpr const char* ROUND_TEXT = "KT_CREATE_RATE_ROUND";
constexpr int32_t PERCENT = 100;

Ref<CreateRateModel> VotingModel() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->CreateRate : nullptr;
}

void SetText(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

}  // namespace

CreateRateVotingGame::CreateRateVotingGame(const Callback<void()>& close) : mClose(close) {}

void CreateRateVotingGame::SetupDisplayers(const Ref<CreateRateVotingItemDisplayer>& left,
                                           const Ref<CreateRateVotingItemDisplayer>& right) {
    mLeftDisplayer = left;
    mRightDisplayer = right;
}

void CreateRateVotingGame::SetupResults(const Ref<CreateRateVotingResultDisplayer>& left,
                                        const Ref<CreateRateVotingResultDisplayer>& right) {
    mLeftResult = left;
    mRightResult = right;
}

void CreateRateVotingGame::SetupProgress(const Ref<CreateRateVotingProgressDisplayer>& progress) {
    mProgress = progress;
}

void CreateRateVotingGame::SetupFeedback(const Ref<TextField>& title, const Ref<TextField>& correct,
                                         const Ref<TextField>& round) {
    mTitle = title;
    mCorrect = correct;
    mRound = round;
}

void CreateRateVotingGame::BeginGame() {
    // Keeps the cards untouchable until the first pair has arrived.
    setPicking(false);
    showRound();
    askForPair();
}

void CreateRateVotingGame::askForPair() {
    const Ref<CreateRateModel> model = VotingModel();
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // This check also ends the game normally: after the last allowed comparison the pause leads
    // here, CanOpenCreateRate is false, and the screen closes.
    if (!model || !model->CanOpenCreateRate() || !ServiceManager::pContentService || !lobby || !lobby->IsLoggedIn()) {
        close();
        return;
    }
    // Set before the request goes out, so that an answer delivered during the call itself is not
    // discarded by onPair.
    mAsking = true;
    // Holds a reference until this method returns, so the game survives even if a callback run
    // inside the call releases its owner's reference.
    Ref<CreateRateVotingGame> self(this);
    ServiceManager::pContentService->GetVotingPair(Bind(this, &CreateRateVotingGame::onPair),
                                                   Bind(this, &CreateRateVotingGame::onPairFailed));
}

// The shared result is overwritten by the next pair, so the game keeps its own copies.
void CreateRateVotingGame::onPair(const Value& answer) {
    // An answer may arrive after disposal, when the displayers are gone, or when no request is
    // open; both are dropped.
    if (mDisposed || !mAsking) {
        return;
    }
    mAsking = false;
    const Ref<VotingContentResult> pair = answer.asObjectOf<VotingContentResult>();
    // Both creations are needed, since vote reads their ids without checking them.
    if (!pair || !pair->ContentA || !pair->ContentB) {
        close();
        return;
    }
    mLeft = pair->ContentA;
    mRight = pair->ContentB;
    mLeftVotes = pair->VotesA;
    mRightVotes = pair->VotesB;
    LogInfo("create and rate: creation {} on the left, {} on the right", mLeft->ContentId, mRight->ContentId);
    // The shares still on screen belong to the previous pair.
    for (const Ref<CreateRateVotingResultDisplayer>& result : {mLeftResult, mRightResult}) {
        if (result) {
            result->Hide();
        }
    }
    if (mLeftDisplayer) {
        mLeftDisplayer->Show(mLeft);
    }
    if (mRightDisplayer) {
        mRightDisplayer->Show(mRight);
    }
    SetText(mTitle, localize(WHICH_TEXT));
    SetText(mCorrect, "");
    Soma::GetInstance()->PlaySound(SoundConfig::CREATE_RATE_FLIP_CARD());
    // Comes last: picking may open only after mLeft, mRight and their votes are stored, as vote
    // relies on all of them.
    setPicking(true);
}

void CreateRateVotingGame::onPairFailed(const Ref<ServerError>& /*error*/) {
    // After disposal there is nothing left to close.
    if (!mDisposed) {
        mAsking = false;
        close();
    }
}

bool CreateRateVotingGame::VoteLeft() {
    return vote(true);
}

bool CreateRateVotingGame::VoteRight() {
    return vote(false);
}

// A pick agrees with the other players when its creation had at least as many votes as the other one.
bool CreateRateVotingGame::vote(bool left) {
    // One pick per pair: the flag is cleared right below and set again only by the next pair, so a
    // second tap neither sends a vote nor counts a comparison.
    if (!mPicking) {
        return false;
    }
    setPicking(false);
    const Ref<UserContentValueObject>& chosen = left ? mLeft : mRight;
    const Ref<UserContentValueObject>& other = left ? mRight : mLeft;
    const int32_t chosenVotes = left ? mLeftVotes : mRightVotes;
    const int32_t otherVotes = left ? mRightVotes : mLeftVotes;
    const bool right = chosenVotes >= otherVotes;
    LogInfo("create and rate: a vote for creation {} ({} votes so far) over {} ({}), {}", chosen->ContentId,
            chosenVotes, other->ContentId, otherVotes, right ? "as most voted" : "against most votes");
    if (ServiceManager::pContentService) {
        ServiceManager::pContentService->VoteForContent(chosen, other);
    }
    // The shares include the player's own vote.
    const int32_t total = mLeftVotes + mRightVotes + 1;
    // With 6 votes on the left, 3 on the right and a pick of the left, the total is 10 and the
    // left gets 7 of them, 70%. The added vote also keeps the total above zero when neither
    // creation has any votes.
    const int32_t leftShare =
        static_cast<int32_t>(std::lround(static_cast<double>(mLeftVotes + (left ? 1 : 0)) * PERCENT / total));
    if (mLeftResult) {
        mLeftResult->Show(leftShare);
    }
    if (mRightResult) {
        // Taken as the remainder so the two shares add up to 100 after rounding: 2 of 3 votes
        // shows as 67 and 33.
        mRightResult->Show(PERCENT - leftShare);
    }
    SetText(mCorrect, localize(right ? RIGHT_TEXT : WRONG_TEXT));
    Soma::GetInstance()->PlaySound(right ? SoundConfig::CREATE_RATE_CORRECT() : SoundConfig::CREATE_RATE_INCORRECT());
    const Ref<CreateRateModel> model = VotingModel();
    // Read before ComparisonCompleted, because a round's end is recognised by this number
    // changing.
    const int32_t roundsBefore = model ? model->GetRoundsLeft() : 0;
    if (model) {
        model->ComparisonCompleted();
        // The second condition also treats the comparison that uses up voting as the end of a
        // round, even if the number of rounds left reads the same.
        if (model->GetRoundsLeft() != roundsBefore || !model->CanOpenCreateRate()) {
            Soma::GetInstance()->PlaySound(SoundConfig::CREATE_RATE_REWARDS());
            GameAction::CREATE_RATE_COMPLETE_ROUND->Dispatch();
            if (model->HasBonusActive()) {
                // The bonus is taken off the model before its action is dispatched, so listeners
                // see the model without it.
                model->RemoveBonus();
                GameAction::CREATE_RATE_GET_BONUS->Dispatch();
            }
        }
    }
    Soma::GetInstance()->PlaySound(SoundConfig::CREATE_RATE_BAR_INCREASE());
    showRound();
    // Starts the pause even after the last comparison, so its result can be seen before the game
    // closes.
    mPause = RESULT_MS;
    return right;
}

void CreateRateVotingGame::showRound() {
    const Ref<CreateRateModel> model = VotingModel();
    if (!model) {
        return;
    }
    const int32_t done = CreateRateModel::COMPARISONS_PER_ROUND - model->GetComparisonsLeft();
    if (mProgress) {
        // Once voting has closed, the bar is shown full instead of using the model's count.
        mProgress->Show(model->CanOpenCreateRate() ? done : CreateRateModel::COMPARISONS_PER_ROUND);
    }
    // Counts rounds from 1. If a set had 3 rounds, 3 left would give round 1 and 0 left would give
    // 4, which the std::min below brings back to 3.
    const int32_t round = CreateRateModel::ROUNDS_PER_SET - model->GetRoundsLeft() + 1;
    std::string text = localize(ROUND_TEXT);
    // Replaces the first placeholder only; a translation without one is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(std::min(round, CreateRateModel::ROUNDS_PER_SET)));
    }
    SetText(mRound, text);
}

// Changes the flag and both buttons together, so a card is touchable only while vote would accept
// it.
void CreateRateVotingGame::setPicking(bool value) {
    mPicking = value;
    for (const Ref<CreateRateVotingItemDisplayer>& side : {mLeftDisplayer, mRightDisplayer}) {
        if (side) {
            side->setEnabled(value);
        }
    }
}

void CreateRateVotingGame::Update(double /*time*/, double deltaTime) {
    if (mPause <= 0) {
        return;
    }
    // The cast drops the fraction at each step: 1800 less 16.7 becomes 1783, not 1783.3. The pause
    // can therefore end slightly early.
    mPause = static_cast<int32_t>(mPause - deltaTime);
    if (mPause <= 0) {
        mPause = 0;
        askForPair();
    }
}

void CreateRateVotingGame::close() {
    if (mDisposed) {
        return;
    }
    // Calls a copy, because closing may dispose the game, which clears mClose while the callback
    // is still running.
    if (Callback<void()> callback = mClose) {
        callback();
    }
}

void CreateRateVotingGame::Dispose() {
    // The flag makes late answers and further close calls return early, now that the references
    // below are gone.
    mDisposed = true;
    mClose = nullptr;
    mLeftDisplayer = nullptr;
    mRightDisplayer = nullptr;
    mLeftResult = nullptr;
    mRightResult = nullptr;
    mProgress = nullptr;
    mTitle = nullptr;
    mCorrect = nullptr;
    mRound = nullptr;
    mLeft = nullptr;
    mRight = nullptr;
}

}  // namespace tl
