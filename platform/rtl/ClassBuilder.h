// TClassBuilder<T>: the builder that the block after IMPLEMENT_CLASS uses to
// publish a class's properties, methods and fields.
//
//   p.Property("Caption", &TFoo::GetCaption, &TFoo::SetCaption);   // getter and setter
//   p.Property("Tag", &TFoo::FTag);                                // a field, read and written
//   p.Property("Id", &TFoo::FId, nullptr);                         // a field, read-only
//   p.Property("Count", &TFoo::GetCount);                          // read-only
//   p.Property("Left", &TFoo::GetCoord, &TFoo::SetCoord).Index(0); // indexed accessors
//   p.Property("Visible", &TFoo::FVisible).Default(1).Stored(false);
//   p.Method<&TFoo::Button1Click>("Button1Click");
//   p.Field("Button1", &TFoo::Button1);
//
// The declared C++ type of the property decides its kind (TTypeTraits).
#pragma once

#include "SysUtils.h"
#include "System.h"
#include "TypInfo.h"

#include <bit>
#include <functional>
#include <type_traits>

namespace builder_detail {

// Where T's TObject part lies in a T, in bytes. An object is known by the
// address of that part (a TObject*); a class that derives from something
// else first (an interface, a struct) has it further in. The classes of the
// library derive from TObject without virtual inheritance, so the offset is
// the same in every T and the conversion reads no object.
template <class T> std::ptrdiff_t RootOffset()
{
    static_assert(std::is_base_of_v<TObject, T>);
    constexpr std::uintptr_t somewhere = 0x10000;  // aligned for any class
    const auto* root = static_cast<const TObject*>(reinterpret_cast<const T*>(somewhere));
    return std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(root) - somewhere);
}

// A member of C (T or one of its bases) as a member of T: the conversion
// counts its place from the start of a T.
template <class T, class V, class C> V T::*AsMemberOf(V C::*member) { return member; }

// The byte offset of a data member from the object's address (its TObject
// part); negative for one that lies before that part.
template <class T, class V, class C> std::ptrdiff_t FieldOffset(V C::*member)
{
    static_assert(sizeof(V T::*) == sizeof(std::ptrdiff_t));
    return std::bit_cast<std::ptrdiff_t>(AsMemberOf<T>(member)) - RootOffset<T>();
}

// How a member pointer is read or written, as the accessor code tells it:
// a field by its offset from the object's address, a virtual method by its
// slot in the virtual table that the object's address holds. A field before
// that address or beyond 24 bits of offset, and a virtual method of another
// table (one of a base that comes before TObject), cannot be told so: they
// get the code of any other accessor.
template <class T, class M> std::uint32_t CodeOf(M member)
{
    constexpr std::uint32_t Low24 = 0xFFFFFFu;
    if constexpr (std::is_member_object_pointer_v<M>) {
        const std::ptrdiff_t offset = FieldOffset<T>(member);
        if (offset < 0 || offset > std::ptrdiff_t(Low24)) return StaticAccessTag;
        return FieldAccessTag | std::uint32_t(offset);
    } else {
        // A pointer to member function holds the function's address, or one
        // plus the byte offset of its virtual-table slot for a virtual one,
        // and the adjustment from the start of a T to the part whose table
        // holds the slot.
        struct Rep {
            std::uintptr_t Ptr;
            std::ptrdiff_t Adj;
        };
        const auto own = AsMemberOf<T>(member);
        static_assert(sizeof(own) == sizeof(Rep));
        const Rep r = std::bit_cast<Rep>(own);
        if (r.Ptr & 1) {
            if (r.Adj != RootOffset<T>()) return StaticAccessTag;
            return VirtualAccessTag | (std::uint32_t(r.Ptr - 1) & Low24);
        }
        return StaticAccessTag | (std::uint32_t(r.Ptr) & Low24);
    }
}

// Getters: a field, a method without arguments, or a method taking the index.
template <class T, class G> struct Getter;
template <class T, class C, class V>
    requires std::is_member_object_pointer_v<V C::*>
struct Getter<T, V C::*> {
    using Value = V;
    static auto Make(V C::*m)
    {
        return [m](const T& o, const TPropInfo&) -> Value { return o.*m; };
    }
};
#define BUILDER_GETTER(Qual)                                                                   \
    template <class T, class C, class R> struct Getter<T, R (C::*)() Qual> {                  \
        using Value = std::remove_cvref_t<R>;                                                  \
        static auto Make(R (C::*m)() Qual)                                                     \
        {                                                                                      \
            return [m](const T& o, const TPropInfo&) -> Value { return (const_cast<T&>(o).*m)(); }; \
        }                                                                                      \
    };                                                                                         \
    template <class T, class C, class R> struct Getter<T, R (C::*)(int) Qual> {               \
        using Value = std::remove_cvref_t<R>;                                                  \
        static auto Make(R (C::*m)(int) Qual)                                                  \
        {                                                                                      \
            return [m](const T& o, const TPropInfo& p) -> Value { return (const_cast<T&>(o).*m)(p.Index); }; \
        }                                                                                      \
    };
