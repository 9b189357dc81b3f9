#pragma once

#include <string>

#include "client/commonui/ui/snapshot/BoxedSnapshotImage.h"

namespace tl {

class IProcess;
class ProcessContentSnapshotLoading;
class UserContentValueObject;

/// The face of a player's pet in a fixed box of a layout, cut from the picture of the whole pet that its record
/// holds: a spinner box while it loads, a fade-in when it arrives, nothing when it cannot be had. The layout type
/// "pet-snapshot-displayer".
class PetFaceDisplayer final : public BoxedSnapshotImage {
public:
    /// The band round a pet's face, in texture pixels up from the picture's bottom edge.
    static constexpr double FACE_BOTTOM = 70;
    static constexpr double FACE_TOP = 350;
    static constexpr double FACE_OFFSET = -20;

    PetFaceDisplayer(double boxX, double boxY, double boxWidth, double boxHeight);

    /// Shows the face of the pet whose record is given.
    void ShowContent(const Ref<UserContentValueObject>& content);

    /// Stops loading and removes the picture.
    void Clean() override;

    double pFinalWidth = 0;
    double pFinalHeight = 0;

protected:
    void OnLoaded() override;
    void OnDispose() override;
    void OnFadedIn() override;

private:
    void onPicture(const Ref<IProcess>& process, bool success);
    void frame();
    void disposeLoading();

    Ref<ProcessContentSnapshotLoading> mLoading;
    std::string mShownAddress;
};

}  // namespace tl
