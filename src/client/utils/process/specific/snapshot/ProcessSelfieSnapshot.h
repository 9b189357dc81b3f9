#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Bitmap;
class CustomCamera3D;
class Pivot3D;

/// A photo of the scene taken through a camera node's "lens" child, looking along the lens's +z, behind the camera
/// flash: the screen whitens, the
/// caller hears that the flash is showing (and poses the robots), the scene is drawn from the lens into a
/// 512 × 384 picture, the flash fades and the caller receives the picture. A scene that cannot be drawn (no GPU
/// context, no lens) gives a placeholder picture of a blue sky instead, so the caller always goes on.
class ProcessSelfieSnapshot final : public BaseEnqueableProcess {
public:
    static constexpr int32_t WIDTH = 512;
    static constexpr int32_t HEIGHT = 384;
    static constexpr const char* LENS_NAME = "lens";
    /// The field of view of the photo, vertical, in degrees.
    static constexpr double FIELD_OF_VIEW = 50;

    using Done = Callback<void(Ref<Bitmap>)>;

    ProcessSelfieSnapshot(const Ref<Pivot3D>& cameraNode, const Done& done, const Callback<void()>& effectShown);

    /// The picture of a photo that could not be taken.
    static Ref<Bitmap> Placeholder();
    /// Puts the camera where the lens is, looking out of it as the lens looks, with the field of view (vertical, in
    /// degrees).
    static void AimThroughTheLens(CustomCamera3D& camera, const Pivot3D& lens, double fieldOfView = FIELD_OF_VIEW);

    /// A field of view of its own for this photo, in place of `FIELD_OF_VIEW`.
    void setFieldOfView(double degrees) { mFieldOfView = degrees; }

    void dispose() override;

protected:
    void onExecute() override;

private:
    void onScreenWhite();
    /// The scene from the lens, or null when it cannot be drawn now.
    Ref<Bitmap> render() const;

    Ref<Pivot3D> mCameraNode;
    Done mDone;
    Callback<void()> mEffectShown;
    double mFieldOfView = FIELD_OF_VIEW;
};

}  // namespace tl
