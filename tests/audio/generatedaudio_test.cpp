#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "app/egamedirectory.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "audiotestutil.h"
#include "design.h"
#include "runner.h"
#include "names.h"

// The sounds and music the build generated (GAME_AUDIO_DIR stands for the
// older game's data folder): the registry and the music player find every
// file they register, and one file of each set decodes through the mixer to
// the length it was made with, holding the bytes a run in this process
// makes.

namespace fs = std::filesystem;
namespace ag = audiogen;

namespace {

// gameDataDirectory names the generated folder while it lives.
class eGeneratedAudioFolder {
public:
    eGeneratedAudioFolder() : mSaved(gameDataDirectory) { gameDataDirectory = std::string(GAME_AUDIO_DIR) + "/"; }
    ~eGeneratedAudioFolder() { gameDataDirectory = mSaved; }
    eGeneratedAudioFolder(const eGeneratedAudioFolder&) = delete;
    eGeneratedAudioFolder& operator=(const eGeneratedAudioFolder&) = delete;

private:
    std::string mSaved;
};

std::string generatedBytes(const std::string& path) {
    std::ifstream in(fs::path(GAME_AUDIO_DIR) / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void expectWholeList(const eMusicVector& list, int count) {
    ASSERT_EQ(list.size(), count);
    for(int i = 0; i < list.size(); ++i) EXPECT_TRUE(fs::is_regular_file(list.path(i))) << list.path(i);
}

} // namespace

TEST(GeneratedAudio, TheRegistryAndTheMusicPlayerFindEveryFile) {
    eGeneratedAudioFolder folder;
    eMusic music;
    eSounds sounds;
    const std::string out = capturedStdout([&] {
        music.loadMenuMusic();
        music.loadGameMusic();
        sounds.loadButtonSound();
        sounds.load();
    });
    EXPECT_EQ(out.find("Missing audio file"), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(sounds.family(eSoundFamily::wind).size(), 21);
    EXPECT_EQ(sounds.voice(eWalkerVoice::sup).size(), 13);
    // The music lists test nothing when they register: every file is there.
    expectWholeList(music.menuList(), 1);
    expectWholeList(music.cityList(), 12);
    expectWholeList(music.battleList(), 6);
    expectWholeList(music.missionIntroList(), 1);
    expectWholeList(music.missionVictoryList(), 1);
    expectWholeList(music.campaignVictoryList(), 1);

    // Nothing else lies there, and all of it stays under 60 MB.
    std::set<std::string> registered;
    for(const ag::Request& r : ag::registeredAudio()) registered.insert(r.path);
    uintmax_t bytes = 0;
    int files = 0;
    for(const auto& e : fs::recursive_directory_iterator(fs::path(GAME_AUDIO_DIR) / "Audio")) {
        if(!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), GAME_AUDIO_DIR).generic_string();
        EXPECT_EQ(registered.count(rel), 1u) << rel;
        bytes += e.file_size();
        files++;
    }
    EXPECT_EQ(files, static_cast<int>(registered.size()));
    EXPECT_LT(bytes, 60u * 1000 * 1000);
}

TEST(GeneratedAudio, OneOfEachSetPlaysThroughTheMixerAtItsLength) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);

    // One file of each effect family, walker voice set and music list, of
    // each kind of god, hero, monster and satyr set, and of the gods',
    // heroes' and monsters' voice sets.
    std::set<std::tuple<int, int, int>> seen;
    std::vector<ag::Request> picks;
    for(const ag::Request& r : ag::distinctFiles(ag::registeredAudio())) {
        const bool byGroup =
            r.owner == ag::Owner::family || r.owner == ag::Owner::walkerVoice || r.owner == ag::Owner::music;
        const bool bySet = r.owner == ag::Owner::godSet || r.owner == ag::Owner::heroSet ||
                           r.owner == ag::Owner::monsterSet || r.owner == ag::Owner::satyrSet;
        const auto key = std::make_tuple(static_cast<int>(r.owner), byGroup ? r.group : -1, bySet ? r.set : -1);
        if(seen.insert(key).second) picks.push_back(r);
    }
    EXPECT_GT(picks.size(), 150u);

    for(const ag::Request& r : picks) {
        SCOPED_TRACE(r.path);
        // The build's file holds the bytes this process makes for it.
        const ag::Sound sound = ag::renderRequest(r);
        const std::string bytes = generatedBytes(r.path);
        ASSERT_EQ(bytes, ag::encodeRequest(r, sound));

        const std::string path = (fs::path(GAME_AUDIO_DIR) / r.path).string();
        Mix_Chunk* const chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const uint64_t expected =
            static_cast<uint64_t>(sound.frames()) * static_cast<uint64_t>(rate) / static_cast<uint64_t>(sound.rate);
        EXPECT_EQ(chunk->alen / static_cast<Uint32>(frameBytes), expected);
        EXPECT_GE(Mix_PlayChannel(-1, chunk, 0), 0) << Mix_GetError();
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk);

        if(r.owner == ag::Owner::music) {
            Mix_Music* const music = Mix_LoadMUS(path.c_str());
            ASSERT_NE(music, nullptr) << Mix_GetError();
            EXPECT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
            EXPECT_EQ(Mix_PlayingMusic(), 1);
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
    }
}

TEST(GeneratedAudio, EveryPieceOfMusicRunsOneToTwoMinutes) {
    eTestMixer mixer;
    ASSERT_TRUE(mixer.ok());
    int pieces = 0;
    for(const ag::Request& r : ag::registeredAudio()) {
        if(r.owner != ag::Owner::music || !ag::isMp3(r.path)) continue;
        const std::string path = (fs::path(GAME_AUDIO_DIR) / r.path).string();
        Mix_Music* const music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << r.path << ": " << Mix_GetError();
        const double seconds = Mix_MusicDuration(music);
        EXPECT_GE(seconds, 60.0) << r.path;
        EXPECT_LE(seconds, 120.0) << r.path;
        Mix_FreeMusic(music);
        pieces++;
    }
    EXPECT_EQ(pieces, 19);
}
