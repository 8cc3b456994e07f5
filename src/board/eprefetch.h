#pragma once

// Asks the memory system for the cache line that holds the address, ahead
// of its use. Only a hint: nothing is read, a null or stale address is safe.
// On x86 an asm statement: GCC 12 drops the builtin from some loops.
inline void prefetchLine(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

// The same for the lines of [p, p + 64 * lines). The board's long passes
// (walkers, buildings, the copies' refresh) call these a few objects ahead:
// on a large board their objects are no longer in the cache, and waiting for
// each one in turn costs more than the work done on it.
inline void prefetchLines(const void* p, int lines) {
    const char* const c = static_cast<const char*>(p);
    for(int i = 0; i < lines; i++) prefetchLine(c + 64 * i);
}

// The same for an object made with its reference counts in one allocation
// (makeSelfRef): the counts lie in the 16 bytes before the object, and a
// copy of an owner or a look through a weak reference reads them first.
inline void prefetchOwned(const void* p, int lines) {
    prefetchLines(static_cast<const char*>(p) - 16, lines);
}
