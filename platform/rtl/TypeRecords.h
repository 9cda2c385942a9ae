// The records of run-time type information: one TTypeInfo per type, one
// TPropInfo per published property. They are built once, when a class or
// type is first described, and live for as long as the module that declared
// them; readers hold references and never copy or free them.
#pragma once

#include "SysTypes.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

class TObject;
class TMetaClass;
using TClass = const TMetaClass*;

enum TTypeKind : std::uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray,
};
constexpr int TypeKindCount = 18;

// A set of type kinds: bit k stands for ordinal k; bits 18 to 31 stay zero.
using TTypeKinds = std::uint32_t;

constexpr TTypeKinds KindBit(TTypeKind k) { return TTypeKinds(1) << k; }
constexpr TTypeKinds tkAny = (TTypeKinds(1) << TypeKindCount) - 1;
constexpr TTypeKinds tkOrdinal =
    KindBit(tkInteger) | KindBit(tkChar) | KindBit(tkEnumeration) | KindBit(tkSet) | KindBit(tkWChar);
constexpr TTypeKinds tkStrings = KindBit(tkString) | KindBit(tkLString) | KindBit(tkWString);
constexpr TTypeKinds tkMethods = KindBit(tkMethod);
constexpr TTypeKinds tkProperties = tkAny & ~tkMethods & ~KindBit(tkUnknown);

constexpr bool KindIn(TTypeKind k, TTypeKinds kinds) { return k < TypeKindCount && (kinds & KindBit(k)) != 0; }

enum TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TMethodKind : std::uint8_t { mkProcedure, mkFunction };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;
using PPTypeInfo = const PTypeInfo*;

// The variable part of a type's record; which fields mean something depends
// on the type's kind.
struct TTypeData {
    // Ordinal kinds (Integer, Char, WChar, Enumeration, Set).
    TOrdType OrdType = otSLong;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    // Enumerations: the identifiers of the values MinValue..MaxValue.
    std::vector<AnsiString> NameList;
    // Sets: the element type.
    PPTypeInfo CompType = nullptr;
    // Floats.
    TFloatType FloatType = ftDouble;
    // Short strings.
    std::uint8_t MaxLength = 0;
    // Int64.
    std::int64_t MinInt64Value = 0;
    std::int64_t MaxInt64Value = 0;
    // Classes: the class, its parent's type information, the number of
    // published properties (ancestors' included) and the declaring unit.
    TClass ClassType = nullptr;
    PPTypeInfo ParentInfo = nullptr;
    std::int16_t PropCount = 0;
    ShortString UnitName;
    // Methods (events).
    TMethodKind MethodKind = mkProcedure;
    const std::type_info* Signature = nullptr;
};

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    ShortString Name;
    TTypeData Data;  // reached through GetTypeData
};

class TPropAccess;

// Accessor codes of GetProc/SetProc/StoredProc:
//   0xFF000000 | offset       the property reads or writes a field at that byte offset
//   0xFE000000 | vtable slot  a virtual method, by its byte offset in the virtual table
//   other, bits 8..31 not 0   any other method
//   1 / 0                     StoredProc only: always stored / never stored
constexpr std::uint32_t FieldAccessTag = 0xFF000000u;
constexpr std::uint32_t VirtualAccessTag = 0xFE000000u;
constexpr std::uint32_t StaticAccessTag = 0x01000000u;
constexpr std::int32_t NoIndex = std::int32_t(0x80000000u);
constexpr std::int32_t NoDefault = std::int32_t(0x80000000u);

struct TPropInfo {
    PPTypeInfo TypeInfoRef = nullptr;
    std::uint32_t GetProc = 0;
    std::uint32_t SetProc = 0;
    std::uint32_t StoredProc = 1;
    std::int32_t Index = NoIndex;
    std::int32_t Default = NoDefault;
    std::int16_t NameIndex = 0;
    ShortString Name;
    // The typed thunks that really read and write the property.
    const TPropAccess* Access = nullptr;

    PTypeInfo PropType() const { return *TypeInfoRef; }
};
using PPropInfo = const TPropInfo*;
using TPropList = PPropInfo[];
