// `cpack -G DEB` from the build tree: the package holds the IDE, its library,
// its packages, the SDK and the documentation under /usr, declares what it
// runs on as dpkg-shlibdeps computed it, passes lintian but for the tags
// README names, and its stripped modules still carry their manifests;
// unpacked, it builds a package that its ide5 loads, and refuses one built
// against a changed SDK version.
#include "Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The control fields dpkg-deb -f prints, by name.
std::map<std::string, std::string> ControlFields(const QString& deb)
{
    // The exit code is checked without stopping, since a function that returns a value cannot use
    // ASSERT. When dpkg-deb fails, the caller still gets whatever fields were parsed, possibly
    // none.
    const TRun run = RunProgram("dpkg-deb", {"-f", deb});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    std::map<std::string, std::string> fields;
    std::string last;
    for (const std::string& line : Lines(run.Out)) {
        // A line that starts with a space continues the field before it and is appended with its
        // indentation. "Description: a" followed by " b" gives "a\n b" under Description.
        if (line.starts_with(" ")) {
            fields[last] += "\n" + line;
            continue;
        }
        // Only the first ": " splits the line, so a value may hold colons of its own: "Version:
        // 1:2.0" gives "1:2.0". A line without the separator is skipped and leaves the current
        // field as it was.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        last = line.substr(0, colon);
        fields[last] = line.substr(colon + 2);
    }
    return fields;
}

std::string ReadText(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll().toStdString();
}

void WriteText(const QString& file, const std::string& text)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    f.write(text.data(), qint64(text.size()));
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
    // Computed, with the versions the binaries' symbols need; no test library.
    const std::string& depends = fields.at("Depends");
    for (const char* runtime : {"libqt6core6 (>= 6.", "libqt6gui6 (>= 6.", "libqt6widgets6 (>= 6.", "libstdc++6 (>= ",
                                "libc6 (>= 2."})
        EXPECT_NE(depends.find(runtime), std::string::npos) << runtime << " in " << depends;
    EXPECT_EQ(depends.find("libqt6test"), std::string::npos) << depends;
    EXPECT_NE(fields.at("Recommends").find("qt6-base-dev"), std::string::npos);

    const std::vector<std::string> paths = Contents(deb);
    const auto has = [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
    for (const char* path : {"./usr/bin/ide5", "./usr/lib/libvcl50.so", "./usr/lib/" SDK_VCL50_SONAME,
                             "./usr/include/vcl50/ToolsAPI.h",
                             "./usr/include/vcl50/Forms.h", "./usr/lib/cmake/VCL50/VCL50Config.cmake",
                             "./usr/lib/cmake/VCL50/VCL50ConfigVersion.cmake", "./usr/lib/cmake/VCL50/VCL50Targets.cmake",
                             "./usr/lib/cmake/VCL50/VclPackage.cmake", "./usr/share/doc/ide5/copyright",
                             "./usr/share/doc/ide5/changelog.gz", "./usr/share/doc/ide5/README.md",
                             "./usr/share/doc/ide5/examples/HelloPackage/CMakeLists.txt", "./usr/share/man/man1/ide5.1.gz",
                             "./usr/share/applications/ide5.desktop", "./usr/share/icons/hicolor/scalable/apps/ide5.svg"})
        EXPECT_TRUE(has(path)) << path;
    const QStringList packages = SplitNames(SDK_IDE_PACKAGES);
    ASSERT_FALSE(packages.empty());
    for (const QString& package : packages)
        EXPECT_TRUE(has("./usr/lib/ide5/packages/" + QFileInfo(package).fileName().toStdString())) << package.toStdString();
    for (const QString& hidden : SplitNames(SDK_PRIVATE_HEADERS))
        EXPECT_FALSE(has("./usr/include/vcl50/" + hidden.toStdString())) << hidden.toStdString();
    // Only what is installed (under the archive's root, "./"): nothing of
    // the tests or the build tree.
    for (const std::string& path : paths) {
        if (path == "./") continue;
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

#if !SDK_SANITIZED
    // lintian: no errors, and no warnings but the ones README explains.
    const TRun lint = RunProgram(SDK_LINTIAN, {"--tag-display-limit", "0", deb});
    // Its lines: "W: ide5: tag-name what it is about".
    std::set<std::string> warnings;
    for (const std::string& line : Lines(lint.Out)) {
        EXPECT_FALSE(line.starts_with("E: ")) << line;
        if (!line.starts_with("W: ")) continue;
        const std::string tag = line.substr(line.find(": ", 3) + 2);
        warnings.insert(tag.substr(0, tag.find(' ')));
    }
    EXPECT_EQ(warnings, (std::set<std::string>{"link-to-shared-library-in-wrong-package", "package-name-doesnt-match-sonames"}))
        << lint.Out;

    // An author's package built against the unpacked SDK loads into the
    // unpacked IDE; one built against the same SDK stamped with another
    // version is refused before its code runs.
    const QString config = tree + "/usr/lib/cmake/VCL50/VCL50Config.cmake";
    const std::string original = ReadText(config);
    const auto build = [&](const QString& folder) {
        const TRun configure = RunProgram(SDK_CMAKE,
                                          {"-S", SDK_EXAMPLE_DIR, "-B", folder, "-G", SDK_GENERATOR,
                                           "-DCMAKE_MAKE_PROGRAM=" SDK_MAKE_PROGRAM,
                                           "-DCMAKE_CXX_COMPILER=" SDK_CXX_COMPILER, "-DCMAKE_PREFIX_PATH=" + tree + "/usr"},
                                          {}, {}, 300);
        EXPECT_EQ(configure.Exit, 0) << configure.Out << configure.Err;
        const TRun built = RunProgram(SDK_CMAKE, {"--build", folder}, {}, {}, 600);
        EXPECT_EQ(built.Exit, 0) << built.Out << built.Err;
        return folder + "/HelloPackage.bpl";
    };
    const auto load = [&](const QString& module) {
        return RunProgram(tree + "/usr/bin/ide5", {"--no-default-packages", "--package", module, "--script", "-"},
                          "dump-wizards\n");
    };
    const TRun loaded = load(build(out.filePath("hello")));
    EXPECT_EQ(loaded.Exit, 0) << loaded.Err;
    EXPECT_EQ(loaded.Out, "id=\"Examples.HelloForm\" name=\"Hello form\" menu=\"Hello Form\" state=0x01\n");

    const std::string stamp = "set(VCL_SDK_VERSION " SDK_VERSION ")";
    ASSERT_NE(original.find(stamp), std::string::npos) << original;
    std::string changed = original;
    changed.replace(changed.find(stamp), stamp.size(), "set(VCL_SDK_VERSION 2.0)");
    WriteText(config, changed);
    const QString other = build(out.filePath("hello-2.0"));
    const TRun refused = load(other);
    EXPECT_EQ(refused.Exit, 0) << refused.Err;
    EXPECT_EQ(refused.Out, "message: Cannot load package '" + other.toStdString() +
                               "': it is built against SDK 2.0, and this IDE's SDK is " SDK_VERSION
                               " (a module loads when built against SDK " + std::string(SDK_VERSION).substr(0, 1) +
                               ".0 to " SDK_VERSION "; rebuild it against this IDE's SDK)\n");
#endif
}

} // namespace
