#include "System.h"

#include "ClassBuilder.h"
#include "ObjectLife.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <algorithm>

namespace {

// What is wrong with a name the type information cannot hold whole; empty
// for one it can.
AnsiString NameFault(std::string_view name, const char* what, std::string_view owner)
{
    if (name.size() <= ShortString::MaxLength) return {};
    // The start of the name, cut before a character, and its length.
    const ShortString start(name.substr(0, 64));
    return AnsiString(what) + " " + start.Str() + "... of " + AnsiString(owner) + " is " +
           std::to_string(name.size()) + " bytes long; a name holds at most 255";
}

// A name the type information holds whole; a longer one is refused, never cut.
ShortString WholeName(std::string_view name, const char* what, std::string_view owner)
{
    if (const AnsiString fault = NameFault(name, what, owner); !fault.empty()) throw EPropertyError(fault);
    return ShortString(name);
}

} // namespace

TMetaClass::TMetaClass(const char* name, TClass parent, std::size_t instanceSize, TFactory factory,
                       TPublisher publish, const char* unitName)
    : FParent(parent), FInstanceSize(instanceSize), FFactory(factory), FPublisher(publish)
{
    FInfo.Kind = tkClass;
    // A class is made before anything can be told: a name too long is kept
    // as a fault that its publishing, and so its registration, raises.
    FNameFault = NameFault(name, "The class name", AnsiString("unit ") + (unitName ? unitName : "?"));
    FInfo.Name = name;
    FInfo.Data.ClassType = this;
    FInfo.Data.ParentInfo = parent ? parent->ClassInfoRef() : nullptr;
    FInfo.Data.UnitName = unitName;
}

TMetaClass::~TMetaClass() = default;

// A class counts as its own descendant, and a null other gives false, since the walk ends before
// comparing it.
bool TMetaClass::InheritsFrom(TClass other) const
{
    for (TClass c = this; c; c = c->FParent)
        if (c == other) return true;
    return false;
}

TObject* TMetaClass::Create(TObject* owner) const
{
    if (!FFactory) throw EInvalidOperation("Cannot create an instance of class " + ClassName());
    return FFactory(owner);
}

// Needs a non-null owner, whose class goes into the message.
void RaiseWrongOwner(TClass cls, const TObject* owner)
{
    throw EInvalidOperation("A " + owner->ClassName() + " cannot own a " + cls->ClassName());
}

void TMetaClass::EnsurePublished() const
{
    // Asked at every property look-up: after the first, the flag spares
    // call_once its thread-local bookkeeping.
    if (FPublishedDone.load(std::memory_order_acquire)) return;
    std::call_once(FPublished, [this] { const_cast<TMetaClass*>(this)->Publish(); });
    FPublishedDone.store(true, std::memory_order_release);
}

void TMetaClass::Publish()
{
    if (!FNameFault.empty()) throw EPropertyError(FNameFault);
    // Ancestors first: their lists are the start of ours.
    std::vector<PPropInfo> all;
    if (FParent) {
        FParent->EnsurePublished();
        all.assign(FParent->FSorted.begin(), FParent->FSorted.end());
        std::sort(all.begin(), all.end(), [](PPropInfo a, PPropInfo b) { return a->NameIndex < b->NameIndex; });
        // Methods and fields keep the order ancestors first, own last; the
        // lookups search from the end, so a name published again here hides
        // the ancestor's for FindMethod/FindField, while MethodName still
        // names the ancestor's code (an event may be bound to it).
        FMethods = FParent->FMethods;
        FFields = FParent->FFields;
    }
    if (FPublisher) {
        try {
            FPublisher(*this);
        } catch (...) {
            // Nothing half published stays: the next look publishes anew, and fails the same way.
            FOwnProps.clear();
            FAccessors.clear();
            FMethods.clear();
            FFields.clear();
            throw;
        }
    }

    // A name published again (by this class or an ancestor) keeps its slot,
    // and the latest record takes it.
    for (auto& own : FOwnProps) {
        auto same = std::find_if(all.begin(), all.end(),
                                 [&](PPropInfo p) { return CompareText(p->Name.View(), own->Name.View()) == 0; });
        if (same != all.end()) {
            own->NameIndex = (*same)->NameIndex;
            *same = own.get();
        } else {
            own->NameIndex = std::int16_t(all.size());
            all.push_back(own.get());
        }
    }

    std::stable_sort(all.begin(), all.end(),
                     [](PPropInfo a, PPropInfo b) { return CompareText(a->Name.View(), b->Name.View()) < 0; });
    FSorted = std::move(all);
    FInfo.Data.PropCount = std::int16_t(FSorted.size());
}

