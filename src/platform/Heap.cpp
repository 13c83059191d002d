#include "Heap.h"

#include <malloc.h>

namespace Heap {

void shareArenas() {
    mallopt(M_ARENA_MAX, 2);
}

void returnFreedMemory() {
    malloc_trim(0);
}

} // namespace Heap
