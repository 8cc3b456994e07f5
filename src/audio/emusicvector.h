#pragma once

#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;

// An ordered list of music tracks or narrations played on the mixer's music
// stream. Filling it only records paths; a track is decoded the first time
// it is played and kept until the list is destroyed.
class eMusicVector {
public:
    eMusicVector() = default;
    ~eMusicVector();

    eMusicVector(const eMusicVector&) = delete;
    eMusicVector& operator=(const eMusicVector&) = delete;

    // Appends an entry; nothing is tested.
    void addFile(const std::string& path);
    // Plays a random entry (randomInt modulo the count), forever when loop
    // is set, else once; nothing, and no random draw, when the list is empty.
    void playRandom(bool loop);

    int size() const { return static_cast<int>(mEntries.size()); }
    bool empty() const { return mEntries.empty(); }
    std::string path(int index) const;
    // The entry's track, decoded now when it is not yet; null (with a
    // message) when it cannot be decoded or the index is out of range.
    Mix_Music* music(int index);

private:
    struct eEntry {
        Mix_Music* fMusic = nullptr;
        std::string fPath;
    };

    std::vector<eEntry> mEntries;
};
