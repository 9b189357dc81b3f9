/*
 * Fills one grid cell from its record: the layout's parts are looked up first, then each record
 * sets the flag, the name and the frame, passing over a part the layout lacks.
 */
#include "client/game/scenes/login/ui/FlagItemRenderer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void FlagItemRenderer::OnInnerComponentsCreated() {
    mFlag = GetComponentByName<DynamicImage>("flag_item_icon");
    mName = GetComponentByName<TextField>("flag_item_name");
    mChosenFrame = GetComponentByName<DisplayObject>("flag_item_chosen_frame");
    // Comes after the lookups, because OnSetData passes over parts that are still null.
    RefreshData();
}

void FlagItemRenderer::OnSetData(const Value& data) {
    const std::string code = data.get(KEY_CODE).asText();
    if (mFlag && !code.empty()) {
        // Code "fr" loads "flag.fr".
        mFlag->Load(FLAG_PREFIX + code);
    }
    if (mName) {
        mName->setText(code.empty() ? std::string() : FlagDisplayer::CountryName(code));
    }
    if (mChosenFrame) {
        mChosenFrame->setVisible(data.get(KEY_CHOSEN).asBool());
    }
}

}  // namespace tl
