#pragma once

class eGameBoard;

// The step after a board's events have been read, once its tiles, markers,
// cities and players are whole: planned invasions find their landing
// again (landing tiles are not saved) and rejoin the list of planned
// invasions, and the board's list of army events and each player's list
// of armies abroad are rebuilt from the events that have not marched yet
// (repeats left), under the cities' owners as they were read. A player's
// open god quests keep their saved order, without the entries whose saved
// number named no god quest.
void restoreEventListsAfterLoad(eGameBoard& board);
