#include "ObjectGraph.h"

#include "ExtCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <map>
#include <random>
#include <string>
#include <unordered_map>

namespace {

// Names a component after its class and a running number per owner and
// class: Label1, Label2, Button1, ...
class TNamer {
public:
    void Name(TComponent* component)
    {
        const std::string base = component->ClassName().Str().substr(1);
        component->SetName(base + std::to_string(++FNext[base]));
    }

private:
    std::unordered_map<std::string, int> FNext;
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

    TBenchData* NewData(TBenchData* data)
    {
        data->FTarget = AnyComponent();
        data->FNote = "note";
        FObjects.push_back(data);
        if (Chance(30)) {
            data->FNext = std::make_unique<TBenchData>();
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
            link->FData = std::make_unique<TBenchData>();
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
