/*
 * Makes two square pictures of one robot through a single shared isolation, the face and then the
 * body, and keeps them in public fields until Dispose. When no robot is given or no shot can be
 * made, both fields stay as they were.
 */
#include "client/utils/process/specific/snapshot/HalvaneSnapshotTaker.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/utils/SnapshotIsolation.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

/// One framing: the camera `distance` away from the robot's axis, seen a little from the side, at `aimHeight`.
Ref<Bitmap> TakeProfileShot(SnapshotIsolation& isolation, int32_t size, double aimHeight, double distance) {
    // Splitting the scaled distance into sine and cosine turns the camera around the robot's axis
    // without changing how far it stands from it.
    const double angle = SnapshotIsolation::VIEW_ANGLE * std::numbers::pi / 180;
    const double scaled = distance * SnapshotIsolation::WidthScale();
    isolation.Aim(std::sin(angle) * scaled, aimHeight, std::cos(angle) * scaled, 0, aimHeight, 0, scaled);
    return isolation.Shoot(size, size);
}

}  // namespace

void HalvaneSnapshotTaker::TakeSnapshots(const Ref<RobotAvatar>& robot, const Ref<Pivot3D>& view) {
    if (!robot || !SnapshotIsolation::CanShoot()) {
        return;
    }
    // The multipliers act on half the height: a robot 20 high gives 10, so the face is aimed at
    // 17.5 and the body at 15.
    const double halfHeight = robot->GetHighestYBasedOnData() * 0.5;
    SnapshotIsolation isolation(robot, view, true);
    pFaceSnapshot = TakeProfileShot(isolation, FACE_SIZE, halfHeight * FACE_HEIGHT_MULTIPLIER, FACE_DISTANCE);
    pBodySnapshot = TakeProfileShot(isolation, BODY_SIZE, halfHeight * BODY_HEIGHT_MULTIPLIER, BODY_DISTANCE);
    // Restoring waits until both shots are made, since they share the isolation.
    isolation.Restore();
}

void HalvaneSnapshotTaker::Dispose() {
    // Each field is emptied before its picture is disposed, so a second call finds nothing to do.
    for (Ref<Bitmap>* picture : {&pFaceSnapshot, &pBodySnapshot}) {
        if (Ref<Bitmap> disposed = std::exchange(*picture, nullptr)) {
            disposed->Dispose();
        }
    }
}

}  // namespace tl
