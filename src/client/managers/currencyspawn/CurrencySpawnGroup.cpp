#include "client/managers/currencyspawn/CurrencySpawnGroup.h"

#include <algorithm>
#include <utility>

#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/currencyspawn/CurrencySpawnPools.h"
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

namespace {
// Shared by every anchor computation, so that positioning allocates nothing.
Point sAnchor;
Rectangle sTargetBounds;
}  // namespace

void CurrencySpawnGroup::OnConstructed() {
    Sprite::OnConstructed();
    touchable = false;
}

void CurrencySpawnGroup::AddOrCreateValue(const std::string& viewId, int32_t amount, bool autoPosition) {
    const auto existing = std::find(mViewIds.begin(), mViewIds.end(), viewId);
    if (existing != mViewIds.end()) {
        mRows[static_cast<size_t>(existing - mViewIds.begin())]->AddAmount(amount);
    } else {
        Ref<CurrencySpawnRenderer> row = CurrencySpawnPools::RendererPool().instantiate();
        row->SetViewData(viewId, amount);
        mRows.push_back(row);
        mViewIds.push_back(viewId);
        addChild(row);
    }
    if (autoPosition) {
        PositionRenderers();
    }
}

bool CurrencySpawnGroup::PositionRenderers(double xPos, double yPos) {
    const Ref<DisplayObject> target = pTarget.lock();
    if (!target || !target->stage() || !target->parent()) {
        return false;
    }
    DisplayObjectContainer* targetParent = target->parent();
    sTargetBounds = target->getBounds(targetParent);
    sAnchor = targetParent->localToGlobal(Point{target->x(), target->y()});
    sAnchor.x += sTargetBounds.width * xPos;
    sAnchor.y += sTargetBounds.height * yPos;
    layOutRows();
    setX(sAnchor.x);
    setY(sAnchor.y);
    animate(sAnchor.y);
    mStarted = true;
    return true;
}

// The middle of the stack sits on the anchor, and the stack scales about it.
void CurrencySpawnGroup::layOutRows() {
    const double rowHeight = mRows.empty() ? CurrencySpawnRenderer::ROW_HEIGHT : mRows.front()->forceHeight();
    const double rowWidth = mRows.empty() ? CurrencySpawnRenderer::ROW_WIDTH : mRows.front()->forceWidth();
    for (size_t index = 0; index < mRows.size(); ++index) {
        mRows[index]->setX(0);
        mRows[index]->setY(static_cast<double>(index) * rowHeight);
    }
    setPivotX(rowWidth / 2);
    setPivotY(static_cast<double>(mRows.size()) * rowHeight / 2);
}

// Pop in, hold and dim, stop taking amounts, then rise and fade; each step starts on the update after the last.
void CurrencySpawnGroup::animate(double anchorY) {
    if (mTimeline) {
        mTimeline->Dispose();
        mTimeline = nullptr;
    }
    const Ref<Object> self(this);
    Ref<TweenTimeline> hold =
        TweenTimeline::Create()
            ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
            ->AppendTwo(TweenDelay::Create()->Wait(HOLD_MS),
                        TweenAlpha::Create()->Tween(self, 1, DIM_ALPHA, DIM_MS, &Easing::Linear.Lerp));
    Ref<TweenTimeline> rise = TweenTimeline::Create()->SetPrepare(false)->AppendTwo(
        TweenY::Create()->Tween(self, anchorY, anchorY - RISE, RISE_MS, &Easing::Quad.In),
        TweenAlpha::Create()->Tween(self, DIM_ALPHA, 0, FADE_MS, &Easing::Quad.Out));
    Weak<CurrencySpawnGroup> weakSelf(this);
    mTimeline = TweenTimeline::Create()
                    ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                    ->AppendFour(popIn(), hold, TweenCallback::Create()->Call([weakSelf](const Value&) {
                        if (Ref<CurrencySpawnGroup> group = weakSelf.lock()) {
                            group->endAvailability();
                        }
                    }),
                                 rise);
    mTimeline->OnComplete([weakSelf](const Value&) {
        if (Ref<CurrencySpawnGroup> group = weakSelf.lock()) {
            group->finish();
        }
    });
    mTimeline->Start();
}

// The first appearance grows out of half size while it fades in; a merge pulses a stack already shown.
Ref<TweenTimeline> CurrencySpawnGroup::popIn() {
    const Ref<Object> self(this);
    if (!mStarted) {
        setScale(FIRST_POP_FROM * pGroupScale);
        setAlpha(0);
        return TweenTimeline::Create()->AppendTwo(
            TweenScale::Create()->Tween(self, FIRST_POP_FROM * pGroupScale, pGroupScale, POP_MS, &Easing::Back.Out),
            TweenAlpha::Create()->Tween(self, 0, 1, POP_MS, &Easing::Quintic.Out));
    }
    setAlpha(1);
    setScale(MERGE_POP_FROM * pGroupScale);
    return TweenTimeline::Create()->AppendOne(
        TweenScale::Create()->Tween(self, MERGE_POP_FROM * pGroupScale, pGroupScale, POP_MS, &Easing::Quintic.Out));
}

void CurrencySpawnGroup::endAvailability() {
    pAvailable = false;
}

void CurrencySpawnGroup::finish() {
    Ref<CurrencySpawnGroup> self(this);
    mTimeline = nullptr;
    removeFromParent();
    CurrencySpawnManager::GetInstance()->RemoveMe(self);
}

void CurrencySpawnGroup::initialize() {
    pAvailable = true;
    pGroupScale = 1;
    setScale(1);
    setAlpha(1);
}

void CurrencySpawnGroup::release() {
    if (mTimeline) {
        mTimeline->Dispose();
        mTimeline = nullptr;
    }
    removeFromParent();
    GenericPool<CurrencySpawnRenderer>& rowPool = CurrencySpawnPools::RendererPool();
    for (const Ref<CurrencySpawnRenderer>& row : mRows) {
        row->removeFromParent();
        rowPool.release(row);
    }
    mRows.clear();
    mViewIds.clear();
    mStarted = false;
    pAvailable = true;
    pTarget = nullptr;
    pPointer = nullptr;
    pGroupScale = 1;
}

}  // namespace tl
