// The named sound table and the configs made at run time.
#include <gtest/gtest.h>

#include <set>

#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl::test {
namespace {

// Checks how named sound configs, configs made at run time and the sounds that Soma holds relate
// to each other. Several names may share one path, and Soma keeps one SomaSound for each path, so
// a config's own numbers can differ from those of the sound it leads to. The expected counts and
// rows mirror SoundTable.inc and have to change with it.
TEST(SoundConfigTest, TheNamedTableRegistersEachPathOnceWithItsFirstValues) {
    std::set<std::string> paths;
    int32_t named = 0;
// The table is included as code: each row expands to these two statements. The set drops repeated
// paths, so 269 names leave 261 paths, and eight names reuse a path that is already taken.
#define TL_SOUND(name, path, group, priority, maxInstances)                                                            \
    ++named;                                                                                                           \
    paths.insert(SoundConfig::name()->pPath);
#include "client/managers/sound/SoundTable.inc"
#undef TL_SOUND
    EXPECT_EQ(named, 269);
    EXPECT_EQ(paths.size(), 261u);

    Soma& soma = *Soma::GetInstance();
    // The later name is asked for first on purpose: its sound still has 5 instances, not its own
    // 3, so the order of the table decides and not the order of requests.
    Ref<SomaSound> shape = soma.GetSound(SoundConfig::CHANGE_BLOCK_SHAPE());
    ASSERT_TRUE(shape);
    EXPECT_EQ(SoundConfig::CHANGE_BLOCK_SHAPE()->pMaxInstances, 3);
    EXPECT_EQ(shape->maxInstances, 5) << "ADD_BLOCK, declared first, decides";
    EXPECT_EQ(shape.get(), soma.GetSound(SoundConfig::ADD_BLOCK()).get());

    const struct {
        const Ref<SoundConfig>& config;
        const char* path;
        int32_t group;
        int32_t priority;
        int32_t maxInstances;
    } rows[] = {
        {SoundConfig::MINING_EARTHQUAKE(), "sound.mining.earthquake", 0, 50, 1},
        {SoundConfig::AUTO_AIM_LOCKED(), "sound.weapon.auto_aim.auto_aim_locked", 0, 0, 8},
        {SoundConfig::TYPEWRITER_TICK(), "sound.interface.typewriter_tick", 0, 3, 12},
        {SoundConfig::NEXUS_MUSIC(), "music.nexus_music", 1, 20, 1},
        {SoundConfig::BATTLE_TUTORIAL_AMBIENCE(), "sound.battle_tutorial.battle_tutorial_ambience", 1, 20, 1},
    };
    for (const auto& row : rows) {
        Ref<SomaSound> sound = soma.GetSound(row.config);
        ASSERT_TRUE(sound) << row.path;
        EXPECT_EQ(sound->pResourceId, row.path);
        EXPECT_EQ(sound->pGroup, row.group) << row.path;
        EXPECT_EQ(sound->pPriority, row.priority) << row.path;
        EXPECT_EQ(sound->maxInstances, row.maxInstances) << row.path;
        EXPECT_EQ(sound->pVolume, 1);
    }
}

TEST(SoundConfigTest, GetFromRemembersItsOwnConfigsAndNeverOverridesTheTable) {
    Ref<SoundConfig> first = SoundConfig::GetFrom("sound.world.door_test_open", 10, 1);
    // The path alone is the key: the second call's other numbers are ignored and the first config
    // comes back.
    EXPECT_EQ(SoundConfig::GetFrom("sound.world.door_test_open", 3, 7, 1).get(), first.get());
    EXPECT_EQ(first->pGroup, Soma::GROUP_SOUND);

    Ref<SoundConfig> addBlock = SoundConfig::GetFrom("sound.editor.add_block", 3, 1);
    // GetFrom does not hand out the table's config for a path the table has. It makes its own with
    // priority 3, yet Soma finds the sound by path and keeps the table's 9 and 5.
    EXPECT_NE(addBlock.get(), SoundConfig::ADD_BLOCK().get());
    EXPECT_EQ(addBlock->pPriority, 3);
    Ref<SomaSound> sound = Soma::GetInstance()->GetSound(addBlock);
    EXPECT_EQ(sound->pPriority, 9);
    EXPECT_EQ(sound->maxInstances, 5);
}

TEST(SoundConfigTest, ShortIdsNameThreeSounds) {
    EXPECT_EQ(SoundConfig::GetFromId("stars_twinkle").get(), SoundConfig::STARS_TWINKLE().get());
    EXPECT_EQ(SoundConfig::GetFromId("default_button_click").get(), SoundConfig::DEFAULT_BUTTON_CLICK().get());
    EXPECT_EQ(SoundConfig::GetFromId("default_back_button_click").get(),
              SoundConfig::DEFAULT_BACK_BUTTON_CLICK().get());
    EXPECT_FALSE(SoundConfig::GetFromId(""));
    // An unknown id gives a null config, and GetSound answers a null config with a null sound.
    EXPECT_FALSE(SoundConfig::GetFromId("general_click_sound"));
    EXPECT_FALSE(Soma::GetInstance()->GetSound(nullptr));
}

}  // namespace
}  // namespace tl::test
