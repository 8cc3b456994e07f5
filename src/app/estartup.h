#pragma once

class eSettings;

// Appends the current mode of every display to displayResolutions when no
// entry of that width and height is there yet; a display whose mode cannot
// be read adds nothing.
void addDisplayResolutions();
// Keeps each enabled texture size enabled only when its pack exists; sizes
// already off are not looked at. False when no size is left.
bool keepSizesWithPacks(eSettings& settings);
// The whole life of the program: starts the media libraries, finds the
// older game's folder, checks the packs, reads the tuning numbers and the
// settings, opens the main window, runs the main loop and shuts everything
// down. The process exit code: 1 when a library, the interface pack, every
// enabled size pack, the window or the renderer fails; else 0.
int runProgram();
