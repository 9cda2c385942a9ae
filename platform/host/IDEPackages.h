// The IDE's packages: the modules it knows of (the default ones, those named
// on the command line and those added later) and which of them are loaded.
//
// Every refusal and failure is shown to the user with one ShowMessage and
// the IDE carries on; nothing here raises.
#pragma once

#include "PackageModule.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TIDEPackages {
public:
    struct TPackage {
        std::string FileName;                    // as it was named
        AnsiString Description;                  // from the manifest; "" when it cannot be read
        std::unique_ptr<TPackageModule> Module;  // none while not loaded
    };

    TIDEPackages() = default;
    // Unloads every package (UnloadAll).
    ~TIDEPackages();
    TIDEPackages(const TIDEPackages&) = delete;
    TIDEPackages& operator=(const TIDEPackages&) = delete;

    // Remembers the module without loading it.
    void Add(const std::string& fileName);
    // Remembers and loads the module: Initialize, the units' registrations.
    // False (after a message) when it is refused or loaded already.
    bool Load(const std::string& fileName);
    // Releases the module's wizards, calls its Finalize, frees what it left
    // behind and closes it. False (after a message) when it is not loaded, a
    // loaded package requires it, or its own code runs (it asked for this).
    bool Unload(const std::string& fileName);
    // Unloads every loaded package, the last loaded first.
    void UnloadAll();

    // In the order they became known.
    std::vector<const TPackage*> Packages() const;
    const TPackage* Find(const std::string& fileName) const;
    // The loaded packages' names (file names without folder and extension).
    std::vector<AnsiString> LoadedNames() const;

    // Runs after every change of the list or of what is loaded.
    std::function<void()> OnChange;

private:
    TPackage* FindPackage(const std::string& fileName);
    TPackage& Remember(const std::string& fileName);
    void Changed() const;

    std::vector<std::unique_ptr<TPackage>> FPackages;
    std::vector<TPackage*> FLoadOrder;  // loaded packages, first loaded first
};
