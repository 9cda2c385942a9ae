// Run-time type information: the records of types and published properties,
// how a C++ type maps to a type kind, and the property readers and writers.
#pragma once

#include "Closures.h"
#include "Sets.h"
#include "SysTypes.h"
#include "System.h"
#include "TypeRecords.h"
#include "Unknwn.h"
#include "Variants.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Reading the records

// The type data of a type (none for none); for a class this includes its
// published-property count.
const TTypeData* GetTypeData(PTypeInfo typeInfo);

// Stores in list the published properties of the class whose kind is in
// kinds, sorted by name ignoring case, and returns how many. list must have
// room for GetTypeData(typeInfo)->PropCount entries; it may be none when that
// count is 0.
int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropInfo* list);
// All published properties of the class, in the same order.
std::vector<PPropInfo> GetPropInfos(PTypeInfo typeInfo);

PPropInfo GetPropInfo(PTypeInfo typeInfo, std::string_view name);
PPropInfo GetPropInfo(TClass cls, std::string_view name, TTypeKinds kinds = tkAny);
PPropInfo GetPropInfo(const TObject* instance, std::string_view name, TTypeKinds kinds = tkAny);
bool IsPublishedProp(const TObject* instance, std::string_view name);
inline TTypeKind PropKind(PPropInfo p) { return p->PropType()->Kind; }

// Enumerations and sets.
AnsiString GetEnumName(PTypeInfo typeInfo, int value);  // "" outside the range
int GetEnumValue(PTypeInfo typeInfo, std::string_view name);  // -1 when unknown
AnsiString SetToString(PTypeInfo setType, std::uint32_t value, bool brackets);
std::uint32_t StringToSet(PTypeInfo setType, std::string_view text);  // EPropertyError for unknown names

// ---------------------------------------------------------------------------
// Reading and writing properties. Each raises EPropertyError when the
// property does not exist, is of a kind the operation does not serve, or is
// write-only (readers) or read-only (writers).

std::int32_t GetOrdProp(const TObject* instance, PPropInfo p);
AnsiString GetEnumProp(const TObject* instance, PPropInfo p);
long double GetFloatProp(const TObject* instance, PPropInfo p);
AnsiString GetStrProp(const TObject* instance, PPropInfo p);
AnsiString GetSetProp(const TObject* instance, PPropInfo p, bool brackets = false);
TObject* GetObjectProp(const TObject* instance, PPropInfo p, TClass minClass = nullptr);
TMethod GetMethodProp(const TObject* instance, PPropInfo p);
Variant GetVariantProp(const TObject* instance, PPropInfo p);
std::int64_t GetInt64Prop(const TObject* instance, PPropInfo p);
IUnknown* GetInterfaceProp(const TObject* instance, PPropInfo p);

void SetOrdProp(TObject* instance, PPropInfo p, std::int32_t value);
void SetEnumProp(TObject* instance, PPropInfo p, std::string_view value);
void SetFloatProp(TObject* instance, PPropInfo p, long double value);
void SetStrProp(TObject* instance, PPropInfo p, const AnsiString& value);
void SetSetProp(TObject* instance, PPropInfo p, std::string_view value);
void SetObjectProp(TObject* instance, PPropInfo p, TObject* value);
void SetMethodProp(TObject* instance, PPropInfo p, const TMethod& value);
void SetVariantProp(TObject* instance, PPropInfo p, const Variant& value);
void SetInt64Prop(TObject* instance, PPropInfo p, std::int64_t value);
void SetInterfaceProp(TObject* instance, PPropInfo p, IUnknown* value);

