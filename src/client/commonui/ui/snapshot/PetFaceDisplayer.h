#pragma once

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class ContentLoadingDisplay;
class IProcess;
class ITweenable;
class ProcessContentSnapshotLoading;
class UserContentValueObject;

/// The face of a player's pet in a fixed box of a layout, cut from the picture of the whole pet that its record
/// holds: a spinner box while it loads, a fade-in when it arrives, nothing when it cannot be had. The layout type
/// "pet-snapshot-displayer".
class PetFaceDisplayer final : public DynamicImage, public IUpdateable {
public:
    static constexpr double FADE_MS = 250;
    /// The band round a pet's face, in texture pixels up from the picture's bottom edge.
    static constexpr double FACE_BOTTOM = 70;
    static constexpr double FACE_TOP = 350;
    static constexpr double FACE_OFFSET = -20;

    PetFaceDisplayer(double boxX, double boxY, double boxWidth, double boxHeight);
    void OnConstructed() override;

    /// Shows the face of the pet whose record is given.
    void ShowContent(const Ref<UserContentValueObject>& content);

    void Update(double time, double deltaTime) override;
    /// Stops loading and removes the picture.
    void Clean() override;

    double pFinalWidth = 0;
    double pFinalHeight = 0;
    const Ref<ContentLoadingDisplay>& loadingDisplay() const { return mLoadingDisplay; }

protected:
    void OnLoaded() override;
    void OnDispose() override;

private:
    void onPicture(const Ref<IProcess>& process, bool success);
    void frame();
    void fadeIn();
    void showSpinner();
    void hideSpinner();
    void disposeLoading();

    double mBoxX;
    double mBoxY;
    Ref<ContentLoadingDisplay> mLoadingDisplay;
    Ref<ProcessContentSnapshotLoading> mLoading;
    Ref<ITweenable> mFade;
    std::string mShownAddress;
};

}  // namespace tl
