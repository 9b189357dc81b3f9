#pragma once

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"

namespace tl {

/// The moderators' browser: the newest creations of every kind, a tab a kind, each opened in its detail popup.
class BrowserModerationConfiguration final : public BrowserConfiguration {
public:
    static constexpr const char* OWNER = "browser_moderation";

    explicit BrowserModerationConfiguration(Ref<ChoiceOverlayConfiguration> parent);

    bool canBeStored() const override { return false; }
    bool showCurrency() const override { return false; }
    ServiceCall getContentFunction() const override;

protected:
    void RegisterCustomProviders() override;
};

/// The browser that the moderators' tile of the explore menu opens.
class BrowserUserModerationPopup final : public BrowserBasePopup {
public:
    static void OpenWith(const Ref<BrowserConfiguration>& configuration);

    std::string popupName() const override { return "BrowserUserModerationPopup"; }
};

}  // namespace tl
