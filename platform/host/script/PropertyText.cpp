/*
 * Reads one published property through run-time type information and writes its value as text.
 * PropertyText guards the read, ValueText picks a reader by the property's kind, and integers,
 * objects and events go on to helpers of their own. Property values that are components end in
 * ComponentReference, which shortens a name according to who is looking.
 */
#include "PropertyText.h"

#include "Forms.h"
#include "Graphics.h"
#include "ShortCuts.h"

namespace {

AnsiString OrdinalText(const TObject* instance, PPropInfo prop)
{
    const std::int32_t value = GetOrdProp(instance, prop);
    const std::string_view typeName = prop->PropType()->Name;
    if (typeName == "TColor") return ColorToString(TColor(value));
    if (typeName == "TShortCut") return value ? ShortCutToText(TShortCut(value)) : AnsiString("none");
    return IntToStr(value);
}

AnsiString ObjectText(const TObject* instance, PPropInfo prop)
{
    const TObject* object = GetObjectProp(instance, prop);
    if (!object) return "nil";
    // An instance that is no component casts to a null viewer, and the name is then judged by its
    // owner alone.
    if (const auto* component = dynamic_cast<const TComponent*>(object))
        return ComponentReference(component, dynamic_cast<const TComponent*>(instance));
    return "(" + object->ClassName() + ")";
}

AnsiString MethodText(const TObject* instance, PPropInfo prop)
{
    const TMethod method = GetMethodProp(instance, prop);
    // The name is looked up in the class of the object in Data, so both halves must be set.
    if (!method.Code || !method.Data) return {};
    return method.Data->ClassType()->MethodName(method.Code);
}

AnsiString ValueText(const TObject* instance, PPropInfo prop)
{
    switch (PropKind(prop)) {
    case tkInteger: return OrdinalText(instance, prop);
    case tkChar: return AnsiString(1, char(GetOrdProp(instance, prop)));
    // Written as its code: a wide "A" gives "#65".
    case tkWChar: return "#" + IntToStr(GetOrdProp(instance, prop));
    case tkEnumeration: return GetEnumProp(instance, prop);
    case tkSet: return GetSetProp(instance, prop, true);
    case tkFloat: return FloatToStr(GetFloatProp(instance, prop));
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(instance, prop);
    case tkClass: return ObjectText(instance, prop);
    case tkMethod: return MethodText(instance, prop);
    case tkVariant: {
        const Variant value = GetVariantProp(instance, prop);
        return value.IsNull() ? AnsiString("Null") : value.IsArray() ? AnsiString("(array)") : value.AsString();
    }
    case tkInt64: return IntToStr(GetInt64Prop(instance, prop));
    case tkInterface: return GetInterfaceProp(instance, prop) ? "(interface)" : "nil";
    default: return "(" + prop->PropType()->Name + ")";
    }
}

} // namespace

AnsiString ComponentReference(const TComponent* component, const TComponent* viewer)
{
    if (component->Name().empty()) return "(" + component->ClassName() + ")";
    const TComponent* owner = component->Owner();
    // Seen from Form1 or a sibling on it, Edit1 is "Edit1"; from a component of Form2 it is
    // "Form1.Edit1". A missing owner counts as near, which keeps the next line from dereferencing
    // null.
    const bool near = component == viewer || !owner || owner == viewer || owner == Application ||
                      (viewer && owner == viewer->Owner());
    if (near || owner->Name().empty()) return component->Name();
    return owner->Name() + "." + component->Name();
}

AnsiString PropertyText(const TObject* instance, PPropInfo prop)
{
    try {
        return ValueText(instance, prop);
    } catch (const Exception& e) {
        return "(error: " + e.Message() + ")";
    }
}
