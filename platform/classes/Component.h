// TPersistent and TComponent: the component model. An owner frees the
// components it owns; components that asked for it are told when another
// component goes away.
#pragma once

#include "ClassBuilder.h"
#include "Sets.h"
#include "SysUtils.h"
#include "System.h"
#include "TypInfo.h"

#include "FreeNotifies.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TFiler;

DECLARE_EXCEPTION(EComponentError, Exception)

enum TOperation { opInsert, opRemove };

DECLARE_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor,
             csUpdating, csFixups)
DECLARE_SET(TComponentState, TComponentStateItem)

class TPersistent : public TObject {
    DECLARE_CLASS(TPersistent, TObject)
public:
    TPersistent() = default;
    ~TPersistent() override;
    // Copies source's state into this object; raises EConvertError when the
    // two classes cannot be assigned to each other.
    virtual void Assign(const TPersistent* source);

    // Declares the values a window description may give this object beyond
    // its published properties (a list of strings, binary data, ...).
    virtual void DefineProperties(TFiler* filer);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

class TComponent : public TPersistent {
    DECLARE_CLASS(TComponent, TPersistent)
public:
    using TOwnerArg = TComponent;

    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int GetComponentCount() const { return int(FComponents.size()); }
    int ComponentCount() const { return GetComponentCount(); }
    // Raises EListError when index is out of range.
    TComponent* GetComponent(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(std::string_view name) const;

    const AnsiString& Name() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or that
    // another component of the same owner bears already.
    virtual void SetName(const AnsiString& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    TComponentState ComponentState() const { return FComponentState; }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees every owned component, last first.
    void DestroyComponents();

    // Asks to be told (Notification with opRemove) when component is freed;
    // the link is mutual, and made once however often it is asked for.
    // Constant time, however many links either side has.
    void FreeNotification(TComponent* component);
    // Ends the link on both sides.
    void RemoveFreeNotification(TComponent* component);

    // Called once a window description has set every property.
    virtual void Loaded();
    void SetLoading(bool loading);

    // Where a component nests in a window description. The reader hands each
    // nested component the one it is written in; components that have a
    // parent of their own (controls) take it, the others ignore it.
    virtual void SetParentComponent(TComponent* parent);
    virtual TComponent* GetParentComponent() const;

    // The designer's position of a component without one of its own: Left in
    // the low 16 bits, Top in the high 16 bits. Descriptions give it as Left
    // and Top on components that do not publish those properties.
    std::int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(std::int32_t info) { FDesignInfo = info; }
    void DefineProperties(TFiler* filer) override;

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    void ValidateRename(TComponent* component, std::string_view currentName, std::string_view newName) const;

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void NotifyAll(TComponent* component, TOperation operation);
    void ClearFieldOf(TComponent* component);
    // The owned components by upper-case name, for FindComponent.
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);

    TComponent* FOwner = nullptr;
    AnsiString FName;
    int FTag = 0;
    std::int32_t FDesignInfo = 0;
    TComponentState FComponentState;
    std::vector<TComponent*> FComponents;
    std::unordered_map<AnsiString, TComponent*> FNames;  // named owned components, by upper-case name
    std::uint64_t FComponentsChanges = 0;  // counts inserts and removals
    TFreeNotifies FFreeNotifies;
};

bool IsValidIdent(std::string_view ident);
