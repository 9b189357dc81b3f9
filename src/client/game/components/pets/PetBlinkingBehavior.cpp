/*
 * Blinks a pet's eyes on a random timer and holds an expression by moving the eye and lid nodes
 * along their up directions, away from their rest positions. OnReady collects the nodes,
 * SetExpression turns an expression into offsets, OnUpdate runs the blink and scare timers, and
 * the late pass adds the blink to the offsets and writes the positions. Rest positions live in a
 * static map shared by all pets, so SetDefaulteyePositionFor has to run before OnReady for a
 * kind's record to be used.
 */
#include "client/game/components/pets/PetBlinkingBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// These views point at constants that last for the whole run, so they can serve as keys of
// KindPositions::eyes without dangling.
constexpr std::array<std::string_view, 3> PET_EYE_NAMES = {PetBlinkingBehavior::EYE_01, PetBlinkingBehavior::EYE_02,
                                                           PetBlinkingBehavior::EYE_03};

/// One row of expressions: the three eye offsets and the lids', and whether they scale with the eyes.
struct PetExpressionRow {
    double eyes[3];
    double lids;
    // True: the eye values are factors that SetExpression still has to scale. False: they are
    // finished distances, built from mEyebrowDistance, which already holds the inverse eye scale.
    bool scaled;
};

/// A rest position moved by `amount` along a direction.
Vec3 PetOffsetAlong(const Vec3& rest, const Vec3& direction, double amount) {
    return Vec3(rest.x + direction.x * amount, rest.y + direction.y * amount, rest.z + direction.z * amount);
}

}  // namespace

PetBlinkingBehavior::PetBlinkingBehavior() : Behavior(BehaviorType::PET_BLINKING) {}

std::map<int32_t, PetBlinkingBehavior::KindPositions>& PetBlinkingBehavior::DefaultPositions() {
    static std::map<int32_t, KindPositions> positions;
    return positions;
}

void PetBlinkingBehavior::SetDefaulteyePositionFor(const Ref<Pivot3D>& skeletonRoot, int32_t kindId) {
    // The first record of a kind stays. Recording again from a skeleton whose eyes already show an
    // expression would take the moved spot for the rest position.
    if (!skeletonRoot || DefaultPositions().count(kindId) != 0) {
        return;
    }
    KindPositions& kind = DefaultPositions()[kindId];
    for (std::string_view name : PET_EYE_NAMES) {
        if (const Ref<Pivot3D> eye = skeletonRoot->getChildByName(name)) {
            eye->getPosition(kind.eyes[name]);
        }
    }
    if (const Ref<Pivot3D> lids = skeletonRoot->getChildByName(EYELIDS)) {
        kind.hasLids = true;
        lids->getPosition(kind.lids);
    }
}

void PetBlinkingBehavior::OnInitialize() {
    newCooldown();
    mBlinking = false;
}

void PetBlinkingBehavior::newCooldown() {
    mBlinkCooldown = BLINK_DELAY + ToInt32(RandomCustom::NumberBetween(0, BLINK_DELAY_RANDOM));
}

void PetBlinkingBehavior::OnReady(const Ref<GameObject>& gameObject) {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject);
    const Ref<Pivot3D> root = pet ? pet->skinRoot() : nullptr;
    // Leaving here keeps the eye lists empty and the lids null, so the later passes have nothing
    // to move.
    if (!root || !pet->pPetCatalogItem) {
        return;
    }
    const auto recorded = DefaultPositions().find(pet->pPetCatalogItem->UniqueId);
    for (std::string_view name : PET_EYE_NAMES) {
        const Ref<Pivot3D> eye = root->getChildByName(name);
        if (!eye) {
            continue;
        }
        // Only this behaviour moves the eyes.
        eye->frames.clear();
        // The node's present position is only the fallback for a kind without a record.
        Vec3 rest;
        eye->getPosition(rest);
        if (recorded != DefaultPositions().end() && recorded->second.eyes.count(name) != 0) {
            rest = recorded->second.eyes.at(name);
        }
        // The first eye found sets the scale and direction for all eyes. A y scale of 0.5 gives an
        // inverse of 2; a scale of 0 would divide by zero, so it counts as 1.
        if (mEyes.empty()) {
            Vec3 scale;
            eye->getScale(scale);
            mEyeInverseScale = scale.y != 0 ? 1 / scale.y : 1;
            eye->getUp(mEyeDirection);
        }
        // The three lists run in parallel: one index means the same eye in each, so they must grow
        // and be cleared together.
        mEyes.push_back(eye);
        mEyeDefaults.push_back(rest);
        mEyeOffsets.push_back(0);
    }
    if (const Ref<Pivot3D> lids = root->getChildByName(EYELIDS)) {
        lids->frames.clear();
        mEyelids = lids;
        lids->getPosition(mEyelidsDefault);
        if (recorded != DefaultPositions().end() && recorded->second.hasLids) {
            mEyelidsDefault = recorded->second.lids;
        }
        lids->getUp(mEyelidsDirection);
    }
    // Has to follow the eye loop, which sets mEyeInverseScale, and precede SetExpression, which
    // reads both distances. With an inverse of 2, a catalog distance of 3 becomes 6.
    mBlinkDistance = pet->pPetCatalogItem->BlinkDistance * mEyeInverseScale;
    mEyebrowDistance = pet->pPetCatalogItem->EyebrowDistance * mEyeInverseScale;
    SetExpression(pet->pPetVO ? pet->pPetVO->MoodId : EXPRESSION_NEUTRAL);
}

