/*
 * Reports a variant's type code and converts between types. Conversions to a number or boolean
 * pass through text: AsString renders the source, and VarAsType parses the result into a long
 * double before narrowing it. Whatever has no text form, such as Null or an array, ends in
 * CannotConvert, which raises EVariantError.
 */
#include "Variants.h"

#include "SysUtils.h"

#include <cmath>

namespace {
[[noreturn]] void CannotConvert(const Variant& v, TVarType to)
{
    throw EVariantError(Format("Could not convert variant of type (%s) into type (%s)",
                               v.IsNull() ? "Null" : v.IsArray() ? "Array" : v.IsEmpty() ? "Empty" : "Variant",
                               to == varString ? "String" : "Number"));
}
} // namespace

TVarType Variant::VarType() const
{
    // The cases follow the order of the alternatives in FValue's declaration; reordering those
    // means changing these numbers too.
    switch (FValue.index()) {
    case 0: return varEmpty;
    case 1: return varNull;
    case 2: return varInteger;
    case 3: return varInt64;
    case 4: return varDouble;
    case 5: return varBoolean;
    case 6: return varString;
    default: return varArray | varVariant;
    }
}

AnsiString Variant::AsString() const
{
    struct Visitor {
        const Variant& self;
        AnsiString operator()(std::monostate) const { return {}; }
        AnsiString operator()(TNull) const { CannotConvert(self, varString); }
        AnsiString operator()(std::int32_t v) const { return IntToStr(v); }
        AnsiString operator()(std::int64_t v) const { return IntToStr(v); }
        AnsiString operator()(double v) const { return FloatToStr(v); }
        AnsiString operator()(bool v) const { return v ? "True" : "False"; }
        AnsiString operator()(const AnsiString& v) const { return v; }
        AnsiString operator()(const TArray&) const { CannotConvert(self, varString); }
    };
    return std::visit(Visitor{*this}, FValue);
}

TVarType VarType(const Variant& v) { return v.VarType(); }

Variant VarAsType(const Variant& source, TVarType varType)
{
    // An equal type is returned as it is, so even Null or an array passes when its own code is
    // asked for.
    if (source.VarType() == varType) return source;
    switch (varType) {
    case varString: return Variant(source.AsString());
    case varInteger:
    case varInt64:
    case varDouble:
    case varBoolean: {
        if (source.IsNull() || source.IsArray()) CannotConvert(source, varType);
        long double n = 0;
        // Empty skips the parsing and counts as 0, whereas an empty string raises.
        if (!source.IsEmpty()) {
            const AnsiString text = source.AsString();
            // True becomes -1 as a number, not 1.
            if (text == "True") n = -1;
            else if (text == "False") n = 0;
            else {
                char* end = nullptr;
                n = std::strtold(text.c_str(), &end);
                // "12x" stops at the x and raises. Empty text needs its own test, since end then
                // already points at the terminator.
                if (text.empty() || *end) CannotConvert(source, varType);
            }
        }
        // Tested before any rounding: "0.4" gives True here but 0 as an integer.
        if (varType == varBoolean) return Variant(n != 0);
        if (varType == varDouble) return Variant(double(n));
        if (varType == varInt64) return Variant(std::int64_t(std::llround(n)));
        return Variant(int(std::lround(n)));
    }
    default: CannotConvert(source, varType);
    }
}

// dest is assigned only once the conversion has succeeded, so an exception leaves it unchanged.
void VarCast(Variant& dest, const Variant& source, TVarType varType) { dest = VarAsType(source, varType); }
