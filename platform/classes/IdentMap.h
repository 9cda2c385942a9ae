// Names of integer values: `Color = clBtnFace` in a window description gives
// an Integer-kind property a named constant. The unit that declares such an
// integer type registers its names once:
//
//   constexpr TIdentMapEntry ColorNames[] = {{clBlack, "clBlack"}, ...};
//   RegisterIntegerConsts(TypeInfo<TColor>(), ColorNames);
#pragma once

#include "SysTypes.h"
#include "TypeRecords.h"

#include <functional>
#include <span>
#include <string_view>

struct TIdentMapEntry {
    int Value;
    const char* Name;
};

using TIdentToInt = std::function<bool(std::string_view ident, int& value)>;
using TIntToIdent = std::function<bool(int value, AnsiString& ident)>;

// Letter case is ignored when looking up a name.
bool IdentToInt(std::string_view ident, int& value, std::span<const TIdentMapEntry> map);
bool IntToIdent(int value, AnsiString& ident, std::span<const TIdentMapEntry> map);

// Registers the names of integerType's values; a later registration for the
// same type replaces the earlier. map must outlive the registration.
void RegisterIntegerConsts(PTypeInfo integerType, TIdentToInt identToInt, TIntToIdent intToIdent);
void RegisterIntegerConsts(PTypeInfo integerType, std::span<const TIdentMapEntry> map);
void UnRegisterIntegerConsts(PTypeInfo integerType);
// Unregisters every registration that claimed(address) owns: by its type's
// record, its map or the code of its converters. For a module that goes, so
// that no look-up reaches into it afterwards.
void UnRegisterIntegerConstsWhere(const std::function<bool(const void*)>& claimed);
// The converters registered for integerType; empty functions when none are.
TIdentToInt FindIdentToInt(PTypeInfo integerType);
TIntToIdent FindIntToIdent(PTypeInfo integerType);
