// A package for the benchmark of the browser in the IDE: its Help menu's
// "Bench graph of N components" puts the synthetic graph of that many
// components under the application, in place of the one before, so that the
// browser opened over the IDE shows it as a user's own objects would be.
// "Bench bare walk of the graph" walks the graph as the browser's tree does
// and builds nothing (BareWalk.h): the floor of a rebuild in the same
// process, over the same objects.
#include "BareWalk.h"
#include "Forms.h"
#include "ObjectGraph.h"
#include "SysInit.h"
#include "TestWizard.h"

#include <memory>

namespace {

std::unique_ptr<TObjectGraph> Graph;

void Build(int components)
{
    Graph.reset();
    Graph = std::make_unique<TObjectGraph>(components, 1);
    // The application owns the root as well while it shows; the root leaves
    // it again when the graph frees it.
    Application->InsertComponent(Graph->Root());
}

// The graph goes before the module does.
void Drop() { Graph.reset(); }

const TUnitInitEntry Units[] = {{nullptr, &Drop}};

} // namespace

VCL_PACKAGE_ENTRY_POINTS(Units)

namespace Benchgraphs {
void Register()
{
    for (const int components : {1000, 10000, 100000, 1000000}) {
        const AnsiString count = IntToStr(components);
        const TInterfacePtr<TTestWizard> wizard = MakeInterface<TTestWizard>(TTestWizardSetup{
            .Id = "Bench.Graph" + count,
            .Name = "Bench graph " + count,
            .MenuText = "Bench graph of " + count + " components",
            .OnExecute = [components](TTestWizard&) { Build(components); },
        });
        RegisterPackageWizard(wizard.Get());
    }
    const TInterfacePtr<TTestWizard> walk = MakeInterface<TTestWizard>(TTestWizardSetup{
        .Id = "Bench.BareWalk",
        .Name = "Bench bare walk",
        .MenuText = "Bench bare walk of the graph",
        .OnExecute = [](TTestWizard&) {
            if (Graph) static_cast<void>(BareWalk(Graph->Root()));
        },
    });
    RegisterPackageWizard(walk.Get());
}
} // namespace Benchgraphs
VCL_REGISTER_UNIT(Benchgraphs)
