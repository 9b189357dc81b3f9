#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class Resource;

/// A generic character whose robot file the item names ("viewId") and which is loaded on demand; a tap on its
/// name tag runs its shortcut action ("action": a name and a parameter joined by ";").
class LobbyRobotLazyNPCBehavior final : public LobbyRobotBaseNPCBehavior, public IResourceListener {
public:
    /// Lazy characters' robots take owner ids from here down.
    static constexpr int32_t FIRST_LAZY_OWNER_ID = -2000;

    bool CanHideNpcName() const override { return false; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    void OnInitialize() override;
    Ref<RobotAvatar> GetRobot() override;
    void Clean() override;
    void OnExecuteShortcut() override;

private:
    void releaseFile();

    Ref<Resource> mRobotFile;
    static inline int32_t sNextOwnerId = FIRST_LAZY_OWNER_ID;
};

}  // namespace tl
