#include "client/commonui/ui/themes/ThemesListPicker.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ThemesListPicker::Open(const ThemeChosen& onTheme, const Callback<void()>& /*onBack*/,
                            const Ref<ContentGroup>& /*group*/) {
    NotBuiltYet("ThemesListPicker");
    // Without the picker a new creation starts from no theme: every size is offered, none of them templated.
    if (onTheme) {
        ThemeChosen chosen = onTheme;
        chosen(nullptr);
    }
}

}  // namespace tl
