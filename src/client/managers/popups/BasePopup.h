#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/ClassOf.h"
#include "client/app/INextFrameListener.h"
#include "client/app/state/Context3DHandler.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class BasePopupTransition;
class EnqueuedPopup;
class PopupManager;

/// The base of every popup: a layout-driven sprite whose layout loads only when the popup manager shows it. The
/// subclass names its layout and `popupName`, wires its components in `OnComponentsCreated` and closes itself with
/// `CloseMe`.
class BasePopup : public DynamicSprite, public INextFrameListener, public IContext3DListener {
public:
    using PopupCallback = Callback<void(Ref<BasePopup>)>;
    /// The close button of a popup's frame: it closes the popup unless the popup gives it a meaning of its own.
    static constexpr const char* FRAME_CLOSE_BUTTON = "close_button";

    PopupCallback pLoadedCallback;
    PopupCallback pFailedToLoadCallback;
    bool pIsLoaded = false;
    bool pFailedToLoad = false;
    int32_t pLayer = 0;
    Ref<BasePopupTransition> pTransition;
    ClassOf<BasePopup> pPopupClass;
    Value pParams;

    /// The layout's forced size when it has one, else the measured size.
    double width() override;
    double height() override;
    /// True when the fully shown popup covers the whole screen opaquely.
    virtual bool occludesScene() const { return false; }
    /// True makes the transition ignore the activity bar when placing the popup.
    virtual bool isFullScreen() const { return false; }
    virtual bool closeAfterBlockerClick() const { return false; }
    /// The name under which the popup is tracked; every popup names itself.
    virtual std::string popupName() const;
    virtual bool allowOnlyOneInstance() const { return false; }

    /// Keeps the request and the manager, then starts loading the layout.
    virtual void Init(const Ref<EnqueuedPopup>& request, const Ref<PopupManager>& manager);
    virtual void Enter() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    /// The entry transition has finished.
    void Entered();
    void RefreshSmartInputTextPosition();
    void setInputEnabled(bool value);
    void CloseFromBlocker();
    /// Asks the popup manager to take the popup down; a popup with its own close rules overrides it.
    virtual void CloseMe(bool noTransition = false);
    void CloseAll();
    void Exit();

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;
    void onNextFrame() override;
    void OnContext3DReady() override;

protected:
    bool autoInit() const final { return false; }
    virtual void OnEntered() {}
    virtual void OnCloseFromBlocker() {}
    virtual void OnExit() {}
    virtual void OnInnerDispose() {}
    /// Marks the popup ready to go on screen; a subclass that fetches data first calls it once the data is here.
    virtual void MarkAsLoaded();
    void OnDispose() final;

    Ref<PopupManager> mPopupManager;

private:
    void closeByTheFrameButton();
    void onFrameCloseButton(const Ref<BaseButton>& button);
};

}  // namespace tl
