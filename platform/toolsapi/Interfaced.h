// TInterfaced<I>: the reference counting and the interface look-up of an
// object that implements the interface chain I (ToolsAPI.h), so that a
// wizard writes only its own operations:
//
//   class TMyWizard final : public TInterfaced<IOTAMenuWizard> {
//   public:
//       void AfterSave() override {}  ... GetIDString, Execute, GetMenuText
//   };
//   RegisterPackageWizard(TInterfacePtr<IOTAWizard>(new TMyWizard).Get());
//
// QueryInterface answers for every interface of the chain, from IUnknown
// up to I, with the object itself (the chain needs no adjusted pointer) and
// a reference added through AddRef; for any other identifier it clears the
// out pointer and answers E_NOINTERFACE. The last Release destroys the
// object through its virtual destructor, the first virtual function after
// the chain's. The three stay overridable: a class that counts its calls,
// or answers for fewer interfaces, overrides and calls these.
//
// The object is laid out as the chain's table pointer, then RefCount, then
// the derived class's own fields.
#pragma once

#include "Unknwn.h"
#include "Windows.h"

#include <cstdint>
#include <cstring>

namespace interfaced_detail {
// Whether iid names I or one of the interfaces I extends, tested from
// IUnknown up (each interface names the one it extends as TExtends).
template <class I> bool InChain(const GUID& iid)
{
    if constexpr (requires { typename I::TExtends; })
        if (InChain<typename I::TExtends>(iid)) return true;
    return std::memcmp(&iid, &I::IID, sizeof(GUID)) == 0;
}
} // namespace interfaced_detail

template <class I> class TInterfaced : public I {
public:
    TInterfaced() = default;
    TInterfaced(const TInterfaced&) = delete;
    TInterfaced& operator=(const TInterfaced&) = delete;

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        *out = nullptr;
        if (!interfaced_detail::InChain<I>(iid)) return E_NOINTERFACE;
        *out = static_cast<I*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(InterlockedIncrement(&RefCount)); }
    ULONG Release() override
    {
        if (InterlockedDecrement(&RefCount) != 0) return ULONG(RefCount);
        delete this;
        return 0;
    }

    // The number of outstanding interface references; 0 after construction.
    std::int32_t RefCount = 0;

protected:
    virtual ~TInterfaced() = default;
};