// The same, looking the property up by name.
std::int32_t GetOrdProp(const TObject* instance, std::string_view name);
AnsiString GetEnumProp(const TObject* instance, std::string_view name);
long double GetFloatProp(const TObject* instance, std::string_view name);
AnsiString GetStrProp(const TObject* instance, std::string_view name);
AnsiString GetSetProp(const TObject* instance, std::string_view name, bool brackets = false);
TObject* GetObjectProp(const TObject* instance, std::string_view name, TClass minClass = nullptr);
TMethod GetMethodProp(const TObject* instance, std::string_view name);
Variant GetVariantProp(const TObject* instance, std::string_view name);
std::int64_t GetInt64Prop(const TObject* instance, std::string_view name);
void SetOrdProp(TObject* instance, std::string_view name, std::int32_t value);
void SetEnumProp(TObject* instance, std::string_view name, std::string_view value);
void SetFloatProp(TObject* instance, std::string_view name, long double value);
void SetStrProp(TObject* instance, std::string_view name, const AnsiString& value);
void SetSetProp(TObject* instance, std::string_view name, std::string_view value);
void SetObjectProp(TObject* instance, std::string_view name, TObject* value);
void SetMethodProp(TObject* instance, std::string_view name, const TMethod& value);
void SetVariantProp(TObject* instance, std::string_view name, const Variant& value);
void SetInt64Prop(TObject* instance, std::string_view name, std::int64_t value);

// ---------------------------------------------------------------------------
// The typed thunks behind a TPropInfo. Each property has one accessor; the
// operations that do not fit its value type raise EPropertyError.

class TPropAccess {
public:
    TPropAccess(bool canRead, bool canWrite) : FCanRead(canRead), FCanWrite(canWrite) {}
    virtual ~TPropAccess();
    bool CanRead() const { return FCanRead; }
    bool CanWrite() const { return FCanWrite; }

    virtual std::int64_t GetOrdinal(const TObject* o, const TPropInfo& p) const;
    virtual void SetOrdinal(TObject* o, const TPropInfo& p, std::int64_t v) const;
    virtual long double GetFloat(const TObject* o, const TPropInfo& p) const;
    virtual void SetFloat(TObject* o, const TPropInfo& p, long double v) const;
    virtual AnsiString GetString(const TObject* o, const TPropInfo& p) const;
    virtual void SetString(TObject* o, const TPropInfo& p, const AnsiString& v) const;
    virtual TObject* GetObject(const TObject* o, const TPropInfo& p) const;
    virtual void SetObject(TObject* o, const TPropInfo& p, TObject* v) const;
    virtual TMethod GetMethod(const TObject* o, const TPropInfo& p) const;
    virtual void SetMethod(TObject* o, const TPropInfo& p, const TMethod& v) const;
    virtual Variant GetVariant(const TObject* o, const TPropInfo& p) const;
    virtual void SetVariant(TObject* o, const TPropInfo& p, const Variant& v) const;
    virtual IUnknown* GetInterface(const TObject* o, const TPropInfo& p) const;
    virtual void SetInterface(TObject* o, const TPropInfo& p, IUnknown* v) const;

protected:
    [[noreturn]] static void WrongType(const TPropInfo& p);

private:
    bool FCanRead;
    bool FCanWrite;
};

// ---------------------------------------------------------------------------
// From C++ types to type kinds.
//
// TTypeTraits<V> says which kind a property of C++ type V has, gives its
// type information and converts values to the form its readers use.

enum class TValueForm { None, Ordinal, Int64, Float, String, Object, Method, Variant, Interface };

namespace typinfo_detail {
// Builds a type record once and hands out a stable reference to it.
struct TTypeInfoSlot {
    TTypeInfo Info;
    PTypeInfo Ref = &Info;

    TTypeInfoSlot() = default;
    // A copy refers to its own record, not to the one it was made from: the
    // builders return slots by value, and a compiler need not elide that copy.
    TTypeInfoSlot(const TTypeInfoSlot& other) : Info(other.Info) {}
    TTypeInfoSlot(TTypeInfoSlot&& other) : Info(std::move(other.Info)) {}
    TTypeInfoSlot& operator=(const TTypeInfoSlot&) = delete;
};
PPTypeInfo BuiltinType(TTypeKind kind, const char* name, TOrdType ordType = otSLong, std::int32_t min = 0,
                       std::int32_t max = 0, TFloatType floatType = ftDouble);
std::vector<AnsiString> SplitEnumNames(std::string_view list);
} // namespace typinfo_detail

template <class V, class = void> struct TTypeTraits;  // no specialization: not a published type

