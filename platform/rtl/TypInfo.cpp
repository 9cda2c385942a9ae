/*
 * Reads, writes and converts published properties through type records and the accessor attached
 * to each property. A call by name resolves the name against the instance's run-time class, then
 * joins the path of the calls that already hold a property record. There Readable or Writable
 * checks instance, kind and access right before the accessor touches the object. Enumeration and
 * set values travel as ordinals and become text by way of the name list in their type record. The
 * type records made here are built on first use and never removed, so pointers to them may be
 * kept.
 */
#include "TypInfo.h"

#include "SysUtils.h"

#include <deque>
#include <mutex>

namespace typinfo_detail {

// Every call adds a new record, without looking for an existing one of the same name or kind. A
// caller must therefore keep the result, as the Ref functions do in a local static, or one type
// would end up with several records.
PPTypeInfo BuiltinType(TTypeKind kind, const char* name, TOrdType ordType, std::int32_t min, std::int32_t max,
                       TFloatType floatType)
{
    // Built-in records live for the life of the process; a deque keeps their
    // addresses. Records of different types may be first asked for on
    // different threads at once.
    static std::mutex lock;
    static std::deque<TTypeInfoSlot> records;
    const std::lock_guard guard(lock);
    TTypeInfoSlot& s = records.emplace_back();
    s.Ref = &s.Info;
    s.Info.Kind = kind;
    s.Info.Name = name;
    s.Info.Data.OrdType = ordType;
    s.Info.Data.MinValue = min;
    s.Info.Data.MaxValue = max;
    s.Info.Data.FloatType = floatType;
    if (kind == tkString) s.Info.Data.MaxLength = 255;
    // The min and max parameters are 32 bits wide and cannot carry this range, so the 64-bit
    // bounds are set here.
    if (kind == tkInt64) {
        s.Info.Data.MinInt64Value = INT64_MIN;
        s.Info.Data.MaxInt64Value = INT64_MAX;
    }
    // The caller gets the address of the reference inside the slot, not of a local copy, so it
    // stays valid after the lock is released.
    return &s.Ref;
}

// Cuts the text of an enumeration's declaration into its names, so "alNone, alTop" gives alNone
// and alTop. Order matters: GetEnumName and GetEnumValue turn a name's position in the list into
// its ordinal.
std::vector<AnsiString> SplitEnumNames(std::string_view list)
{
    std::vector<AnsiString> names;
    std::size_t start = 0;
    // An empty list, or one ending in a comma, gets a pass with start equal to the size; substr
    // allows that and yields an empty piece, which is dropped. After the last piece start becomes
    // size + 1, which ends the loop before substr could throw.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        AnsiString name = Trim(list.substr(start, comma - start));
        if (!name.empty()) names.push_back(std::move(name));
        start = comma + 1;
    }
    return names;
}

} // namespace typinfo_detail

// The static runs BuiltinType on the first call only, so all callers share one record. The range 0
// to 255 agrees with ToOrd, which goes through unsigned char and so never gives a negative
// ordinal.
PPTypeInfo TTypeTraits<char>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkChar, "Char", otUByte, 0, 255);
    return r;
}
PPTypeInfo TTypeTraits<wchar_t>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkWChar, "WideChar", otUWord, 0, 0x10FFFF);
    return r;
}
// Filled in by hand because BuiltinType takes no name list. "False" must stand first: the
// positions 0 and 1 are the ordinals that ToOrd gives for a bool.
PPTypeInfo TTypeTraits<bool>::Ref()
{
    static const typinfo_detail::TTypeInfoSlot slot = [] {
        typinfo_detail::TTypeInfoSlot s;
        s.Info.Kind = tkEnumeration;
        s.Info.Name = "Boolean";
        s.Info.Data.OrdType = otUByte;
        s.Info.Data.MinValue = 0;
        s.Info.Data.MaxValue = 1;
        s.Info.Data.NameList = {"False", "True"};
        return s;
    }();
    return &slot.Ref;
}
PPTypeInfo TTypeTraits<AnsiString>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkLString, "AnsiString");
    return r;
}
PPTypeInfo TTypeTraits<ShortString>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkString, "ShortString");
    return r;
}
PPTypeInfo TTypeTraits<WideString>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkWString, "WideString");
    return r;
}
PPTypeInfo TTypeTraits<Variant>::Ref()
{
    static const PPTypeInfo r = typinfo_detail::BuiltinType(tkVariant, "Variant");
    return r;
}