BUILDER_GETTER()
BUILDER_GETTER(const)
BUILDER_GETTER(noexcept)
BUILDER_GETTER(const noexcept)
#undef BUILDER_GETTER

// Setters: a field, a method taking the value, or one taking index and value.
template <class T, class S> struct Setter;
template <class T, class C, class V>
    requires std::is_member_object_pointer_v<V C::*>
struct Setter<T, V C::*> {
    using Value = V;
    static auto Make(V C::*m)
    {
        return [m](T& o, const TPropInfo&, const Value& v) { o.*m = v; };
    }
};
#define BUILDER_SETTER(Qual)                                                                   \
    template <class T, class C, class A> struct Setter<T, void (C::*)(A) Qual> {              \
        using Value = std::remove_cvref_t<A>;                                                  \
        static auto Make(void (C::*m)(A) Qual)                                                 \
        {                                                                                      \
            return [m](T& o, const TPropInfo&, const Value& v) { (o.*m)(v); };                 \
        }                                                                                      \
    };                                                                                         \
    template <class T, class C, class A> struct Setter<T, void (C::*)(int, A) Qual> {         \
        using Value = std::remove_cvref_t<A>;                                                  \
        static auto Make(void (C::*m)(int, A) Qual)                                            \
        {                                                                                      \
            return [m](T& o, const TPropInfo& p, const Value& v) { (o.*m)(p.Index, v); };      \
        }                                                                                      \
    };
BUILDER_SETTER()
BUILDER_SETTER(noexcept)
#undef BUILDER_SETTER

template <class T, class G, class S> struct ValueOf {
    using Type = typename Getter<T, G>::Value;
};
template <class T, class S> struct ValueOf<T, std::nullptr_t, S> {
    using Type = typename Setter<T, S>::Value;
};

// The accessor of one property of class T with value type V.
template <class T, class V> class TTypedAccess final : public TPropAccess {
    using Traits = TTypeTraits<V>;
    static constexpr TValueForm Form = Traits::Form;

public:
    using TGet = std::function<V(const T&, const TPropInfo&)>;
    using TSet = std::function<void(T&, const TPropInfo&, const V&)>;

    TTypedAccess(TGet get, TSet set) : TPropAccess(bool(get), bool(set)), FGet(std::move(get)), FSet(std::move(set)) {}

    std::int64_t GetOrdinal(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Ordinal || Form == TValueForm::Int64)
            return Traits::ToOrd(Read(o, p));
        else
            WrongType(p);
    }
    void SetOrdinal(TObject* o, const TPropInfo& p, std::int64_t v) const override
    {
        if constexpr (Form == TValueForm::Ordinal || Form == TValueForm::Int64)
            Write(o, p, Traits::FromOrd(v));
        else
            WrongType(p);
    }
    long double GetFloat(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Float)
            return Traits::ToFloat(Read(o, p));
        else
            WrongType(p);
    }
    void SetFloat(TObject* o, const TPropInfo& p, long double v) const override
    {
        if constexpr (Form == TValueForm::Float)
            Write(o, p, Traits::FromFloat(v));
        else
            WrongType(p);
    }
    AnsiString GetString(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::String)
            return Traits::ToStr(Read(o, p));
        else
            WrongType(p);
    }
    void SetString(TObject* o, const TPropInfo& p, const AnsiString& v) const override
    {
        if constexpr (Form == TValueForm::String)
            Write(o, p, Traits::FromStr(v));
        else
            WrongType(p);
    }
    TObject* GetObject(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Object)
            return Read(o, p);
        else
            WrongType(p);
    }
    void SetObject(TObject* o, const TPropInfo& p, TObject* v) const override
    {
        if constexpr (Form == TValueForm::Object) {
            using C = std::remove_pointer_t<V>;
            if (v && !v->InheritsFrom(C::StaticClass()))
                throw EPropertyError("Invalid property value: " + v->ClassName() + " is not a " +
                                     C::StaticClass()->ClassName());
            Write(o, p, static_cast<V>(v));
        } else {
            WrongType(p);
        }
    }
    TMethod GetMethod(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Method)
            return Read(o, p).Method();
        else
            WrongType(p);
    }
    void SetMethod(TObject* o, const TPropInfo& p, const TMethod& v) const override
    {
        if constexpr (Form == TValueForm::Method)
            Write(o, p, V(v));
        else
            WrongType(p);
    }
    Variant GetVariant(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Variant)
            return Read(o, p);
        else
            WrongType(p);
    }
    void SetVariant(TObject* o, const TPropInfo& p, const Variant& v) const override
    {
        if constexpr (Form == TValueForm::Variant)
            Write(o, p, v);
        else
            WrongType(p);
    }
    IUnknown* GetInterface(const TObject* o, const TPropInfo& p) const override
    {
        if constexpr (Form == TValueForm::Interface)
            return Read(o, p);
        else
            WrongType(p);
    }
    void SetInterface(TObject* o, const TPropInfo& p, IUnknown* v) const override
    {
        if constexpr (Form == TValueForm::Interface)
            Write(o, p, dynamic_cast<V>(v));
        else
            WrongType(p);
    }

