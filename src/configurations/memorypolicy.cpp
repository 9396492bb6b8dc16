#include "memorypolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryPolicy {

void returnLargeBlocks()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after the first large block is freed,
    // which would keep every later one in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace MemoryPolicy
