/*
 * Checks sound sets, the sound registry and the music player without needing audible output. An
 * eAudioRecorder on the stack notes the sounds and music calls that would otherwise reach the
 * mixer, and its fMusicPlaying flag, set by hand, tells eMusic whether a track is running. Sound
 * tests compare which set and index were asked for; music tests compare the order of halt, play
 * and fade calls and the current mode. eSounds and eMusic each publish themselves through
 * sInstance, so the static play calls act only while a registry object lives.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "board/erandom.h"
#include "audiotestutil.h"
#include "support/audiorecorder.h"
#include "support/randomtestutil.h"
#include "support/tempprogramfolder.h"

namespace {
// The paths need not exist, because a set registers a file without opening it. Numbering restarts
// at 0 on each call, so a second call on the same set repeats the names.
void addFiles(eSoundVector& set, int n) {
    for(int i = 0; i < n; i++) set.addFile("/nonexistent/sound" + std::to_string(i) + ".wav");
}
}

TEST(SoundVector, PlaysOnlyValidEntriesAndDrawsOnlyWhenNotEmpty) {
    eAudioRecorder rec;
    eSoundVector set;
    // Playing an empty set does nothing and draws no number.
    seedRandom(7);
    set.playRandom();
    EXPECT_TRUE(rec.fSounds.empty());
    // Had playRandom drawn a number, this would be the second one after the seed and would differ
    // from firstDraw(7).
    const int drawn = randomInt();
    EXPECT_EQ(drawn, firstDraw(7));

    // A missing file is registered all the same.
    addFiles(set, 1);
    ASSERT_EQ(set.size(), 1);
    EXPECT_EQ(set.path(0), "/nonexistent/sound0.wav");
    for(int i = 0; i < 5; i++) set.playRandom();
    ASSERT_EQ(rec.fSounds.size(), 5u);
    for(const auto& s : rec.fSounds) {
        EXPECT_EQ(s.set, &set);
        EXPECT_EQ(s.index, 0);
        // -1 is SDL_mixer's request for the first free channel.
        EXPECT_EQ(s.channel, -1);
    }

    rec.fSounds.clear();
    // Both indexes lie just outside a set of one entry, one below and one above, and must be
    // ignored.
    set.play(-1, 1);
    set.play(1, 1);
    EXPECT_TRUE(rec.fSounds.empty());
    set.play(0, 1);
    ASSERT_EQ(rec.fSounds.size(), 1u);
    EXPECT_EQ(rec.fSounds[0].channel, 1);
}

TEST(SoundVector, RandomPickIsTheDrawModuloTheCount) {
    eAudioRecorder rec;
    eSoundVector set;
    addFiles(set, 3);
    const int r = firstDraw(11);
    // Seeded after firstDraw, so that playRandom takes the first number of the sequence whatever
    // firstDraw did to the generator.
    seedRandom(11);
    set.playRandom();
    ASSERT_EQ(rec.fSounds.size(), 1u);
    EXPECT_EQ(rec.fSounds[0].index, r % 3);
}

TEST(SoundVector, UndecodableFileStaysSilentWithoutCrashing) {
    // Without a recorder the mixer path runs; the file cannot be decoded,
    // so nothing plays, every time.
    eSoundVector set;
    addFiles(set, 1);
    EXPECT_EQ(set.chunk(0), nullptr);
    set.play(0, -1);
    set.playRandom();
    // An index past the end gives null too, the same answer as a file that cannot be decoded.
    EXPECT_EQ(set.chunk(5), nullptr);
}

// Maps character type numbers to sound sets. Sets are compared by address, so no sound file has to
// be loaded.
TEST(Sounds, CharacterSoundTable) {
    eSounds sounds;
    using F = eSoundFamily;
    struct eCase {
        int type;
        // Null where the character has no attack sound; die and hit always have a set, with genDie
        // and genHit as the fallback.
        eSoundVector* attack;
        eSoundVector* die;
        eSoundVector* hit;
    };
    // Sums such as 81 + 2 are the first type of a group plus the index within it, so type 83 uses
    // god 2 and type 99 uses monster 4. Gods have their own attack and hit sets but die with
    // genDie, and heroes have only their own attack. Type 500 belongs to no group and falls back
    // to the generic sets.
    const eCase cases[] = {
        {1, nullptr, &sounds.family(F::genDie), &sounds.family(F::genHit)},
        {3, &sounds.family(F::boarAttack), &sounds.family(F::boarDie), &sounds.family(F::boarHit)},
        {8, nullptr, &sounds.family(F::sheepDie), &sounds.family(F::sheepHit)},
        {12, &sounds.family(F::cattleAttack), &sounds.family(F::cattleDie), &sounds.family(F::cattleHit)},
        {13, nullptr, &sounds.family(F::genDie), &sounds.family(F::genHit)},
        {27, &sounds.family(F::hunterAttack), &sounds.family(F::hunterDie), &sounds.family(F::hunterHit)},
        {31, nullptr, &sounds.family(F::actorDie), &sounds.family(F::actorHit)},
        {43, &sounds.family(F::archerVolley), &sounds.family(F::archerDie), &sounds.family(F::archerHit)},
        {44, &sounds.family(F::amWarrAtk), &sounds.family(F::amDie), &sounds.family(F::amWarrHit)},
        {46, nullptr, &sounds.family(F::genDie), &sounds.family(F::genHit)},
        {54, nullptr, &sounds.family(F::trojHorseDie), &sounds.family(F::trojHorseHit)},
        {73, &sounds.family(F::hopliteAttack), &sounds.family(F::hopliteDie), &sounds.family(F::hopliteHit)},
        {81 + 2, sounds.god(2).set(eGodSound::attack), &sounds.family(F::genDie),
         sounds.god(2).set(eGodSound::hit)},
        {95 + 4, &sounds.monster(4).attack(), &sounds.monster(4).die(), &sounds.monster(4).hit()},
        {111, &sounds.satyr().attack(), &sounds.satyr().die(), &sounds.satyr().hit()},
        {112 + 3, &sounds.hero(3).attack(), &sounds.family(F::genDie), &sounds.family(F::genHit)},
        {500, nullptr, &sounds.family(F::genDie), &sounds.family(F::genHit)},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(sounds.attackSound(c.type), c.attack) << c.type;
        // dieSound and hitSound return references, hence the address; attackSound returns a
        // pointer that may be null.
        EXPECT_EQ(&sounds.dieSound(c.type), c.die) << c.type;
        EXPECT_EQ(&sounds.hitSound(c.type), c.hit) << c.type;
    }
    EXPECT_EQ(sounds.god(5).name(), "Atlas");
    EXPECT_EQ(sounds.hero(3).voicePrefix(), "Hec");
    EXPECT_EQ(sounds.monster(15).name(), "talos");
}

TEST(Sounds, PlayOperationsGoThroughTheRegistry) {
    eAudioRecorder rec;
    // No registry: nothing happens.
    eSounds::playAttackSound(3);
    eSounds::playGodSound(0, 10);
    EXPECT_TRUE(rec.fSounds.empty());

    // Held by pointer so that the registry can be destroyed halfway through the test.
    auto sounds = std::make_unique<eSounds>();
    EXPECT_EQ(eSounds::sInstance, sounds.get());
    addFiles(*sounds->god(1).set(eGodSound::attack), 4);
    addFiles(sounds->family(eSoundFamily::boarAttack), 1);
    addFiles(sounds->family(eSoundFamily::collapse), 1);

    // Seven calls, three sounds. God 1 has files for its attack only, so kind 14 is silent; gods
    // 14 and -1 are ignored; type 6 has no attack sound to play. The three that remain are
    // recorded in call order.
    eSounds::playGodSound(1, eGodSound::attack);
    eSounds::playGodSound(1, 14);
    eSounds::playGodSound(14, 10);
    eSounds::playGodSound(-1, 10);
    eSounds::playAttackSound(3);
    eSounds::playAttackSound(6);
    eSounds::playFamily(eSoundFamily::collapse);
    ASSERT_EQ(rec.fSounds.size(), 3u);
    EXPECT_EQ(rec.fSounds[0].set, sounds->god(1).set(eGodSound::attack));
    EXPECT_EQ(rec.fSounds[1].set, &sounds->family(eSoundFamily::boarAttack));
    EXPECT_EQ(rec.fSounds[2].set, &sounds->family(eSoundFamily::collapse));

    // A destroyed registry leaves no dangling instance behind.
    sounds.reset();
    EXPECT_EQ(eSounds::sInstance, nullptr);
    eSounds::playAttackSound(3);
    EXPECT_EQ(rec.fSounds.size(), 3u);
}

TEST(Music, ModesStartFadeOrKeepTheTrack) {
    eAudioRecorder rec;
    eMusic music;
    EXPECT_EQ(eMusic::sInstance, &music);
    music.cityList().addFile("city1.mp3");
    music.cityList().addFile("city2.mp3");
    music.battleList().addFile("battle1.mp3");
    music.menuList().addFile("menu.mp3");

    // Nothing plays: the stream is halted and a city track starts once.
    music.playCityMusic();
    EXPECT_EQ(music.mode(), eMusicState::city);
    // A start halts the stream first, even when nothing plays.
    ASSERT_EQ(rec.fMusicCalls, (std::vector<std::string>{"halt", "play"}));
    EXPECT_EQ(rec.fMusic[0].list, &music.cityList());
    EXPECT_FALSE(rec.fMusic[0].loop);

    // A city track plays: asking again changes nothing.
    rec.fMusicPlaying = true;
    music.playCityMusic();
    ASSERT_EQ(rec.fMusicCalls.size(), 2u);

    // Another mood fades the playing track out over 1000 ms.
    music.playBattleMusic();
    EXPECT_EQ(music.mode(), eMusicState::battle);
    EXPECT_EQ(rec.fMusicCalls.back(), "fade 1000");
    ASSERT_EQ(rec.fMusic.size(), 1u);

    // Silent again: the battle track starts; the menu track loops.
    rec.fMusicPlaying = false;
    music.playBattleMusic();
    EXPECT_EQ(rec.fMusic.back().list, &music.battleList());
    music.playMenuMusic();
    EXPECT_EQ(rec.fMusic.back().list, &music.menuList());
    EXPECT_TRUE(rec.fMusic.back().loop);
}

TEST(Music, EmptyListSetsTheModeAndPlaysNothing) {
    eAudioRecorder rec;
    eMusic music;
    // The mode is set even though there is no track to start.
    music.playBattleMusic();
    EXPECT_EQ(music.mode(), eMusicState::battle);
    EXPECT_TRUE(rec.fMusic.empty());
}

TEST(Music, NarrationPlaysOnceAndKeepsTheMode) {
    // The narration is decoded on the mixer; what plays is recorded.
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.writeWav("voice.wav");
    eAudioRecorder rec;
    eMusic music;
    music.menuList().addFile("menu.mp3");
    music.playMenuMusic();
    rec.fMusicPlaying = true;

    // A file that cannot be opened touches nothing.
    EXPECT_FALSE(music.playFile(game.path("missing.wav")));
    EXPECT_EQ(rec.fMusicCalls, (std::vector<std::string>{"halt", "play"}));

    const std::string voice = game.path("voice.wav");
    ASSERT_TRUE(music.playFile(voice));
    // Narration cuts the running track with a halt instead of fading it.
    EXPECT_EQ(rec.fMusicCalls,
              (std::vector<std::string>{"halt", "play", "halt", "play"}));
    ASSERT_EQ(rec.fMusic.size(), 2u);
    const eMusicVector* narration = rec.fMusic.back().list;
    ASSERT_EQ(narration->size(), 1);
    EXPECT_EQ(narration->path(0), voice);
    EXPECT_FALSE(rec.fMusic.back().loop);
    // Keeping the menu mode lets restartWhenSilent return to the menu track once the voice ends.
    EXPECT_EQ(music.mode(), eMusicState::menu);
    // The same narration again plays from the same list.
    ASSERT_TRUE(music.playFile(voice));
    // Same address: the narration list is reused rather than built anew for each playback.
    EXPECT_EQ(rec.fMusic.back().list, narration);
}

TEST(Music, TheLoopsStepPlaysTheModeOnlyOnASilentStream) {
    eAudioRecorder rec;
    eMusic music;
    music.cityList().addFile("city.mp3");
    music.battleList().addFile("battle.mp3");
    // Mode none: nothing.
    music.restartWhenSilent();
    EXPECT_TRUE(rec.fMusicCalls.empty());
    music.playBattleMusic();
    // Drops the start made by playBattleMusic, so that only calls from restartWhenSilent are
    // counted below.
    rec.fMusicCalls.clear();
    rec.fMusicPlaying = true;
    music.restartWhenSilent();
    EXPECT_TRUE(rec.fMusicCalls.empty());
    rec.fMusicPlaying = false;
    music.restartWhenSilent();
    EXPECT_EQ(rec.fMusicCalls, (std::vector<std::string>{"halt", "play"}));
    EXPECT_EQ(rec.fMusic.back().list, &music.battleList());
}

TEST(Music, ListsAreRegisteredOnceUnderTheMusicFolder) {
    eMusic music;
    const std::string folder = gameDataPath("Audio/Music/");
    struct Case {
        eMusicVector* list;
        int count;
        std::string first;
        std::string last;
    };
    const std::vector<Case> menu = {
        {&music.menuList(), 1, "Setup.mp3", "Setup.mp3"},
        {&music.missionIntroList(), 1, "mission_intro.wav", "mission_intro.wav"},
    };
    const std::vector<Case> game = {
        {&music.cityList(), 12, "Afigisi.mp3", "Proi.mp3"},
        {&music.battleList(), 6, "Battle1.mp3", "Battle_long2.mp3"},
        {&music.missionVictoryList(), 1, "mission_victory.wav", "mission_victory.wav"},
        {&music.campaignVictoryList(), 1, "campaign_victory.wav", "campaign_victory.wav"},
    };
    // An ASSERT in a lambda leaves only the lambda, so the test goes on after a wrong count; it
    // still keeps path(count - 1) inside the list.
    const auto check = [&](const std::vector<Case>& cases) {
        for(const auto& c : cases) {
            ASSERT_EQ(c.list->size(), c.count) << c.first;
            EXPECT_EQ(c.list->path(0), folder + c.first);
            EXPECT_EQ(c.list->path(c.count - 1), folder + c.last);
        }
    };

    EXPECT_FALSE(music.menuListsLoaded());
    music.loadMenuMusic();
    EXPECT_TRUE(music.menuListsLoaded());
    EXPECT_FALSE(music.gameListsLoaded());
    EXPECT_TRUE(music.cityList().empty());
    // The second load must add nothing: the count of 1 in each menu list would otherwise become 2.
    music.loadMenuMusic();
    check(menu);

    music.loadGameMusic();
    music.loadGameMusic();
    EXPECT_TRUE(music.gameListsLoaded());
    check(game);
    // Loading the game lists must leave the menu lists as they were.
    check(menu);
}

TEST(Sounds, LoadRunsOnceAndLeavesTheButtonSoundToItsOwnLoader) {
    eSounds sounds;
    EXPECT_FALSE(sounds.loaded());
    sounds.load();
    EXPECT_TRUE(sounds.loaded());
    sounds.load();
    // load() skips the button family, so a caller that wants that sound must also call
    // loadButtonSound().
    EXPECT_TRUE(sounds.family(eSoundFamily::button).empty());
    sounds.loadButtonSound();
    sounds.loadButtonSound();
    EXPECT_EQ(sounds.family(eSoundFamily::button).size(), 2);
}
