/*
 * Builds the audio folder paths from the game data folder and registers numbered runs of files.
 */
#include "audio/eaudiopaths.h"

#include "app/egamedirectory.h"
#include "audio/esoundvector.h"

std::string voiceFolderPath() { return gameDataPath("Audio/Voice/Walker/"); }

std::string effectFolderPath() { return gameDataPath("Audio/Wavs/"); }

void addNumberedFiles(eSoundVector& set, const std::string& stem, int first, int last,
                      const char* suffix) {
    // Both ends count and numbers get no leading zeros: 1 to 4 adds four files.
    for(int n = first; n <= last; n++) set.addFile(stem + std::to_string(n) + suffix);
}
