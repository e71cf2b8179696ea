/*
 * Replaces the global operator new and delete with versions over malloc and free that count
 * allocations. At start-up the loaded objects are walked to record where the executable's and the
 * C++ library's code lies. Each allocation then raises the total, and a second count as well if
 * the return address of its operator new falls in one of those ranges.
 */
#include "support/AllocCounter.h"

#include <link.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Both counters are constant-initialized, so allocations made by static constructors of other
// files can be counted too.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> ours{0};

// The code segments that count as ours: the executable's and the C++ library's.
struct Range {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};
Range ourCode[2];

int collectCode(dl_phdr_info* info, std::size_t, void*) {
  const char* name = info->dlpi_name;
  Range* range = nullptr;
  if (name == nullptr || name[0] == '\0') {
    range = &ourCode[0];  // the executable comes first, without a name
  } else if (std::strstr(name, "libstdc++") != nullptr) {
    range = &ourCode[1];
  }
  // The first match keeps its range. Returning 0 tells dl_iterate_phdr to go on; another value
  // would end the walk.
  if (range == nullptr || range->end != 0) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    // Segment addresses are relative to where the object was loaded, so the load address is added.
    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    // The range spans from the lowest to the highest executable segment, gaps included:
    // 0x1000-0x3000 and 0x5000-0x6000 become 0x1000-0x6000. An end of 0 means none was recorded
    // yet.
    if (range->end == 0 || begin < range->begin) range->begin = begin;
    if (begin + segment.p_memsz > range->end) range->end = begin + segment.p_memsz;
  }
  return 0;
}

// Before main: every library the executable needs is loaded by then.
const bool codeCollected = [] {
  dl_iterate_phdr(collectCode, nullptr);
  return true;
}();

bool isOurs(const void* caller) {
  const auto at = reinterpret_cast<std::uintptr_t>(caller);
  for (const Range& r : ourCode)
    if (at >= r.begin && at < r.end) return true;
  return false;
}

void* countedAlloc(std::size_t size, const void* caller) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Until the ranges are collected the flag is still false, and allocations enter the total only.
  if (codeCollected && isOurs(caller)) ours.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, whereas new must give a valid
  // pointer even for size 0.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace abacor::bench {
std::uint64_t allocationCount() {
  return allocations.load(std::memory_order_relaxed);
}
std::uint64_t ourAllocationCount() {
  return ours.load(std::memory_order_relaxed);
}
}  // namespace abacor::bench

void* operator new(std::size_t size) {
  // The address has to be taken in the operator itself: one level deeper it would point into this
  // file, and every allocation would count as ours.
  return countedAlloc(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size) {
  return countedAlloc(size, __builtin_return_address(0));
}
// Replaced as well, so that the caller of a nothrow new is the one seen (not the C++ library).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function ends the program, so failure becomes the null that
  // nothrow callers expect.
  try {
    return countedAlloc(size, __builtin_return_address(0));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return countedAlloc(size, __builtin_return_address(0));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
// Memory came from malloc, so every form of delete ends in free, which ignores null.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
