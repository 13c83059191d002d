#include "Heap.h"

#include <malloc.h>

namespace Heap {

void returnFreedMemory() {
    malloc_trim(0);
}

} // namespace Heap
