/*
 * Draws the parts that message and question popups have in common, taking title and style from the
 * popup's parameters. Enter runs in a fixed order: it finds and fills the title, applies the style
 * colours, and only then calls the derived class's OnEnter, which can therefore override what was
 * set here.
 */
#include "client/commonui/popups/BaseInformationPopup.h"

#include "client/managers/localization/Localize.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

struct InformationPopupStyle {
    int32_t style;
    uint32_t titleBarColor;
    uint32_t backgroundColor;
    uint32_t titleColor;
};

constexpr uint32_t TITLE_WHITE = 0xFFFFFF;
// A white title is too faint to read on the pale yellow bar.
constexpr uint32_t TITLE_INK = 0x1F3552;

constexpr InformationPopupStyle INFORMATION_POPUP_STYLES[] = {
    {BaseInformationPopup::POPUP_NORMAL, 0x47A7FA, 0x97C9F3, TITLE_WHITE},
    {BaseInformationPopup::POPUP_WARNING, 0xD4462A, 0x97C9F3, TITLE_WHITE},
    {BaseInformationPopup::POPUP_INFO, 0xFFD33A, 0x1FABF4, TITLE_INK},
};
// Stands in for styles outside the table; its -1 is never compared. A style of 7 gets these
// colours, the same as POPUP_NORMAL.
constexpr InformationPopupStyle INFORMATION_POPUP_OTHER_STYLE = {-1, 0x47A7FA, 0x97C9F3, TITLE_WHITE};

const InformationPopupStyle& InformationPopupStyleOf(int32_t style) {
    for (const InformationPopupStyle& entry : INFORMATION_POPUP_STYLES) {
        if (entry.style == style) {
            return entry;
        }
    }
    return INFORMATION_POPUP_OTHER_STYLE;
}

void ColourComponent(const Ref<DisplayObject>& component, uint32_t color) {
    // A layout may lack a part, so a missing component is skipped.
    if (component) {
        component->setColor(color);
    }
}

}  // namespace

std::string BaseInformationPopup::textParam(const char* key) const {
    const Value& value = pParams.get(key);
    return value.isText() ? value.asText() : std::string();
}

void BaseInformationPopup::ShowTextOrHide(const Ref<TextField>& field, const std::string& text) {
    if (!field) {
        return;
    }
    // Hidden first and shown again only with a text, so a field that was visible before does not
    // keep an old text on screen.
    field->setVisible(false);
    if (!text.empty()) {
        field->setText(text);
        field->setVisible(true);
    }
}

void BaseInformationPopup::Enter() {
    mTitle = GetComponentByName<TextField>("title_text");
    const std::string title = textParam(PARAM_TITLE);
    // An empty title is not sent through localize; it goes on as empty and hides the field.
    ShowTextOrHide(mTitle, title.empty() ? title : localize(title));
    applyStyle();
    OnEnter();
}

void BaseInformationPopup::applyStyle() {
    const Value& styleValue = pParams.get(PARAM_POPUP_STYLE);
    const int32_t style = styleValue.asInt();
    const InformationPopupStyle& colors = InformationPopupStyleOf(style);
    ColourComponent(GetComponentByName<DisplayObject>("background_top_part"), colors.titleBarColor);
    ColourComponent(GetComponentByName<DisplayObject>("exclamation_mark_background"), colors.titleBarColor);
    ColourComponent(GetComponentByName<DisplayObject>("content_background"), colors.backgroundColor);
    // Uses the field found in Enter, so mTitle must be set before this method runs.
    ColourComponent(mTitle, colors.titleColor);
    // Only a style given as 0 hides the mark: popups opened without a style keep it.
    const bool showMark = !(pParams.has(PARAM_POPUP_STYLE) && style == POPUP_NORMAL);
    for (const char* name : {"exclamation_mark", "exclamation_mark_background"}) {
        if (Ref<DisplayObject> mark = GetComponentByName<DisplayObject>(name)) {
            mark->setVisible(showMark);
        }
    }
}

}  // namespace tl
