// Variant: a value that carries its own type code.
#pragma once

#include "SysTypes.h"

#include <cstdint>
#include <variant>
#include <vector>

using TVarType = std::uint16_t;

constexpr TVarType varEmpty = 0x0000;
constexpr TVarType varNull = 0x0001;
constexpr TVarType varInteger = 0x0003;
constexpr TVarType varDouble = 0x0005;
constexpr TVarType varBoolean = 0x000B;
constexpr TVarType varInt64 = 0x0014;
constexpr TVarType varString = 0x0100;
constexpr TVarType varArray = 0x2000;
constexpr TVarType varVariant = 0x000C;

class Variant {
public:
    struct TNull {
        friend bool operator==(TNull, TNull) { return true; }
    };
    using TArray = std::vector<Variant>;

    Variant() = default;
    Variant(int v) : FValue(std::int32_t(v)) {}
    Variant(std::int64_t v) : FValue(v) {}
    Variant(double v) : FValue(v) {}
    Variant(bool v) : FValue(v) {}
    Variant(const char* v) : FValue(AnsiString(v ? v : "")) {}
    Variant(AnsiString v) : FValue(std::move(v)) {}
    Variant(TArray v) : FValue(std::move(v)) {}
    static Variant Null() { Variant v; v.FValue = TNull{}; return v; }

    TVarType VarType() const;
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(FValue); }
    bool IsNull() const { return std::holds_alternative<TNull>(FValue); }
    bool IsArray() const { return std::holds_alternative<TArray>(FValue); }

    // The value as a string: "" for Empty, the usual texts for numbers and
    // booleans ("True", "False"). Null and arrays raise EVariantError.
    AnsiString AsString() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, TNull, std::int32_t, std::int64_t, double, bool, AnsiString, TArray> FValue;
};

// Converts source to the variant type varType (only varString, varInteger,
// varInt64, varDouble and varBoolean are supported); raises EVariantError
// when the value cannot be converted.
void VarCast(Variant& dest, const Variant& source, TVarType varType);
Variant VarAsType(const Variant& source, TVarType varType);
TVarType VarType(const Variant& v);
