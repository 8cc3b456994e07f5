#pragma once

// Asks the memory system for the cache lines of [p, p + 64 * lines) ahead of
// their use. Only a hint: nothing is read, a null or stale address is safe.
// The board's long passes (walkers, buildings) call it a few objects ahead:
// on a large board their objects are no longer in the cache, and waiting for
// each one in turn costs more than the work done on it.
inline void prefetchLines(const void* p, int lines) {
    const char* const c = static_cast<const char*>(p);
    for(int i = 0; i < lines; i++) __builtin_prefetch(c + 64 * i);
}
