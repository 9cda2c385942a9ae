// Every module the build makes names itself (its SONAME is its file name)
// and its run path holds no empty entry, which would have the dynamic loader
// search the working directory; what is installed finds libvcl50.so through
// $ORIGIN, as it is installed.
#include "Programs.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <regex>

namespace {

struct TDynamic {
    std::string Soname;
    std::vector<std::string> RunPath;  // RUNPATH or RPATH, split at ':'
    bool HasRunPath = false;
};

// What readelf -d says of the file's dynamic section.
TDynamic ReadDynamic(const QString& file)
{
    const TRun run = RunProgram("readelf", {"-d", "-W", file});
    EXPECT_EQ(run.Exit, 0) << file.toStdString() << ": " << run.Err;
    TDynamic result;
    static const std::regex entry(R"(\((SONAME|RUNPATH|RPATH)\)\s+[^\[]*\[(.*)\]$)");
    for (const std::string& line : Lines(run.Out)) {
        std::smatch m;
        if (!std::regex_search(line, m, entry)) continue;
        if (m[1] == "SONAME") {
            result.Soname = m[2];
            continue;
        }
        result.HasRunPath = true;
        const std::string path = m[2];
        std::size_t start = 0;
        for (std::size_t colon; (colon = path.find(':', start)) != std::string::npos; start = colon + 1)
            result.RunPath.push_back(path.substr(start, colon - start));
        result.RunPath.push_back(path.substr(start));
    }
    return result;
}

void ExpectNoEmptyEntry(const QString& file, const TDynamic& dynamic)
{
    for (const std::string& entry : dynamic.RunPath)
        EXPECT_FALSE(entry.empty()) << file.toStdString() << " has an empty run-path entry";
}

// Every entry is $ORIGIN-relative and one of them holds libvcl50.so.N, by
// the library's SONAME.
void ExpectFindsTheLibraryFromItsOwnFolder(const QString& file, const TDynamic& dynamic)
{
    ASSERT_TRUE(dynamic.HasRunPath) << file.toStdString();
    bool found = false;
    for (const std::string& entry : dynamic.RunPath) {
        ASSERT_TRUE(entry.starts_with("$ORIGIN")) << file.toStdString() << ": " << entry;
        const QString folder = QFileInfo(file).absolutePath() + QString::fromStdString(entry.substr(7));
        found = found || QFileInfo::exists(folder + "/" SDK_VCL50_SONAME);
    }
    EXPECT_TRUE(found) << file.toStdString() << " does not find " SDK_VCL50_SONAME " from its own folder";
}

TEST(ModuleIdentity, TheLibraryNamesItselfAndNeedsNoRunPathOfTheBuildTree)
{
    const TDynamic library = ReadDynamic(SDK_VCL50);
    // Versioned by its ABI, the project's major version.
    EXPECT_EQ(library.Soname, SDK_VCL50_SONAME);
    EXPECT_EQ(std::string(SDK_VCL50_SONAME), "libvcl50.so." + std::string(SDK_VERSION).substr(0, std::string(SDK_VERSION).find('.')));
    ExpectNoEmptyEntry(SDK_VCL50, library);
    for (const std::string& entry : library.RunPath)
        EXPECT_EQ(entry.find(SDK_BUILD_DIR), std::string::npos) << entry;
}

TEST(ModuleIdentity, TheIDEFindsItsLibraryFromItsOwnFolder)
{
    const TDynamic ide = ReadDynamic(SDK_IDE5);
    EXPECT_EQ(ide.Soname, "");
    ExpectNoEmptyEntry(SDK_IDE5, ide);
    ExpectFindsTheLibraryFromItsOwnFolder(SDK_IDE5, ide);
}

TEST(ModuleIdentity, EveryPackageOfTheIDENamesItselfByItsFileName)
{
    const QStringList packages = SplitNames(SDK_IDE_PACKAGES);
    ASSERT_FALSE(packages.empty());
    for (const QString& package : packages) {
        const TDynamic module = ReadDynamic(package);
        EXPECT_EQ(module.Soname, QFileInfo(package).fileName().toStdString());
        ExpectNoEmptyEntry(package, module);
        ExpectFindsTheLibraryFromItsOwnFolder(package, module);
    }
}

// What is not installed (a test's package, the tests themselves) keeps the
// build tree's run path, without an empty entry either.
TEST(ModuleIdentity, ModulesAndProgramsOfTheTestsHaveNoEmptyRunPathEntry)
{
    const TDynamic package = ReadDynamic(SDK_TEST_PACKAGE);
    EXPECT_EQ(package.Soname, QFileInfo(SDK_TEST_PACKAGE).fileName().toStdString());
    ExpectNoEmptyEntry(SDK_TEST_PACKAGE, package);
    const QString self = QFileInfo("/proc/self/exe").symLinkTarget();
    const TDynamic tests = ReadDynamic(self);
    EXPECT_TRUE(tests.HasRunPath) << self.toStdString();
    ExpectNoEmptyEntry(self, tests);
}

} // namespace
