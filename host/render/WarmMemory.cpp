#include "host/render/WarmMemory.h"

#include <SDL_stdinc.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace host {
namespace {
struct Block {
    void *memory = nullptr;
    size_t bytes = 0;   // the allocation it is warmed for
    size_t touched = 0; // bytes from its start whose pages are in
};

struct State {
    std::mutex mutex;
    std::vector<Block> blocks;
    // Whether a block is ready: the allocations of the frame thread and the audio thread only lock when one is.
    std::atomic<bool> anyReady{false};
    bool installed = false;
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

State &S() {
    static State *s = new State; // outlives every static that frees SDL memory at exit
    return *s;
}

constexpr size_t PageStride = 4096;

bool IsReady(const Block &b) {
    return b.touched >= b.bytes + WarmMemory::Slack;
}

void NoteReady(State &s) {
    bool any = false;
    for (const Block &b : s.blocks)
        any = any || IsReady(b);
    s.anyReady.store(any, std::memory_order_release);
}

void *SDLCALL Malloc(size_t size) {
    State &s = S();
    if (size >= WarmMemory::MinBytes && s.anyReady.load(std::memory_order_acquire)) {
        std::lock_guard lock(s.mutex);
        for (auto it = s.blocks.begin(); it != s.blocks.end(); ++it) {
            if (IsReady(*it) && size >= it->bytes && size <= it->bytes + WarmMemory::Slack) {
                void *memory = it->memory;
                s.blocks.erase(it);
                NoteReady(s);
                return memory;
            }
        }
    }
    return s.malloc(size);
}

void *SDLCALL Calloc(size_t count, size_t size) {
    return S().calloc(count, size);
}

void *SDLCALL Realloc(void *memory, size_t size) {
    return S().realloc(memory, size);
}

void SDLCALL Free(void *memory) {
    S().free(memory);
}
} // namespace

void WarmMemory::Install() {
    State &s = S();
    std::lock_guard lock(s.mutex);
    if (s.installed)
        return;
    // Whatever SDL allocates with stays what allocates and frees: memory SDL took before this is freed as ever.
    SDL_GetMemoryFunctions(&s.malloc, &s.calloc, &s.realloc, &s.free);
    if (!s.malloc || !s.calloc || !s.realloc || !s.free)
        return;
    if (SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) == 0)
        s.installed = true;
}

bool WarmMemory::Installed() {
    State &s = S();
    std::lock_guard lock(s.mutex);
    return s.installed;
}

bool WarmMemory::Warm(size_t bytes, size_t budget) {
    State &s = S();
    std::lock_guard lock(s.mutex);
    if (!s.installed || bytes < MinBytes)
        return true;
    Block *block = nullptr;
    for (Block &b : s.blocks)
        if (b.bytes == bytes && !block)
            block = &b;
    if (!block) {
        void *memory = s.malloc(bytes + Slack);
        // No memory to warm: the allocation itself will say so.
        if (!memory)
            return true;
        s.blocks.push_back(Block{memory, bytes, 0});
        block = &s.blocks.back();
    }
    const size_t total = bytes + Slack;
    auto *p = static_cast<volatile unsigned char *>(block->memory);
    const size_t end = std::min(total, block->touched + std::max(budget, PageStride));
    // A write per page brings it in; reading would only map the shared zero page.
    for (size_t at = block->touched; at < end; at += PageStride)
        p[at] = 0;
    p[end - 1] = 0;
    block->touched = end;
    NoteReady(s);
    return IsReady(*block);
}

void WarmMemory::Drop() {
    State &s = S();
    std::lock_guard lock(s.mutex);
    for (const Block &b : s.blocks)
        s.free(b.memory);
    s.blocks.clear();
    s.anyReady.store(false, std::memory_order_release);
}

size_t WarmMemory::Blocks() {
    State &s = S();
    std::lock_guard lock(s.mutex);
    return s.blocks.size();
}

} // namespace host
