#pragma once

// The game view's overlay view, 0 to 25: 0 shows the board as it is, 1 is
// set while a patrol building's route is edited, the others are chosen by
// the advisor panels and show only what their advisor talks about.
using eViewMode = int;
