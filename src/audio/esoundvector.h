#pragma once

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

// Decodes one audio file into a mixer chunk; null (with a message) when it
// cannot be decoded.
Mix_Chunk* loadSoundChunk(const std::string& path);

// An ordered set of effect, ambient or voice sounds of which one is played
// at a time. Filling it only records paths; an entry is decoded the first
// time it is played and kept until the set is destroyed. Entries of one file
// (in this set or in others) share one decoded chunk while any of them
// holds it: families that list the same file hold its samples once. An
// entry whose file cannot be decoded is marked at that first try: its
// message is printed once and the entry stays silent, keeping its index,
// without touching the file again.
class eSoundVector {
public:
    // A decoded chunk, freed with its last holder.
    struct eDecoded;

    eSoundVector() = default;
    ~eSoundVector() = default;

    eSoundVector(const eSoundVector&) = delete;
    eSoundVector& operator=(const eSoundVector&) = delete;

    // Appends an entry; a file that does not exist is registered all the
    // same, with a message.
    void addFile(const std::string& path);
    // Plays the entry once on a mixer channel (-1: the first free one);
    // nothing for an index out of range.
    void play(int index, int channel);
    // Plays a random entry (randomInt modulo the count) on the first free
    // channel; nothing, and no random draw, when the set is empty.
    void playRandom();

    int size() const { return static_cast<int>(mEntries.size()); }
    bool empty() const { return mEntries.empty(); }
    // Path of an entry; empty for an index out of range.
    std::string path(int index) const;
    // The entry's chunk, decoded now when it is not yet; null when the
    // index is out of range or the file cannot be decoded.
    Mix_Chunk* chunk(int index);
    // The entry's chunk as it stands, without decoding.
    Mix_Chunk* decodedChunk(int index) const;
    // Whether the entry's file failed to decode.
    bool failed(int index) const;

private:
    struct eEntry {
        std::shared_ptr<eDecoded> fChunk;
        std::string fPath;
        bool fFailed = false;
    };

    std::vector<eEntry> mEntries;
};
