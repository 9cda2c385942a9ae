#include "ObjectGraph.h"

#include "ExtCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <unordered_map>

namespace {

// Names a component after its class, most of them with a word of what it
// is for, and a running number per owner and name: Label1, ButtonSave1,
// PanelCustomerDetails2, ... Names as long as a real project's make captions
// as long as the IDE's own tree has (about 19 bytes, three in five beyond
// what a string holds without the heap); bare class names alone would make
// them shorter and the tree cheaper than in use.
class TNamer {
public:
    void Name(TComponent* component)
    {
        static constexpr const char* Purposes[] = {
            "Save",    "Open",    "Customer", "Address",  "Status",   "OrderDetails", "Search",  "Options",
            "Preview", "Summary", "Invoice",  "Settings", "Toolbar",  "Navigation",   "Filter",  "Totals",
        };
        std::string base = component->ClassName().Str().substr(1);
        // Drawn from the class and how many of it this owner has: the same
        // for every run, and not the same words in every form.
        std::uint32_t pick = 2166136261u;
        for (const char c : base + std::to_string(FClassCount[base]++)) pick = (pick ^ std::uint8_t(c)) * 16777619u;
        if (pick % 100 < 90) base += Purposes[(pick >> 8) % std::size(Purposes)];
        component->SetName(base + std::to_string(++FNext[base]));
    }

private:
    std::unordered_map<std::string, int> FNext;
    std::unordered_map<std::string, int> FClassCount;
};

// Builds one graph; the budget counts components still to make.
class TGraphBuilder {
public:
    TGraphBuilder(unsigned seed, std::vector<TComponent*>& all, std::vector<TObject*>& objects)
        : FRandom(seed), FAll(all), FObjects(objects)
    {
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    template <class T> T* Make(TComponent* owner, TNamer& namer, bool named = true)
    {
        auto* component = new T(owner);
        if (named) namer.Name(component);
        FAll.push_back(component);
        return component;
    }

    // A form holding about size components (the form itself included).
    TForm* MakeForm(TComponent* root, TNamer& rootNames, int size)
    {
        TForm* form = Make<TForm>(root, rootNames);
        TNamer names;
        int budget = size - 1;
        // A popup menu owns its unnamed root item: two components.
        TPopupMenu* popup = nullptr;
        if (budget >= 2) {
            popup = Make<TPopupMenu>(form, names);
            FAll.push_back(popup->Items());
            budget -= 2;
        }
        std::vector<TControl*> controls;
        std::vector<TBenchLink*> links;
        while (budget > 0) {
            const int pick = Uniform(1, 100);
            if (pick <= 32) {
                controls.push_back(Make<TLabel>(form, names, !Chance(3)));
                --budget;
            } else if (pick <= 52) {
                controls.push_back(Make<TButton>(form, names));
                --budget;
            } else if (pick <= 67) {
                TPanel* panel = Make<TPanel>(form, names);
                controls.push_back(panel);
                --budget;
                // Some panels own labels of their own, as a frame does.
                if (budget > 0 && Chance(20)) {
                    TNamer inner;
                    for (int n = std::min(budget, Uniform(2, 4)); n > 0; --n, --budget)
                        controls.push_back(Make<TLabel>(panel, inner));
                }
            } else if (pick <= 92) {
                links.push_back(Make<TBenchLink>(form, names));
                --budget;
            } else {
                auto* group = Make<TBenchGroup>(form, names);
                --budget;
                TNamer inner;
                for (int n = std::min(budget, Uniform(2, 5)); n > 0; --n, --budget) {
                    links.push_back(Make<TBenchLink>(group, inner));
                    if (!group->FCurrent) group->FCurrent = links.back();
                }
            }
        }
        for (TControl* control : controls)
            if (popup && Chance(10)) control->SetPopupMenu(popup);
        for (TBenchLink* link : links) {
            FPendingLinks.push_back(link);
            if (!controls.empty()) link->FControl = controls[std::size_t(Uniform(0, int(controls.size()) - 1))];
        }
        return form;
    }

    // A non-visual module holding size components (itself included).
    TBenchModule* MakeModule(TComponent* root, TNamer& rootNames, int size)
    {
        auto* module = Make<TBenchModule>(root, rootNames);
        TNamer names;
        for (int budget = size - 1; budget > 0;) {
            if (Chance(85) || budget == 1) {
                FPendingLinks.push_back(Make<TBenchLink>(module, names));
                --budget;
            } else {
                auto* group = Make<TBenchGroup>(module, names);
                --budget;
                TNamer inner;
                for (int n = std::min(budget, Uniform(2, 5)); n > 0; --n, --budget) {
                    FPendingLinks.push_back(Make<TBenchLink>(group, inner));
                    if (!group->FCurrent) group->FCurrent = FPendingLinks.back();
                }
            }
            if (!module->FPrimary) module->FPrimary = FAll.back();
        }
        return module;
    }

    TComponent* AnyComponent() { return FAll[std::size_t(Uniform(0, int(FAll.size()) - 1))]; }

    TBenchLinkSettings* NewData(TBenchLinkSettings* data)
    {
        data->FTarget = AnyComponent();
        data->FNote = "note";
        FObjects.push_back(data);
        if (Chance(30)) {
            data->FNext = std::make_unique<TBenchLinkSettings>();
            NewData(data->FNext.get());
        }
        return data;
    }

    // Once every component exists: targets anywhere in the graph.
    void LinkAcross()
    {
        for (TBenchLink* link : FPendingLinks) {
            link->FTarget = AnyComponent();
            link->FCaption = link->Name();
            link->FData = std::make_unique<TBenchLinkSettings>();
            NewData(link->FData.get());
        }
    }

private:
    std::mt19937 FRandom;
    std::vector<TComponent*>& FAll;
    std::vector<TObject*>& FObjects;
    std::vector<TBenchLink*> FPendingLinks;
};

std::map<int, std::unique_ptr<TObjectGraph>>& Graphs()
{
    static std::map<int, std::unique_ptr<TObjectGraph>> graphs;
    return graphs;
}

} // namespace

TObjectGraph::TObjectGraph(int components, unsigned seed) : FRoot(std::make_unique<TBenchRoot>(nullptr))
{
    FRoot->SetName("BenchRoot");
    FComponents.reserve(std::size_t(components));
    TGraphBuilder b(seed, FComponents, FObjects);
    TNamer names;
    FWide = b.Make<TBenchWide>(FRoot.get(), names);
    for (int owner = 0; int(FComponents.size()) < components; ++owner) {
        const int size = std::min(b.Uniform(20, 200), components - int(FComponents.size()));
        if (owner % 10 == 9)
            b.MakeModule(FRoot.get(), names, size);
        else
            FForms.push_back(b.MakeForm(FRoot.get(), names, size));
    }
    b.LinkAcross();
    for (int i = 0; i < TBenchWide::RefCount; ++i) FWide->SetRef(i, b.AnyComponent());
    FRoot->FMainForm = FForms.empty() ? nullptr : FForms.front();
    b.NewData(&FRoot->FSettings);
}

TObjectGraph::~TObjectGraph() = default;

TObjectGraph& GraphOf(int components)
{
    auto& graph = Graphs()[components];
    if (!graph) graph = std::make_unique<TObjectGraph>(components, 1);
    return *graph;
}

void ReleaseGraphs() { Graphs().clear(); }
