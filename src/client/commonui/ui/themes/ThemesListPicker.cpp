/*
 * Carries the opener's two callbacks and the content group through the popup parameters, then
 * answers through one of the callbacks and closes. Open wraps them, and OnComponentsCreated
 * unwraps them and builds the row, which reports to onThemePicked and onBack. Whichever handler
 * finds its callback set clears both before calling out.
 */
#include "client/commonui/ui/themes/ThemesListPicker.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/themes/ThemesBarDisplayer.h"
#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

using ThemeCallbackHolder = PopupCallbackHolder<void(const Ref<WorldThemesCatalogItemValueObject>&)>;
using BackCallbackHolder = PopupCallbackHolder<void()>;

void ThemesListPicker::Open(const ThemeChosen& onTheme, const Callback<void()>& onBack,
                            const Ref<ContentGroup>& group) {
    Value params = Value::MakeMap();
    params.set(PARAM_CALLBACK, ThemeCallbackHolder::Wrap(onTheme));
    params.set(PARAM_ON_BACK, BackCallbackHolder::Wrap(onBack));
    // A missing group travels as an empty Value, not as an object Value around null.
    params.set(PARAM_CONTENT_GROUP, group ? Value(Ref<Object>(group)) : Value());
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ThemesListPicker>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), params,
                                              PopupManager::TOP_LAYER);
}

ThemesListPicker::ThemesListPicker() {
    // Done at construction, so the alias is known before the components are created.
    RegisterAliasClass(ThemesItemRenderer::ALIAS, ClassOf<Object>::Of<ThemesItemRenderer>());
}

std::vector<std::string> ThemesListPicker::dynamicDependencies() const {
    return {ThemesItemRenderer::LAYOUT};
}

void ThemesListPicker::OnComponentsCreated() {
    mOnTheme = ThemeCallbackHolder::Unwrap(pParams.get(PARAM_CALLBACK));
    mOnBack = BackCallbackHolder::Unwrap(pParams.get(PARAM_ON_BACK));
    // The row gets the picker's own handlers, not the opener's callbacks, so that closing stays
    // here.
    mBar = New<ThemesBarDisplayer>(Ref<PlovetteJSONSprite>(this), Bind(this, &ThemesListPicker::onThemePicked),
                                   Bind(this, &ThemesListPicker::onBack),
                                   pParams.get(PARAM_CONTENT_GROUP).asObjectOf<ContentGroup>());
}

// The transition moves the picker to its place on the stage as it enters, after the row was first placed: on a stage
// wider than the layout the row's middle moved with it.
void ThemesListPicker::OnEntered() {
    if (mBar) {
        mBar->place();
    }
}

void ThemesListPicker::onThemePicked(const Ref<WorldThemesCatalogItemValueObject>& theme) {
    // Keeps the picker alive to the end: the opener's callback may drop the last other reference,
    // and CloseMe still needs the object.
    Ref<ThemesListPicker> self(this);
    // The field is emptied before the call, so a second pick made during the callback finds
    // nothing to run.
    if (ThemeChosen chosen = std::exchange(mOnTheme, nullptr)) {
        mOnBack = nullptr;
        chosen(theme);
    }
    CloseMe();
}

void ThemesListPicker::onBack() {
    Ref<ThemesListPicker> self(this);
    if (Callback<void()> back = std::exchange(mOnBack, nullptr)) {
        mOnTheme = nullptr;
        back();
    }
    CloseMe();
}

void ThemesListPicker::OnInnerDispose() {
    // Taken out of the field first, so that code reached from Dispose finds no row here.
    if (Ref<ThemesBarDisplayer> bar = std::exchange(mBar, nullptr)) {
        bar->Dispose();
    }
    mOnTheme = nullptr;
    mOnBack = nullptr;
}

}  // namespace tl
