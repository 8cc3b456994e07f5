#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/emusic.h"
#include "audio/esounds.h"
#include "audiotestutil.h"
#include "board/erandom.h"

// Sets and the music player on the mixer itself, under SDL's dummy audio
// driver, with small files of the older game's folder.

TEST(MixerSoundVector, DecodesAtTheFirstPlayAndKeepsTheChunk) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    eSoundVector set;
    // Registered before the file exists: one message, nothing decoded.
    const std::string out = capturedStdout([&] { set.addFile(game.path("Audio/Wavs/a.wav")); });
    EXPECT_EQ(out, "Missing audio file " + game.path("Audio/Wavs/a.wav") + "\n");
    EXPECT_EQ(set.decodedChunk(0), nullptr);

    // Written afterwards, it plays: on channel 1 when asked.
    game.writeWav("Audio/Wavs/a.wav", 300);
    set.play(0, 1);
    Mix_Chunk* const first = set.decodedChunk(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Mix_Playing(1), 1);
    Mix_HaltChannel(-1);

    // Deleted in between, it still plays from the kept chunk.
    game.remove("Audio/Wavs/a.wav");
    set.playRandom();
    EXPECT_EQ(set.decodedChunk(0), first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    Mix_HaltChannel(-1);

    // The same path twice: two entries, each decoded at its own first
    // play, holding the file's samples once.
    game.writeWav("Audio/Wavs/b.wav");
    eSoundVector twice;
    twice.addFile(game.path("Audio/Wavs/b.wav"));
    twice.addFile(game.path("Audio/Wavs/b.wav"));
    ASSERT_EQ(twice.size(), 2);
    twice.play(0, -1);
    EXPECT_NE(twice.decodedChunk(0), nullptr);
    EXPECT_EQ(twice.decodedChunk(1), nullptr);
    twice.play(1, -1);
    EXPECT_EQ(twice.decodedChunk(1), twice.decodedChunk(0));
    Mix_HaltChannel(-1);
}

// Families that list the same file (the birds of the digging and of the
// rustling ambience) hold its samples once; the chunk lives while any set
// holds it, and a file decoded again after every holder went is read anew.
TEST(MixerSoundVector, SetsOfOneFileShareItsChunk) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.writeWav("bird.wav", 100);
    auto first = std::make_unique<eSoundVector>();
    eSoundVector second;
    first->addFile(game.path("bird.wav"));
    second.addFile(game.path("other.wav"));
    second.addFile(game.path("bird.wav"));
    Mix_Chunk* const shared = first->chunk(0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.chunk(1), shared);
    // The first set goes; the second still plays the kept samples, also
    // once the file is gone.
    first.reset();
    game.remove("bird.wav");
    EXPECT_EQ(second.decodedChunk(1), shared);
    second.play(1, 2);
    EXPECT_EQ(Mix_Playing(2), 1);
    Mix_HaltChannel(-1);
    // A file no set holds any more is decoded from its file again.
    {
        eSoundVector third;
        third.addFile(game.path("late.wav"));
        game.writeWav("late.wav", 50);
        ASSERT_NE(third.chunk(0), nullptr);
    }
    game.remove("late.wav");
    eSoundVector fourth;
    fourth.addFile(game.path("late.wav"));
    EXPECT_EQ(fourth.chunk(0), nullptr);
    EXPECT_TRUE(fourth.failed(0));
}

TEST(MixerSoundVector, AFullMixerDropsThePlaySilently) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.writeWav("long.wav", 3000);
    eSoundVector set;
    set.addFile(game.path("long.wav"));
    const int channels = Mix_AllocateChannels(-1);
    for(int i = 0; i < channels; i++) set.play(0, -1);
    EXPECT_EQ(Mix_Playing(-1), channels);
    const std::string out = capturedStdout([&] {
        set.play(0, -1);
        set.playRandom();
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(Mix_Playing(-1), channels);
}

TEST(MixerSoundVector, AnUndecodableFileSpeaksOnceThenStaysSilent) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.write("bad.wav", "not a sound at all");
    game.writeWav("good.wav");
    eSoundVector set;
    set.addFile(game.path("bad.wav"));
    set.addFile(game.path("good.wav"));
    const std::string out = capturedStdout([&] {
        for(int i = 0; i < 5; i++) set.play(0, -1);
    });
    EXPECT_EQ(occurrences(out, "Failed to load sound '" + game.path("bad.wav") + "'!\n"), 1);
    EXPECT_TRUE(set.failed(0));
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Its neighbour keeps its index and plays.
    set.play(1, -1);
    EXPECT_FALSE(set.failed(1));
    EXPECT_NE(set.decodedChunk(1), nullptr);
}

