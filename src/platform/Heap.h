#pragma once

// The program's heap.
namespace Heap {

// Hands back to the system the free memory the allocator keeps at the top of its heaps and in
// whole free pages (after a window and what it drew are gone), so that the resident size
// drops back to what is still in use.
void returnFreedMemory();

} // namespace Heap
