#include "client/managers/tooltips/TooltipManager.h"

#include <algorithm>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

namespace {

bool Covers(const Rectangle& one, const Rectangle& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

bool ShowsOnStage(DisplayObject& object) {
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

}  // namespace

const Ref<TooltipManager>& TooltipManager::GetInstance() {
    static auto* instance = new Ref<TooltipManager>(New<TooltipManager>());
    return *instance;
}

void TooltipManager::Init(const Ref<PlovetteRoot>& root) {
    mTooltips.clear();
    mKeptClear.clear();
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
    mPlaces.assign(mTooltips.size(), -1);
    for (size_t index = mTooltips.size(); index-- > 0;) {
        if (index >= mTooltips.size()) {
            continue;
        }
        Ref<BaseTooltip> mover = mTooltips[index];
        mover->Update(time, deltaTime);
        if (mover->pDistanceToCamera == -1) {
            continue;
        }
        // A tooltip's update may add or take out tooltips; a slot's remembered index is checked before each use.
        mPlaces.resize(mTooltips.size(), -1);
        for (size_t other = mTooltips.size(); other-- > 0;) {
            const Ref<BaseTooltip>& partner = mTooltips[other];
            if (partner == mover || partner->pDistanceToCamera == -1 ||
                partner->pDistanceToCamera <= mover->pDistanceToCamera) {
                continue;
            }
            const int32_t moverIndex = placeInContainer(index, *mover);
            const int32_t partnerIndex = placeInContainer(other, *partner);
            if (moverIndex >= 0 && partnerIndex > moverIndex) {
                mContainer->swapChildrenAt(moverIndex, partnerIndex);
                mPlaces[index] = partnerIndex;
                mPlaces[other] = moverIndex;
            }
        }
    }
    liftCoveredReading();
    lowerReadingUnderKeptLines();
}

void TooltipManager::KeepReadingClearOf(const Ref<DisplayObject>& line) {
    if (line && std::find(mKeptClear.begin(), mKeptClear.end(), line) == mKeptClear.end()) {
        mKeptClear.push_back(line);
    }
}

void TooltipManager::StopKeepingReadingClearOf(const Ref<DisplayObject>& line) {
    std::erase(mKeptClear, line);
}

int32_t TooltipManager::placeInContainer(size_t slot, const BaseTooltip& tooltip) {
    int32_t& place = mPlaces[slot];
    if (place < 0 || place >= mContainer->pNumChildren ||
        mContainer->pChildren[static_cast<size_t>(place)].get() != &tooltip) {
        place = mContainer->getChildIndex(&tooltip);
    }
    return place;
}

// Speech over robots near each other stays readable: a farther tooltip whose reading box lies under a nearer one's
// rises until it clears every nearer one. The tooltips stand at their anchors anew each frame, so nothing adds up.
void TooltipManager::liftCoveredReading() {
    struct Reading {
        Ref<BaseTooltip> tooltip;
        Rectangle box;
    };
    std::vector<Reading> shown;
    for (const Ref<BaseTooltip>& tooltip : mTooltips) {
        if (tooltip->pDistanceToCamera == -1) {
            continue;
        }
        if (const std::optional<Rectangle> box = tooltip->readingBox(); box && !box->isEmpty()) {
            shown.push_back({tooltip, *box});
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Reading& one, const Reading& other) {
        return one.tooltip->pDistanceToCamera < other.tooltip->pDistanceToCamera;
    });
    const double gap = READING_GAP * ApplicationStateHandler::ScreenMinScale();
    for (size_t index = 1; index < shown.size(); ++index) {
        Reading& farther = shown[index];
        double lift = 0;
        // Each rise leaves the box above the one it cleared, so a nearer box is cleared once at most.
        for (bool rose = true; rose;) {
            rose = false;
            for (size_t nearer = 0; nearer < index; ++nearer) {
                if (Covers(farther.box, shown[nearer].box)) {
                    const double rise = farther.box.bottom() - shown[nearer].box.y + gap;
                    farther.box.y -= rise;
                    lift += rise;
                    rose = true;
                }
            }
        }
        if (lift > 0) {
            farther.tooltip->setY(farther.tooltip->y() - lift);
        }
    }
}

// A line of the HUD that speech must not cover, such as a training's objective, stays readable: speech that lies
// over it stands just below it, however its own anchor lies.
void TooltipManager::lowerReadingUnderKeptLines() {
    const double gap = READING_GAP * ApplicationStateHandler::ScreenMinScale();
    for (const Ref<DisplayObject>& line : mKeptClear) {
        if (!ShowsOnStage(*line)) {
            continue;
        }
        const Rectangle kept = line->getBounds(nullptr);
        for (const Ref<BaseTooltip>& tooltip : mTooltips) {
            if (tooltip->pDistanceToCamera == -1) {
                continue;
            }
            const std::optional<Rectangle> box = tooltip->readingBox();
            if (!box || box->isEmpty() || !Covers(*box, kept)) {
                continue;
            }
            tooltip->setY(tooltip->y() + kept.bottom() - box->y + gap);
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
