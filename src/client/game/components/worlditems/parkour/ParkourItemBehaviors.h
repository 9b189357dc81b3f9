#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class ColorFilter;
class HaloMesh;
class Pivot3D;

/// The base of the course's start and end items: a coloured disc on the item and a turning, pulsing halo over it
/// while the item that its catalogue entry relates to stands in the world too, so that a builder sees at a glance
/// whether the course has both ends. Without its partner the disc is grey.
class ParkourBaseItemBehavior : public WorldItemBehavior {
public:
    static constexpr const char* DISC_NODE = "disc_node";
    static constexpr const char* HALO_MODEL = "world.item.parkour_halo";
    static constexpr uint32_t NO_PARTNER_COLOR = 0x505050;

    explicit ParkourBaseItemBehavior(int32_t type) : WorldItemBehavior(type) {}

    /// The disc and the halo take the colour while the halo exists; the disc is grey otherwise.
    void SetColor(uint32_t color);
    /// Creates or removes the halo as `NeedsHalo` says, then applies the current colour again.
    void AddOrRemoveHalo();
    virtual bool NeedsHalo() const;

    uint32_t color() const { return mColor; }
    const Ref<HaloMesh>& halo() const { return mHalo; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    /// The node of the item's model by name, once the model has loaded.
    Ref<Pivot3D> modelChild(const char* name) const;

private:
    void onWorldChanged(const Ref<GameObject>& child);
    void takeDisc();
    void removeHalo();

    Ref<ColorFilter> mDiscFilter;
    Ref<HaloMesh> mHalo;
    uint32_t mColor = 0;
    bool mListening = false;
};

/// The course's start: red while a countdown holds the runner on it, green with a chime once the run is on.
class ParkourStartItemBehavior final : public ParkourBaseItemBehavior {
public:
    static constexpr uint32_t WAITING_COLOR = 0xFF3B30;
    static constexpr uint32_t GO_COLOR = 0x44FF33;

    ParkourStartItemBehavior();

    void Reset() override;
    void Start() override;

protected:
    void OnInitialize() override;
};

/// The course's end: blue, with a banner that turns slowly above it.
class ParkourEndItemBehavior final : public ParkourBaseItemBehavior {
public:
    static constexpr uint32_t ACTIVE_COLOR = 0x2222FF;
    static constexpr const char* BANNER_NODE = "banner_node";
    /// Degrees per millisecond: one turn in about 27.7 s.
    static constexpr double FLAG_SPEED = 0.013;

    ParkourEndItemBehavior();

    void Reset() override {}
    void Start() override {}
    double bannerTurn() const { return mBannerTurn; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<Pivot3D> mBanner;
    double mBannerTurn = 0;
};

}  // namespace tl
