// TObject, the root of the class tree, and class references.
//
// Every class of the library declares itself with two macros:
//
//   class TFoo : public TComponent {
//       DECLARE_CLASS(TFoo, TComponent)
//   public:
//       ...
//   };
//
//   IMPLEMENT_CLASS(TFoo, Unit) {          // in the .cpp, beside the methods
//       p.Property("Caption", &TFoo::GetCaption, &TFoo::SetCaption);
//       p.Method<&TFoo::Button1Click>("Button1Click");
//       p.Field("Button1", &TFoo::Button1);
//   }
//
// The block after IMPLEMENT_CLASS lists the published members; it runs once,
// the first time the class's published members are needed. IMPLEMENT_CLASS
// is defined with the builder it needs, in ClassBuilder.h, which the
// headers of TPersistent and TComponent (Classes.h, and every unit above:
// Controls.h, Forms.h, ...) bring in.
#pragma once

#include "SysTypes.h"
#include "TypeRecords.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class TObject;
template <class T> class TClassBuilder;
namespace ObjectLife {
struct TRecord;
}

struct TPublishedMethod {
    ShortString Name;
    void* Code = nullptr;
    const std::type_info* Signature = nullptr;  // the method's parameter list
};

struct TPublishedField {
    ShortString Name;
    std::ptrdiff_t Offset = 0;
    TClass FieldClass = nullptr;  // the declared class of the field
};

// The record behind a class reference.
class TMetaClass {
public:
    using TFactory = TObject* (*)(TObject* owner);
    using TPublisher = void (*)(TMetaClass&);

    TMetaClass(const char* name, TClass parent, std::size_t instanceSize, TFactory factory,
               TPublisher publish, const char* unitName);
    ~TMetaClass();
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    ShortString ClassName() const { return FInfo.Name; }
    TClass ClassParent() const { return FParent; }
    // The class's type information; none for TObject itself.
    PTypeInfo ClassInfo() const { return FParent ? &FInfo : nullptr; }
    PPTypeInfo ClassInfoRef() const { return &FInfoRef; }
    bool InheritsFrom(TClass other) const;
    std::size_t InstanceSize() const { return FInstanceSize; }

    // The virtual constructor: creates an instance with the given owner
    // (ignored by classes that take none). Raises EInvalidOperation for a
    // class that cannot be created this way (abstract, or no such
    // constructor) and for an owner that is not of the class's owner type.
    bool CanCreate() const { return FFactory != nullptr; }
    TObject* Create(TObject* owner = nullptr) const;

    void* MethodAddress(std::string_view name) const;
    ShortString MethodName(const void* code) const;
    const TPublishedMethod* FindMethod(std::string_view name) const;
    const TPublishedField* FindField(std::string_view name) const;

    // Published properties, ancestors' included, sorted by name ignoring case;
    // a property re-published by a descendant replaces the ancestor's.
    std::span<const PPropInfo> Properties() const;
    PPropInfo FindProperty(std::string_view name) const;

    // Building (TClassBuilder only).
    TPropInfo& NewProperty(std::string_view name, PPTypeInfo type, std::unique_ptr<TPropAccess> access);
    void AddMethod(std::string_view name, void* code, const std::type_info& signature);
    void AddField(std::string_view name, std::ptrdiff_t offset, TClass fieldClass);

    void EnsurePublished() const;

private:
    void Publish();

    TTypeInfo FInfo;
    PTypeInfo FInfoRef = &FInfo;
    TClass FParent;
    std::size_t FInstanceSize;
    TFactory FFactory;
    TPublisher FPublisher;
    mutable std::once_flag FPublished;
    mutable std::atomic<bool> FPublishedDone{false};  // FPublished's work is over
    AnsiString FNameFault;  // a name the type information cannot hold whole
    std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
    std::vector<std::unique_ptr<TPropAccess>> FAccessors;
    std::vector<PPropInfo> FSorted;
    std::vector<TPublishedMethod> FMethods;
    std::vector<TPublishedField> FFields;
};

class TObject {
public:
    TObject() = default;
    // Announces the end of an object that ends without delete (ObjectLife.h).
    virtual ~TObject();

    // Freeing an object with delete announces its end to those who watch it
    // while it still stands whole, then runs its destructors and frees it,
    // wherever the object's TObject part lies in it.
    static void operator delete(TObject* object, std::destroying_delete_t);
    // Objects are allocated and freed as a pair of their own (the plain
    // delete frees the memory of an object whose constructor failed).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
    // What delete does after announcing the end; for classes with a delete
    // of their own, which announce first.
    static void DestroyAndFree(TObject* object);

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }

    ShortString ClassName() const { return ClassType()->ClassName(); }
    TClass ClassParent() const { return ClassType()->ClassParent(); }
    PTypeInfo ClassInfo() const { return ClassType()->ClassInfo(); }
    bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }
    std::size_t InstanceSize() const { return ClassType()->InstanceSize(); }
    void* MethodAddress(std::string_view name) const { return ClassType()->MethodAddress(name); }
    ShortString MethodName(const void* code) const { return ClassType()->MethodName(code); }
    // The address of a published field of this object, or none.
    void* FieldAddress(std::string_view name);

protected:
    // A copy is a new object: nobody watches it yet.
    TObject(const TObject&) {}
    TObject& operator=(const TObject&) { return *this; }

    template <class T> friend class TClassBuilder;

private:
    friend struct ObjectLife::TRecord;
    // Its watchers and weak references, from the first of them on.
    mutable ObjectLife::TRecord* FLife = nullptr;
};

// The class reference of T.
template <class T> TClass __classid() { return T::StaticClass(); }

// object as a T when it is one (none for none), by its class record: a few
// steps up the parent chain, where dynamic_cast compares type names across
// the modules.
template <class T> T* ClassCast(TObject* object)
{
    return object && object->InheritsFrom(__classid<T>()) ? static_cast<T*>(object) : nullptr;
}
template <class T> const T* ClassCast(const TObject* object)
{
    return object && object->InheritsFrom(__classid<T>()) ? static_cast<const T*>(object) : nullptr;
}

// The virtual constructor behind TMetaClass::Create. Classes that name an
// owner type (TComponent does) are built with their owner.
template <class T> constexpr bool IsOwnerConstructible = [] {
    if constexpr (requires { typename T::TOwnerArg; })
        return std::is_constructible_v<T, typename T::TOwnerArg*>;
    else
        return false;
}();

// Raises EInvalidOperation: owner cannot own instances of cls.
[[noreturn]] void RaiseWrongOwner(TClass cls, const TObject* owner);

template <class T> TObject* DefaultFactory(TObject* owner)
{
    if constexpr (IsOwnerConstructible<T>) {
        // An owner that could not take the new object would leave it owned by nobody.
        auto* const typed = dynamic_cast<typename T::TOwnerArg*>(owner);
        if (owner && !typed) RaiseWrongOwner(T::StaticClass(), owner);
        return new T(typed);
    } else {
        return new T();
    }
}

template <class T> TMetaClass::TFactory FactoryFor()
{
    if constexpr (!std::is_abstract_v<T> && (IsOwnerConstructible<T> || std::is_default_constructible_v<T>))
        return &DefaultFactory<T>;
    else
        return nullptr;
}

#define DECLARE_CLASS(Self, Parent)                                                            \
public:                                                                                        \
    using inherited = Parent;                                                                  \
    static TClass StaticClass();                                                               \
    TClass ClassType() const override { return Self::StaticClass(); }                          \
    static void PublishMembers(TClassBuilder<Self>& p);                                        \
                                                                                               \
private:
