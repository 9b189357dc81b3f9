#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class UserArenaValueObject;

/// One game mode's information part of the loading screen: a layout component shown for that mode.
class LoadingScreenGameModeDisplayer : public virtual Object {
public:
    explicit LoadingScreenGameModeDisplayer(const Ref<DisplayObject>& container);
    virtual void OpenWith(const Ref<UserArenaValueObject>& arena);
    void Hide();

protected:
    Ref<DisplayObject> mContainer;
};

/// The parkour course's information part.
class LoadingScreenParkourDisplayer final : public LoadingScreenGameModeDisplayer {
public:
    using LoadingScreenGameModeDisplayer::LoadingScreenGameModeDisplayer;
};

}  // namespace tl
