#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

/// The detail popup of a photo: the photo itself in place of a 3D preview.
class BrowserUserContentPhoto final : public BrowserUserContentGenericPopup {
protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void ProcessActions() override;
    void ShowRender() override;
    void OnDeleteConfirm() override;

private:
    void onFilter(const Ref<BaseButton>& button);

    Ref<BaseButton> mFilterButton;
};

}  // namespace tl
