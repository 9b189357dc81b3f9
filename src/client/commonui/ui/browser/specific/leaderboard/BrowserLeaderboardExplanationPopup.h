#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// Tells how the leaderboards work: what counts on them and what the week's best win. It needs no parameters; its
/// title and text are its own.
class BrowserLeaderboardExplanationPopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_LEADERBOARD_EXPLANATION_TITLE";
    static constexpr const char* TEXT = "KT_LEADERBOARD_EXPLANATION";

    /// Queued on the bottom layer, above whatever is open.
    static void Open();

    std::string popupName() const override { return "BrowserLeaderboardExplanationPopup"; }

protected:
    void OnComponentsCreated() override;
};

}  // namespace tl
