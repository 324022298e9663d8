#include "platform/MemoryPolicy.h"

#include <malloc.h>

namespace quillet {

void giveLargeBlocksBackWhenFreed() {
    // A fixed threshold also stops the allocator from raising it after the first large block is
    // freed, which would keep every later one of up to 32 MB in the heap.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

} // namespace quillet
