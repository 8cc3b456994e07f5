/*
 * Tests an audio generator from its list of requests to the bytes on disk. Requests go through
 * generateAudio into temporary folders, which are compared with one another, with fileBytes and
 * with a copy brought back from the cache. The encoders are called directly on hand-made samples,
 * so header offsets and sample codes can be worked out beforehand. The names test builds the list
 * from the registry and checks that global state comes back unchanged. The last test renders
 * sounds in memory and measures their peak level and pitch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/egamedirectory.h"
#include "audio/egodsounds.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "design.h"
#include "codec.h"
#include "runner.h"
#include "names.h"

// The audio generator: the same bytes from every run, whatever the threads;
// a rerun that changes nothing writes nothing; its cache; its file formats;
// its list of names, taken from the registry itself.

namespace fs = std::filesystem;
using namespace audiogen;

namespace {

// A folder that lives as long as the object. Use it as a local and don't copy it, since the
// destructor of a copy would remove the folder the first one still uses.
class eAudioTempDir {
public:
    // The process id keeps test programs running side by side apart. Inside one process the name
    // has to do that, so two live objects need different names.
    explicit eAudioTempDir(const std::string& name)
        : mPath(fs::temp_directory_path() / ("audiogen_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(mPath);
        fs::create_directories(mPath);
    }
    ~eAudioTempDir() {
        // With an error code, remove_all reports a file system failure here instead of throwing,
        // which out of a destructor would end the program.
        std::error_code ec;
        fs::remove_all(mPath, ec);
    }
    const fs::path& path() const { return mPath; }
    std::string str() const { return mPath.string(); }

private:
    fs::path mPath;
};

std::string wholeFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    // A file that can't be opened ends up as an empty string, not an error, so a comparison of two
    // files needs a size check beside it.
    s << in.rdbuf();
    return s.str();
}

uint32_t le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // Goes from the highest byte down: 22 56 00 00 in hex gives 0x5622, which is 22050. The cast
    // to uint8_t keeps bytes from 0x80 up from being sign-extended into the higher bits.
    for(int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
    return v;
}

uint16_t le16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8));
}

// One file of each output: 16-bit and mu-law WAVE of one channel, a spoken
// line, a monster's sound, a jingle of two channels; one path twice.
std::vector<Request> fewRequests() {
    // The numbers after the owner are group, set, line and lines, with line counted from 0. The
    // tests rely on positions: entry 0 is the button and entry 3 the walker's voice. The last
    // entry repeats the first path with another line, so seven requests make six files.
    return {
        {"Audio/Wavs/button.wav", Owner::family, static_cast<int>(eSoundFamily::button), 0, 0, 1},
        {"Audio/Ambient/Layer1/chime2.wav", Owner::family, static_cast<int>(eSoundFamily::wind), 0, 15, 21},
        {"Audio/Ambient/Layer2/fountain1.wav", Owner::family, static_cast<int>(eSoundFamily::fountain), 0, 0, 2},
        {"Audio/Voice/Walker/stn_g_1.mp3", Owner::walkerVoice, static_cast<int>(eWalkerVoice::stn), 0, 0, 11},
        {"Audio/Wavs/M_talos_hit.wav", Owner::monsterSet, 15, static_cast<int>(MonsterSet::hit), 0, 1},
        {"Audio/Music/mission_intro.wav", Owner::music, static_cast<int>(MusicList::missionIntro), 0, 0, 1},
        {"Audio/Wavs/button.wav", Owner::family, static_cast<int>(eSoundFamily::button), 0, 1, 2},
    };
}

} // namespace

TEST(AudioGenerate, SameBytesWhateverTheThreadsAndARerunWritesNothing) {
    const std::vector<Request> requests = fewRequests();
    eAudioTempDir one("one");
    eAudioTempDir three("three");
    const RunSummary a = generateAudio(requests, 1, one.str());
    const RunSummary b = generateAudio(requests, 3, three.str());
    EXPECT_EQ(a.files, 6); // the button once
    EXPECT_EQ(a.bytes, b.bytes);
    for(const Request& r : distinctFiles(requests)) {
        const std::string bytes = wholeFile(one.path() / r.path);
        // A plain PCM header takes 44 bytes, so a longer file holds sound too. This also catches a
        // file missing from both folders, where two empty strings would compare equal.
        EXPECT_GT(bytes.size(), 44u) << r.path;
        EXPECT_EQ(bytes, wholeFile(three.path() / r.path)) << r.path;
        EXPECT_EQ(bytes, fileBytes(r)) << r.path;
    }

    // A second run over the same folder touches no file; it removes the
    // sounds nobody registers (and the folders they leave empty) but keeps
    // what is not a sound.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Times a day in the past make a rewrite visible, since a fresh write would set the current
    // time. Without this, two runs close together could end with equal times on a coarse clock.
    for(const Request& r : distinctFiles(requests)) fs::last_write_time(one.path() / r.path, old);
    fs::create_directories(one.path() / "Audio/Gone");
    std::ofstream(one.path() / "Audio/Gone/old.mp3") << "x";
    std::ofstream(one.path() / "Audio/Wavs/old.wav") << "x";
    std::ofstream(one.path() / "Audio/Wavs/notes.txt") << "x";
    generateAudio(requests, 2, one.str());
    for(const Request& r : distinctFiles(requests)) EXPECT_EQ(fs::last_write_time(one.path() / r.path), old) << r.path;
    EXPECT_FALSE(fs::exists(one.path() / "Audio/Wavs/old.wav"));
    EXPECT_FALSE(fs::exists(one.path() / "Audio/Gone"));
    EXPECT_TRUE(fs::exists(one.path() / "Audio/Wavs/notes.txt"));
}

TEST(AudioGenerate, TheCacheGivesBackARunAndItsKeyFollowsTheNamesAndTheSources) {
    const std::vector<Request> requests = fewRequests();
    eAudioTempDir dir("cache");
    const fs::path source = dir.path() / "tool.cpp";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // key is computed.
    std::ofstream(source) << "one";
    const std::string key = audioCacheKey(requests, {source.string()});
    EXPECT_EQ(audioCacheKey(requests, {source.string()}), key);
    std::vector<Request> renamed = requests;
    renamed[0].path = "Audio/Wavs/button2.wav";
    EXPECT_NE(audioCacheKey(renamed, {source.string()}), key);
    std::vector<Request> moved = requests;
    moved[3].group = static_cast<int>(eWalkerVoice::act);
    EXPECT_NE(audioCacheKey(moved, {source.string()}), key);
    // The new text is as long as the old one, so a key built on the file's size would not change
    // here.
    std::ofstream(source) << "two";
    EXPECT_NE(audioCacheKey(requests, {source.string()}), key);

    const fs::path cache = dir.path() / "cache";
    const fs::path made = dir.path() / "made";
    const fs::path back = dir.path() / "back";
    // Nothing has been stored under the key yet, so the restore must report failure rather than
    // leave the caller with no sounds.
    EXPECT_FALSE(restoreAudioFromCache(cache.string(), key, requests, back.string()));
    generateAudio(requests, 2, made.string());
    storeAudioInCache(cache.string(), key, requests, made.string());
    ASSERT_TRUE(restoreAudioFromCache(cache.string(), key, requests, back.string()));
    for(const Request& r : distinctFiles(requests))
        EXPECT_EQ(wholeFile(back / r.path), wholeFile(made / r.path)) << r.path;
}

TEST(AudioEncode, WaveHeadersTellTheFormatAndTheFrames) {
    Sound s;
    s.rate = 22050;
    s.channels = 2;
    // Six interleaved samples in two channels are three frames, so the 16-bit data takes 12 bytes.
    // The last two values lie outside the range to test clipping.
    s.samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -2.0f};
    const std::string pcm = wavBytes(s, WaveFormat::pcm16);
    ASSERT_EQ(pcm.size(), 44u + 12u);
    EXPECT_EQ(pcm.substr(0, 4), "RIFF");
    EXPECT_EQ(le32(pcm, 4), pcm.size() - 8);
    EXPECT_EQ(pcm.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(pcm, 20), 1); // PCM
    EXPECT_EQ(le16(pcm, 22), 2); // channels
    EXPECT_EQ(le32(pcm, 24), 22050u);
    EXPECT_EQ(le32(pcm, 28), 22050u * 4);
    EXPECT_EQ(le16(pcm, 32), 4);  // bytes a frame
    EXPECT_EQ(le16(pcm, 34), 16); // bits
    EXPECT_EQ(pcm.substr(36, 4), "data");
    EXPECT_EQ(le32(pcm, 40), 12u);
    // Full scale, clipped beyond.
    EXPECT_EQ(static_cast<int16_t>(le16(pcm, 46)), 32767);
    // Sample k starts at byte 44 + 2k, so 48 is sample 2 with the value -1. The scale is
    // symmetric: the lowest code is -32767, not -32768.
    EXPECT_EQ(static_cast<int16_t>(le16(pcm, 48)), -32767);
    EXPECT_EQ(static_cast<int16_t>(le16(pcm, 52)), 32767);
    EXPECT_EQ(static_cast<int16_t>(le16(pcm, 54)), -32767);

    s.channels = 1;
    s.samples = {0.0f, 1.0f, -1.0f};
    const std::string mu = wavBytes(s, WaveFormat::mulaw);
    EXPECT_EQ(le32(mu, 4), mu.size() - 8);
    // The format chunk is two bytes longer than the 16 of PCM, which moves what follows: fact
    // starts at 20 + 18 = 38, data at 50 and the samples at 58.
    EXPECT_EQ(le32(mu, 16), 18u);
    EXPECT_EQ(le16(mu, 20), 7); // mu-law
    EXPECT_EQ(le16(mu, 32), 1);
    EXPECT_EQ(le16(mu, 34), 8);
    EXPECT_EQ(mu.substr(38, 4), "fact");
    EXPECT_EQ(le32(mu, 46), 3u); // frames
    EXPECT_EQ(mu.substr(50, 4), "data");
    EXPECT_EQ(le32(mu, 54), 3u);
    EXPECT_EQ(static_cast<uint8_t>(mu[58]), 0xFF); // silence
    EXPECT_EQ(static_cast<uint8_t>(mu[59]), 0x80); // loudest positive
    EXPECT_EQ(static_cast<uint8_t>(mu[60]), 0x00); // loudest negative
    // Three samples from byte 58 end at 61, and one pad byte makes 62. The data size stays 3,
    // while the RIFF size counts the pad: 62 - 8 = 54.
    EXPECT_EQ(mu.size() % 2, 0u);                  // the odd data chunk is padded
}

TEST(AudioEncode, Mp3StreamsBeginWithAnInfoFrameOfTheEncoder) {
    for(const int channels : {1, 2}) {
        Sound s;
        s.rate = 44100;
        s.channels = channels;
        s.samples.resize(static_cast<size_t>(44100 * channels));
        // The phase advances 0.05 radians a sample, about 351 Hz for one channel. With two
        // interleaved channels each takes every other step, so both carry about 702 Hz.
        for(size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
        const std::string mp3 = mp3Bytes(s, channels == 2 ? kMusicKbps : kVoiceKbps);
        ASSERT_GT(mp3.size(), 1000u);
        // A layer III frame header; the Info frame after the side
        // information (17 bytes for one channel, 32 for two).
        EXPECT_EQ(static_cast<uint8_t>(mp3[0]), 0xFF);
        // The mask keeps the three top sync bits and the two layer bits, where 01 means layer III.
        // The version and checksum bits are left out, so a byte such as 0xFB passes.
        EXPECT_EQ(static_cast<uint8_t>(mp3[1]) & 0xE6, 0xE2);
        // The frame header takes 4 bytes before the side information, hence 4 + 17 = 21 and 4 + 32
        // = 36.
        EXPECT_EQ(mp3.substr(channels == 1 ? 21 : 36, 4), "Info") << channels;
        EXPECT_NE(mp3.find("LAME"), std::string::npos);
        EXPECT_EQ(mp3, mp3Bytes(s, channels == 2 ? kMusicKbps : kVoiceKbps));
    }
}

TEST(AudioNames, TheListIsWhatTheRegistryAndTheMusicPlayerRegister) {
    const std::string savedFolder = gameDataDirectory;
    // A folder unlike the usual one shows whether the data directory leaks into the names: the
    // paths below must still begin with Audio/.
    gameDataDirectory = "/somewhere/older/";
    eSounds* const savedSounds = eSounds::sInstance;
    eMusic* const savedMusic = eMusic::sInstance;
    const std::vector<Request> requests = registeredAudio();
    // The process is left as it was.
    EXPECT_EQ(gameDataDirectory, "/somewhere/older/");
    EXPECT_EQ(eSounds::sInstance, savedSounds);
    EXPECT_EQ(eMusic::sInstance, savedMusic);
    // Keep assertions that return early below this line, or a failure would leave the changed
    // folder to later tests.
    gameDataDirectory = savedFolder;

    // The pointers refer into requests, which is const and outlives the map. Each list keeps the
    // order of registration, which the checks of cal[0] and cal[1] depend on.
    std::map<std::string, std::vector<const Request*>> byPath;
    std::map<int, int> musicCounts;
    for(const Request& r : requests) {
        EXPECT_EQ(r.path.rfind("Audio/", 0), 0u) << r.path;
        const bool known = isMp3(r.path) || r.path.substr(r.path.size() - 4) == ".wav";
        EXPECT_TRUE(known) << r.path;
        EXPECT_LT(r.line, r.lines) << r.path;
        byPath[r.path].push_back(&r);
        if(r.owner == Owner::music) musicCounts[r.group]++;
    }
    EXPECT_EQ(distinctFiles(requests).size(), byPath.size());
    EXPECT_EQ(musicCounts[static_cast<int>(MusicList::menu)], 1);
    EXPECT_EQ(musicCounts[static_cast<int>(MusicList::city)], 12);
    EXPECT_EQ(musicCounts[static_cast<int>(MusicList::battle)], 6);
    ASSERT_EQ(byPath.count("Audio/Music/Setup.mp3"), 1u);
    ASSERT_EQ(byPath.count("Audio/Wavs/button.wav"), 1u);

    // Atlas's vanishing, with its capital letter, is the god's set 8.
    ASSERT_EQ(byPath.count("Audio/Wavs/G_Atlas_mat.wav"), 1u);
    const Request& atlas = *byPath["Audio/Wavs/G_Atlas_mat.wav"][0];
    EXPECT_EQ(atlas.owner, Owner::godSet);
    EXPECT_EQ(atlas.group, 5);
    EXPECT_EQ(atlas.set, static_cast<int>(eGodSound::disappear));
    // A monster's voice is registered twice: in its group first, then among
    // the voice sets.
    const auto& cal = byPath["Audio/Voice/Walker/M_cal.mp3"];
    ASSERT_EQ(cal.size(), 2u);
    EXPECT_EQ(cal[0]->owner, Owner::monsterSet);
    EXPECT_EQ(cal[1]->owner, Owner::monsterVoice);
    // The trader's line 3 is its second w line.
    const auto& trd = byPath["Audio/Voice/Walker/trd_w_2.mp3"];
    ASSERT_EQ(trd.size(), 1u);
    EXPECT_EQ(trd[0]->owner, Owner::walkerVoice);
    EXPECT_EQ(trd[0]->group, static_cast<int>(eWalkerVoice::trd));
    EXPECT_EQ(trd[0]->line, 2);
    // Nothing registers the optional fourth line of a god.
    EXPECT_EQ(byPath.count("Audio/Voice/Walker/Aph_e_4.mp3"), 0u);
}

namespace {

// The period of a voice, in samples, by autocorrelation: the shortest lag
// that correlates nearly as well as the best (its multiples correlate as
// well).
int voicePeriod(const Mono& m, int rate) {
    std::vector<double> score;
    // The lags cover pitches from 400 Hz down to 60 Hz: at a rate of 22050 they run from 55 to 367
    // samples.
    const int first = rate / 400;
    for(int lag = first; lag <= rate / 60; ++lag) {
        double c = 0;
        double e = 0;
        for(size_t i = static_cast<size_t>(lag); i < m.size(); i += 2) {
            c += static_cast<double>(m[i]) * m[i - static_cast<size_t>(lag)];
            e += static_cast<double>(m[i]) * m[i];
        }
        // Dividing by the energy makes lags with different numbers of terms comparable. Silence,
        // or a signal shorter than the lag, scores 0 instead of dividing by zero.
        score.push_back(e > 0 ? c / e : 0);
    }
    const double best = *std::max_element(score.begin(), score.end());
    for(size_t k = 1; k + 1 < score.size(); ++k) {
        // A voice with period 100 peaks at 200 as well. If 200 scores 0.98 and 100 scores 0.95,
        // the bar is 0.833 and the scan stops at 100, the true period.
        if(score[k] >= 0.85 * best && score[k] >= score[k - 1] && score[k] >= score[k + 1])
            return first + static_cast<int>(k);
    }
    return first;
}

Mono rendered(const Request& r) {
    const Sound s = renderRequest(r);
    EXPECT_EQ(s.channels, 1) << r.path;
    return s.samples;
}

} // namespace

TEST(AudioDesign, GodsSoundLouderThanMortalsAndEveryVoiceHasItsPitch) {
    const Mono god =
        rendered({"Audio/Wavs/G_ares_atk1.wav", Owner::godSet, 2, static_cast<int>(eGodSound::attack), 0, 4});
    const Mono hero =
        rendered({"Audio/Wavs/H_achilles_atk1.wav", Owner::heroSet, 0, static_cast<int>(HeroSet::attack), 0, 2});
    const Mono click =
        rendered({"Audio/Wavs/button.wav", Owner::family, static_cast<int>(eSoundFamily::button), 0, 0, 1});
    EXPECT_NEAR(peak(god), kLevelGod, 0.01f);
    EXPECT_NEAR(peak(hero), kLevelHeavy, 0.01f);
    EXPECT_GT(peak(god), peak(hero));
    // The button is short and soft.
    EXPECT_NEAR(peak(click), kLevelClick, 0.01f);
    EXPECT_LT(click.size(), static_cast<size_t>(kEffectRate / 10));
    for(const Mono* m : {&god, &hero, &click}) {
        for(const float x : *m) ASSERT_TRUE(std::isfinite(x));
    }

    // A lumberjack speaks low, a healer high, each near its own pitch.
    Rng rng("pitch", 0);
    const Mono low = murmur(walkerVoice(eWalkerVoice::lmb), 1.5, kVoiceRate, rng);
    const Mono high = murmur(walkerVoice(eWalkerVoice::hlr), 1.5, kVoiceRate, rng);
    const double lowHz = static_cast<double>(kVoiceRate) / voicePeriod(low, kVoiceRate);
    const double highHz = static_cast<double>(kVoiceRate) / voicePeriod(high, kVoiceRate);
    // The phrase melody moves a few semitones about the base.
    EXPECT_NEAR(lowHz / walkerVoice(eWalkerVoice::lmb).f0, 1.0, 0.35);
    // The band from 0.65 to 1.35 leaves room for the melody but not for an octave error, which
    // would give a ratio near 0.5 or 2.
    EXPECT_NEAR(highHz / walkerVoice(eWalkerVoice::hlr).f0, 1.0, 0.35);
    EXPECT_GT(highHz, 1.6 * lowHz);
}
