// Exceptions, formatting and text helpers of the run-time library.
#pragma once

#include "System.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

// The root of the library's exception family. Failures of the library are
// thrown as values of these classes and caught by reference.
class Exception : public TObject {
    DECLARE_CLASS(Exception, TObject)
public:
    explicit Exception(AnsiString message) : FMessage(std::move(message)) {}
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    const AnsiString& Message() const { return FMessage; }
    void SetMessage(AnsiString message) { FMessage = std::move(message); }

private:
    AnsiString FMessage;
};

#define DECLARE_EXCEPTION(Name, Parent)                                                        \
    class Name : public Parent {                                                               \
        DECLARE_CLASS(Name, Parent)                                                            \
    public:                                                                                    \
        using Parent::Parent;                                                                  \
    };

DECLARE_EXCEPTION(EAbort, Exception)
DECLARE_EXCEPTION(EConvertError, Exception)
DECLARE_EXCEPTION(EVariantError, Exception)
DECLARE_EXCEPTION(EPropertyError, Exception)
DECLARE_EXCEPTION(EInvalidCast, Exception)
DECLARE_EXCEPTION(EInvalidOperation, Exception)
DECLARE_EXCEPTION(EListError, Exception)
DECLARE_EXCEPTION(EOutOfResources, Exception)
DECLARE_EXCEPTION(EPackageError, Exception)

// One argument of Format: what the library calls an "array of const" entry.
struct TVarRec {
    enum TKind { vtInt32, vtInt64, vtUInt64, vtFloat, vtString, vtPointer, vtChar };
    TKind Kind;
    std::int64_t Int = 0;
    long double Float = 0;
    std::string_view Str;
    const void* Ptr = nullptr;

    TVarRec(bool v) : Kind(vtInt32), Int(v) {}
    TVarRec(char v) : Kind(vtChar), Int(static_cast<unsigned char>(v)) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    TVarRec(I v) : Kind(sizeof(I) <= 4 ? vtInt32 : (std::is_signed_v<I> ? vtInt64 : vtUInt64)), Int(std::int64_t(v))
    {
        if constexpr (sizeof(I) <= 4) Int = std::is_signed_v<I> ? std::int64_t(v) : std::int64_t(std::int32_t(v));
    }
    template <class E>
        requires std::is_enum_v<E>
    TVarRec(E v) : TVarRec(static_cast<std::underlying_type_t<E>>(v)) {}
    TVarRec(float v) : Kind(vtFloat), Float(v) {}
    TVarRec(double v) : Kind(vtFloat), Float(v) {}
    TVarRec(long double v) : Kind(vtFloat), Float(v) {}
    // Strings also keep the address of their characters, which is what %p
    // shows of them (a byte pointer such as `(const char*)obj + offset`).
    TVarRec(const char* v) : Kind(vtString), Str(v ? v : ""), Ptr(v) {}
    TVarRec(std::string_view v) : Kind(vtString), Str(v), Ptr(v.data()) {}
    TVarRec(const AnsiString& v) : Kind(vtString), Str(v), Ptr(v.data()) {}
    TVarRec(const ShortString& v) : Kind(vtString), Str(v.View()), Ptr(v.Data()) {}
    TVarRec(const void* v) : Kind(vtPointer), Ptr(v) {}
};

// printf-style formatting with the library's conventions:
//   %d %i    signed decimal of a 32-bit value (64-bit arguments print whole)
//   %u       unsigned decimal
//   %x %X    the same bits in hexadecimal, without leading zeros
//   %Li      signed 64-bit decimal (also %Ld, %lld, %lli)
//   %g %e %f floating point as in C
//   %s       a string, or a character
//   %c       a character
//   %p       16 upper-case hexadecimal digits, whatever the argument's width:
//            a pointer's address, a 32-bit value zero-extended, a string's
//            address
//   %%       a percent sign
// Flags, width and precision work as in C. A conversion that does not fit
// its argument, or a missing argument, raises EConvertError.
AnsiString FormatArgs(std::string_view format, std::initializer_list<TVarRec> args);

template <class... Args> AnsiString Format(std::string_view format, const Args&... args)
{
    return FormatArgs(format, {TVarRec(args)...});
}

// 0 when equal ignoring the case of ASCII letters; otherwise the sign of the
// first difference, with letters compared as upper case (so "_x" sorts after
// "Zeta", as in the class library).
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
AnsiString UpperCase(std::string_view s);
AnsiString LowerCase(std::string_view s);
AnsiString IntToStr(std::int64_t value);
AnsiString IntToHex(std::uint64_t value, int digits);
// Raises EConvertError for text that is not a whole decimal number.
std::int64_t StrToInt64(std::string_view text);
int StrToInt(std::string_view text);
AnsiString FloatToStr(long double value);
AnsiString Trim(std::string_view s);
