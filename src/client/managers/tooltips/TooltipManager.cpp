#include "client/managers/tooltips/TooltipManager.h"

#include <algorithm>

#include "client/commonui/PlovetteRoot.h"
#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

const Ref<TooltipManager>& TooltipManager::GetInstance() {
    static auto* instance = new Ref<TooltipManager>(New<TooltipManager>());
    return *instance;
}

void TooltipManager::Init(const Ref<PlovetteRoot>& root) {
    mTooltips.clear();
    mContainer = root ? root->pIngameTooltipsBottomLayer : nullptr;
}

void TooltipManager::AddTooltip(const Ref<BaseTooltip>& tooltip) {
    if (!tooltip || std::find(mTooltips.begin(), mTooltips.end(), tooltip) != mTooltips.end()) {
        return;
    }
    mTooltips.push_back(tooltip);
    if (mContainer) {
        mContainer->addChild(tooltip);
    }
}

void TooltipManager::RemoveTooltip(const Ref<BaseTooltip>& tooltip) {
    auto found = std::find(mTooltips.begin(), mTooltips.end(), tooltip);
    if (!tooltip || found == mTooltips.end()) {
        return;
    }
    mTooltips.erase(found);
    tooltip->removeFromParent(false);
}

// One pass a frame moves each shown tooltip above the farther ones that lie over it; the order settles over the
// following frames while the anchors move.
void TooltipManager::Update(double time, double deltaTime) {
    if (!mContainer) {
        return;
    }
    Ref<TooltipManager> self(this);
    for (size_t index = mTooltips.size(); index-- > 0;) {
        if (index >= mTooltips.size()) {
            continue;
        }
        Ref<BaseTooltip> mover = mTooltips[index];
        mover->Update(time, deltaTime);
        if (mover->pDistanceToCamera == -1) {
            continue;
        }
        for (size_t other = mTooltips.size(); other-- > 0;) {
            const Ref<BaseTooltip>& partner = mTooltips[other];
            if (partner == mover || partner->pDistanceToCamera == -1 ||
                partner->pDistanceToCamera <= mover->pDistanceToCamera) {
                continue;
            }
            const int32_t moverIndex = mContainer->getChildIndex(mover.get());
            const int32_t partnerIndex = mContainer->getChildIndex(partner.get());
            if (moverIndex >= 0 && partnerIndex > moverIndex) {
                mContainer->swapChildrenAt(moverIndex, partnerIndex);
            }
        }
    }
}

void TooltipManager::setVisible(bool value) {
    if (mContainer) {
        mContainer->setVisible(value);
    }
}

void TooltipManager::Clean() {
    std::vector<Ref<BaseTooltip>> tooltips;
    tooltips.swap(mTooltips);
    for (size_t index = tooltips.size(); index-- > 0;) {
        tooltips[index]->Dispose();
    }
}

}  // namespace tl
