/*
 * Keeps the list of known packages and, apart from it, the order in which the loaded ones were
 * loaded. FPackages owns the entries and never drops one while this object lives, so the raw
 * pointers in FLoadOrder stay valid as the list grows. Between calls, an entry is in FLoadOrder
 * exactly when its Module is set. Names are matched by the file they lead to rather than by
 * spelling, and OnChange runs once the lists are up to date.
 */
#include "IDEPackages.h"

#include "Dialogs.h"
#include "FailureText.h"
#include "OutsideText.h"

#include <algorithm>
#include <filesystem>

namespace {

// Two names of one file compare equal.
std::string FileKey(const std::string& fileName)
{
    // Without a working directory a relative name has no absolute form.
    std::error_code error;
    // From the folder /w, "a.bpl" and "./a.bpl" both become "/w/a.bpl", and symbolic links are
    // followed. A file that does not exist gets a key as well; on an error the name is compared as
    // it was given.
    const auto absolute = std::filesystem::absolute(fileName, error);
    if (error) return fileName;
    const auto path = std::filesystem::weakly_canonical(absolute, error);
    return error ? fileName : path.string();
}

// "/p/Base.bpl" gives "Base"; only the last extension goes, so "Base.1.bpl" gives "Base.1".
AnsiString PackageName(const std::string& fileName) { return std::filesystem::path(fileName).stem().string(); }

// A manifest that cannot be read is no failure here, as a package may be listed without being
// loadable. Load fills in an empty description later, from the loaded module.
AnsiString DescriptionOf(const std::string& fileName)
{
    try {
        return ReadPackageManifestFile(fileName).Description;
    } catch (...) {
        return {};
    }
}

} // namespace

TIDEPackages::~TIDEPackages() { UnloadAll(); }

// Keys are worked out anew on each search, so the answer follows the links and the working
// directory of the moment.
TIDEPackages::TPackage* TIDEPackages::FindPackage(const std::string& fileName)
{
    const std::string key = FileKey(fileName);
    for (const auto& package : FPackages)
        if (FileKey(package->FileName) == key) return package.get();
    return nullptr;
}

const TIDEPackages::TPackage* TIDEPackages::Find(const std::string& fileName) const
{
    return const_cast<TIDEPackages*>(this)->FindPackage(fileName);
}

TIDEPackages::TPackage& TIDEPackages::Remember(const std::string& fileName)
{
    // The reference stays good when more packages are added, since the list moves its pointers and
    // not the entries.
    if (TPackage* known = FindPackage(fileName)) return *known;
    FPackages.push_back(std::make_unique<TPackage>(TPackage{fileName, DescriptionOf(fileName), nullptr}));
    return *FPackages.back();
}

void TIDEPackages::Add(const std::string& fileName)
{
    // Remember does not say whether it added an entry; a grown list does. Naming a known package
    // again announces nothing.
    const std::size_t before = FPackages.size();
    Remember(fileName);
    if (FPackages.size() != before) Changed();
}

bool TIDEPackages::Load(const std::string& fileName)
{
    const std::size_t before = FPackages.size();
    TPackage& package = Remember(fileName);
    const bool added = FPackages.size() != before;
    if (package.Module) {
        ShowMessage("Package '" + PrintableText(package.FileName) + "' is loaded already");
        return false;
    }
    try {
        TPackageEnvironment environment;
        // The package being loaded is not among these names, as it joins FLoadOrder after its
        // module has been made.
        environment.Packages = LoadedNames();
        environment.ShowMessage = [](const AnsiString& text) { ShowMessage(text); };
        package.Module = std::make_unique<TPackageModule>(package.FileName, std::move(environment));
    } catch (const Exception& e) {
        // A package that fails to load stays listed without a module, so the list has changed only
        // if its entry is new.
        if (added) Changed();
        ShowMessage(e.Message());  // a refusal, naming the file and the reason
        return false;
    } catch (...) {
        if (added) Changed();
        ShowMessage("Cannot load package '" + PrintableText(package.FileName) +
                    "': " + PrintableText(FailureText(std::current_exception())));
        return false;
    }
    if (package.Description.empty()) package.Description = package.Module->Manifest().Description;
    FLoadOrder.push_back(&package);
    Changed();
    return true;
}

bool TIDEPackages::Unload(const std::string& fileName)
{
    TPackage* package = FindPackage(fileName);
    if (!package || !package->Module) {
        ShowMessage("Package '" + PrintableText(fileName) + "' is not loaded");
        return false;
    }
    if (package->Module->CodeIsRunning()) {
        // Its code would go while there are returns into it still to come.
        ShowMessage("Package '" + PrintableText(package->FileName) +
                    "' cannot be unloaded while its own code runs");
        return false;
    }
    const AnsiString name = PackageName(package->FileName);
    // Loaded packages alone can block an unload. SameText ignores case, so a package requiring
    // "base" holds "/p/Base.bpl" in place.
    for (const TPackage* other : FLoadOrder) {
        if (other == package) continue;
        for (const auto& required : other->Module->Manifest().Requires)
            if (SameText(required, name)) {
                ShowMessage("Package '" + PrintableText(package->FileName) + "' cannot be unloaded: package '" +
                            PrintableText(other->FileName) + "' requires it");
                return false;
            }
    }
    // Taken out before the module closes, so LoadedNames no longer reports it while its closing
    // code runs.
    std::erase(FLoadOrder, package);
    package->Module.reset();
    Changed();
    return true;
}

void TIDEPackages::UnloadAll()
{
    // With nothing loaded there is nothing to announce, so the destructor's call after an earlier
    // UnloadAll is silent.
    if (FLoadOrder.empty()) return;
    while (!FLoadOrder.empty()) {
        // Going backwards, a package loaded after the ones it requires is closed before them. It
        // leaves the order before its module goes, and the loop looks at the list afresh each time
        // round.
        TPackage* last = FLoadOrder.back();
        FLoadOrder.pop_back();
        last->Module.reset();
    }
    Changed();
}

std::vector<const TIDEPackages::TPackage*> TIDEPackages::Packages() const
{
    std::vector<const TPackage*> packages;
    for (const auto& package : FPackages) packages.push_back(package.get());
    return packages;
}

std::vector<AnsiString> TIDEPackages::LoadedNames() const
{
    std::vector<AnsiString> names;
    for (const TPackage* package : FLoadOrder) names.push_back(PackageName(package->FileName));
    return names;
}

void TIDEPackages::Changed() const
{
    if (OnChange) OnChange();
}
