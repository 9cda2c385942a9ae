#include "PList.h"

#include "ClassBuilder.h"
#include "Component.h"
#include "SysUtils.h"
#include "Variants.h"

#include <array>

namespace {

// Display names of the type kinds, by ordinal.
constexpr std::array<const char*, TypeKindCount> KindNames = {
    "Unknown", "Integer", "Char",    "Enumeration", "Float",  "String",    "Set",   "Class",    "Method",
    "WChar",   "LString", "WString", "Variant",     "Array",  "Record",    "Interface", "Int64", "DynArray",
};

// "Unknown" outside the table.
const char* KindNameOf(std::int32_t kind)
{
    return KindNames[kind >= 0 && kind < TypeKindCount ? std::size_t(kind) : std::size_t(tkUnknown)];
}

AnsiString ObjectText(const TObject* instance, PPropInfo p) { return HeldObjectText(p, GetObjectProp(instance, p, nullptr)); }
// An event: "NULL" without a handler, else the handler's owner (a
// component's name, or the class name of any other object), "::" and the
// published name of the handler.
AnsiString MethodText(const TObject* instance, PPropInfo p)
{
    const TMethod m = GetMethodProp(instance, p);
    if (!m.Data || !m.Code) return "NULL";
    const ShortString method = m.Data->MethodName(m.Code);
    if (const auto* c = dynamic_cast<const TComponent*>(m.Data)) return c->Name() + "::" + method.Str();
    return m.Data->ClassName() + "::" + method.Str();
}

AnsiString VariantText(const TObject* instance, PPropInfo p)
{
    Variant text;
    VarCast(text, GetVariantProp(instance, p), varString);
    return text.AsString();
}

// The value text by kind, without any failure handling.
AnsiString ReadValueText(const TObject* instance, PPropInfo p)
{
    switch (p->PropType()->Kind) {
    case tkUnknown: return "Unknown";
    case tkInteger:
    case tkChar:
    case tkWChar: {
        const std::int32_t v = GetOrdProp(instance, p);
        return Format("%d (0x%X)", v, v);
    }
    case tkEnumeration: return GetEnumProp(instance, p);
    case tkFloat: return Format("%g", static_cast<double>(GetFloatProp(instance, p)));
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(instance, p);
    case tkSet: return GetSetProp(instance, p, true);
    case tkClass: return ObjectText(instance, p);
    case tkMethod: return MethodText(instance, p);
    case tkVariant: return VariantText(instance, p);
    case tkInt64: return Format("%Li", GetInt64Prop(instance, p));
    default: return {};  // Array, Record, Interface, DynArray and kinds beyond the table
    }
}

} // namespace

AnsiString HeldObjectText(PPropInfo p, const TObject* o)
{
    if (!o) return "NULL";
    // A tree's worth of these texts is made at every rebuild: the class
    // record's test, not dynamic_cast.
    if (const auto* c = ClassCast<TComponent>(o)) return c->Name().empty() ? AnsiString("???") : c->Name();
    return p->Name.Str();
}

IMPLEMENT_CLASS(TCPropInfoList, PList) {}

TCPropInfoList::TCPropInfoList() { Clear(); }

TCPropInfoList::TCPropInfoList(const TObject* AObject, TTypeKinds AKinds) { Load(AObject, AKinds); }

TCPropInfoList::~TCPropInfoList() { Clear(); }

void TCPropInfoList::Clear()
{
    Items.reset();
    BufferSize = 0;
    Instance = nullptr;
    Count = 0;
}

std::int32_t TCPropInfoList::Load(const TObject* AObject, TTypeKinds AKinds)
{
    Clear();
    if (!AObject) return Count;
    const PTypeInfo info = AObject->ClassInfo();
    if (!info) return Count;  // no published members to read through
    Instance = AObject;
    const std::int32_t capacity = GetTypeData(info)->PropCount;
    if (capacity <= 0) return Count;  // nothing published: no buffer, nothing to enumerate
    BufferSize = capacity * std::int32_t(sizeof(PPropInfo));
    Items = std::make_unique<PPropInfo[]>(std::size_t(capacity));
    Count = GetPropList(info, AKinds, Items.get());
    // A list is loaded to be read: the line of each record that a read
    // reaches beyond the kind (its accessor) is fetched for all of them at
    // once, rather than by each read in turn.
    for (std::int32_t i = 0; i < Count; ++i) __builtin_prefetch(&Items[std::size_t(i)]->Access);
    return Count;
}

