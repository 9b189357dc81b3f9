#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class AppState;
class KeyboardState;
class Context3DHandler;
class ScreenState;
class JavascriptHandler;
class StorageHandler;
class NetworkConnection;

/// What the client knows of its own running state: foreground, GPU readiness, screen and scale, soft keyboard,
/// the current scene's readiness, the hosting page, storage checks and the network watch. Read directly by all.
class ApplicationStateHandler final {
public:
    /// The readiness of the current scene (not a scene state of a `SceneStateManager`).
    class SceneState final : public virtual Object {
    public:
        /// The current scene's own readiness; false without a current scene.
        bool IsReady() const;
        /// Calls `f` at once when the scene is ready, else once its ready signal is dispatched.
        void RegisterAndCall(const Callback<void()>& f);
        void Unregister(const Callback<void()>& f);
    };

    static inline Ref<JavascriptHandler> javascript;
    static inline Ref<AppState> app;
    static inline Ref<KeyboardState> keyboard;
    static inline Ref<ScreenState> screen;
    static inline Ref<Context3DHandler> context;
    static inline Ref<StorageHandler> storage;
    static inline Ref<NetworkConnection> network;
    static inline Ref<SceneState> scene;

    /// Creates the state objects in their order; the page bridge first, because `app` uses it in the browser.
    static void Init();
    /// Drops every state object; for tests, which start each case from nothing.
    static void Reset();

    /// The smaller of the screen's width and height scales against 1024 x 768, by which the interface grows; 1 before
    /// the screen is known.
    static double ScreenMinScale();
    /// Whether the player allowed the client to write files; false before the storage checks exist.
    static bool StoragePermissionGranted();
};

}  // namespace tl
