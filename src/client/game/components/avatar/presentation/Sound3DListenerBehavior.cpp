/*
 * Keeps the point from which 3D sound is heard at the owner's position, turned like the camera. It
 * creates a pivot, registers it with the sound handler and moves it in each late update.
 */
#include "client/game/components/avatar/presentation/Sound3DListenerBehavior.h"

#include "client/app/GlobalData.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {

Sound3DListenerBehavior::Sound3DListenerBehavior() : Behavior(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER) {}

void Sound3DListenerBehavior::OnInitialize() {
    mListener = New<Pivot3D>("Sound3DListener");
    // Placed before it is registered, so the handler does not start with a listener at the origin.
    follow();
    Sound3DHandler::GetInstance()->setListener(mListener);
}

void Sound3DListenerBehavior::OnLateUpdate(double, double) {
    follow();
}

void Sound3DListenerBehavior::follow() {
    const Ref<GameObject> owner = gameObject();
    if (!mListener || !owner) {
        return;
    }
    // The camera has moved by the late update: the ear takes its turn, then stands where the robot is.
    if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
        // This copies the camera's position too, so setPosition must come after it. Without a
        // camera the last orientation stays.
        mListener->setWorld(camera->world());
    }
    Vec3 at;
    owner->getPosition(at, false);
    mListener->setPosition(at.x, at.y, at.z, false);
}

void Sound3DListenerBehavior::OnDispose() {
    const Ref<Sound3DHandler>& handler = Sound3DHandler::GetInstance();
    // Hands hearing back to the camera only if this pivot is still the listener; one registered
    // later by other code is left alone.
    if (mListener && handler->listener() == mListener) {
        handler->setListener(GlobalData::GetInstance()->camera());
    }
    mListener = nullptr;
}

}  // namespace tl