PPropInfo TCPropInfoList::FindByName(std::string_view AName) const
{
    for (std::int32_t i = 0; i < Count; ++i)
        if (CompareText(Items[std::size_t(i)]->Name.View(), AName) == 0) return Items[std::size_t(i)];
    return nullptr;
}

AnsiString TCPropInfoList::KindName(std::int32_t AKind) { return KindNameOf(AKind); }

TObject* TCPropInfoList::ObjectValue(std::int32_t AIndex) const
{
    const PPropInfo p = PropInfoAt(AIndex);
    if (p->PropType()->Kind != tkClass) return nullptr;
    return GetObjectProp(Instance, p, nullptr);
}

AnsiString TCPropInfoList::ValueText(PPropInfo AProp) const
{
    try {
        return ReadValueText(Instance, AProp);
    } catch (const Exception&) {
        return UnreadableValueText;
    }
}

std::int32_t TCPropInfoList::GetRow(std::int32_t AIndex, AnsiString& AName, AnsiString& ADetail) const
{
    if (AIndex < 0 || AIndex >= Count) return -1;
    const PPropInfo p = PropInfoAt(AIndex);
    const PTypeInfo type = p->PropType();
    AName = p->Name.Str();
    ADetail = DetailText(ValueText(p), type);
    return type->Kind;
}

AnsiString DetailText(const AnsiString& value, PTypeInfo type)
{
    // A list's worth of these is made at every fill: one allocation each.
    const std::string_view typeName = type->Name.View();
    const std::string_view kindName = KindNameOf(type->Kind);
    AnsiString detail;
    detail.reserve(value.size() + typeName.size() + kindName.size() + 3);
    detail.append(value).append(1, '\n').append(typeName).append(1, '\n').append(kindName).append(1, '\n');
    return detail;
}

AnsiString ComponentCaption(const TComponent* component)
{
    return component->ClassName() + "* " + component->Name();
}

AnsiString TCPropInfoList::NodeCaption(std::int32_t AIndex) const
{
    const PPropInfo p = PropInfoAt(AIndex);
    return p->PropType()->Name + "* " + ValueText(p);
}

AnsiString TCPropInfoList::NodeCaption(std::int32_t AIndex, const TObject* AValue) const
{
    const PPropInfo p = PropInfoAt(AIndex);
    return p->PropType()->Name + "* " + HeldObjectText(p, AValue);
}

IMPLEMENT_CLASS(TCClassesPropInfoList, PList) {}

TCClassesPropInfoList::TCClassesPropInfoList(const TObject* AObject) { Load(AObject); }

AnsiString ProcText(std::uint32_t AValue, const TObject* AObject)
{
    const std::uint32_t low = AValue & 0x00FFFFFFu;
    const std::uint32_t top = AValue >> 24;
    // Field and virtual codes carry a byte offset from the object's address.
    const auto at = [&] { return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(AObject) + low); };
    if (top == 0xFF) return Format("Field, %p", at());
    if (top == 0xFE) return Format("Virtual, %p", at());
    if (AValue & 0xFFFFFF00u) return Format("Static, %p", low);
    if (AValue != 0) return "Stored Default";
    return "Not availible";
}

AnsiString PropInfoReport(PPropInfo AProp, const TObject* AObject)
{
    try {
        return Format("\tKind = \t\t%s\n\tName = \t\t%s\n\tGetProc = \t%s\n\tSetProc = \t%s\n\tStoredProc = "
                      "\t%s\n\tIndex = \t\t%p\n\tDefault = \t\t%d\n\tNameIndex = \t%p\n\tObject's Address = \t%p\n",
                      TCPropInfoList::KindName(AProp->PropType()->Kind), AProp->Name,
                      ProcText(AProp->GetProc, AObject), ProcText(AProp->SetProc, AObject),
                      ProcText(AProp->StoredProc, AObject), AProp->Index, AProp->Default,
                      std::int32_t(AProp->NameIndex), static_cast<const void*>(AObject));
    } catch (const Exception&) {
        return {};
    }
}
