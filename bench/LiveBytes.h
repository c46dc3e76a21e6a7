#pragma once
// Counts the heap bytes the program holds, so a benchmark can say how much memory what it loaded keeps.
// Replaces the global allocation functions: include it in one source of a benchmark program only.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace benchmem {

inline std::atomic<int64_t> liveBytes{0};

inline int64_t Live() {
    return liveBytes.load(std::memory_order_relaxed);
}

inline void *Take(size_t n, size_t align) {
    void *p = align <= alignof(std::max_align_t) ? std::malloc(n ? n : 1)
                                                 : std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p)
        throw std::bad_alloc();
    // What the allocator really hands out, rounding included.
    liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

inline void Give(void *p) noexcept {
    if (!p)
        return;
    liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace benchmem

void *operator new(size_t n) {
    return benchmem::Take(n, 0);
}
void *operator new[](size_t n) {
    return benchmem::Take(n, 0);
}
void *operator new(size_t n, std::align_val_t a) {
    return benchmem::Take(n, static_cast<size_t>(a));
}
void *operator new[](size_t n, std::align_val_t a) {
    return benchmem::Take(n, static_cast<size_t>(a));
}
void operator delete(void *p) noexcept {
    benchmem::Give(p);
}
void operator delete[](void *p) noexcept {
    benchmem::Give(p);
}
void operator delete(void *p, size_t) noexcept {
    benchmem::Give(p);
}
void operator delete[](void *p, size_t) noexcept {
    benchmem::Give(p);
}
void operator delete(void *p, std::align_val_t) noexcept {
    benchmem::Give(p);
}
void operator delete[](void *p, std::align_val_t) noexcept {
    benchmem::Give(p);
}
void operator delete(void *p, size_t, std::align_val_t) noexcept {
    benchmem::Give(p);
}
void operator delete[](void *p, size_t, std::align_val_t) noexcept {
    benchmem::Give(p);
}
