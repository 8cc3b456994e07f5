/*
 * Checks which audio paths the sound classes register and in what order, by running their loaders
 * over a temporary data folder and comparing entry counts, stored paths and the "Missing audio
 * file" messages. Nothing is decoded and no mixer is opened, so a path and its message are all
 * that a test looks at. Each test creates its eOlderGameFolder before the sound objects, because
 * the expected paths are built from that folder's data directory. The helpers add up entries by
 * group, family and voice set, and the totals they give must agree with the number and order of
 * the captured messages. A change to a file table therefore usually shows up both in a per-set
 * expectation and in the grand totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/esounds.h"
#include "audiotestutil.h"

// The god, hero and monster groups, the registry's families and the walker
// voice sets, registered over an older game's folder (empty unless a test
// writes files into it).

namespace {
// These folders are relative to the data directory and end in a separator, since game.path() and
// the file names are joined to them by plain concatenation.
const std::string kVoice = "Audio/Voice/Walker/";
const std::string kWavs = "Audio/Wavs/";
const std::string kLayer1 = "Audio/Ambient/Layer1/";
const std::string kLayer2 = "Audio/Ambient/Layer2/";

// Adds up the entries of a god's sets. The pointer from set(k) is used without a check, which
// relies on every index below sSetCount giving a set, even before load().
int entryCount(eGodSounds& g) {
    int n = 0;
    for(int k = 0; k < eGodSounds::sSetCount; k++) n += g.set(k)->size();
    return n;
}
}

// Loads one group of each kind on its own, without the registry, so that the naming pattern and
// the order within each group can be checked apart from the grand totals.
TEST(SoundGroups, EachGroupRegistersItsFilesOnceInFieldOrder) {
    eOlderGameFolder game;
    // The first argument becomes the prefix of the voice files (Aph_ev_3.mp3), the second the
    // middle part of the effect files (G_aphrodite_hit.wav).
    eGodSounds god("Aph", "aphrodite");
    eHeroSounds hero("Hec", "hercules");
    eMonsterSounds monster("cal", "calydonian");
    eSatyrSounds satyr;
    // Constructing a group registers nothing; entries appear only with load().
    EXPECT_EQ(entryCount(god), 0);
    const std::string out = capturedStdout([&] {
        god.load();
        hero.load();
        monster.load();
        satyr.load();
    });
    // The folder is empty, so each entry gives one message. The god has 8 lines and 9 effect
    // files, the hero 1 line, 2 attacks, 1 hit and 1 death, and the monster and the satyr 1 line,
    // 4 attacks, 1 death and 1 hit each.
    EXPECT_EQ(occurrences(out, "Missing audio file "), 17 + 5 + 7 + 7);
    // The god: its lines from the voice folder, not in the order of their
    // numbers; its effects from the effect folder.
    EXPECT_EQ(entryCount(god), 17);
    const char* const lines[8] = {"Aph_ev_3.mp3", "Aph_ev_2.mp3", "Aph_ev_1.mp3", "Aph_ev_4.mp3",
                                  "Aph_ev_5.mp3", "Aph_ev_6.mp3", "Aph_ev_7.mp3", "Aph_ev_8.mp3"};
    for(int k = 0; k < 8; k++) {
        // The size is asserted first because path(0) needs an entry to exist.
        ASSERT_EQ(god.set(k)->size(), 1) << k;
        EXPECT_EQ(god.set(k)->path(0), game.path(kVoice + lines[k])) << k;
    }
    // The six effect sets, which together with the eight one-line sets make up the god's fourteen.
    // Attack is the only one with several files, so 5 sets of one file and 4 attacks give 9
    // entries.
    const std::vector<std::pair<eGodSound, std::vector<std::string>>> effects = {
        {eGodSound::disappear, {"G_aphrodite_mat.wav"}},
        {eGodSound::appear, {"G_aphrodite_demat.wav"}},
        {eGodSound::attack,
         {"G_aphrodite_atk1.wav", "G_aphrodite_atk2.wav", "G_aphrodite_atk3.wav",
          "G_aphrodite_atk4.wav"}},
        {eGodSound::curse, {"G_aphrodite_curse.wav"}},
        {eGodSound::hit, {"G_aphrodite_hit.wav"}},
        {eGodSound::sanctify, {"G_aphrodite_sanctify.wav"}},
    };
    for(const auto& [kind, files] : effects) {
        const eSoundVector* const set = god.set(kind);
        // Every list above names at least one file, so files[0] can serve as the failure label.
        ASSERT_EQ(set->size(), static_cast<int>(files.size())) << files[0];
        for(size_t i = 0; i < files.size(); i++) {
            EXPECT_EQ(set->path(static_cast<int>(i)), game.path(kWavs + files[i]));
        }
    }
    // Valid set indices run from 0 to 13, eight lines and six effects; one past either end gives
    // null instead of a set.
    EXPECT_EQ(god.set(14), nullptr);
    EXPECT_EQ(god.set(-1), nullptr);

    // Hercules speaks with "Hec", not Hermes's "Her".
    EXPECT_EQ(hero.voice().path(0), game.path(kVoice + "Hec_ev_1.mp3"));
    // With one voice line, one hit and one death checked by path, the sum of 5 leaves two attack
    // files.
    EXPECT_EQ(hero.voice().size() + hero.attack().size() + hero.hit().size() + hero.die().size(),
              5);
    EXPECT_EQ(hero.attack().path(1), game.path(kWavs + "H_hercules_atk2.wav"));
    EXPECT_EQ(hero.hit().path(0), game.path(kWavs + "H_hercules_hit.wav"));
    EXPECT_EQ(hero.die().path(0), game.path(kWavs + "H_hercules_die.wav"));

    // A monster's voice lies in the voice folder under its lower-case prefix.
    EXPECT_EQ(monster.voice().path(0), game.path(kVoice + "M_cal.mp3"));
    // Asserted because the next line reads index 3, the last of the four attacks.
    ASSERT_EQ(monster.attack().size(), 4);
    EXPECT_EQ(monster.attack().path(3), game.path(kWavs + "M_calydonian_atk4.wav"));
    EXPECT_EQ(monster.die().path(0), game.path(kWavs + "M_calydonian_die.wav"));
    EXPECT_EQ(monster.hit().path(0), game.path(kWavs + "M_calydonian_hit.wav"));

    EXPECT_EQ(satyr.voice().path(0), game.path(kVoice + "sat_e_1.mp3"));
    ASSERT_EQ(satyr.attack().size(), 4);
    EXPECT_EQ(satyr.attack().path(3), game.path(kWavs + "Satyr_atk4.wav"));
    EXPECT_EQ(satyr.die().path(0), game.path(kWavs + "Satyr_die.wav"));
    EXPECT_EQ(satyr.hit().path(0), game.path(kWavs + "Satyr_hit.wav"));

    // A second load of each group changes nothing and says nothing.
    const std::string again = capturedStdout([&] {
        // Calling load() again must not append: a repeat would double the 17 entries of the god
        // and print every message a second time.
        god.load();
        hero.load();
        monster.load();
        satyr.load();
    });
    EXPECT_EQ(again, "");
    EXPECT_EQ(entryCount(god), 17);
    EXPECT_EQ(monster.attack().size(), 4);
    EXPECT_TRUE(god.loaded() && hero.loaded() && monster.loaded() && satyr.loaded());
}

// Lookup has to compare names exactly. On a file system that ignores case a plain existence test
// would find G_atlas_mat.wav for G_Atlas_mat.wav, and the message expected here would not come.
TEST(SoundGroups, NamesKeepTheirCaseOnDisk) {
    eOlderGameFolder game;
    // Only a differently cased copy exists: the entry counts as missing.
    game.writeWav(kWavs + "G_atlas_mat.wav");
    // The counterpart with the exact spelling: this file must be found and stay quiet.
    game.writeWav(kWavs + "G_Hera_hit.wav");
    eSounds sounds;
    const std::string out = capturedStdout([&] { sounds.load(); });
    // God 5 is the one whose effect files carry the name Atlas. The stored path keeps the spelling
    // of the table, not that of the file on disk.
    EXPECT_EQ(sounds.god(5).set(eGodSound::disappear)->path(0),
              game.path(kWavs + "G_Atlas_mat.wav"));
    EXPECT_EQ(occurrences(out, "Missing audio file " + game.path(kWavs + "G_Atlas_mat.wav")), 1);
    EXPECT_EQ(occurrences(out, "G_Hera_hit.wav"), 0);
}

namespace {
// What one family is expected to hold. Only the two ends are compared by path; the entries between
// them are covered by the count alone.
struct eFamilyRow {
    eSoundFamily family;
    // Ends in a separator, like the constants it is filled from, and is joined directly with first
    // and last.
    std::string folder;
    std::string first;
    std::string last;
    // The number of entries after load(). With 0 only the size is checked, and folder, first and
    // last are not read.
    int count;
};

// One row for each family, in the order of the enumerators, because the test uses the row's
// position as the family's number. A new family needs its row at the same place here. The button
// row names its file but counts 0, since load() leaves that family to loadButtonSound().
std::vector<eFamilyRow> familyRows() {
    using F = eSoundFamily;
    const std::string L1 = kLayer1;
    const std::string L2 = kLayer2;
    const std::string W = kWavs;
    return {
        {F::button, W, "button.wav", "button.wav", 0},
        {F::placeBuilding, W, "place_building.wav", "place_building.wav", 1},
        {F::wind, L1, "wind1.wav", "shimmer7.wav", 21},
        {F::maintenance, L2, "maintenance1.wav", "maintenance4.wav", 4},
        {F::city, L2, "wagon1.wav", "city9.wav", 9},
        {F::elite, L2, "elite1.wav", "city7.wav", 4},
        {F::dig, L2, "dig3.wav", "bird2.wav", 8},
        {F::corral, L2, "corral1.wav", "corral3.wav", 3},
        {F::fruitLodge, L2, "fruit_lodge1.wav", "fruit_lodge2.wav", 2},
        {F::orchard, L2, "rustling1.wav", "orchard2.wav", 4},
        {F::shearing, L2, "shearing1.wav", "shearing3.wav", 3},
        {F::goatherd, L2, "goatherd1.wav", "goatherd3.wav", 3},
        {F::dock, L2, "dock1.wav", "urchin3.wav", 6},
        {F::trireme, L2, "trireme1.wav", "trireme4.wav", 4},
        {F::hunting, L2, "hunting1.wav", "hunting2.wav", 2},
        {F::timberMill, L2, "timber_mill1.wav", "timber_mill3.wav", 3},
        {F::marble, L2, "marble1.wav", "marble2.wav", 2},
        {F::mint, L2, "mint1.wav", "mint4.wav", 4},
        {F::foundry, L2, "foundry1.wav", "foundry5.wav", 5},
        {F::wagon, L2, "wagon4.wav", "wagon7.wav", 4},
        {F::storage, L2, "chest1.wav", "warehouse.wav", 7},
        {F::agoraFood, L2, "agora_food1.wav", "agora_food4.wav", 4},
        {F::agoraFleece, L2, "agora_fleece1.wav", "agora_fleece2.wav", 2},
        {F::agoraOil, L2, "agora_oil.wav", "agora_gen1.wav", 2},
        {F::agoraWine, L2, "agora_wine1.wav", "agora_wine2.wav", 2},
        {F::agoraArms, L2, "agora_arms1.wav", "agora_gen2.wav", 3},
        {F::agoraHorse, L2, "agora_horse1.wav", "agora_horse2.wav", 2},
        {F::agoraChariot, L2, "agora_chariot1.wav", "agora_chariot2.wav", 2},
        {F::trade, L2, "trade1.wav", "trade4.wav", 4},
        {F::tax, L2, "tax1.wav", "tax3.wav", 3},
        {F::palace, L2, "palace1.wav", "palace3.wav", 3},
        {F::defensive, L2, "defensive1.wav", "defensive3.wav", 3},
        {F::infirmary, L2, "infirmary1.wav", "infirmary4.wav", 4},
        {F::drama, L2, "drama1.wav", "thtr_women.wav", 8},
        {F::thtrSpin, L2, "thtr_spin1.wav", "thtr_spin2.wav", 2},
        {F::philosophy, L2, "Plato.wav", "podium1.wav", 6},
        {F::gym, L2, "gym1.wav", "gym3.wav", 3},
        {F::cheer, L2, "cheer.wav", "cheer2.wav", 4},
        {F::sanctuary, L2, "sanctuary1.wav", "sanctuary2.wav", 2},
        {F::armory, L2, "armory1.wav", "armory3.wav", 3},
        {F::horse, L2, "horse1.wav", "horse5.wav", 5},
        {F::winChime, L2, "win_chime1.wav", "recreation1.wav", 3},
        {F::fountain, L2, "fountain1.wav", "fountain2.wav", 2},
        {F::artisanGuild, L2, "artisan_guild1.wav", "artisan_guild2.wav", 2},
        {F::finch, L2, "bird7.wav", "bird3.wav", 4},
        {F::birdRustling, L2, "bird1.wav", "rustling2.wav", 5},
        {F::wave, L2, "wave1.wav", "wave4.wav", 4},
        {F::rockslide, L2, "rumble.wav", "rockslide2.wav", 3},
        {F::bird, L2, "bird3.wav", "bird5.wav", 3},
        {F::waterSpace, L2, "water_space1.wav", "water_space2.wav", 2},
        {F::boar, L2, "boar1.wav", "boar4.wav", 4},
        {F::goat, L2, "goat1.wav", "goat4.wav", 4},
        {F::wolf, L2, "wolf1.wav", "wolf4.wav", 4},
        {F::sheep, L2, "sheep1.wav", "sheep4.wav", 4},
        {F::cattle, L2, "cattle1.wav", "cattle4.wav", 4},
        {F::deer, L2, "deer1.wav", "deer4.wav", 4},
        {F::copperminer, W, "copperminer1.wav", "copperminer2.wav", 2},
        {F::silverminer, W, "silverminer1.wav", "silverminer2.wav", 2},
        {F::treecutter, W, "treecutter1.wav", "treecutter2.wav", 2},
        {F::stonecutter, W, "stonecutter1.wav", "stonecutter2.wav", 2},
        {F::artisan, W, "artisan1.wav", "artisan2.wav", 2},
        {F::reading, L2, "reading1.wav", "close_book.wav", 4},
        {F::university, L2, "university1.wav", "university2.wav", 2},
        {F::observatory, L2, "observatory1.wav", "observatory2.wav", 2},
        {F::invention, L2, "invention1.wav", "invention2.wav", 2},
        {F::lab, L2, "lab1.wav", "lab2.wav", 2},
        {F::museum, L2, "museum1.wav", "museum2.wav", 2},
        {F::chariotBuild, L2, "chariot_build1.wav", "chariot_build2.wav", 2},
        {F::actorDie, W, "actor_die.wav", "actor_die.wav", 1},
        {F::actorHit, W, "actor_hit.wav", "actor_hit.wav", 1},
        {F::amWarrAtk, W, "am_warr_atk1.wav", "am_warr_atk2.wav", 2},
        {F::amDie, W, "am_arch_die.wav", "am_warr_die.wav", 2},
        {F::amWarrHit, W, "am_warr_hit.wav", "am_warr_hit.wav", 1},
        {F::archerVolley, W, "archer_volley1.wav", "archer_volley2.wav", 2},
        {F::archerHit, W, "archer_hit.wav", "archer_hit.wav", 1},
        {F::archerDie, W, "archer_die.wav", "archer_die.wav", 1},
        {F::outlawHit, W, "outlaw_hit.wav", "outlaw_hit.wav", 1},
        {F::outlawDie, W, "outlaw_die.wav", "outlaw_die.wav", 1},
        {F::outlawAttack, W, "outlaw_attack.wav", "outlaw_attack.wav", 1},
        {F::aresWarrAtk, W, "Ares_warr_atk1.wav", "Ares_warr_atk4.wav", 4},
        {F::aresWarrHit, W, "Ares_warr_hit.wav", "Ares_warr_hit.wav", 1},
        {F::aresWarrDie, W, "Ares_warr_die.wav", "Ares_warr_die.wav", 1},
        {F::trojHorseDie, W, "troj_horse_die.wav", "troj_horse_die.wav", 1},
        {F::trojHorseHit, W, "troj_horse_hit.wav", "troj_horse_hit.wav", 1},
        {F::trojJavDie, W, "troj_jav_die.wav", "troj_jav_die.wav", 1},
        {F::trojJavHit, W, "troj_jav_hit.wav", "troj_jav_hit.wav", 1},
        {F::trojJavThrow, W, "troj_jav_throw1.wav", "troj_jav_throw2.wav", 2},
        {F::trojSwordDie, W, "troj_sword_die.wav", "troj_sword_die.wav", 1},
        {F::trojSwordHit, W, "troj_sword_hit.wav", "troj_sword_hit.wav", 1},
        {F::trojSword, W, "troj_sword1.wav", "troj_sword2.wav", 2},
        {F::boarAttack, W, "boar_attack.wav", "boar_attack.wav", 1},
        {F::boarDie, W, "boar_die.wav", "boar_die.wav", 1},
        {F::boarHit, W, "boar_hit.wav", "boar_hit.wav", 1},
        {F::hunterAttack, "", "", "", 0},
        {F::hunterDie, "", "", "", 0},
        {F::hunterHit, "", "", "", 0},
        {F::deerAttack, W, "deer_attack.wav", "deer_attack.wav", 1},
        {F::deerDie, W, "deer_die.wav", "deer_die.wav", 1},
        {F::deerHit, W, "deer_hit.wav", "deer_hit.wav", 1},
        {F::wolfAttack, W, "wolf_attack.wav", "wolf_attack.wav", 1},
        {F::wolfDie, W, "wolf_die.wav", "wolf_die.wav", 1},
        {F::wolfHit, W, "wolf_hit.wav", "wolf_hit.wav", 1},
        {F::sheepDie, W, "sheep_die.wav", "sheep_die.wav", 1},
        {F::sheepHit, W, "sheep_hit.wav", "sheep_hit.wav", 1},
        {F::cattleAttack, W, "cattle_attack.wav", "cattle_attack.wav", 1},
        {F::cattleDie, W, "cattle_die.wav", "cattle_die.wav", 1},
        {F::cattleHit, W, "cattle_hit.wav", "cattle_hit.wav", 1},
        {F::goatAttack, W, "goat_attack.wav", "goat_attack.wav", 1},
        {F::goatDie, W, "goat_die.wav", "goat_die.wav", 1},
        {F::goatHit, W, "goat_hit.wav", "goat_hit.wav", 1},
        {F::hopliteDie, "", "", "", 0},
        {F::hopliteAttack, "", "", "", 0},
        {F::hopliteHit, "", "", "", 0},
        {F::genDie, W, "gen_die1.wav", "gen_die8.wav", 8},
        {F::genHit, W, "gen_hit1.wav", "gen_hit8.wav", 8},
        {F::fire, W, "Fire.wav", "Fire.wav", 1},
        {F::collapse, W, "collapse.wav", "collapse.wav", 1},
        {F::fireballHit, W, "Fireball_hit.wav", "Fireball_hit.wav", 1},
        {F::rumble, L2, "rumble.wav", "rumble.wav", 1},
        {F::lava, L2, "lava1.wav", "lava3.wav", 3},
    };
}

// Walks the families by number, which works because the enumerators run from 0 without gaps;
// EveryFamilyHoldsItsFilesInTableOrder asserts exactly that. The button family is included, so the
// sum grows once its own loader has run.
int familyTotal(eSounds& s) {
    int n = 0;
    for(int f = 0; f < eSounds::sFamilyCount; f++) n += s.family(static_cast<eSoundFamily>(f)).size();
    return n;
}

// Entries of the god, hero, monster and satyr groups. With 14 gods, 8 heroes and 16 monsters that
// is 14 * 17 + 8 * 5 + 16 * 7 + 7 = 397.
int groupTotal(eSounds& s) {
    int n = 0;
    for(int g = 0; g < eSounds::sGodCount; g++) n += entryCount(s.god(g));
    for(int h = 0; h < eSounds::sHeroCount; h++) {
        eHeroSounds& x = s.hero(h);
        n += x.voice().size() + x.attack().size() + x.hit().size() + x.die().size();
    }
    for(int m = 0; m < eSounds::sMonsterCount; m++) {
        eMonsterSounds& x = s.monster(m);
        n += x.voice().size() + x.attack().size() + x.die().size() + x.hit().size();
    }
    // The satyr stands outside the monsters' numbering here and is added once, after the loops.
    eSatyrSounds& x = s.satyr();
    return n + x.voice().size() + x.attack().size() + x.die().size() + x.hit().size();
}

// Entries of the voice sets, counted apart from the groups' own voice lines. Without any fourth
// god line that is 395 walker lines, 14 * 3 for the gods, 17 for the monsters with the satyr, and
// 8 * 9 for the heroes, 526 in all.
int voiceTotal(eSounds& s) {
    int n = 0;
    for(int v = 0; v < eSounds::sVoiceCount; v++) n += s.voice(static_cast<eWalkerVoice>(v)).size();
    for(int g = 0; g < eSounds::sGodCount; g++) n += s.godVoice(g).size();
    // The bound is inclusive because the index after the last monster is the satyr's voice set.
    for(int m = 0; m <= eSounds::sMonsterCount; m++) n += s.monsterVoice(m).size();
    for(int h = 0; h < eSounds::sHeroCount; h++) n += s.heroVoice(h).size();
    return n;
}

// The paths of the messages in the order they were printed.
std::vector<std::string> missingPaths(const std::string& out) {
    const std::string tag = "Missing audio file ";
    std::vector<std::string> paths;
    size_t at = 0;
    // Each round steps over the tag, takes the text up to the line end and searches on from there.
    // If the last message had no line end, end would be npos: substr then takes the rest, and the
    // next find from npos ends the loop.
    while((at = out.find(tag, at)) != std::string::npos) {
        at += tag.size();
        const size_t end = out.find('\n', at);
        paths.push_back(out.substr(at, end - at));
        at = end;
    }
    return paths;
}
} // namespace

TEST(SoundRegistry, EveryFamilyHoldsItsFilesInTableOrder) {
    eOlderGameFolder game;
    eSounds sounds;
    // Captured only to keep the messages for the empty folder out of the test's output; the text
    // is dropped.
    capturedStdout([&] { sounds.load(); });
    const auto rows = familyRows();
    // Together with the check of r.family against i below, this proves that the table has exactly
    // one row for every family number.
    ASSERT_EQ(rows.size(), static_cast<size_t>(eSounds::sFamilyCount));
    for(size_t i = 0; i < rows.size(); i++) {
        const eFamilyRow& r = rows[i];
        ASSERT_EQ(static_cast<size_t>(r.family), i);
        const eSoundVector& set = sounds.family(r.family);
        ASSERT_EQ(set.size(), r.count) << i;
        // An empty set has no first entry, and r.count - 1 would be -1.
        if(r.count == 0) continue;
        EXPECT_EQ(set.path(0), game.path(r.folder + r.first)) << i;
        EXPECT_EQ(set.path(r.count - 1), game.path(r.folder + r.last)) << i;
    }
    // Files sitting in two families are two entries.
    EXPECT_EQ(sounds.family(eSoundFamily::rumble).path(0),
              sounds.family(eSoundFamily::rockslide).path(0));
    // The digging family holds six other files before bird1.wav at index 6, the file with which
    // birdRustling begins.
    EXPECT_EQ(sounds.family(eSoundFamily::dig).path(6),
              sounds.family(eSoundFamily::birdRustling).path(0));
}

// Pins the order of registration through the order of the messages. This order goes by folder, not
// by family number: placeBuilding comes early in the enumeration, yet its message follows the
// whole of Layer2.
TEST(SoundRegistry, LoadWithoutAudioFolderSpeaksOncePerFileInOrder) {
    eOlderGameFolder game;
    eSounds sounds;
    EXPECT_FALSE(sounds.loaded());
    const std::string out = capturedStdout([&] { sounds.load(); });
    EXPECT_TRUE(sounds.loaded());
    const auto paths = missingPaths(out);
    // One message per entry, not per distinct file: rumble.wav is reported for rockslide and again
    // for rumble. The total is 397 + 314 + 526 = 1237, and it is asserted because fixed positions
    // are read below.
    ASSERT_EQ(paths.size(), 1237u);
    // As many line ends as messages means that load() prints no further lines.
    EXPECT_EQ(occurrences(out, "\n"), 1237);
    EXPECT_EQ(groupTotal(sounds), 397);
    EXPECT_EQ(familyTotal(sounds), 314);
    EXPECT_EQ(voiceTotal(sounds), 526);
    // Groups, then the Layer1, Layer2 and effect families, then the voices.
    EXPECT_EQ(paths[0], game.path(kVoice + "Aph_ev_3.mp3"));
    // The groups fill positions 0 to 396, with the satyr's hit sound as the last.
    EXPECT_EQ(paths[396], game.path(kWavs + "Satyr_hit.wav"));
    EXPECT_EQ(paths[397], game.path(kLayer1 + "wind1.wav"));
    EXPECT_EQ(paths[397 + 21], game.path(kLayer2 + "maintenance1.wav"));
    // Layer1 gives 21 entries and Layer2 216, so the effect families start at 634. Their 77
    // entries run to 710, and the voices begin at 711.
    const size_t effects = 397 + 21 + 216;
    EXPECT_EQ(paths[effects - 1], game.path(kLayer2 + "lava3.wav"));
    EXPECT_EQ(paths[effects], game.path(kWavs + "place_building.wav"));
    EXPECT_EQ(paths[710], game.path(kWavs + "Fireball_hit.wav"));
    // Among the voices the gods come first, while the last message belongs to the walker set acf,
    // so this order differs from the one in which voiceTotal adds.
    EXPECT_EQ(paths[711], game.path(kVoice + "Aph_e_1.mp3"));
    EXPECT_EQ(paths[1236], game.path(kVoice + "acf_e_4.mp3"));

    // A second load changes nothing; the button family is its own loader's.
    EXPECT_EQ(capturedStdout([&] { sounds.load(); }), "");
    EXPECT_EQ(familyTotal(sounds) + groupTotal(sounds) + voiceTotal(sounds), 1237);
    EXPECT_TRUE(sounds.family(eSoundFamily::button).empty());
    // Unlike load(), loadButtonSound() appends on every call, so two calls leave two entries with
    // the same path.
    capturedStdout([&] {
        sounds.loadButtonSound();
        sounds.loadButtonSound();
    });
    ASSERT_EQ(sounds.family(eSoundFamily::button).size(), 2);
    EXPECT_EQ(sounds.family(eSoundFamily::button).path(1), game.path(kWavs + "button.wav"));
}

TEST(SoundRegistry, PresentFilesAreQuietAndCaseCounts) {
    eOlderGameFolder game;
    // Differs from the registered Fire.wav only in its first letter, so it must not count as that
    // file.
    game.writeWav(kWavs + "fire.wav");
    game.writeWav(kWavs + "collapse.wav");
    game.writeWav(kLayer1 + "wind1.wav");
    eSounds sounds;
    const std::string out = capturedStdout([&] { sounds.load(); });
    // Two of the three files written match an entry exactly: 1237 - 2 = 1235.
    EXPECT_EQ(occurrences(out, "Missing audio file "), 1235);
    EXPECT_EQ(occurrences(out, game.path(kWavs + "Fire.wav") + "\n"), 1);
    EXPECT_EQ(occurrences(out, "collapse.wav"), 0);
    EXPECT_EQ(occurrences(out, "wind1.wav"), 0);
    // A missing file still gets its entry, so the indices within a set do not depend on what is on
    // disk.
    EXPECT_EQ(sounds.family(eSoundFamily::fire).size(), 1);
}

namespace {
// The expected size of one walker set and the prefix its file names begin with.
struct eVoiceRow {
    eWalkerVoice set;
    const char* prefix;
    int count;
};
}

TEST(WalkerVoices, EverySetHoldsItsLinesWhateverFilesExist) {
    eOlderGameFolder game;
    eSounds sounds;
    capturedStdout([&] { sounds.load(); });
    using V = eWalkerVoice;
    const eVoiceRow rows[] = {
        {V::imm, "imm", 4},  {V::emi, "emi", 8},  {V::omg, "omg", 8},  {V::pla, "pla", 2},
        {V::stn, "stn", 11}, {V::act, "act", 12}, {V::phl, "phl", 12}, {V::art, "art", 12},
        {V::ast, "ast", 8},  {V::inv, "inv", 8},  {V::ath, "ath", 12}, {V::cmp, "cmp", 12},
        {V::cop, "cop", 10}, {V::slv, "slv", 10}, {V::sup, "sup", 13}, {V::bht, "bht", 10},
        {V::dht, "dht", 10}, {V::clk, "clk", 8},  {V::cur, "cur", 8},  {V::fsh, "fsh", 12},
        {V::gro, "gro", 12}, {V::tdr, "tdr", 10}, {V::gth, "gth", 12}, {V::urc, "urc", 12},
        {V::shp, "shp", 12}, {V::hlr, "hlr", 9},  {V::lmb, "lmb", 10}, {V::nob, "nob", 9},
        {V::pdl, "pdl", 7},  {V::pre, "pre", 7},  {V::rch, "rch", 11}, {V::sch, "sch", 8},
        {V::trd, "trd", 8},  {V::trs, "trs", 8},  {V::tri, "tri", 5},  {V::wtc, "wtc", 6},
        {V::wtb, "wtb", 8},  {V::fdv, "fdv", 3},  {V::flv, "flv", 3},  {V::oiv, "oiv", 3},
        {V::wiv, "wiv", 3},  {V::arv, "arv", 3},  {V::htr, "htr", 3},  {V::chv, "chv", 3},
        {V::crt, "crt", 5},  {V::cht, "cht", 5},  {V::hpl, "hpl", 5},  {V::hsm, "hsm", 5},
        {V::rbl, "rbl", 5},  {V::acf, "acf", 5},
    };
    // Ensures that no set is left out. The rows carry their enumerator, so their order here does
    // not matter.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(eSounds::sVoiceCount));
    for(const auto& r : rows) {
        const eSoundVector& set = sounds.voice(r.set);
        SCOPED_TRACE(r.prefix);
        ASSERT_EQ(set.size(), r.count);
        const std::string p = game.path(kVoice + r.prefix);
        // With g lines they come first and the i line follows them; without,
        // the i line comes first.
        const bool g = set.path(0) == p + "_g_1.mp3";
        EXPECT_EQ(set.path(g ? 7 : 0), p + "_i_1.mp3");
        if(g) {
            EXPECT_EQ(set.path(6), p + "_g_7.mp3");
        }
    }
    // A set with w lines, spelled out in full: they stand between the i line and the e lines.
    const std::string trd = game.path(kVoice + "trd");
    const std::vector<std::string> trdLines = {"_i_1", "_w_1", "_w_2", "_w_3",
                                               "_w_4", "_w_5", "_e_1", "_e_2"};
    for(int i = 0; i < 8; i++) {
        EXPECT_EQ(sounds.voice(V::trd).path(i), trd + trdLines[i] + ".mp3") << i;
    }
    const std::string stn = game.path(kVoice + "stn");
    for(int i = 0; i < 7; i++) {
        EXPECT_EQ(sounds.voice(V::stn).path(i), stn + "_g_" + std::to_string(i + 1) + ".mp3");
    }
    EXPECT_EQ(sounds.voice(V::stn).path(7), stn + "_i_1.mp3");
    for(int i = 8; i < 11; i++) {
        EXPECT_EQ(sounds.voice(V::stn).path(i), stn + "_e_" + std::to_string(i - 7) + ".mp3");
    }
    EXPECT_EQ(sounds.voice(V::imm).path(3), game.path(kVoice + "imm_e_3.mp3"));

    // Heroes: g 1-7, e 1, i.
    for(int h = 0; h < eSounds::sHeroCount; h++) {
        const eSoundVector& set = sounds.heroVoice(h);
        // The prefix is taken from the hero's group, so this also ties heroVoice(h) to the same
        // hero as hero(h).
        const std::string p = game.path(kVoice + sounds.hero(h).voicePrefix());
        ASSERT_EQ(set.size(), 9) << h;
        EXPECT_EQ(set.path(0), p + "_g_1.mp3");
        EXPECT_EQ(set.path(7), p + "_e_1.mp3");
        EXPECT_EQ(set.path(8), p + "_i_1.mp3");
    }
    // Monsters: one line each, the satyr last.
    const char* const monsters[17] = {"M_cal", "M_cer", "M_chi", "M_cyc", "M_dra", "M_ech",
                                      "M_har", "M_hec", "M_hyd", "M_kra", "M_mae", "M_med",
                                      "M_min", "M_scy", "M_sph", "M_tal", "sat_e_1"};
    // Index 16 is the satyr's. Its file sat_e_1.mp3 is also the voice of the satyr group, just as
    // M_cal.mp3 is registered both in a monster's group and here, so each of them counts twice in
    // the total.
    for(int m = 0; m < 17; m++) {
        ASSERT_EQ(sounds.monsterVoice(m).size(), 1) << m;
        EXPECT_EQ(sounds.monsterVoice(m).path(0), game.path(kVoice + monsters[m] + ".mp3"));
    }
    // Gods: three lines without the fourth file.
    for(int g = 0; g < eSounds::sGodCount; g++) {
        const eSoundVector& set = sounds.godVoice(g);
        // The folder is empty here, so no god gets a fourth entry.
        ASSERT_EQ(set.size(), 3) << g;
        EXPECT_EQ(set.path(2), game.path(kVoice + sounds.god(g).voicePrefix() + "_e_3.mp3"));
    }
}

TEST(WalkerVoices, AGodsFourthLineOnlyWhenItsFileExists) {
    eOlderGameFolder game;
    // Any bytes will do, since load() only needs the file to exist and decodes nothing. It has to
    // be written before load(), which decides then whether the line is registered.
    game.write(kVoice + "Dem_e_4.mp3", "line");
    eSounds sounds;
    const std::string out = capturedStdout([&] { sounds.load(); });
    // The absent fourth lines say nothing; the present one is registered.
    for(int g = 0; g < eSounds::sGodCount; g++) {
        const std::string fourth = sounds.god(g).voicePrefix() + "_e_4.mp3";
        // Zero for every god, for two different reasons: the present file is registered quietly,
        // and the absent ones are skipped without a message.
        EXPECT_EQ(occurrences(out, fourth), 0) << fourth;
        // God 6 is the one with the prefix Dem.
        EXPECT_EQ(sounds.godVoice(g).size(), g == 6 ? 4 : 3) << g;
    }
    EXPECT_EQ(sounds.godVoice(6).path(3), game.path(kVoice + "Dem_e_4.mp3"));
    // The number of messages is the same as for an empty folder, because the extra line adds an
    // entry but no message.
    EXPECT_EQ(occurrences(out, "Missing audio file "), 1237);
}
