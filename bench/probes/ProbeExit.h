// How a start-up probe ends at its first frame: it prints its memory and leaves at once, so that
// neither the clock nor an instruction count sees the teardown.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace probe {

inline long statusKiB(const char* key)
{
    long value = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(key);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, key, length) == 0)
                value = std::atol(line + length);
        std::fclose(status);
    }
    return value;
}

[[noreturn]] inline void reportAndExit()
{
    std::printf("peak_rss_kib=%ld rss_kib=%ld\n", statusKiB("VmHWM:"), statusKiB("VmRSS:"));
    std::fflush(stdout);
    _exit(0);
}

} // namespace probe
