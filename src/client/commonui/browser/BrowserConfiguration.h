#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerSearchContentDataProvider.h"

namespace tl {

class BasePopup;
class BrowserBaseProvider;
class BrowserDataProviderParameters;
class ChoiceOverlayConfiguration;
class ContentGroup;
class UserProfileValueObject;

/// What a content browser shows and where it was opened from: its layout, the owner whose item categories are its
/// tabs (each tab's own categories being its rows), one data provider per row, the tab that opens first, the choice
/// overlay that its close leads back to, and its policies. Every browser is a subclass that sets its fields in its
/// constructor; the providers are registered right after, when the overrides can be reached.
class BrowserConfiguration : public virtual Object {
public:
    using ProviderTable = std::map<std::string, Ref<BrowserBaseProvider>, std::less<>>;
    using ServiceCall = BrowserServerContentDataProvider::ServiceCall;
    using SearchCall = BrowserServerSearchContentDataProvider::SearchCall;

    explicit BrowserConfiguration(Ref<ChoiceOverlayConfiguration> parent = nullptr);
    /// Registers the configuration's own providers, then the standard ones for the remaining rows.
    void OnConstructed() override;

    std::string pResourceId;
    /// One provider per row category id; an id mapped to null counts as free.
    ProviderTable pCategoryProviders;
    std::string pCategoryOwnerId;
    /// The tab that opens first; the browser writes back every tab the player opens.
    int32_t pInitialCategoryIndex = 0;
    /// The player whose content the browser shows (a wall); null for none.
    Ref<UserProfileValueObject> pUserData;
    /// The choice overlay that the browser was opened from, which its close leads back to; null for none.
    Ref<ChoiceOverlayConfiguration> pParent;
    Value pExtraData;

    /// The extra layouts loaded with the browser's own; none until one is added.
    const std::optional<std::vector<std::string>>& browserDependencies() const { return mDependencies; }
    const Ref<BrowserDataProviderParameters>& browserParameters() const { return mBrowserParameters; }

    /// False keeps the lobby from reopening this browser when the player comes back.
    virtual bool canBeStored() const { return true; }
    /// The popup that shows this configuration, wherever it is opened from.
    virtual ClassOf<BasePopup> basePopupClass() const;
    virtual std::string subFeature() const { return pCategoryOwnerId; }
    virtual std::optional<std::string> feature() const { return std::nullopt; }
    /// A signal on which an open browser refreshes every row; null for none.
    virtual Ref<CustomSignal<>> forceRefreshSignal() const { return nullptr; }
    virtual bool showCurrency() const { return true; }
    /// The title of the create-content shortcut that the first row of each tab shows; none for no shortcut.
    virtual std::optional<std::string> shortcutTitle() const { return std::nullopt; }
    virtual void ExecuteCreateContentShortcut() {}
    virtual void ExecuteHelpShortcut() {}
    /// The legend of an empty row of a tab; none for the common one.
    virtual std::optional<std::string> GetShortcutTooltipText(const std::string& /*tabCategory*/) const {
        return std::nullopt;
    }
    virtual bool IsPrivateModeEnabled() const { return false; }
    /// The content group of the search rows; null for none.
    virtual Ref<ContentGroup> contentGroup() const { return nullptr; }

    /// Disposes every provider: for a configuration that is done with for good.
    void Dispose();

protected:
    void AddDependency(std::string resourceId);
    /// The page call of the standard rows: players' creations ("gbc" kind 2) unless a subclass names another.
    virtual ServiceCall getContentFunction() const;
    /// The page call of the search rows: a search of players' creations ("sc").
    virtual SearchCall searchContentFunction() const;
    /// Puts the configuration's own providers into the table before the standard ones.
    virtual void RegisterCustomProviders() {}

    Ref<BrowserDataProviderParameters> mBrowserParameters;

private:
    void RegisterStandardProviders();

    std::optional<std::vector<std::string>> mDependencies;
};

}  // namespace tl
