// Set<E>: a set of the values of an enumeration with at most 32 members,
// held as one 32-bit word (bit k for the value with ordinal k).
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E> class Set {
public:
    using Element = E;
    static constexpr bool IsSet = true;

    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> items)
    {
        for (E e : items) *this << e;
    }
    static constexpr Set FromBits(std::uint32_t bits)
    {
        Set s;
        s.FBits = bits;
        return s;
    }

    constexpr Set& operator<<(E e)
    {
        FBits |= Bit(e);
        return *this;
    }
    constexpr Set& operator>>(E e)
    {
        FBits &= ~Bit(e);
        return *this;
    }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr Set operator+(Set o) const { return FromBits(FBits | o.FBits); }
    constexpr Set operator*(Set o) const { return FromBits(FBits & o.FBits); }
    constexpr Set operator-(Set o) const { return FromBits(FBits & ~o.FBits); }
    friend constexpr bool operator==(Set a, Set b) { return a.FBits == b.FBits; }

private:
    static constexpr std::uint32_t Bit(E e) { return std::uint32_t(1) << static_cast<unsigned>(e); }
    std::uint32_t FBits = 0;
};

// A named set type, so that type information can carry its name:
//   DECLARE_SET(TAnchors, TAnchorKind)
#define DECLARE_SET(Name, Element)                                                             \
    struct Name : ::Set<Element> {                                                             \
        using Set::Set;                                                                        \
        constexpr Name() = default;                                                            \
        constexpr Name(const ::Set<Element>& s) : Set(s) {}                                    \
        static constexpr const char* TypeName = #Name;                                         \
    };
