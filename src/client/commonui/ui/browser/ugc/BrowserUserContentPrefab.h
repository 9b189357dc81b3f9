#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

/// The detail popup of a prefab or a robot part: its picture, and for the player's own the editor and deletion.
class BrowserUserContentPrefab final : public BrowserUserContentGenericPopup {
protected:
    void RequestDetails() override;
    void ShowRender() override;
    void OnDeleteConfirm() override;
    void CloneOrEditContent(bool isCloning) override;
};

}  // namespace tl
