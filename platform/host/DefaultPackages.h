// Where ide5 finds the packages it loads without being told: every *.bpl in
// the package folder beside it, <exe dir>/<IDE5_PACKAGE_DIR> (the same
// relative place in the build tree and under an installation prefix), then
// every *.bpl in the user's own package folder, $XDG_DATA_HOME/ide5/packages
// (~/.local/share/ide5/packages when XDG_DATA_HOME is unset or not an
// absolute path, as the XDG base directories have it), where an author
// installs a package without root.
//
// A file name in both folders is loaded once, from the user's folder: the
// user's copy takes the installed one's place in the order, so a package
// that requires it still comes after it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder of the running executable, and its package folder; empty when
// neither the system nor the working directory can tell.
std::filesystem::path ExecutableDirectory();
std::filesystem::path DefaultPackageDirectory();
// The user's package folder, from XDG_DATA_HOME or HOME; empty when neither
// names an absolute folder.
std::filesystem::path UserPackageDirectory();
// The entries of folder named *.bpl, sorted by name, whatever they are
// (loading refuses what is not a file); none when it does not exist.
std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder);
// The packages of both folders in the order they are loaded: the installed
// ones, each replaced by the user's file of the same name, then the user's
// others.
std::vector<std::filesystem::path> DefaultPackageFiles(const std::filesystem::path& installed,
                                                       const std::filesystem::path& user);
// The two folders as this process sees them, for --help: "package folder:
// DIR" and "user's package folder: DIR" ("(none)" for an empty one).
std::string PackageFoldersText();
