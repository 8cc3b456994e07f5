#pragma once

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Standard output goes to /dev/null while it lives (the loaders report
// every missing file there).
class eQuietStdout {
public:
    eQuietStdout() {
        fflush(stdout);
        mSaved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~eQuietStdout() {
        fflush(stdout);
        dup2(mSaved, STDOUT_FILENO);
        close(mSaved);
    }
    eQuietStdout(const eQuietStdout&) = delete;
    eQuietStdout& operator=(const eQuietStdout&) = delete;

private:
    int mSaved = -1;
};