// ---------------------------------------------------------------------------

TPropAccess::~TPropAccess() = default;

// Being declared noreturn, it lets the value-returning defaults below end without a return
// statement.
void TPropAccess::WrongType(const TPropInfo& p) { throw EPropertyError("Invalid property type: " + p.Name.Str()); }

// These defaults stand behind the kind check in Readable and Writable. They are reached when an
// accessor is called directly, or when it does not override the operation chosen for its kind.
std::int64_t TPropAccess::GetOrdinal(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetOrdinal(TObject*, const TPropInfo& p, std::int64_t) const { WrongType(p); }
long double TPropAccess::GetFloat(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetFloat(TObject*, const TPropInfo& p, long double) const { WrongType(p); }
AnsiString TPropAccess::GetString(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetString(TObject*, const TPropInfo& p, const AnsiString&) const { WrongType(p); }
TObject* TPropAccess::GetObject(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetObject(TObject*, const TPropInfo& p, TObject*) const { WrongType(p); }
TMethod TPropAccess::GetMethod(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetMethod(TObject*, const TPropInfo& p, const TMethod&) const { WrongType(p); }
Variant TPropAccess::GetVariant(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetVariant(TObject*, const TPropInfo& p, const Variant&) const { WrongType(p); }
IUnknown* TPropAccess::GetInterface(const TObject*, const TPropInfo& p) const { WrongType(p); }
void TPropAccess::SetInterface(TObject*, const TPropInfo& p, IUnknown*) const { WrongType(p); }

// ---------------------------------------------------------------------------

const TTypeData* GetTypeData(PTypeInfo typeInfo)
{
    if (!typeInfo) return nullptr;
    // A class registers its published members only when they are first needed. Without this step a
    // caller could size the list for GetPropList from a property count that is not filled in yet.
    if (typeInfo->Kind == tkClass && typeInfo->Data.ClassType) typeInfo->Data.ClassType->EnsurePublished();
    return &typeInfo->Data;
}

namespace {

// Gives null for no type and for any kind but a class, which the lookups below turn into an empty
// list, a zero count or a null property instead of an exception.
TClass ClassOf(PTypeInfo typeInfo)
{
    if (!typeInfo || typeInfo->Kind != tkClass) return nullptr;
    return typeInfo->Data.ClassType;
}

[[noreturn]] void NoSuchProperty(std::string_view name)
{
    throw EPropertyError("Property " + AnsiString(name) + " does not exist");
}

// The gate before every read. The order of the checks decides the message: a write-only property
// of the wrong kind is reported as a type error. p must not be null, since even the first message
// uses its name, and it must belong to the instance's class, which is not checked here.
const TPropAccess& Readable(const TObject* instance, PPropInfo p, TTypeKinds kinds)
{
    if (!instance) throw EPropertyError("Cannot read property " + p->Name.Str() + " of no object");
    if (!KindIn(PropKind(p), kinds)) throw EPropertyError("Invalid property type: " + p->Name.Str());
    if (!p->Access || !p->Access->CanRead()) throw EPropertyError("Property " + p->Name.Str() + " is write-only");
    return *p->Access;
}

// The counterpart of Readable for writing, with the same demands on p. It runs before the
// accessor, so a refused write leaves the object unchanged.
const TPropAccess& Writable(const TObject* instance, PPropInfo p, TTypeKinds kinds)
{
    if (!instance) throw EPropertyError("Cannot write property " + p->Name.Str() + " of no object");
    if (!KindIn(PropKind(p), kinds)) throw EPropertyError("Invalid property type: " + p->Name.Str());
    if (!p->Access || !p->Access->CanWrite()) throw EPropertyError("Property " + p->Name.Str() + " is read-only");
    return *p->Access;
}

PPropInfo Named(const TObject* instance, std::string_view name)
{
    // Tested first because GetPropInfo also returns null for a null instance, which would then be
    // reported as a missing property.
    if (!instance) throw EPropertyError("Cannot access property " + AnsiString(name) + " of no object");
    // The lookup accepts any kind, so a property of the wrong kind is found here and later refused
    // as a type error, not as nonexistent.
    PPropInfo p = GetPropInfo(instance, name);
    if (!p) NoSuchProperty(name);
    return p;
}

constexpr TTypeKinds OrdKinds = tkOrdinal;

} // namespace

int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropInfo* list)
{
    TClass cls = ClassOf(typeInfo);
    if (!cls) return 0;
    int count = 0;
    // count is both the next free place and the result. With a narrow kinds filter fewer entries
    // are written than the class has properties, and the rest of list is left untouched.
    for (PPropInfo p : cls->Properties())
        if (KindIn(PropKind(p), kinds)) list[count++] = p;
    return count;
}

std::vector<PPropInfo> GetPropInfos(PTypeInfo typeInfo)
{
    TClass cls = ClassOf(typeInfo);
    if (!cls) return {};
    auto props = cls->Properties();
    // Only the pointers are copied; the property records stay owned by their class.
    return {props.begin(), props.end()};
}

PPropInfo GetPropInfo(PTypeInfo typeInfo, std::string_view name)
{
    TClass cls = ClassOf(typeInfo);
    return cls ? cls->FindProperty(name) : nullptr;
}

PPropInfo GetPropInfo(TClass cls, std::string_view name, TTypeKinds kinds)
{
    if (!cls) return nullptr;
    PPropInfo p = cls->FindProperty(name);
    // A property that exists but is of another kind gives null, just like a missing one.
    return p && KindIn(PropKind(p), kinds) ? p : nullptr;
}

PPropInfo GetPropInfo(const TObject* instance, std::string_view name, TTypeKinds kinds)
{
    // ClassType is virtual, so the search starts at the object's actual class and also finds
    // properties published below the pointer's declared type.
    return instance ? GetPropInfo(instance->ClassType(), name, kinds) : nullptr;
}

bool IsPublishedProp(const TObject* instance, std::string_view name) { return GetPropInfo(instance, name) != nullptr; }

// With the six names of TAlign, numbered 0 to 5, value 2 gives "alBottom" and value 6 gives an
// empty string. typeInfo must not be null.
AnsiString GetEnumName(PTypeInfo typeInfo, int value)
{
    const TTypeData& d = typeInfo->Data;
    if (typeInfo->Kind != tkEnumeration || value < d.MinValue || value > d.MaxValue) return {};
    const std::size_t i = std::size_t(value - d.MinValue);
    // A record can have a range without names, as BuiltinType fills no name list, so the index is
    // checked against the list as well as the range.
    return i < d.NameList.size() ? d.NameList[i] : AnsiString();
}

// The inverse of GetEnumName, but ignoring case: "altop" in TAlign gives 1. The first match wins,
// and callers test for a negative result to detect an unknown name.
int GetEnumValue(PTypeInfo typeInfo, std::string_view name)
{
    const TTypeData& d = typeInfo->Data;
    if (typeInfo->Kind != tkEnumeration) return -1;
    for (std::size_t i = 0; i < d.NameList.size(); ++i)
        if (CompareText(d.NameList[i], name) == 0) return d.MinValue + int(i);
    return -1;
}

// Bit n stands for the element with ordinal n, and elements come out in rising order. For a set of
// TAlign the value 5 has bits 0 and 2 and gives "alNone,alBottom"; an empty set gives "" or "[]".
AnsiString SetToString(PTypeInfo setType, std::uint32_t value, bool brackets)
{
    PTypeInfo element = setType->Data.CompType ? *setType->Data.CompType : nullptr;
    AnsiString text;
    for (int bit = 0; bit < 32; ++bit) {
        // The one is unsigned so that shifting it to bit 31 does not reach the sign bit of an int.
        if (!(value & (std::uint32_t(1) << bit))) continue;
        if (!text.empty()) text += ',';
        AnsiString name = element ? GetEnumName(element, bit) : AnsiString();
        // A bit without a name, or any bit when the set has no element type, is written as its
        // number so that it still shows in the text.
        text += name.empty() ? IntToStr(bit) : name;
    }
    return brackets ? "[" + text + "]" : text;
}

// For a set of TAlign "[alTop, alLeft]" gives ordinals 1 and 3, so bits 2 and 8, together 10.
// Either bracket may be absent, a repeated name sets the same bit again, and blank text or "[]"
// gives 0.
std::uint32_t StringToSet(PTypeInfo setType, std::string_view text)
{
    PTypeInfo element = setType->Data.CompType ? *setType->Data.CompType : nullptr;
    AnsiString t = Trim(text);
    if (!t.empty() && t.front() == '[') t.erase(0, 1);
    if (!t.empty() && t.back() == ']') t.pop_back();
    std::uint32_t bits = 0;
    for (const AnsiString& name : typinfo_detail::SplitEnumNames(t)) {
        const int v = element ? GetEnumValue(element, name) : -1;
        // Catches the -1 of an unknown name and also ordinals that have no place in 32 bits, where
        // the shift below would be undefined.
        if (v < 0 || v > 31) throw EPropertyError("Invalid property element: " + name);
        bits |= std::uint32_t(1) << v;
    }
    return bits;
}

// ---------------------------------------------------------------------------

std::int32_t GetOrdProp(const TObject* instance, PPropInfo p)
{
    // The accessor's 64-bit ordinal is cut to 32 bits, so a Cardinal of 4294967295 is returned as
    // -1.
    return std::int32_t(Readable(instance, p, OrdKinds).GetOrdinal(instance, *p));
}

AnsiString GetEnumProp(const TObject* instance, PPropInfo p)
{
    // Boolean properties pass too, since their kind is tkEnumeration, and read as "False" or
    // "True".
    const std::int64_t v = Readable(instance, p, KindBit(tkEnumeration)).GetOrdinal(instance, *p);
    return GetEnumName(p->PropType(), int(v));
}

long double GetFloatProp(const TObject* instance, PPropInfo p)
{
    return Readable(instance, p, KindBit(tkFloat)).GetFloat(instance, *p);
}

AnsiString GetStrProp(const TObject* instance, PPropInfo p)
{
    return Readable(instance, p, tkStrings).GetString(instance, *p);
}

AnsiString GetSetProp(const TObject* instance, PPropInfo p, bool brackets)
{
    const std::int64_t v = Readable(instance, p, KindBit(tkSet)).GetOrdinal(instance, *p);
    // The cast keeps the low 32 bits. A set holding element 31 has a negative ordinal, and this
    // restores its plain bit pattern.
    return SetToString(p->PropType(), std::uint32_t(v), brackets);
}

TObject* GetObjectProp(const TObject* instance, PPropInfo p, TClass minClass)
{
    TObject* o = Readable(instance, p, KindBit(tkClass)).GetObject(instance, *p);
    // An object of another class is answered with null, so with minClass given the caller cannot
    // tell it from an empty property.
    if (o && minClass && !o->InheritsFrom(minClass)) return nullptr;
    return o;
}

TMethod GetMethodProp(const TObject* instance, PPropInfo p)
{
    return Readable(instance, p, KindBit(tkMethod)).GetMethod(instance, *p);
}

Variant GetVariantProp(const TObject* instance, PPropInfo p)
{
    return Readable(instance, p, KindBit(tkVariant)).GetVariant(instance, *p);
}

std::int64_t GetInt64Prop(const TObject* instance, PPropInfo p)
{
    // Uses the same accessor operation as GetOrdProp but without narrowing. An unsigned 64-bit
    // value keeps its bits and appears as a signed one, its largest as -1.
    return Readable(instance, p, KindBit(tkInt64)).GetOrdinal(instance, *p);
}

IUnknown* GetInterfaceProp(const TObject* instance, PPropInfo p)
{
    return Readable(instance, p, KindBit(tkInterface)).GetInterface(instance, *p);
}

void SetOrdProp(TObject* instance, PPropInfo p, std::int32_t value)
{
    // The value is widened with its sign, so the -1 that GetOrdProp gives for the largest Cardinal
    // can be written back as it is.
    Writable(instance, p, OrdKinds).SetOrdinal(instance, *p, value);
}

void SetEnumProp(TObject* instance, PPropInfo p, std::string_view value)
{
    // Checked before the name is looked up, so a read-only property is reported as such even when
    // the value is unknown too.
    const TPropAccess& a = Writable(instance, p, KindBit(tkEnumeration));
    const int v = GetEnumValue(p->PropType(), value);
    if (v < 0) throw EPropertyError("Invalid property value: " + AnsiString(value));
    a.SetOrdinal(instance, *p, v);
}

void SetFloatProp(TObject* instance, PPropInfo p, long double value)
{
    Writable(instance, p, KindBit(tkFloat)).SetFloat(instance, *p, value);
}

void SetStrProp(TObject* instance, PPropInfo p, const AnsiString& value)
{
    Writable(instance, p, tkStrings).SetString(instance, *p, value);
}

void SetSetProp(TObject* instance, PPropInfo p, std::string_view value)
{
    const TPropAccess& a = Writable(instance, p, KindBit(tkSet));
    // The text is parsed in full before the accessor is called, so an unknown name raises with the
    // property unchanged. The cast to a signed 32-bit value gives the same form as the set's
    // ToOrd, negative when element 31 is present.
    a.SetOrdinal(instance, *p, std::int32_t(StringToSet(p->PropType(), value)));
}

void SetObjectProp(TObject* instance, PPropInfo p, TObject* value)
{
    Writable(instance, p, KindBit(tkClass)).SetObject(instance, *p, value);
}

void SetMethodProp(TObject* instance, PPropInfo p, const TMethod& value)
{
    Writable(instance, p, KindBit(tkMethod)).SetMethod(instance, *p, value);
}

void SetVariantProp(TObject* instance, PPropInfo p, const Variant& value)
{
    Writable(instance, p, KindBit(tkVariant)).SetVariant(instance, *p, value);
}

void SetInt64Prop(TObject* instance, PPropInfo p, std::int64_t value)
{
    Writable(instance, p, KindBit(tkInt64)).SetOrdinal(instance, *p, value);
}

void SetInterfaceProp(TObject* instance, PPropInfo p, IUnknown* value)
{
    Writable(instance, p, KindBit(tkInterface)).SetInterface(instance, *p, value);
}

// In these overloads Named either returns a property or raises, so the overload taking a record
// never receives a null p. The kind and access checks are left to that overload.
std::int32_t GetOrdProp(const TObject* i, std::string_view n) { return GetOrdProp(i, Named(i, n)); }
AnsiString GetEnumProp(const TObject* i, std::string_view n) { return GetEnumProp(i, Named(i, n)); }
long double GetFloatProp(const TObject* i, std::string_view n) { return GetFloatProp(i, Named(i, n)); }
AnsiString GetStrProp(const TObject* i, std::string_view n) { return GetStrProp(i, Named(i, n)); }
AnsiString GetSetProp(const TObject* i, std::string_view n, bool b) { return GetSetProp(i, Named(i, n), b); }
TObject* GetObjectProp(const TObject* i, std::string_view n, TClass c) { return GetObjectProp(i, Named(i, n), c); }
TMethod GetMethodProp(const TObject* i, std::string_view n) { return GetMethodProp(i, Named(i, n)); }
Variant GetVariantProp(const TObject* i, std::string_view n) { return GetVariantProp(i, Named(i, n)); }
std::int64_t GetInt64Prop(const TObject* i, std::string_view n) { return GetInt64Prop(i, Named(i, n)); }
void SetOrdProp(TObject* i, std::string_view n, std::int32_t v) { SetOrdProp(i, Named(i, n), v); }
void SetEnumProp(TObject* i, std::string_view n, std::string_view v) { SetEnumProp(i, Named(i, n), v); }
void SetFloatProp(TObject* i, std::string_view n, long double v) { SetFloatProp(i, Named(i, n), v); }
void SetStrProp(TObject* i, std::string_view n, const AnsiString& v) { SetStrProp(i, Named(i, n), v); }
void SetSetProp(TObject* i, std::string_view n, std::string_view v) { SetSetProp(i, Named(i, n), v); }
void SetObjectProp(TObject* i, std::string_view n, TObject* v) { SetObjectProp(i, Named(i, n), v); }
void SetMethodProp(TObject* i, std::string_view n, const TMethod& v) { SetMethodProp(i, Named(i, n), v); }
void SetVariantProp(TObject* i, std::string_view n, const Variant& v) { SetVariantProp(i, Named(i, n), v); }
void SetInt64Prop(TObject* i, std::string_view n, std::int64_t v) { SetInt64Prop(i, Named(i, n), v); }
