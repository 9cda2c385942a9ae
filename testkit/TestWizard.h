// The one wizard of the tests: the identity, state and Execute action it is
// given, counting the references it hands out and takes back and its
// Executes. It frees itself on its last Release; what it did is kept in a
// tally, its own or one the test holds, so that the test can still read it
// once the wizard is gone.
//
// A test package compiles this same code into its module (it links the
// object library vcl_test_wizard, built for a module's hidden visibility), so
// that the wizard's code is the package's own and goes when it is unloaded.
//
// The methods stay overridable: a test that needs one of them to fail
// derives, and calls this class for everything else.
#pragma once

#include "Interfaced.h"
#include "ToolsAPI.h"

#include <cstdint>
#include <functional>

class TTestWizard;

// What a wizard did. The counts are the wizard's calls, not its references:
// a QueryInterface that answers adds one AddRef.
struct TWizardTally {
    int AddRefs = 0;
    int Releases = 0;
    int Executes = 0;
    bool Destroyed = false;
};

struct TTestWizardSetup {
    AnsiString Id = "Test.Wizard";
    AnsiString Name = "Test Wizard";
    AnsiString MenuText = "Test Wizard Command";
    TWizardState State{wsEnabled};
    // Whether it answers for IOTAMenuWizard; it is an IOTAWizard always.
    bool Menu = true;
    // Runs on each Execute, once the Execute is counted.
    std::function<void(TTestWizard&)> OnExecute{};
    // Runs in the destructor, once Destroyed is set.
    std::function<void()> OnDestroy{};
    // Where it counts; none: a tally of its own.
    TWizardTally* Tally = nullptr;
};

// Its reference counting is TInterfaced's, counted on the way.
class TTestWizard : public TInterfaced<IOTAMenuWizard> {
public:
    explicit TTestWizard(TTestWizardSetup setup = {});
    ~TTestWizard() override;

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override;
    AnsiString GetName() override;
    TWizardState GetState() override;
    void Execute() override;
    AnsiString GetMenuText() override;

    // The references held on it now.
    int RefCount() const { return TInterfaced::RefCount; }
    const TWizardTally& Tally() const { return FTally; }

private:
    TTestWizardSetup FSetup;
    TWizardTally FOwnTally;
    TWizardTally& FTally;
};
