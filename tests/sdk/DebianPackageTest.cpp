// `cpack -G DEB` from the build tree: the package holds the IDE, its library,
// its packages and the SDK under /usr, declares what it runs on, and its
// stripped modules still carry their manifests.
#include "Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The control fields dpkg-deb -f prints, by name.
std::map<std::string, std::string> ControlFields(const QString& deb)
{
    const TRun run = RunProgram("dpkg-deb", {"-f", deb});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    std::map<std::string, std::string> fields;
    std::string last;
    for (const std::string& line : Lines(run.Out)) {
        if (line.starts_with(" ")) {
            fields[last] += "\n" + line;
            continue;
        }
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        last = line.substr(0, colon);
        fields[last] = line.substr(colon + 2);
    }
    return fields;
}

// The paths of dpkg-deb -c, the last column ("./usr/bin/ide5"; a link's
// own path, without " -> target").
std::vector<std::string> Contents(const QString& deb)
{
    const TRun run = RunProgram("dpkg-deb", {"-c", deb});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    std::vector<std::string> paths;
    for (std::string line : Lines(run.Out)) {
        if (const std::size_t arrow = line.find(" -> "); arrow != std::string::npos) line.resize(arrow);
        const std::size_t space = line.rfind(' ');
        if (space != std::string::npos) paths.push_back(line.substr(space + 1));
    }
    return paths;
}

TEST(DebianPackage, HoldsTheIDETheLibraryItsPackagesAndTheSdkAndNamesItsDependencies)
{
    const QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const TRun cpack = RunProgram(SDK_CPACK, {"-G", "DEB", "--config", SDK_BUILD_DIR "/CPackConfig.cmake", "-B", out.path()},
                                  {}, {}, 600);
    ASSERT_EQ(cpack.Exit, 0) << cpack.Out << cpack.Err;
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << cpack.Out;
    const QString deb = out.filePath(debs.front());

    const auto fields = ControlFields(deb);
    EXPECT_EQ(fields.at("Package"), "ide5");
    EXPECT_EQ(fields.at("Version"), SDK_VERSION);
    const TRun arch = RunProgram("dpkg", {"--print-architecture"});
    EXPECT_EQ(fields.at("Architecture") + "\n", arch.Out);
    EXPECT_FALSE(fields.at("Maintainer").empty());
    const std::string& depends = fields.at("Depends");
    for (const char* runtime : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6test6", "libstdc++6", "libc6"})
        EXPECT_NE(depends.find(runtime), std::string::npos) << runtime << " in " << depends;
    EXPECT_NE(fields.at("Recommends").find("qt6-base-dev"), std::string::npos);

    const std::vector<std::string> paths = Contents(deb);
    const auto has = [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
    for (const char* path : {"./usr/bin/ide5", "./usr/lib/libvcl50.so", "./usr/lib/" SDK_VCL50_SONAME,
                             "./usr/include/vcl50/ToolsAPI.h",
                             "./usr/include/vcl50/Forms.h", "./usr/lib/cmake/VCL50/VCL50Config.cmake",
                             "./usr/lib/cmake/VCL50/VCL50ConfigVersion.cmake", "./usr/lib/cmake/VCL50/VCL50Targets.cmake",
                             "./usr/lib/cmake/VCL50/VclPackage.cmake"})
        EXPECT_TRUE(has(path)) << path;
    const QStringList packages = SplitNames(SDK_IDE_PACKAGES);
    ASSERT_FALSE(packages.empty());
    for (const QString& package : packages)
        EXPECT_TRUE(has("./usr/lib/ide5/packages/" + QFileInfo(package).fileName().toStdString())) << package.toStdString();
    for (const QString& hidden : SplitNames(SDK_PRIVATE_HEADERS))
        EXPECT_FALSE(has("./usr/include/vcl50/" + hidden.toStdString())) << hidden.toStdString();
    // Only what is installed: nothing of the tests or the build tree.
    for (const std::string& path : paths) {
        EXPECT_TRUE(path.starts_with("./usr/")) << path;
        EXPECT_EQ(path.find("test"), std::string::npos) << path;
    }

    // Unpacked, the IDE runs where it lies and reads its stripped packages'
    // manifests.
    const QString tree = out.filePath("unpacked");
    const TRun unpack = RunProgram("dpkg-deb", {"-x", deb, tree});
    ASSERT_EQ(unpack.Exit, 0) << unpack.Err;
    for (const QString& package : packages) {
        const TRun info = RunProgram(tree + "/usr/bin/ide5",
                                     {"--package-info", tree + "/usr/lib/ide5/packages/" + QFileInfo(package).fileName()});
        EXPECT_EQ(info.Exit, 0) << info.Err;
        EXPECT_TRUE(info.Out.starts_with("description: ")) << info.Out;
    }
}

} // namespace
