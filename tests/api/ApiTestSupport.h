#pragma once
// Small helpers shared by the handle and dispatch tests.
#include <dirent.h>

#include <string>

#include "plix_sparse.h"

namespace plixtest {

// Threads of this process, counted from /proc.
inline int threadCount() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        closedir(dir);
    }
    return count;
}

// The handle's last-status text (this call itself replaces it afterwards).
inline std::string lastStatus(plixSparseHandle handle) {
    char buf[512];
    if (plixSparseGetLastStatusString(handle, buf, sizeof buf) != plixSparseNoError)
        return "<GetLastStatusString failed>";
    return buf;
}

}  // namespace plixtest
