#pragma once

#include <string>
#include <string_view>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class BaseScene;

/// A tool of the editors: the editors that offer it, whether it uses the brush size, the video that explains it
/// in each editor and its hot key on QWERTY and AZERTY keyboards.
class EditorToolCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view USE_BRUSH_SIZE = "UseBrushSize";
    static constexpr std::string_view AVAILABLE_EDITORS = "AvailableEditors";
    static constexpr std::string_view PREVIEW_VIDEO_ARENA = "PreviewVideoArena";
    static constexpr std::string_view PREVIEW_VIDEO_ROBOT = "PreviewVideoRobot";
    static constexpr std::string_view PREVIEW_VIDEO_PREFAB = "PreviewVideoPrefab";
    static constexpr std::string_view QWERTY_HOT_KEY = "QwertyHotKey";
    static constexpr std::string_view AZERTY_HOT_KEY = "AzertyHotKey";

    void LoadFromObject(const Value& object) override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_TOOLS"; }
    CatalogSpace* catalogSpace() const override;
    /// The preview video of the running editor scene; empty outside the editors.
    std::string videoPreview() const;
    /// Whether the tool is offered in an editor scene (null when no editor scene runs).
    bool isCompatibleWithEditor(const BaseScene* scene) const;
    bool HasHotKeyBinding() const { return !mQwertyHotKey.empty() && !mAzertyHotKey.empty(); }

    bool UseBrushSize = false;
    std::string mAvailableEditors;
    std::string mVideoPreviewArena;
    std::string mVideoPreviewRobot;
    std::string mVideoPreviewPrefab;
    std::string mQwertyHotKey;
    std::string mAzertyHotKey;
};

}  // namespace tl
