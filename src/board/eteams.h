#pragma once

// Two sides are enemies when they differ and either is -2 or neither is
// -1: -1 is the enemy only of -2, and -2 the enemy of every other side.
// Fighters, towers, gods and the cities' defenders all judge by this.
inline bool teamsAreEnemies(int a, int b) {
    if(a == b) return false;
    if(a == -2 || b == -2) return true;
    return a != -1 && b != -1;
}
