#include "DefaultPackages.h"

#include <algorithm>
#include <system_error>

#ifndef IDE5_PACKAGE_DIR
#error "IDE5_PACKAGE_DIR: the package folder relative to the executable's folder"
#endif

std::filesystem::path ExecutableDirectory()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path DefaultPackageDirectory()
{
    return (ExecutableDirectory() / IDE5_PACKAGE_DIR).lexically_normal();
}

std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".bpl" && entry.is_regular_file(error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
