/*
 * Finds the package files to load at start-up in two folders, one placed relative to the
 * executable and one taken from the environment. An empty path stands for "no folder" throughout:
 * the folder functions return it when they cannot tell, and the merging and the printed text
 * accept it. DefaultPackageFiles lists both folders and merges them by file name.
 */
#include "DefaultPackages.h"

#include "OutsideText.h"

#include <algorithm>
#include <cstdlib>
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
    // An empty folder must stay empty, as joining it would give a path relative to the working
    // directory. The ".." is folded by text alone: "/opt/bin" with "../lib/ide5/packages" becomes
    // "/opt/lib/ide5/packages".
    return self.empty() ? self : (self / IDE5_PACKAGE_DIR).lexically_normal();
}

std::filesystem::path UserPackageDirectory()
{
    // Unset, empty and relative values all become an empty path, which sends the caller on to its
    // next choice.
    const auto absolute = [](const char* value) {
        return value && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
    };
    if (const auto data = absolute(std::getenv("XDG_DATA_HOME")); !data.empty())
        return (data / "ide5/packages").lexically_normal();
    if (const auto home = absolute(std::getenv("HOME")); !home.empty())
        return (home / ".local/share/ide5/packages").lexically_normal();
    return {};
}

std::vector<std::filesystem::path> PackageFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // When the folder cannot be opened, the error code makes this an end iterator and the loop
    // body never runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        // Whatever else bears the name (a directory, a FIFO) is handed on
        // too, so that loading says once what is wrong with it.
        if (entry.path().extension() == ".bpl") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same load order on each start.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::filesystem::path> DefaultPackageFiles(const std::filesystem::path& installed,
                                                       const std::filesystem::path& user)
{
    auto files = installed.empty() ? std::vector<std::filesystem::path>() : PackageFilesIn(installed);
    if (user.empty() || user == installed) return files;
    for (auto& own : PackageFilesIn(user)) {
        // Installed a, b, c with the user's b, d gives a, the user's b, c, d.
        const auto same = std::find_if(files.begin(), files.end(),
                                       [&](const auto& file) { return file.filename() == own.filename(); });
        if (same != files.end())
            *same = std::move(own);
        else
            files.push_back(std::move(own));
    }
    return files;
}

std::string PackageFoldersText()
{
    const auto shown = [](const std::filesystem::path& folder) {
        // Made of the environment's words, so printed as outside text.
        return folder.empty() ? std::string("(none)") : PrintableText(folder.string());
    };
    return "package folder: " + shown(DefaultPackageDirectory()) + "\n" +
           "user's package folder: " + shown(UserPackageDirectory()) + "\n";
}
