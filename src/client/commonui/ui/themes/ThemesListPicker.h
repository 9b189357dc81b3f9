#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class ContentGroup;
class ThemesBarDisplayer;
class WorldThemesCatalogItemValueObject;

/// The full-screen picker of the theme that a new creation starts from: one scrolling row of the themes of a
/// content group, whose pick or back button goes to the opener once and closes the picker. A tap beside the row
/// does nothing.
class ThemesListPicker final : public BasePopup {
public:
    using ThemeChosen = Callback<void(const Ref<WorldThemesCatalogItemValueObject>&)>;

    static constexpr const char* PARAM_CALLBACK = "callback";
    static constexpr const char* PARAM_ON_BACK = "onBack";
    static constexpr const char* PARAM_CONTENT_GROUP = "contentGroup";
    static constexpr const char* RESOURCE_ID = "themes_list_json_sprite";

    /// Shows the themes of the content group (every theme without one); the chosen one goes to `onTheme`, and the
    /// way back to `onBack`.
    static void Open(const ThemeChosen& onTheme, const Callback<void()>& onBack, const Ref<ContentGroup>& group);

    ThemesListPicker();

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "ThemesListPicker"; }
    bool isFullScreen() const override { return true; }
    bool closeAfterBlockerClick() const override { return false; }

    const Ref<ThemesBarDisplayer>& bar() const { return mBar; }

protected:
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnInnerDispose() override;

private:
    void onThemePicked(const Ref<WorldThemesCatalogItemValueObject>& theme);
    void onBack();

    ThemeChosen mOnTheme;
    Callback<void()> mOnBack;
    Ref<ThemesBarDisplayer> mBar;
};

}  // namespace tl