TEST(MixerMusicVector, ALoopingTrackPlaysOnAndAOnceTrackFallsSilent) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    // About 260 ms each.
    game.writeMp3("loop.mp3", 10);
    game.writeMp3("once.mp3", 10);
    eMusicVector loop;
    loop.addFile(game.path("loop.mp3"));
    eMusicVector once;
    once.addFile(game.path("once.mp3"));

    loop.playRandom(true);
    ASSERT_NE(loop.decodedMusic(0), nullptr);
    SDL_Delay(700);
    EXPECT_TRUE(Mix_PlayingMusic());

    once.playRandom(false);
    ASSERT_NE(once.decodedMusic(0), nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(waitUntil([] { return !Mix_PlayingMusic(); }, 2000));
}

TEST(MixerMusicVector, FailedTracksAreLeftOutOfThePick) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.write("bad1.mp3", "junk");
    game.write("bad2.mp3", "junk");
    game.writeMp3("good.mp3", 5);
    eMusicVector list;
    for(const char* f : {"bad1.mp3", "good.mp3", "bad2.mp3"}) list.addFile(game.path(f));
    // Decode every entry once: the two bad ones fail, each with one message.
    const std::string out = capturedStdout([&] {
        for(int i = 0; i < 3; i++) list.music(i);
        for(int i = 0; i < 3; i++) list.music(i);
    });
    EXPECT_EQ(occurrences(out, "Failed to load music! SDL_mixer Error: "), 2);
    EXPECT_EQ(list.playableCount(), 1);
    EXPECT_EQ(list.size(), 3);
    // Every pick is the good one; one draw each.
    for(uint32_t seed : {1u, 2u, 3u, 4u}) {
        seedRandom(seed);
        Mix_HaltMusic();
        list.playRandom(false);
        EXPECT_TRUE(Mix_PlayingMusic()) << seed;
        const int next = randomInt();
        seedRandom(seed);
        randomInt();
        EXPECT_EQ(randomInt(), next);
    }
    // All failed: nothing plays and nothing is drawn.
    eMusicVector broken;
    broken.addFile(game.path("bad1.mp3"));
    capturedStdout([&] { broken.music(0); });
    Mix_HaltMusic();
    seedRandom(9);
    broken.playRandom(true);
    EXPECT_FALSE(Mix_PlayingMusic());
    const int drawn = randomInt();
    seedRandom(9);
    EXPECT_EQ(randomInt(), drawn);
}

namespace {
// The music player over an older game's folder with every track of the
// menu and the city, the intro jingle, and the lists loaded.
struct eMusicScene {
    eMusicScene() {
        game.writeMp3("Audio/Music/Setup.mp3", 40);
        for(const char* f : {"Afigisi.mp3", "Amolfi.mp3", "Eilavia.mp3", "Eplitha.mp3",
                             "Fengari.mp3", "Iremos.mp3", "Mnimio.mp3", "Naoss.mp3",
                             "Oyonos.mp3", "Perifanos.mp3", "Pnevma.mp3", "Proi.mp3"}) {
            game.writeMp3(std::string("Audio/Music/") + f, 40);
        }
        game.writeWav("Audio/Music/mission_intro.wav", 200);
        music.loadMenuMusic();
        music.loadGameMusic();
    }
    // How many entries of the list are decoded.
    static int decoded(const eMusicVector& list) {
        int n = 0;
        for(int i = 0; i < list.size(); i++) n += list.decodedMusic(i) != nullptr;
        return n;
    }

    eTestMixer mixer;
    eOlderGameFolder game;
    eMusic music;
};
}

