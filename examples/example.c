/* Creates a handle, fills a configuration with its defaults and prints the
   last-status text. */
#include <stdio.h>

#include "plix_sparse.h"

int main(void) {
    plixSparseHandle handle = 0;
    plixSparseConfig config;
    char text[256];
    if (plixSparseCreate(&handle) != plixSparseNoError) return 1;
    plixSparseConfigInit(handle, &config);
    plixSparseGetLastStatusString(handle, text, (int)sizeof text);
    printf("%s\n", text);
    plixSparseDestroy(handle);
    return 0;
}
