/*
 * Records where one shared object's loaded segments lie and tests addresses against them. The
 * constructor asks the loader for the handle's link map, then walks the loaded objects to the
 * matching one and stores its ranges; if either step fails, the ranges stay empty. The stack check
 * unwinds the calling thread and tests its frames against those stored ranges.
 */
#include "ModuleImage.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <unwind.h>

namespace {

struct TSearch {
    const link_map* Module;
    std::vector<TAddressRange>& Ranges;
};

struct TStackSearch {
    const TModuleImage& Image;
    bool Found = false;
};

_Unwind_Reason_Code FindFrame(_Unwind_Context* context, void* data)
{
    auto& search = *static_cast<TStackSearch*>(data);
    int beforeInstruction = 0;
    std::uintptr_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
    // A return address lies past its call, which may be the last
    // instruction of the module's code.
    if (!beforeInstruction && ip > 0) --ip;
    if (search.Image.Holds(reinterpret_cast<const void*>(ip))) {
        search.Found = true;
        return _URC_NORMAL_STOP;
    }
    return _URC_NO_REASON;
}

int CollectSegments(dl_phdr_info* info, std::size_t, void* data)
{
    auto& search = *static_cast<TSearch*>(data);
    // Base and name must both match; 0 moves on to the next object, 1 ends the walk.
    if (info->dlpi_addr != search.Module->l_addr || !info->dlpi_name || !search.Module->l_name ||
        std::strcmp(info->dlpi_name, search.Module->l_name) != 0)
        return 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || segment.p_memsz == 0) continue;
        // p_vaddr counts from the load base: base 0x7000 and p_vaddr 0x1000 with p_memsz 0x200
        // give 0x8000 up to 0x8200.
        const std::uintptr_t first = info->dlpi_addr + segment.p_vaddr;
        search.Ranges.emplace_back(first, first + segment.p_memsz);
    }
    return 1;
}

} // namespace

TModuleImage::TModuleImage(void* handle)
{
    link_map* module = nullptr;
    if (!handle || ::dlinfo(handle, RTLD_DI_LINKMAP, &module) != 0 || !module) return;
    TSearch search{module, FRanges};
    ::dl_iterate_phdr(&CollectSegments, &search);
}

bool TModuleImage::Holds(const void* address) const { return RangesHold(FRanges, address); }

bool TModuleImage::IsRunning() const
{
    if (FRanges.empty()) return false;
    TStackSearch search{*this};
    _Unwind_Backtrace(&FindFrame, &search);
    return search.Found;
}
