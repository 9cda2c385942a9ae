// The fixture classes of the synthetic object graphs: non-visual components
// whose class-typed properties point elsewhere in the graph, a non-component
// object that a component owns (with a chain of its own), and one component
// that publishes fifty class-typed properties.
#pragma once

#include "Classes.h"
#include "Controls.h"
#include "Forms.h"

#include <array>
#include <memory>

// A non-component object held by a property: a link to some component and,
// now and then, a further object of its own.
class TBenchLinkSettings : public TPersistent {
    DECLARE_CLASS(TBenchLinkSettings, TPersistent)
public:
    TBenchLinkSettings() = default;
    TComponent* FTarget = nullptr;
    std::unique_ptr<TBenchLinkSettings> FNext;
    AnsiString FNote;
    TBenchLinkSettings* Next() const { return FNext.get(); }
};

// A non-visual component with three class-typed properties: a component
// anywhere in the graph, a control of its own form and an owned object.
class TBenchLink : public TComponent {
    DECLARE_CLASS(TBenchLink, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FTarget = nullptr;
    TControl* FControl = nullptr;
    std::unique_ptr<TBenchLinkSettings> FData;
    AnsiString FCaption;
    TBenchLinkSettings* Data() const { return FData.get(); }
};

// A non-visual component that owns links and names one of them.
class TBenchGroup : public TComponent {
    DECLARE_CLASS(TBenchGroup, TComponent)
public:
    using TComponent::TComponent;
    TBenchLink* FCurrent = nullptr;
};

// A non-visual owner of non-visual components, as a data module is.
class TBenchModule : public TComponent {
    DECLARE_CLASS(TBenchModule, TComponent)
public:
    using TComponent::TComponent;
    TComponent* FPrimary = nullptr;
};

// Fifty class-typed properties, Ref00 to Ref49, each holding a component.
class TBenchWide : public TComponent {
    DECLARE_CLASS(TBenchWide, TComponent)
public:
    static constexpr int RefCount = 50;
    using TComponent::TComponent;
    TComponent* Ref(int index) const { return FRefs[std::size_t(index)]; }
    void SetRef(int index, TComponent* value) { FRefs[std::size_t(index)] = value; }

private:
    std::array<TComponent*, RefCount> FRefs{};
};

// The root of a graph: what the browser is opened over.
class TBenchRoot : public TComponent {
    DECLARE_CLASS(TBenchRoot, TComponent)
public:
    using TComponent::TComponent;
    TForm* FMainForm = nullptr;
    TBenchLinkSettings FSettings;
    TBenchLinkSettings* Settings() { return &FSettings; }
};
