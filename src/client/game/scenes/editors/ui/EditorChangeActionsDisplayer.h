#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class PlovetteJSONSprite;

/// The editors' row of change buttons beside what the player works on; the HUD whose layout holds it creates it
/// and hands it out, and the editor tools show it for their selection.
class EditorChangeActionsDisplayer final : public virtual Object {
public:
    static constexpr const char* CONTAINER = "change_voxel_ui";

    explicit EditorChangeActionsDisplayer(const Ref<PlovetteJSONSprite>& hud);

    void Hide();
    bool visible() const;
    void Update(double time, double deltaTime);
    void Dispose();

private:
    Ref<DisplayObject> mContainer;
};

}  // namespace tl
