// Where ide5 finds the packages it loads without being told: every *.bpl in
// the package folder beside it, <exe dir>/<IDE5_PACKAGE_DIR> (the same
// relative place in the build tree and under an installation prefix).
#pragma once

#include <filesystem>
#include <vector>

// The folder of the running executable, and its package folder; empty when
// neither the system nor the working directory can tell.
std::filesystem::path ExecutableDirectory();
std::filesystem::path DefaultPackageDirectory();
// The entries of folder named *.bpl, sorted by name, whatever they are
// (loading refuses what is not a file); none when it does not exist.
std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder);