#define TYPINFO_INTEGER(CppType, Name, Ord, Min, Max)                                          \
    template <> struct TTypeTraits<CppType> {                                                  \
        static constexpr TTypeKind Kind = tkInteger;                                           \
        static constexpr TValueForm Form = TValueForm::Ordinal;                                \
        static PPTypeInfo Ref()                                                                \
        {                                                                                      \
            static const PPTypeInfo r = typinfo_detail::BuiltinType(tkInteger, Name, Ord, Min, Max); \
            return r;                                                                          \
        }                                                                                      \
        static std::int64_t ToOrd(CppType v) { return std::int32_t(v); }                      \
        static CppType FromOrd(std::int64_t v) { return static_cast<CppType>(v); }             \
    };
TYPINFO_INTEGER(int, "Integer", otSLong, INT32_MIN, INT32_MAX)
TYPINFO_INTEGER(unsigned, "Cardinal", otULong, 0, -1)
TYPINFO_INTEGER(short, "Smallint", otSWord, -32768, 32767)
TYPINFO_INTEGER(unsigned short, "Word", otUWord, 0, 65535)
TYPINFO_INTEGER(signed char, "Shortint", otSByte, -128, 127)
TYPINFO_INTEGER(unsigned char, "Byte", otUByte, 0, 255)
#undef TYPINFO_INTEGER

// A distinct integer type with a name of its own (TColor, TShortCut):
//   DECLARE_INTEGER_TYPE(TColor, std::int32_t)
// The macro may stand in any namespace; the name is found by argument lookup.
#define DECLARE_INTEGER_TYPE(Name, Underlying)                                                 \
    enum Name : Underlying {};                                                                 \
    constexpr const char* VclIntegerTypeName(Name*) { return #Name; }

template <class E> struct TTypeTraits<E, std::enable_if_t<std::is_enum_v<E> && requires { VclIntegerTypeName(static_cast<E*>(nullptr)); }>> {
    static constexpr TTypeKind Kind = tkInteger;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref()
    {
        using U = std::underlying_type_t<E>;
        static const PPTypeInfo r = typinfo_detail::BuiltinType(
            tkInteger, VclIntegerTypeName(static_cast<E*>(nullptr)), sizeof(U) == 2 ? otUWord : otSLong,
            sizeof(U) == 2 ? 0 : INT32_MIN, sizeof(U) == 2 ? 65535 : INT32_MAX);
        return r;
    }
    static std::int64_t ToOrd(E v) { return std::int32_t(v); }
    static E FromOrd(std::int64_t v) { return E(v); }
};

template <> struct TTypeTraits<char> {
    static constexpr TTypeKind Kind = tkChar;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref();
    static std::int64_t ToOrd(char v) { return static_cast<unsigned char>(v); }
    static char FromOrd(std::int64_t v) { return char(v); }
};
template <> struct TTypeTraits<wchar_t> {
    static constexpr TTypeKind Kind = tkWChar;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref();
    static std::int64_t ToOrd(wchar_t v) { return std::int32_t(v); }
    static wchar_t FromOrd(std::int64_t v) { return wchar_t(v); }
};
template <> struct TTypeTraits<bool> {
    static constexpr TTypeKind Kind = tkEnumeration;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref();
    static std::int64_t ToOrd(bool v) { return v ? 1 : 0; }
    static bool FromOrd(std::int64_t v) { return v != 0; }
};

template <class F>
struct TTypeTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr TTypeKind Kind = tkFloat;
    static constexpr TValueForm Form = TValueForm::Float;
    static PPTypeInfo Ref()
    {
        static const PPTypeInfo r = std::is_same_v<F, float>
                                        ? typinfo_detail::BuiltinType(tkFloat, "Single", otSLong, 0, 0, ftSingle)
                                    : std::is_same_v<F, double>
                                        ? typinfo_detail::BuiltinType(tkFloat, "Double", otSLong, 0, 0, ftDouble)
                                        : typinfo_detail::BuiltinType(tkFloat, "Extended", otSLong, 0, 0, ftExtended);
        return r;
    }
    static long double ToFloat(F v) { return v; }
    static F FromFloat(long double v) { return F(v); }
};

