// Where ide5 finds the packages it loads without being told: every *.bpl in
// the package folder beside it, <exe dir>/<IDE5_PACKAGE_DIR> (the same
// relative place in the build tree and under an installation prefix).
#pragma once

#include <filesystem>
#include <vector>

// The folder of the running executable.
std::filesystem::path ExecutableDirectory();
std::filesystem::path DefaultPackageDirectory();
// The *.bpl files of folder, sorted by name; none when it does not exist.
std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder);
