#pragma once

class eSoundVector;
class eMusicVector;

// Where the sound sets and the music player send what they play. By default
// everything goes to the SDL_mixer device; a replacement (a recorder in the
// tests, a silent output for tools) receives the same requests instead and
// nothing reaches the mixer.
class eAudioOutput {
public:
    virtual ~eAudioOutput() = default;

    // Plays entry index of the set once on a mixer channel (-1: the first
    // free one). The index is valid when this is called.
    virtual void playSound(eSoundVector& set, int index, int channel) = 0;
    // Plays entry index of the list on the music stream, forever when loop
    // is set, else once.
    virtual void playMusic(eMusicVector& list, int index, bool loop) = 0;
    virtual bool musicPlaying() = 0;
    // Whether any effect channel plays (the mixer's Mix_Playing(-1)).
    virtual bool soundPlaying() = 0;
    virtual void haltMusic() = 0;
    virtual void fadeOutMusic(int ms) = 0;

    // The output in use; never null.
    static eAudioOutput& instance();
    // Installs a replacement (not owned); null restores the mixer output.
    static void install(eAudioOutput* output);
};