TEST(MixerMusic, MenuToCityFadesTheMenuTrackThenTheLoopStartsACityTrack) {
    eMusicScene s;
    ASSERT_TRUE(s.mixer.ok());
    s.music.playMenuMusic();
    ASSERT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

    s.music.playCityMusic();
    EXPECT_EQ(s.music.mode(), eMusicState::city);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    // While the fade runs the loop leaves the stream alone.
    s.music.restartWhenSilent();
    EXPECT_EQ(eMusicScene::decoded(s.music.cityList()), 0);

    ASSERT_TRUE(waitUntil([] { return !Mix_PlayingMusic(); }, 3000));
    s.music.restartWhenSilent();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_EQ(eMusicScene::decoded(s.music.cityList()), 1);
    // Asked again while it plays, the city track goes on.
    s.music.playCityMusic();
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    EXPECT_EQ(eMusicScene::decoded(s.music.cityList()), 1);
}

TEST(MixerMusic, AMissingNarrationGivesItsFallbackOnceThenTheMoodsMusic) {
    eMusicScene s;
    ASSERT_TRUE(s.mixer.ok());
    s.music.playCityMusic();
    ASSERT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(s.music.playNarration(s.game.path("Audio/Voice/none.mp3"),
                                       s.music.missionIntroList()));
    // The jingle replaced the city track and plays once.
    EXPECT_NE(s.music.missionIntroList().decodedMusic(0), nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(s.music.narrations().empty());
    EXPECT_EQ(s.music.mode(), eMusicState::city);
    ASSERT_TRUE(waitUntil([] { return !Mix_PlayingMusic(); }, 2000));
    s.music.restartWhenSilent();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GE(eMusicScene::decoded(s.music.cityList()), 1);
}

TEST(MixerMusic, ANarrationIsDecodedOnceAndKeptUnderItsPath) {
    eMusicScene s;
    ASSERT_TRUE(s.mixer.ok());
    s.game.writeMp3("Audio/Voice/intro.mp3", 20);
    const std::string path = s.game.path("Audio/Voice/intro.mp3");
    s.music.playMenuMusic();
    ASSERT_TRUE(s.music.playFile(path));
    ASSERT_EQ(s.music.narrations().size(), 1u);
    const auto& list = s.music.narrations().at(path);
    Mix_Music* const first = list->decodedMusic(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(s.music.mode(), eMusicState::menu);
    ASSERT_TRUE(s.music.playFile(path));
    EXPECT_EQ(s.music.narrations().size(), 1u);
    EXPECT_EQ(list->decodedMusic(0), first);
}

TEST(MixerMusic, ANarrationThatCannotBeDecodedLeavesTheMusicAndGivesTheFallback) {
    eMusicScene s;
    ASSERT_TRUE(s.mixer.ok());
    s.game.write("Audio/Voice/broken.mp3", "opens, but is no sound");
    const std::string path = s.game.path("Audio/Voice/broken.mp3");
    s.music.playMenuMusic();
    ASSERT_TRUE(Mix_PlayingMusic());
    Mix_Music* menu = s.music.menuList().decodedMusic(0);
    ASSERT_NE(menu, nullptr);
    std::string out = capturedStdout([&] { EXPECT_FALSE(s.music.playFile(path)); });
    EXPECT_EQ(occurrences(out, "Failed to load music!"), 1);
    // The menu track plays on: it was not halted.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(s.music.menuList().decodedMusic(0), menu);
    // The caller's fallback then plays; a second try prints nothing more.
    out = capturedStdout([&] {
        EXPECT_FALSE(s.music.playNarration(path, s.music.missionIntroList()));
    });
    EXPECT_EQ(out, "");
    EXPECT_NE(s.music.missionIntroList().decodedMusic(0), nullptr);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(MixerMusic, ACorruptMenuTrackSpeaksOnceInAHundredFrames) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    eOlderGameFolder game;
    game.write("Audio/Music/Setup.mp3", std::string(2000, 'x'));
    eMusic music;
    music.loadMenuMusic();
    const std::string out = capturedStdout([&] {
        music.playMenuMusic();
        for(int frame = 0; frame < 100; frame++) music.restartWhenSilent();
    });
    EXPECT_EQ(occurrences(out, "Failed to load music! SDL_mixer Error: "), 1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(music.menuList().playableCount(), 0);
}