template <class I>
struct TTypeTraits<I, std::enable_if_t<std::is_integral_v<I> && sizeof(I) == 8>> {
    static constexpr TTypeKind Kind = tkInt64;
    static constexpr TValueForm Form = TValueForm::Int64;
    static PPTypeInfo Ref()
    {
        static const PPTypeInfo r = typinfo_detail::BuiltinType(tkInt64, std::is_signed_v<I> ? "Int64" : "UInt64");
        return r;
    }
    static std::int64_t ToOrd(I v) { return std::int64_t(v); }
    static I FromOrd(std::int64_t v) { return I(v); }
};

template <> struct TTypeTraits<AnsiString> {
    static constexpr TTypeKind Kind = tkLString;
    static constexpr TValueForm Form = TValueForm::String;
    static PPTypeInfo Ref();
    static AnsiString ToStr(const AnsiString& v) { return v; }
    static AnsiString FromStr(const AnsiString& v) { return v; }
};
template <> struct TTypeTraits<ShortString> {
    static constexpr TTypeKind Kind = tkString;
    static constexpr TValueForm Form = TValueForm::String;
    static PPTypeInfo Ref();
    static AnsiString ToStr(const ShortString& v) { return v.Str(); }
    static ShortString FromStr(const AnsiString& v) { return ShortString(v); }
};
template <> struct TTypeTraits<WideString> {
    static constexpr TTypeKind Kind = tkWString;
    static constexpr TValueForm Form = TValueForm::String;
    static PPTypeInfo Ref();
    static AnsiString ToStr(const WideString& v) { return WideToUtf8(v); }
    static WideString FromStr(const AnsiString& v) { return Utf8ToWide(v); }
};
template <> struct TTypeTraits<Variant> {
    static constexpr TTypeKind Kind = tkVariant;
    static constexpr TValueForm Form = TValueForm::Variant;
    static PPTypeInfo Ref();
};

