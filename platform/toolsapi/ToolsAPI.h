// The IDE's add-in interfaces, as the IDE and its packages see them.
//
// IUnknown -> IOTANotifier -> IOTAWizard -> IOTAMenuWizard is one chain of
// pure virtual classes: one pointer to a menu wizard serves as a pointer to
// each of the four, and the virtual table slots are, in order:
//
//    0 QueryInterface   1 AddRef        2 Release          (IUnknown)
//    3 AfterSave        4 BeforeSave    5 Destroyed        6 Modified   (IOTANotifier)
//    7 GetIDString      8 GetName       9 GetState        10 Execute    (IOTAWizard)
//   11 GetMenuText                                         (IOTAMenuWizard)
//
// An implementing class's own virtual destructor follows in slot 12.
//
// A wizard implements the chain most easily on TInterfaced (Interfaced.h),
// which counts its references and answers QueryInterface.
//
// The running IDE publishes its services object with SetIDEServices; a
// package asks it for the service interfaces it needs (IOTAWizardServices)
// through QueryInterface, or registers its wizards with
// RegisterPackageWizard.
#pragma once

#include "InterfacePtr.h"
#include "Sets.h"
#include "SysUtils.h"
#include "TypInfo.h"
#include "Unknwn.h"

DECLARE_ENUM(TWizardStateItem, wsEnabled, wsChecked)
DECLARE_SET(TWizardState, TWizardStateItem)

class IOTANotifier : public IUnknown {
public:
    using TExtends = IUnknown;
    static constexpr GUID IID = MakeGUID("F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3");

    virtual void AfterSave() = 0;
    virtual void BeforeSave() = 0;
    virtual void Destroyed() = 0;
    virtual void Modified() = 0;

protected:
    ~IOTANotifier() = default;
};

class IOTAWizard : public IOTANotifier {
public:
    using TExtends = IOTANotifier;
    static constexpr GUID IID = MakeGUID("B75C0CE0-EEA6-11D1-9504-00608CCBF153");

    // A unique identification, by convention "Company.Name".
    virtual AnsiString GetIDString() = 0;
    virtual AnsiString GetName() = 0;
    virtual TWizardState GetState() = 0;
    // Runs the wizard: for a menu wizard, the user chose its command.
    virtual void Execute() = 0;

protected:
    ~IOTAWizard() = default;
};

class IOTAMenuWizard : public IOTAWizard {
public:
    using TExtends = IOTAWizard;
    static constexpr GUID IID = MakeGUID("B75C0CE2-EEA6-11D1-9504-00608CCBF153");

    // The caption of the wizard's command in the IDE's menu.
    virtual AnsiString GetMenuText() = 0;

protected:
    ~IOTAMenuWizard() = default;
};

// The IDE's register of wizards. It holds a reference to each wizard it
// keeps, and releases it when the wizard is removed.
class IOTAWizardServices : public IUnknown {
public:
    using TExtends = IUnknown;
    static constexpr GUID IID = MakeGUID("5E0B4A71-3C2D-4F86-9A1E-7D3B60C2F415");

    // Registers a wizard and returns its index, which RemoveWizard takes;
    // a negative index means the IDE refused the wizard.
    virtual int AddWizard(IOTAWizard* wizard) = 0;
    virtual void RemoveWizard(int index) = 0;

protected:
    ~IOTAWizardServices() = default;
};

// The running IDE's services object; none while no IDE runs. The IDE sets
// it when it starts and clears it (sets none) before it stops; the platform
// holds a reference while it is set.
void SetIDEServices(IUnknown* services);
TInterfacePtr<IUnknown> IDEServices();

// Sets the IDE services for a scope and puts the previous ones back after.
class TIDEServicesScope {
public:
    explicit TIDEServicesScope(IUnknown* services) : FPrevious(IDEServices()) { SetIDEServices(services); }
    ~TIDEServicesScope() { SetIDEServices(FPrevious.Get()); }
    TIDEServicesScope(const TIDEServicesScope&) = delete;
    TIDEServicesScope& operator=(const TIDEServicesScope&) = delete;

private:
    TInterfacePtr<IUnknown> FPrevious;
};

// Hands wizard to the running IDE's wizard services, which take a reference
// of their own. Raises Exception when no IDE runs, when the IDE offers no
// wizard services, or when it refuses the wizard; what the wizard or the
// services throw while it is registered passes on. Whenever it raises, the
// wizard is not registered.
void RegisterPackageWizard(IOTAWizard* wizard);
