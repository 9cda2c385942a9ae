#include "DeepStack.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define VCL_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VCL_ASAN_FIBERS 1
#endif
#endif
#ifdef VCL_ASAN_FIBERS
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Reserved, not committed: a page is backed by memory once a call touches it.
// A level of Qt's recursive layout takes some hundred bytes, more under the
// sanitizers; this holds millions of levels.
constexpr std::size_t DeepStackBytes = std::size_t(8) << 30;
constexpr std::size_t GuardBytes = 64 * 1024;

struct TDeepStack {
    char* Base = nullptr;  // the lowest address; the guard pages lie there
    bool Reserved = false;
    bool Failed = false;
    bool Running = false;
    ucontext_t Caller{};
    ucontext_t Callee{};
    const std::function<void()>* Call = nullptr;
    std::exception_ptr Failure;
#ifdef VCL_ASAN_FIBERS
    const void* CallerBottom = nullptr;
    std::size_t CallerSize = 0;
#endif
};

thread_local TDeepStack Deep;

bool Reserve()
{
    if (Deep.Reserved) return true;
    if (Deep.Failed) return false;
    void* region = mmap(nullptr, DeepStackBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (region == MAP_FAILED) {
        Deep.Failed = true;
        return false;
    }
    Deep.Base = static_cast<char*>(region);
    mprotect(Deep.Base, GuardBytes, PROT_NONE);  // an overflow faults rather than writing past the region
    Deep.Reserved = true;
    return true;
}

void Enter()
{
#ifdef VCL_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(nullptr, &Deep.CallerBottom, &Deep.CallerSize);
#endif
    try {
        (*Deep.Call)();
    } catch (...) {
        Deep.Failure = std::current_exception();
    }
#ifdef VCL_ASAN_FIBERS
    // This run of the stack ends here: nothing of its frames is kept.
    __sanitizer_start_switch_fiber(nullptr, Deep.CallerBottom, Deep.CallerSize);
#endif
    swapcontext(&Deep.Callee, &Deep.Caller);
}

} // namespace

bool OnDeepStackNow() { return Deep.Running; }

void OnDeepStack(const std::function<void()>& f)
{
    if (Deep.Running || !Reserve()) {
        f();
        return;
    }
    getcontext(&Deep.Callee);
    Deep.Callee.uc_stack.ss_sp = Deep.Base + GuardBytes;
    Deep.Callee.uc_stack.ss_size = DeepStackBytes - GuardBytes;
    Deep.Callee.uc_link = nullptr;
    makecontext(&Deep.Callee, Enter, 0);
    Deep.Call = &f;
    Deep.Failure = nullptr;
    Deep.Running = true;
#ifdef VCL_ASAN_FIBERS
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, Deep.Base + GuardBytes, DeepStackBytes - GuardBytes);
#endif
    swapcontext(&Deep.Caller, &Deep.Callee);
#ifdef VCL_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
    Deep.Running = false;
    Deep.Call = nullptr;
    if (std::exception_ptr failure = std::exchange(Deep.Failure, nullptr)) std::rethrow_exception(failure);
}