// Picks a row, turns it into one offset per eye plus one for the lids, and stores them for
// OnSkinChanged. The offsets are computed once here, so a distance set later affects the
// expression only at the next call.
void PetBlinkingBehavior::SetExpression(int32_t expression) {
    const double d = mEyebrowDistance;
    const double b = mBlinkDistance;
    static constexpr PetExpressionRow FIXED[] = {
        {{0, 0, 0}, 0, true},   {{-1.5, 0, -1.5}, 0, true}, {{0, -1.5, 0}, 0, true},
        {{0, 0.8, 0}, 0, true}, {{-1.1, -0.5, 0}, 0, true},
    };
    static constexpr PetExpressionRow SCARED = {{0.5, 1.8, 0.5}, 0, true};
    PetExpressionRow row = FIXED[0];
    // The constants 0 to 4 are the indexes of FIXED, so the order of its rows must match them. A
    // value that no branch knows keeps the neutral row.
    if (expression >= EXPRESSION_NEUTRAL && expression <= EXPRESSION_CONFUSED) {
        row = FIXED[expression];
    } else if (expression == EXPRESSION_SCARED) {
        row = SCARED;
    } else if (expression == EXPRESSION_TIRED) {
        row = {{-d / 2, -d / 2, -d / 2}, -b / 2, false};
    } else if (expression == EXPRESSION_CLOSED) {
        row = {{-d, -d, -d}, -b, false};
    }
    for (size_t index = 0; index < mEyeOffsets.size(); ++index) {
        double offset = row.eyes[index];
        // Without lids, a factor of -1.5 at an inverse scale of 2 gives -3. With lids the eyebrow
        // distance multiplies it too: -1.5 at an inverse of 1 and a distance of 2 also gives -3.
        if (row.scaled) {
            offset *= mEyeInverseScale;
            if (mEyelids) {
                offset *= d;
            }
        }
        mEyeOffsets[index] = offset;
    }
    mEyelidsOffset = row.lids;
    // With lids, OnSkinChanged moves only the lids, so the eyes must be placed here. Without lids
    // it rewrites the eyes in each late pass.
    if (mEyelids) {
        for (size_t index = 0; index < mEyes.size(); ++index) {
            const Vec3 at = PetOffsetAlong(mEyeDefaults[index], mEyeDirection, mEyeOffsets[index]);
            mEyes[index]->setPosition(at.x, at.y, at.z);
        }
    }
}

void PetBlinkingBehavior::OnUpdate(double, double deltaTime) {
    // Runs before the blink code, whose early return would otherwise hold up the scare timer
    // during a blink.
    updateScare(deltaTime);
    if (mBlinking) {
        mBlinkProgress = ToInt32(mBlinkProgress + deltaTime);
        // Progress is a whole number, so a blink ends at 158 or more. The cooldown was drawn when
        // the blink began but counts down only from the next update, because this branch returns
        // first.
        if (mBlinkProgress >= BLINK_DURATION) {
            mBlinking = false;
        }
        return;
    }
    mBlinkCooldown = ToInt32(mBlinkCooldown - deltaTime);
    if (mBlinkCooldown <= 0) {
        newCooldown();
        mBlinkProgress = 0;
        mBlinking = true;
    }
}

void PetBlinkingBehavior::updateScare(double deltaTime) {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject());
    if (!pet) {
        return;
    }
    if (pet->pMovementData.pOwnerStruckByTesla) {
        // Another strike while scared starts the look again.
        pet->pMovementData.pOwnerStruckByTesla = false;
        mScaredLeft = SCARED_DURATION;
        SetExpression(EXPRESSION_SCARED);
        return;
    }
    if (mScaredLeft > 0) {
        mScaredLeft = ToInt32(mScaredLeft - deltaTime);
        if (mScaredLeft <= 0) {
            mScaredLeft = 0;
            // Reads the mood again instead of restoring the earlier look, so a mood that changed
            // during the scare shows now.
            SetExpression(pet->pPetVO ? pet->pPetVO->MoodId : EXPRESSION_NEUTRAL);
        }
    }
}

void PetBlinkingBehavior::OnLateUpdate(double, double) {
    // The pet's rigid body has no skin that reports its pose: its late pass stands in for it.
    OnSkinChanged();
}

double PetBlinkingBehavior::blinkOffset() const {
    if (!mBlinking) {
        return 0;
    }
    // Half a sine wave: 0 at the start, the full distance down near 79 ms, and back to about 0 at
    // the end. The cap at pi keeps the sine from turning negative, which would move the lids up.
    const double angle = std::min(std::numbers::pi, mBlinkProgress / BLINK_DURATION * std::numbers::pi);
    return -std::sin(angle) * mBlinkDistance;
}

void PetBlinkingBehavior::OnSkinChanged() {
    const double blink = blinkOffset();
    if (mEyelids) {
        // Lids never go lower than the full blink distance. With a distance of 4, tired lids rest
        // at -2; a blink at its deepest would make that -6, and the limit holds it at -4. Closed
        // lids are already at the limit, so a blink does not move them.
        const double v = std::max(-mBlinkDistance, blink + mEyelidsOffset);
        const Vec3 at = PetOffsetAlong(mEyelidsDefault, mEyelidsDirection, v);
        mEyelids->setPosition(at.x, at.y, at.z);
        return;
    }
    for (size_t index = 0; index < mEyes.size(); ++index) {
        // Here the eyes carry both expression and blink, and the eyebrow distance is the lower
        // limit. Closed eyes already rest at that limit and stay still through a blink.
        const double v = std::max(-mEyebrowDistance, mEyeOffsets[index] + blink);
        const Vec3 at = PetOffsetAlong(mEyeDefaults[index], mEyeDirection, v);
        mEyes[index]->setPosition(at.x, at.y, at.z);
    }
}

void PetBlinkingBehavior::OnDispose() {
    mEyes.clear();
    mEyeDefaults.clear();
    mEyeOffsets.clear();
    mEyelids = nullptr;
}

}  // namespace tl