// Enumerations declared with DECLARE_ENUM, in any namespace:
//   DECLARE_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
#define DECLARE_ENUM(Name, ...)                                                                \
    enum Name { __VA_ARGS__ };                                                                 \
    constexpr const char* VclEnumTypeName(Name*) { return #Name; }                             \
    constexpr const char* VclEnumNames(Name*) { return #__VA_ARGS__; }

template <class E> constexpr bool IsRegisteredEnum = requires { VclEnumNames(static_cast<E*>(nullptr)); };
template <class E> constexpr const char* EnumTypeName() { return VclEnumTypeName(static_cast<E*>(nullptr)); }

template <class E> struct TTypeTraits<E, std::enable_if_t<std::is_enum_v<E> && IsRegisteredEnum<E>>> {
    static constexpr TTypeKind Kind = tkEnumeration;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref()
    {
        static const typinfo_detail::TTypeInfoSlot slot = [] {
            typinfo_detail::TTypeInfoSlot s;
            s.Info.Kind = tkEnumeration;
            s.Info.Name = EnumTypeName<E>();
            s.Info.Data.NameList = typinfo_detail::SplitEnumNames(VclEnumNames(static_cast<E*>(nullptr)));
            s.Info.Data.OrdType = otUByte;
            s.Info.Data.MinValue = 0;
            s.Info.Data.MaxValue = std::int32_t(s.Info.Data.NameList.size()) - 1;
            return s;
        }();
        return &slot.Ref;
    }
    static std::int64_t ToOrd(E v) { return std::int64_t(v); }
    static E FromOrd(std::int64_t v) { return E(v); }
};

// Sets of registered enumerations.
template <class S> struct TTypeTraits<S, std::enable_if_t<requires { S::IsSet; typename S::Element; }>> {
    static constexpr TTypeKind Kind = tkSet;
    static constexpr TValueForm Form = TValueForm::Ordinal;
    static PPTypeInfo Ref()
    {
        static const typinfo_detail::TTypeInfoSlot slot = [] {
            typinfo_detail::TTypeInfoSlot s;
            s.Info.Kind = tkSet;
            if constexpr (requires { S::TypeName; })
                s.Info.Name = S::TypeName;
            else
                s.Info.Name = AnsiString("set of ") + EnumTypeName<typename S::Element>();
            s.Info.Data.OrdType = otULong;
            s.Info.Data.CompType = TTypeTraits<typename S::Element>::Ref();
            return s;
        }();
        return &slot.Ref;
    }
    static std::int64_t ToOrd(const S& v) { return std::int32_t(v.Bits()); }
    static S FromOrd(std::int64_t v) { return S(S::FromBits(std::uint32_t(v))); }
};

// Pointers to classes of the class tree: the declared class's own record.
template <class C> struct TTypeTraits<C*, std::enable_if_t<std::is_base_of_v<TObject, C>>> {
    static constexpr TTypeKind Kind = tkClass;
    static constexpr TValueForm Form = TValueForm::Object;
    static PPTypeInfo Ref() { return C::StaticClass()->ClassInfoRef(); }
};

// Event closures declared with DECLARE_EVENT.
template <class E> struct TTypeTraits<E, std::enable_if_t<requires { E::IsClosure; E::TypeName; }>> {
    static constexpr TTypeKind Kind = tkMethod;
    static constexpr TValueForm Form = TValueForm::Method;
    static PPTypeInfo Ref()
    {
        static const typinfo_detail::TTypeInfoSlot slot = [] {
            typinfo_detail::TTypeInfoSlot s;
            s.Info.Kind = tkMethod;
            s.Info.Name = E::TypeName;
            s.Info.Data.MethodKind = mkProcedure;
            s.Info.Data.Signature = &typeid(typename E::Signature);
            return s;
        }();
        return &slot.Ref;
    }
};

// Interface pointers.
template <class I> struct TTypeTraits<I*, std::enable_if_t<std::is_base_of_v<IUnknown, I>>> {
    static constexpr TTypeKind Kind = tkInterface;
    static constexpr TValueForm Form = TValueForm::Interface;
    static PPTypeInfo Ref()
    {
        static const PPTypeInfo r = typinfo_detail::BuiltinType(tkInterface, "IUnknown");
        return r;
    }
};

// Types that only carry a name and a kind: fixed arrays, plain records,
// dynamic arrays, and types declared as of unknown kind. The library has no
// readers for them.
namespace typinfo_detail {
template <class V> constexpr const char* NameOf(const char* fallback)
{
    if constexpr (requires { V::TypeName; })
        return V::TypeName;
    else
        return fallback;
}
template <class V> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class V> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
} // namespace typinfo_detail

#define TYPINFO_NAMED_ONLY(KindValue, Fallback)                                                \
    static constexpr TTypeKind Kind = KindValue;                                               \
    static constexpr TValueForm Form = TValueForm::None;                                       \
    static PPTypeInfo Ref()                                                                    \
    {                                                                                          \
        static const PPTypeInfo r =                                                            \
            typinfo_detail::BuiltinType(KindValue, typinfo_detail::NameOf<V>(Fallback));       \
        return r;                                                                              \
    }

template <class V> struct TTypeTraits<V, std::enable_if_t<typinfo_detail::IsStdArray<V>::value>> {
    TYPINFO_NAMED_ONLY(tkArray, "array")
};
template <class V> struct TTypeTraits<V, std::enable_if_t<typinfo_detail::IsVector<V>::value>> {
    TYPINFO_NAMED_ONLY(tkDynArray, "dynamic array")
};
// A record: a plain struct that says so with `static constexpr bool IsRecord = true;`.
template <class V> struct TTypeTraits<V, std::enable_if_t<requires { V::IsRecord; }>> {
    TYPINFO_NAMED_ONLY(tkRecord, "record")
};
// Any other plain struct (an aggregate class) is a record too, named
// by its TypeName if it has one.
template <class V>
struct TTypeTraits<V, std::enable_if_t<std::is_class_v<V> && std::is_aggregate_v<V> && !typinfo_detail::IsStdArray<V>::value &&
                                       !requires { V::IsRecord; } && !requires { V::IsUnknownType; }>> {
    TYPINFO_NAMED_ONLY(tkRecord, "record")
};
// A type whose kind the library does not know: `static constexpr bool IsUnknownType = true;`.
template <class V> struct TTypeTraits<V, std::enable_if_t<requires { V::IsUnknownType; }>> {
    TYPINFO_NAMED_ONLY(tkUnknown, "unknown")
};
#undef TYPINFO_NAMED_ONLY

template <class V> PTypeInfo TypeInfo() { return *TTypeTraits<V>::Ref(); }
