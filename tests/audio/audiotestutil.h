#pragma once

#include <functional>
#include <string>

#include "support/tempprogramfolder.h"

// An older game's folder for one test: while it lives gameDataDirectory is
// root/game/ of a fresh temporary folder, which holds nothing until the
// test writes files into it.
class eOlderGameFolder {
public:
    eOlderGameFolder();
    ~eOlderGameFolder();
    eOlderGameFolder(const eOlderGameFolder&) = delete;
    eOlderGameFolder& operator=(const eOlderGameFolder&) = delete;

    // The data directory, with its trailing separator.
    const std::string& data() const { return mData; }
    std::string path(const std::string& relativePath) const { return mData + relativePath; }

    // A WAV file of ms milliseconds of silence: a 44-byte header, then
    // 44,100 Hz 16-bit stereo samples.
    void writeWav(const std::string& relativePath, int ms = 5) const;
    // frames silent MPEG-1 Layer III frames (header FF FB 90 00, 128 kbit/s
    // at 44,100 Hz, zero-filled to 417 bytes), about 26 ms each.
    void writeMp3(const std::string& relativePath, int frames = 30) const;
    // Bytes as they stand.
    void write(const std::string& relativePath, const std::string& bytes) const;
    void remove(const std::string& relativePath) const;

private:
    eTempProgramFolder mFolder;
    std::string mSavedDataDirectory;
    std::string mData;
};

// The mixer opened as the program opens it (44,100 Hz, signed 16-bit, two
// channels, 2,048-sample chunks) under SDL's dummy audio driver, for one
// test; closed again afterwards.
class eTestMixer {
public:
    eTestMixer();
    ~eTestMixer();
    eTestMixer(const eTestMixer&) = delete;
    eTestMixer& operator=(const eTestMixer&) = delete;

    bool ok() const { return mOk; }

private:
    bool mOk = false;
};

// What f printed to standard output.
std::string capturedStdout(const std::function<void()>& f);
// How often what occurs in text.
int occurrences(const std::string& text, const std::string& what);
// Waits (up to limitMs) until the test holds; whether it did.
bool waitUntil(const std::function<bool()>& test, int limitMs);
