/*
 * Turns an option of several possible shapes into one string and shows it, localized, in the row.
 */
#include "client/commonui/popups/DropDownBaseItemRenderer.h"

#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

std::string DropDownBaseItemRenderer::LabelOf(const Value& option) {
    if (option.isText()) {
        return option.asText();
    }
    if (option.isNumber()) {
        return NumberToText(option.asNumber());
    }
    // The first key that holds text wins: a number under "label" is passed over in favour of a
    // text under "text".
    for (const char* key : {"label", "text"}) {
        if (option.get(key).isText()) {
            return option.get(key).asText();
        }
    }
    return {};
}

void DropDownBaseItemRenderer::OnInnerComponentsCreated() {
    mLabel = GetComponentByName<TextField>("option_text");
    // OnSetData skips a missing label, so the data is refreshed once the label is known.
    RefreshData();
}

void DropDownBaseItemRenderer::OnSetData(const Value& data) {
    if (mLabel) {
        mLabel->setText(localize(LabelOf(data)));
    }
}

}  // namespace tl
