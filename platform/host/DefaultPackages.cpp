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
    if (!error) return self.parent_path();
    const auto here = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : here;
}

std::filesystem::path DefaultPackageDirectory()
{
    const auto self = ExecutableDirectory();
    return self.empty() ? self : (self / IDE5_PACKAGE_DIR).lexically_normal();
}

std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        // Whatever else bears the name (a directory, a FIFO) is handed on
        // too, so that loading says once what is wrong with it.
        if (entry.path().extension() == ".bpl") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
