#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class IApplicationRater;
class PopupQueueHandler;

/// Decides when to invite the player to rate the application in its store. No rater is installed in this system,
/// so every operation does nothing until one is.
class ApplicationRaterController final {
public:
    static constexpr const char* LAST_SEEN_SUFFIX = "_rate_last_seen";
    static constexpr int64_t MIN_INVITATION_GAP_MS = 604'800'000;  // 7 days

    /// Installs no rater.
    static void Init();
    /// Installs a rater; null removes it.
    static void Install(const Ref<IApplicationRater>& rater);
    /// Invites the player when every condition holds, through `popupQueue` when one is given.
    static void StartRateProcess(const Ref<PopupQueueHandler>& popupQueue = nullptr);
    static void UserDidSignificantEvent();
    static void TryToShowPrompt();
    static void GoToRatePage();
    static void Reset();

    /// The key of the last invitation of the signed-in player.
    static std::string LastSeenKey();

private:
    static bool ConditionsHold();
    static void onLikeAnswer(int32_t answer);
    static void onRateAnswer(int32_t answer);
};

}  // namespace tl
