#pragma once

// The program's heap.
namespace Heap {

// Lets all threads share two allocator arenas in place of one each: the few threads of the
// program allocate little and seldom, and every arena keeps pages of its own resident. Called
// before any thread starts.
void shareArenas();

// Hands back to the system the free memory the allocator keeps at the top of its heaps and in
// whole free pages (after start-up, or after a window and what it drew are gone), so that the
// resident size drops back to what is still in use.
void returnFreedMemory();

} // namespace Heap