private:
    V Read(const TObject* o, const TPropInfo& p) const { return FGet(static_cast<const T&>(*o), p); }
    void Write(TObject* o, const TPropInfo& p, const V& v) const { FSet(static_cast<T&>(*o), p, v); }

    TGet FGet;
    TSet FSet;
};

} // namespace builder_detail

// Fine-tunes the property just published.
class TPropertyBuilder {
public:
    explicit TPropertyBuilder(TPropInfo& p) : FProp(p) {}
    TPropertyBuilder& Index(std::int32_t index)
    {
        FProp.Index = index;
        return *this;
    }
    TPropertyBuilder& Default(std::int32_t value)
    {
        FProp.Default = value;
        return *this;
    }
    TPropertyBuilder& Stored(bool stored)
    {
        FProp.StoredProc = stored ? 1 : 0;
        return *this;
    }

private:
    TPropInfo& FProp;
};

template <class T> class TClassBuilder {
public:
    explicit TClassBuilder(TMetaClass& meta) : FMeta(meta) {}

    // A field alone is read and written; a getter alone makes the property read-only.
    template <class G> TPropertyBuilder Property(std::string_view name, G getter)
    {
        if constexpr (std::is_member_object_pointer_v<G>)
            return Property(name, getter, getter);
        else
            return Property(name, getter, nullptr);
    }

    template <class G, class S> TPropertyBuilder Property(std::string_view name, G getter, S setter)
    {
        using namespace builder_detail;
        using V = typename ValueOf<T, G, S>::Type;
        typename TTypedAccess<T, V>::TGet get;
        typename TTypedAccess<T, V>::TSet set;
        std::uint32_t getCode = 0, setCode = 0;
        if constexpr (!std::is_null_pointer_v<G>) {
            static_assert(std::is_same_v<typename Getter<T, G>::Value, V>, "getter and setter disagree on the type");
            get = Getter<T, G>::Make(getter);
            getCode = CodeOf<T>(getter);
        }
        if constexpr (!std::is_null_pointer_v<S>) {
            static_assert(std::is_same_v<typename Setter<T, S>::Value, V>, "getter and setter disagree on the type");
            set = Setter<T, S>::Make(setter);
            setCode = CodeOf<T>(setter);
        }
        auto access = std::make_unique<TTypedAccess<T, V>>(std::move(get), std::move(set));
        TPropInfo& p = FMeta.NewProperty(name, TTypeTraits<V>::Ref(), std::move(access));
        p.GetProc = getCode;
        p.SetProc = setCode;
        return TPropertyBuilder(p);
    }

    // Publishes a method; events bind to it by name.
    template <auto Member> void Method(std::string_view name)
    {
        using Thunk = TMethodThunk<Member>;
        FMeta.AddMethod(name, Thunk::Code(), typeid(typename Thunk::Signature));
    }

    // Publishes a field holding an object, so that it can be found by name.
    template <class F, class C> void Field(std::string_view name, F* C::*field)
    {
        static_assert(std::is_base_of_v<TObject, F>);
        FMeta.AddField(name, builder_detail::FieldOffset<T>(field), F::StaticClass());
    }

private:
    TMetaClass& FMeta;
};

// Defines the class reference of Self, a class declared with DECLARE_CLASS
// (System.h), and opens the block that publishes its members with the
// builder p; Unit names the unit the class belongs to.
#define IMPLEMENT_CLASS(Self, Unit)                                                            \
    TClass Self::StaticClass()                                                                 \
    {                                                                                          \
        static const TMetaClass meta(                                                          \
            #Self, Self::inherited::StaticClass(), sizeof(Self), ::FactoryFor<Self>(),         \
            [](TMetaClass& m) {                                                                \
                TClassBuilder<Self> b(m);                                                      \
                Self::PublishMembers(b);                                                       \
            },                                                                                 \
            #Unit);                                                                            \
        return &meta;                                                                          \
    }                                                                                          \
    void Self::PublishMembers([[maybe_unused]] TClassBuilder<Self>& p)
