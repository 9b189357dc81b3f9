/*
 * Looks up tutorial pointers by key in a fixed table and keeps one shared instance per table
 * entry, and holds the show and hide steps common to the kinds. A caller gets a pointer by key,
 * positions it and then calls Show, which builds the pictures on first use and hands over to the
 * kind's own hooks.
 */
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

#include <array>
#include <iterator>

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/game/components/ui/tutorial/TutorialPointerKeys.h"
#include "client/game/components/ui/tutorial/TutorialPointerPinch.h"
#include "client/game/components/ui/tutorial/TutorialPointerSwipes.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"

namespace tl {

namespace {

// The constructor arguments are template parameters, so each instantiation is a plain function
// without parameters and fits PointerKind::make.
template <class T, auto... Arguments>
Ref<TutorialPointerBase> MakePointer() {
    return New<T>(Arguments...);
}

struct PointerKind {
    std::string_view key;
    Ref<TutorialPointerBase> (*make)();
};

constexpr PointerKind POINTER_KINDS[] = {
    {"tap", &MakePointer<TutorialPointerTap>},
    {"horizontal_swipe", &MakePointer<TutorialPointerSwipeHorizontal>},
    {"vertical_swipe", &MakePointer<TutorialPointerSwipeVertical>},
    {"pinch", &MakePointer<TutorialPointerPinch>},
    {"circular_swipe", &MakePointer<TutorialPointerSwipeCircular>},
    {"awsd_keys", &MakePointer<TutorialPointerKeySet, false>},
    {"arrow_keys", &MakePointer<TutorialPointerKeySet, true>},
    {"enter_key", &MakePointer<TutorialPointerKeySingle, TutorialPointerKeySingle::KEY_ENTER>},
    {"space_key", &MakePointer<TutorialPointerKeySingle, TutorialPointerKeySingle::KEY_SPACE>},
    {"e_key", &MakePointer<TutorialPointerKeySingle, TutorialPointerKeySingle::KEY_E>},
};

}  // namespace

Ref<TutorialPointerBase> TutorialPointerBase::GetInstanceFrom(std::string_view key) {
    // Slots run parallel to POINTER_KINDS. The array is allocated once and not deleted, so no
    // destructor releases display objects during program exit.
    static std::array<Ref<TutorialPointerBase>, std::size(POINTER_KINDS)>* made =
        new std::array<Ref<TutorialPointerBase>, std::size(POINTER_KINDS)>();
    for (size_t index = 0; index < std::size(POINTER_KINDS); ++index) {
        if (POINTER_KINDS[index].key == key) {
            if (!(*made)[index]) {
                (*made)[index] = POINTER_KINDS[index].make();
            }
            return (*made)[index];
        }
    }
    return nullptr;
}

TutorialPointerBase::TutorialPointerBase() {
    touchable = false;
}

void TutorialPointerBase::Show() {
    if (!mCreated) {
        mCreated = true;
        OnCreate();
    }
    // Reads the position as it is now, so the caller must place the pointer before Show.
    mPointerX = ToInt32(x());
    mPointerY = ToInt32(y());
    // The instance is shared between hints, so alpha and scale left over from an earlier showing
    // are reset before the animation starts.
    setAlpha(1);
    setScale(1);
    OnShow();
}

void TutorialPointerBase::Hide() {
    StopAll();
    removeFromParent();
}

void TutorialPointerBase::Dispose() {
    StopAll();
    removeFromParent();
    pTarget = nullptr;
}

}  // namespace tl
