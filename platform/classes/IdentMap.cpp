/*
 * Converts between integer values and their names, and keeps a registry of such converters by
 * integer type. The two map functions scan a table of names directly. Both registration forms end
 * in Register, which keeps one entry per type, and the Find functions return the converters from
 * it. One mutex guards the registry.
 */
#include "IdentMap.h"

#include "FunctionCode.h"
#include "SysUtils.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct TIntegerConsts {
    PTypeInfo Type;
    TIdentToInt ToInt;
    TIntToIdent ToIdent;
    const void* Map = nullptr;  // the names the converters read, when they are a map's
};

struct TConstsRegistry {
    std::mutex Lock;
    std::vector<TIntegerConsts> Entries;
};

TConstsRegistry& Consts()
{
    static TConstsRegistry registry;
    return registry;
}

} // namespace

bool IdentToInt(std::string_view ident, int& value, std::span<const TIdentMapEntry> map)
{
    // The first match wins, and value is left untouched when no name matches.
    for (const TIdentMapEntry& e : map)
        if (SameText(e.Name, ident)) {
            value = e.Value;
            return true;
        }
    return false;
}

bool IntToIdent(int value, AnsiString& ident, std::span<const TIdentMapEntry> map)
{
    // When several names share a value, the one listed first in the map is returned.
    for (const TIdentMapEntry& e : map)
        if (e.Value == value) {
            ident = e.Name;
            return true;
        }
    return false;
}

namespace {

void Register(TIntegerConsts consts)
{
    TConstsRegistry& r = Consts();
    const std::lock_guard guard(r.Lock);
    // Types are compared by the address of their record. The old entry goes first, so a look-up
    // finds only the new converters.
    std::erase_if(r.Entries, [&](const TIntegerConsts& e) { return e.Type == consts.Type; });
    r.Entries.push_back(std::move(consts));
}

} // namespace

void RegisterIntegerConsts(PTypeInfo integerType, TIdentToInt identToInt, TIntToIdent intToIdent)
{
    Register({integerType, std::move(identToInt), std::move(intToIdent)});
}

void RegisterIntegerConsts(PTypeInfo integerType, std::span<const TIdentMapEntry> map)
{
    // The lambdas copy the span, not the entries it points to. The map's address is stored too, so
    // that UnRegisterIntegerConstsWhere can match the entry by its map.
    Register({integerType, [map](std::string_view ident, int& value) { return IdentToInt(ident, value, map); },
              [map](int value, AnsiString& ident) { return IntToIdent(value, ident, map); }, map.data()});
}

void UnRegisterIntegerConsts(PTypeInfo integerType)
{
    TConstsRegistry& r = Consts();
    const std::lock_guard guard(r.Lock);
    std::erase_if(r.Entries, [&](const TIntegerConsts& e) { return e.Type == integerType; });
}

void UnRegisterIntegerConstsWhere(const std::function<bool(const void*)>& claimed)
{
    TConstsRegistry& r = Consts();
    const std::lock_guard guard(r.Lock);
    std::erase_if(r.Entries, [&](const TIntegerConsts& e) {
        // Map is null for converters registered directly, so it is tested before claimed sees it.
        // One claimed address is enough to drop the entry.
        return claimed(e.Type) || (e.Map && claimed(e.Map)) || claimed(FunctionCode(e.ToInt)) ||
               claimed(FunctionCode(e.ToIdent));
    });
}

TIdentToInt FindIdentToInt(PTypeInfo integerType)
{
    TConstsRegistry& r = Consts();
    const std::lock_guard guard(r.Lock);
    for (const TIntegerConsts& e : r.Entries)
        if (e.Type == integerType) return e.ToInt;
    return {};
}

TIntToIdent FindIntToIdent(PTypeInfo integerType)
{
    TConstsRegistry& r = Consts();
    const std::lock_guard guard(r.Lock);
    for (const TIntegerConsts& e : r.Entries)
        if (e.Type == integerType) return e.ToIdent;
    return {};
}
