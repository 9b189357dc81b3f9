#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

namespace tl {

class DynamicImage;

/// One key's pulse: it grows and shrinks back once after a short pause, counted by the frames' elapsed times so
/// that a shown key pointer allocates nothing from frame to frame.
class TutorialKeyPulse final {
public:
    static constexpr double DELAY = 100;
    static constexpr double GROW_MS = 250;
    static constexpr double SHRINK_MS = 250;
    static constexpr double DURATION = DELAY + GROW_MS + SHRINK_MS;
    static constexpr double PEAK_SCALE = 1.25;

    /// Starts a pulse of the image.
    void Start(const Ref<DynamicImage>& image);
    /// Advances the running pulse; false when none runs (any more).
    bool Update(double deltaTime);
    bool running() const { return static_cast<bool>(mImage); }

private:
    Ref<DynamicImage> mImage;
    double mElapsed = 0;
};

/// A keyboard key that pulses again and again: Enter, Space or E, by key code.
class TutorialPointerKeySingle final : public TutorialPointerBase {
public:
    static constexpr int32_t KEY_ENTER = 13;
    static constexpr int32_t KEY_SPACE = 32;
    static constexpr int32_t KEY_E = 69;
    static constexpr const char* ENTER_IMAGE = "big_asset.enter_button";
    static constexpr const char* SPACE_IMAGE = "big_asset.space_button";
    static constexpr const char* E_IMAGE = "big_asset.e_button";

    explicit TutorialPointerKeySingle(int32_t keyCode);

    static const std::vector<std::string>& RESOURCES();
    /// The picture of a key code; Enter's for codes without a picture of their own.
    static const char* ImageFor(int32_t keyCode);

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    const Ref<DynamicImage>& key() const { return mKey; }

protected:
    void OnCreate() override;

private:
    int32_t mKeyCode;
    Ref<DynamicImage> mKey;
    TutorialKeyPulse mPulse;
    bool mCentred = false;
};

/// Four keys laid out as on a keyboard, three in a row and one above the middle, pulsing in turn: the arrow keys,
/// or the letter keys of the player's keyboard layout.
class TutorialPointerKeySet final : public TutorialPointerBase {
public:
    static constexpr int32_t KEY_COUNT = 4;
    static constexpr double BUTTON_SIZE = 80;
    static constexpr double KEY_STEP = BUTTON_SIZE * 1.1;
    static constexpr double GAP = 5;
    /// The keyboard layout setting of the QWERTY layout; any other value is AZERTY.
    static constexpr int32_t KEYBOARD_QWERTY = 0;

    using KeyNames = std::array<const char*, KEY_COUNT>;
    /// Left, middle, right and top.
    static constexpr KeyNames ARROW_KEYS = {"big_asset.left_button", "big_asset.down_button", "big_asset.right_button",
                                            "big_asset.up_button"};
    static constexpr KeyNames AWSD_KEYS = {"big_asset.a_button", "big_asset.s_button", "big_asset.d_button",
                                           "big_asset.w_button"};
    static constexpr KeyNames ZQSD_KEYS = {"big_asset.q_button", "big_asset.s_button", "big_asset.d_button",
                                           "big_asset.z_button"};

    explicit TutorialPointerKeySet(bool arrows);

    static const std::vector<std::string>& RESOURCES();

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    /// The keys' pictures in the order left, middle, right, top.
    const KeyNames& keyNames() const;
    const std::array<Ref<DynamicImage>, KEY_COUNT>& keys() const { return mKeys; }
    /// The key that pulses next.
    int32_t currentKey() const { return mCurrent; }

protected:
    void OnCreate() override;

private:
    bool mArrows;
    std::array<Ref<DynamicImage>, KEY_COUNT> mKeys;
    TutorialKeyPulse mPulse;
    int32_t mCurrent = 0;
};

}  // namespace tl
