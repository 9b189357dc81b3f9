#include "client/game/scenes/login/ui/LoginAnchorMessageTooltip.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

void LoginAnchorMessageTooltip::OnComponentsCreated() {
    mFlag = GetComponentByName<DynamicImage>("anchor_message_flag");
    RefreshFlag();
}

void LoginAnchorMessageTooltip::RefreshFlag() {
    if (!mFlag || !LoginHelper::pCountryPossibility) {
        return;
    }
    const std::string flag = FLAG_PREFIX + *LoginHelper::pCountryPossibility;
    // A country without a flag of its own keeps the flag shown.
    if (ResourceManager::GetInstance()->GetResource(flag)) {
        mFlag->Load(flag);
    }
}

void LoginAnchorMessageTooltip::OnDispose() {
    mFlag = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
