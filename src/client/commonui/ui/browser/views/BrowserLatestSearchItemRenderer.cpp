#include "client/commonui/ui/browser/views/BrowserLatestSearchItemRenderer.h"

#include "plovettecustom/text/TextField.h"

namespace tl {

void BrowserLatestSearchItemRenderer::OnInnerComponentsCreated() {
    mLabel = GetComponentByName<TextField>("label");
    OnSetData(pData);
}

void BrowserLatestSearchItemRenderer::OnSetData(const Value& data) {
    if (mLabel) {
        // A player's own text: shown as it is, never as markup.
        mLabel->setText(data.isText() ? data.asText() : std::string());
    }
}

}  // namespace tl
