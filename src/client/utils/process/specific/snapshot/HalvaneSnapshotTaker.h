#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class Pivot3D;
class RobotAvatar;

/// Takes a player's two profile pictures of a robot alone on a transparent ground: the face, 256 pixels square, and
/// the body, 512; the caller hands them to the snapshot service and then disposes the taker.
class HalvaneSnapshotTaker final : public virtual Object {
public:
    static constexpr int32_t FACE_SIZE = 256;
    static constexpr double FACE_HEIGHT_MULTIPLIER = 1.75;
    static constexpr double FACE_DISTANCE = 50;
    static constexpr int32_t BODY_SIZE = 512;
    static constexpr double BODY_HEIGHT_MULTIPLIER = 1.5;
    static constexpr double BODY_DISTANCE = 40;

    /// Both pictures, or none while the GPU context is not ready; `view` is the running scene's 3D view node.
    void TakeSnapshots(const Ref<RobotAvatar>& robot, const Ref<Pivot3D>& view);
    void Dispose();

    Ref<Bitmap> pFaceSnapshot;
    Ref<Bitmap> pBodySnapshot;
};

}  // namespace tl
