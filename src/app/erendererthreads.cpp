/*
 * Finds new threads by comparing two listings: the caller takes current() before the renderer is
 * created and hands it to lowerPriorityOfNew() afterwards. Any other thread started in between
 * counts as new too.
 */
#include "app/erendererthreads.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__linux__)
#include <sys/resource.h>
#endif

std::vector<int> eRendererThreads::current() {
    std::vector<int> ids;
#if defined(__linux__)
    std::error_code ec;
    for(std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end;
        it.increment(ec)) {
        const std::string name = it->path().filename().string();
        char* rest = nullptr;
        const long id = std::strtol(name.c_str(), &rest, 10);
        if(rest && *rest == '\0' && id > 0) ids.push_back(static_cast<int>(id));
    }
    std::sort(ids.begin(), ids.end());
#endif
    return ids;
}

int eRendererThreads::lowerPriorityOfNew(const std::vector<int>& before, int niceness) {
    int changed = 0;
#if defined(__linux__)
    if(niceness <= 0) return 0;
    std::vector<int> known = before;
    std::sort(known.begin(), known.end());
    for(const int id : current()) {
        if(std::binary_search(known.begin(), known.end(), id)) continue;
        // On Linux a thread id names that thread alone here.
        errno = 0;
        // -1 is both a valid nice value and the error result, so errno, cleared just before,
        // decides. A thread that has ended since the listing is skipped.
        const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(id));
        if(now == -1 && errno != 0) continue;
        // 19 is the weakest priority: 15 raised by 10 gives 19, not 25.
        const int wanted = std::min(now + niceness, 19);
        if(wanted == now) continue;
        if(setpriority(PRIO_PROCESS, static_cast<id_t>(id), wanted) == 0) changed++;
    }
#else
    (void)before;
    (void)niceness;
#endif
    return changed;
}