std::span<const PPropInfo> TMetaClass::Properties() const
{
    EnsurePublished();
    return FSorted;
}

PPropInfo TMetaClass::FindProperty(std::string_view name) const
{
    for (PPropInfo p : Properties())
        if (CompareText(p->Name.View(), name) == 0) return p;
    return nullptr;
}

TPropInfo& TMetaClass::NewProperty(std::string_view name, PPTypeInfo type, std::unique_ptr<TPropAccess> access)
{
    auto p = std::make_unique<TPropInfo>();
    p->Name = WholeName(name, "The published property", FInfo.Name.View());
    p->TypeInfoRef = type;
    p->Access = access.get();
    FAccessors.push_back(std::move(access));
    FOwnProps.push_back(std::move(p));
    return *FOwnProps.back();
}

void TMetaClass::AddMethod(std::string_view name, void* code, const std::type_info& signature)
{
    FMethods.push_back({WholeName(name, "The published method", FInfo.Name.View()), code, &signature});
}

void TMetaClass::AddField(std::string_view name, std::ptrdiff_t offset, TClass fieldClass)
{
    FFields.push_back({WholeName(name, "The published field", FInfo.Name.View()), offset, fieldClass});
}

const TPublishedMethod* TMetaClass::FindMethod(std::string_view name) const
{
    EnsurePublished();
    for (auto it = FMethods.rbegin(); it != FMethods.rend(); ++it)
        if (!it->Name.IsEmpty() && CompareText(it->Name.View(), name) == 0) return &*it;
    return nullptr;
}

void* TMetaClass::MethodAddress(std::string_view name) const
{
    const TPublishedMethod* m = FindMethod(name);
    return m ? m->Code : nullptr;
}

ShortString TMetaClass::MethodName(const void* code) const
{
    EnsurePublished();
    if (!code) return {};
    for (auto it = FMethods.rbegin(); it != FMethods.rend(); ++it)
        if (it->Code == code && !it->Name.IsEmpty()) return it->Name;
    return {};
}

const TPublishedField* TMetaClass::FindField(std::string_view name) const
{
    EnsurePublished();
    for (auto it = FFields.rbegin(); it != FFields.rend(); ++it)
        if (!it->Name.IsEmpty() && CompareText(it->Name.View(), name) == 0) return &*it;
    return nullptr;
}

TClass TObject::StaticClass()
{
    static const TMetaClass meta("TObject", nullptr, sizeof(TObject), &DefaultFactory<TObject>, nullptr, "System");
    return &meta;
}

TObject::~TObject() { ObjectLife::ObjectDestroyed(*this); }

// As a destroying delete this gets the object before its destructors run, so AnnounceEnd still
// sees its full dynamic type. The language then leaves the destructor call to this function, hence
// DestroyAndFree.
void TObject::operator delete(TObject* object, std::destroying_delete_t)
{
    ObjectLife::AnnounceEnd(*object);
    DestroyAndFree(object);
}

void* TObject::operator new(std::size_t size) { return ::operator new(size); }

// Serves when a constructor throws inside a new expression: there is no finished object to
// announce or destroy, just memory to free.
void TObject::operator delete(void* memory) { ::operator delete(memory); }

void* TObject::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return ::operator new(size, std::nothrow);
}

void TObject::operator delete(void* memory, const std::nothrow_t&) noexcept { ::operator delete(memory, std::nothrow); }

void TObject::DestroyAndFree(TObject* object)
{
    // The whole object, found before its destructors change its dynamic type.
    void* const memory = dynamic_cast<void*>(object);
    object->~TObject();
    ::operator delete(memory);
}

// The offset is added to the address of the TObject part, so AddField must be given offsets
// counted from there. An unknown name gives null.
void* TObject::FieldAddress(std::string_view name)
{
    const TPublishedField* f = ClassType()->FindField(name);
    return f ? reinterpret_cast<char*>(this) + f->Offset : nullptr;
}
