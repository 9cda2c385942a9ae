// Where the code a std::function calls lies: the function it holds, or else
// the type of the callable it holds (a lambda's type, and so its type
// record, lives in the module that made it). For telling whose a callback
// is, by the module that holds this address (ModuleCalls.h).
#pragma once

#include <functional>
#include <typeinfo>

template <class R, class... A> const void* FunctionCode(const std::function<R(A...)>& f)
{
    if (const auto* function = f.template target<R (*)(A...)>()) return reinterpret_cast<const void*>(*function);
    return &f.target_type();
}
