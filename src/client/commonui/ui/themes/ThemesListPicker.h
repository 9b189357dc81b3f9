#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class ContentGroup;
class WorldThemesCatalogItemValueObject;

/// The full-screen picker of the theme that a new creation starts from.
class ThemesListPicker final {
public:
    using ThemeChosen = Callback<void(const Ref<WorldThemesCatalogItemValueObject>&)>;

    /// Shows the themes of the content group; the chosen one goes to `onTheme`, and the way back to `onBack`.
    static void Open(const ThemeChosen& onTheme, const Callback<void()>& onBack, const Ref<ContentGroup>& group);
};

}  // namespace tl
