#include "Component.h"

#include "ClassBuilder.h"
#include "Filer.h"

#include <algorithm>

IMPLEMENT_CLASS(EComponentError, Classes) {}

IMPLEMENT_CLASS(TPersistent, Classes) {}

TPersistent::~TPersistent() = default;

void TPersistent::Assign(const TPersistent* source)
{
    if (source) {
        source->AssignTo(this);
        return;
    }
    AssignTo(this);
}

void TPersistent::DefineProperties(TFiler*) {}

void TPersistent::AssignTo(TPersistent* dest) const
{
    const AnsiString from = ClassType() == dest->ClassType() && this == dest ? AnsiString("nil") : ClassName().Str();
    throw EConvertError("Cannot assign a " + from + " to a " + dest->ClassName().Str());
}

IMPLEMENT_CLASS(TComponent, Classes)
{
    p.Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    p.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

bool IsValidIdent(std::string_view ident)
{
    if (ident.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(ident[0])) return false;
    return std::all_of(ident.begin() + 1, ident.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    FComponentState << csDestroying;
    // Tell everyone who asked; each may ask to stop being told meanwhile.
    while (!FFreeNotifies.Empty()) {
        TComponent* other = FFreeNotifies.TakeLast();
        other->FFreeNotifies.Remove(this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::GetComponent(int index) const
{
    if (index < 0 || index >= int(FComponents.size()))
        throw EListError(Format("List index out of bounds (%d)", index));
    return FComponents[std::size_t(index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner) return -1;
    const auto& list = FOwner->FComponents;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty()) return nullptr;
    const auto it = FNames.find(UpperCase(name));
    return it == FNames.end() ? nullptr : it->second;
}

void TComponent::ValidateRename(TComponent* component, std::string_view currentName, std::string_view newName) const
{
    if (!newName.empty() && !SameText(currentName, newName) && FindComponent(newName) != component &&
        FindComponent(newName) != nullptr)
        throw EComponentError("A component named " + AnsiString(newName) + " already exists");
}

void TComponent::SetName(const AnsiString& name)
{
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    if (FOwner) FOwner->ValidateRename(this, FName, name);
    if (FOwner) FOwner->UnindexName(this);
    FName = name;
    if (FOwner) FOwner->IndexName(this);
}

void TComponent::IndexName(TComponent* component)
{
    if (!component->FName.empty()) FNames.emplace(UpperCase(component->FName), component);
}

void TComponent::UnindexName(TComponent* component)
{
    if (component->FName.empty()) return;
    const auto it = FNames.find(UpperCase(component->FName));
    if (it != FNames.end() && it->second == component) FNames.erase(it);
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this) return;
    ValidateRename(component, {}, component->FName);
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    NotifyAll(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this) return;
    NotifyAll(component, opRemove);
    ClearFieldOf(component);
    Remove(component);
}

// A published field named after a component that leaves stops pointing at it.
void TComponent::ClearFieldOf(TComponent* component)
{
    if (component->FName.empty()) return;
    auto* field = static_cast<TObject**>(FieldAddress(component->FName));
    if (field && *field == component) *field = nullptr;
}

void TComponent::Insert(TComponent* component)
{
    FComponents.push_back(component);
    IndexName(component);
    ++FComponentsChanges;
    component->FOwner = this;
}

// Searched from the back: DestroyComponents removes the last one, and a
// component is listed once, so each removal there costs nothing to find.
void TComponent::Remove(TComponent* component)
{
    const auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
    UnindexName(component);
    ++FComponentsChanges;
    component->FOwner = nullptr;
}

void TComponent::NotifyAll(TComponent* component, TOperation operation)
{
    Notification(component, operation);
    // A component that receives the news may free others: walk a copy and,
    // once the list has changed, pass over those no longer in it. Looking
    // them up only then keeps building and freeing a large tree quadratic.
    const std::vector<TComponent*> owned = FComponents;
    const std::uint64_t changes = FComponentsChanges;
    for (TComponent* c : owned) {
        if (c == component) continue;
        if (FComponentsChanges != changes && std::find(FComponents.begin(), FComponents.end(), c) == FComponents.end())
            continue;
        c->Notification(component, operation);
    }
}

namespace {

// Freeing the top of a long ownership chain nests one destructor per level.
// Below a certain depth, the components that a destructor would free are
// taken from their owner as usual but wait for the outermost
// DestroyComponents of the thread, which frees them before it returns: the
// stack stays bounded, and whoever frees an owner still finds everything
// it owned gone once that returns.
struct TDestroyNesting {
    static constexpr int Limit = 128;
    int Depth = 0;
    std::vector<TComponent*> Waiting;
};

TDestroyNesting& DestroyNesting()
{
    static thread_local TDestroyNesting nesting;
    return nesting;
}

} // namespace

void TComponent::DestroyComponents()
{
    TDestroyNesting& nesting = DestroyNesting();
    if (nesting.Depth >= TDestroyNesting::Limit) {
        // Those that wait live on a while without their owner.
        while (!FComponents.empty()) {
            TComponent* last = FComponents.back();
            Remove(last);
            nesting.Waiting.push_back(last);
        }
        return;
    }
    ++nesting.Depth;
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        Remove(last);
        delete last;
    }
    if (nesting.Depth == 1) {
        while (!nesting.Waiting.empty()) {
            TComponent* waiting = nesting.Waiting.back();
            nesting.Waiting.pop_back();
            delete waiting;
        }
    }
    --nesting.Depth;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this) return;
    // The link is mutual: the shorter side tells whether it is there.
    const bool linked = component->FFreeNotifies.Count() < FFreeNotifies.Count()
                            ? component->FFreeNotifies.Contains(this)
                            : FFreeNotifies.Contains(component);
    if (linked) return;
    FFreeNotifies.Append(component);
    component->FFreeNotifies.Append(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component) return;
    FFreeNotifies.Remove(component);
    component->FFreeNotifies.Remove(this);
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // A component that leaves (its owner, or for good) is linked no more,
    // on neither side: a link left on its side would outlive this one.
    if (operation == opRemove && component) RemoveFreeNotification(component);
}

void TComponent::SetParentComponent(TComponent*) {}

TComponent* TComponent::GetParentComponent() const { return nullptr; }

void TComponent::DefineProperties(TFiler* filer)
{
    TPersistent::DefineProperties(filer);
    filer->DefineProperty("Left", [this](TReader& reader) {
        const auto left = std::uint32_t(reader.ReadInteger()) & 0xFFFFu;
        FDesignInfo = std::int32_t((std::uint32_t(FDesignInfo) & 0xFFFF0000u) | left);
    });
    filer->DefineProperty("Top", [this](TReader& reader) {
        const auto top = std::uint32_t(reader.ReadInteger()) << 16;
        FDesignInfo = std::int32_t((std::uint32_t(FDesignInfo) & 0xFFFFu) | top);
    });
}

void TComponent::Loaded() { FComponentState >> csLoading; }

void TComponent::SetLoading(bool loading)
{
    if (loading)
        FComponentState << csLoading;
    else
        FComponentState >> csLoading;
}
