#pragma once

#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;

// An ordered list of music tracks or narrations played on the mixer's music
// stream. Filling it only records paths; a track is decoded the first time
// it is played and kept until the list is destroyed. A track that cannot be
// decoded is marked at that first try (its message printed once) and left
// out of every later pick; its index stays.
class eMusicVector {
public:
    eMusicVector() = default;
    ~eMusicVector();

    eMusicVector(const eMusicVector&) = delete;
    eMusicVector& operator=(const eMusicVector&) = delete;

    // Appends an entry; nothing is tested.
    void addFile(const std::string& path);
    // Plays a random entry that has not failed (one randomInt modulo their
    // count), forever when loop is set, else once; nothing, and no random
    // draw, when no such entry is left.
    void playRandom(bool loop);

    int size() const { return static_cast<int>(mEntries.size()); }
    bool empty() const { return mEntries.empty(); }
    std::string path(int index) const;
    // The entry's track, decoded now when it is not yet; null when the
    // index is out of range or the file cannot be decoded (printed at the
    // first failure only).
    Mix_Music* music(int index);
    // The entry's track as it stands, without decoding.
    Mix_Music* decodedMusic(int index) const;
    bool failed(int index) const;
    // The number of entries that have not failed to decode.
    int playableCount() const { return size() - mFailedCount; }

private:
    struct eEntry {
        Mix_Music* fMusic = nullptr;
        std::string fPath;
        bool fFailed = false;
    };

    std::vector<eEntry> mEntries;
    int mFailedCount = 0;
};
