/*
 * Checks which layer a depth in the mine belongs to, whose fog that layer shows, and when a change
 * reaches the sky. The first test covers the two static lookups, from depth to layer index and
 * from layer index to fog record. The others drive ApplyDepth() with a recording scene context and
 * count the sky changes. The fog object remembers its last layer and colour, so the order of the
 * depths within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningFogBehavior.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {
namespace {

using FogBehavior = RobotAvatarMiningFogBehavior;

// Cells per layer step in these tests: depths 1 to 15 fall in layer 1, 16 to 31 in layer 2, and so
// on.
constexpr int32_t CHUNK = 16;
constexpr uint32_t CLAY = 0x8C6A4F;

/// What the fog asked of the scene's sky: the colours of each change, none for the mine's own sky.
class SkyRecordingContext final : public BaseSceneContext {
public:
    // Keeps each request in order, so a test can check both how many changes there were and what
    // the latest one asked for.
    void SkydomeColorChanged(const std::vector<uint32_t>& newColors) override { changes.push_back(newColors); }
    std::vector<std::vector<uint32_t>> changes;
};

Ref<MiningLayersCatalogItemValueObject> Layer(uint32_t color, int32_t intensity) {
    const auto layer = New<MiningLayersCatalogItemValueObject>();
    layer->FogColor = color;
    layer->FogIntensity = intensity;
    return layer;
}

TEST(MiningFogTest, EachDepthBelongsToTheLayerOfItsChunkAndTheLayerUnderTheTopShowsTheTopsFog) {
    struct Case {
        int32_t depth;
        int32_t layers;
        int32_t index;
        size_t record;
    };
    const Case cases[] = {
        {0, 8, 0, 0},  {1, 8, 1, 0},   {15, 8, 1, 0}, {16, 8, 2, 2}, {31, 8, 2, 2},
        {32, 8, 3, 3}, {500, 8, 7, 7}, {40, 3, 2, 2}, {0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // Depth 0 is layer 0; deeper, the index is depth / 16 + 1, held at the last layer. Depth
        // 40 gives 2 + 1 = 3, which three layers cut to 2. Without layers the index is -1.
        const int32_t index = FogBehavior::LayerIndexFor(c.depth, CHUNK, c.layers);
        EXPECT_EQ(index, c.index) << c.depth << " of " << c.layers;
        // An index of -1 has no fog record, so the record in that case's row is not looked at.
        if (index >= 0) {
            // Index 1 maps to record 0 and the other indices to themselves, which is why depth 15
            // expects record 0 and depth 16 record 2.
            EXPECT_EQ(FogBehavior::FogRecordIndexFor(index), c.record) << c.depth;
        }
    }
}

TEST(MiningFogTest, TheSkyChangesOnlyWithTheColourAndComesBackAfterALayerWithoutFog) {
    // The top layer has no fog, the second's is never shown, the third and fourth share a colour.
    const FogBehavior::Layers layers = {Layer(0, 0),    Layer(0xFF00FF, 4), Layer(CLAY, 4),
                                        Layer(CLAY, 3), Layer(0, 0),        Layer(CLAY, 2)};
    SkyRecordingContext context;
    FogBehavior fog(CHUNK);
    const std::vector<uint32_t> none;
    // A layer's single fog colour reaches the sky as a list of two equal colours.
    const std::vector<uint32_t> clay = {CLAY, CLAY};

    fog.ApplyDepth(0, layers, context);
    ASSERT_EQ(context.changes, std::vector<std::vector<uint32_t>>({none})) << "the first update shows the mine's sky";
    fog.ApplyDepth(0, layers, context);
    // Depth 10 is layer 1, which shows layer 0's record. That has no fog, and entering the layer
    // sends the empty list a second time although the sky is already the mine's own.
    fog.ApplyDepth(10, layers, context);
    EXPECT_EQ(context.changes.size(), 2U) << "the same layer changes nothing; the next shows the top's fog again";

    fog.ApplyDepth(16, layers, context);
    EXPECT_EQ(context.changes.back(), clay);
    EXPECT_EQ(fog.lastFogColor(), std::optional<uint32_t>(CLAY));
    fog.ApplyDepth(32, layers, context);
    EXPECT_EQ(context.changes.size(), 3U) << "the same colour below changes only the fog's thickness";

    // 48 / 16 + 1 = 4, the layer without fog: the sky gets the empty list and the remembered
    // colour is cleared, so that the same clay further down counts as new.
    fog.ApplyDepth(48, layers, context);
    EXPECT_EQ(context.changes.back(), none);
    EXPECT_FALSE(fog.lastFogColor());
    fog.ApplyDepth(64, layers, context);
    EXPECT_EQ(context.changes.back(), clay) << "after a layer without fog its colour is applied again";
    EXPECT_EQ(context.changes.size(), 5U);

    // 300 / 16 + 1 = 19 is held at 5, the layer already shown, so no change is sent.
    fog.ApplyDepth(300, layers, context);
    EXPECT_EQ(fog.lastLayerIndex(), 5) << "below the last layer its fog stays";
    EXPECT_EQ(context.changes.size(), 5U);
}

TEST(MiningFogTest, AMineWithoutLayersNeverChangesTheSky) {
    SkyRecordingContext context;
    FogBehavior fog(CHUNK);
    // Even the first update, which otherwise sends the mine's own sky, sends nothing when there
    // are no layers.
    fog.ApplyDepth(0, {}, context);
    fog.ApplyDepth(40, {}, context);
    EXPECT_TRUE(context.changes.empty());
    EXPECT_EQ(fog.lastLayerIndex(), -1);
}

}  // namespace
}  // namespace tl
