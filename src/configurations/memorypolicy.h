#pragma once

namespace MemoryPolicy {
// Blocks of a megabyte and more (a large answer, its parse buffers, a long list's records) go
// back to the system as soon as they are freed instead of staying in the heap for reuse: on a
// phone, the memory an open list leaves behind matters more than the page faults of the next
// large block. Called once at start, before such blocks exist.
void returnLargeBlocks();
} // namespace MemoryPolicy
