#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"

namespace tl {

/// The worlds to play in one game mode: each world's tile says how many play on it now, and its popup joins them.
/// Its tabs are the categories of "browser_play_" + the mode's browser id.
class BrowserGameModeConfiguration final : public BrowserUserContentConfiguration {
public:
    static constexpr const char* OWNER_PREFIX = "browser_play_";
    static constexpr int32_t DEFAULT_TAB = 1;

    BrowserGameModeConfiguration(Ref<ChoiceOverlayConfiguration> parent, int32_t gameMode,
                                 int32_t initialCategoryIndex = DEFAULT_TAB);

    /// The tabs' owner of a mode; empty for a mode that has no browser.
    static std::string OwnerOf(int32_t gameMode);

    int32_t gameMode() const { return mGameMode; }
    ServiceCall getContentFunction() const override;
    SearchCall searchContentFunction() const override;

private:
    int32_t mGameMode;
};

}  // namespace tl
