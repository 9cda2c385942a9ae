// What a package author does, from start to end: install the IDE and its
// SDK into a prefix (then move it), build the sample package of examples/
// out of tree with find_package(VCL50), install it into the author's own
// package folder, and look at its form in the installed IDE's object
// browser. One test, as it builds a project of its own.
#include "Programs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace {

std::string ReadText(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll().toStdString();
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The node lines of a tree dump below the node whose text is parent, their
// "[image] " and indentation taken off and "{...}" marks left.
std::vector<std::string> NodesBelow(const std::vector<std::string>& dump, const std::string& parent)
{
    static const std::regex node(R"(^( *)\[\d+\] (.*?)( \{[a-z]+\})*$)");
    std::vector<std::string> below;
    std::size_t depth = std::string::npos;
    for (const std::string& line : dump) {
        std::smatch m;
        if (!std::regex_match(line, m, node)) continue;
        const std::size_t indent = std::size_t(m.length(1));
        if (depth == std::string::npos) {
            if (m[2] == parent) depth = indent;
        } else if (indent <= depth) {
            break;
        } else {
            below.push_back(m[2]);
        }
    }
    return below;
}

// Every installed header includes only headers that are installed beside
// it (or system and Qt headers, in angle brackets); none of the names that
// must stay out of the SDK is there.
void ExpectSelfContainedHeaders(const QString& folder)
{
    const QStringList headers = QDir(folder).entryList({"*.h"}, QDir::Files);
    const std::set<std::string> names = [&] {
        std::set<std::string> all;
        for (const QString& header : headers) all.insert(header.toStdString());
        return all;
    }();
    for (const char* needed : {"System.h", "Component.h", "Forms.h", "StdCtrls.h", "Graphics.h", "ActnList.h",
                               "TreeViews.h", "ToolsAPI.h", "SysInit.h", "PackageResources.h"})
        EXPECT_TRUE(names.count(needed)) << needed << " is not installed";
    for (const QString& hidden : SplitNames(SDK_PRIVATE_HEADERS))
        EXPECT_FALSE(names.count(hidden.toStdString())) << hidden.toStdString() << " is installed";
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const QString& header : headers) {
        const std::string text = ReadText(folder + "/" + header);
        for (const std::string& line : Lines(text)) {
            std::smatch m;
            if (std::regex_search(line, m, include)) {
                EXPECT_TRUE(names.count(m[1])) << header.toStdString() << " includes " << m[1] << ", not installed";
            }
        }
    }
}

TEST(Author, BuildsTheSampleAgainstTheInstalledSdkAndInspectsItsFormInTheIDE)
{
#if SDK_SANITIZED
    // The sample would be built without the sanitizers against a sanitized
    // libvcl50.so, and the IDE's whole install copied: the plain build runs it.
    GTEST_SKIP() << "the sanitized build does not build the sample package";
#endif
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString installed = root.filePath("installed");
    const TRun install = RunProgram(SDK_CMAKE, {"--install", SDK_BUILD_DIR, "--prefix", installed});
    ASSERT_EQ(install.Exit, 0) << install.Out << install.Err;

    // Relocatable: nothing installed names the prefix it was installed into,
    // nor the build tree or sources it came from.
    const QString prefix = root.filePath("moved");
    ASSERT_TRUE(QDir().rename(installed, prefix));
    const QString configDir = prefix + "/lib/cmake/VCL50";
    ASSERT_TRUE(QFile::exists(configDir + "/VCL50Config.cmake"));
    for (QDirIterator it(configDir, QDir::Files); it.hasNext();) {
        const QString file = it.next();
        const std::string text = ReadText(file);
        for (const std::string& absolute : {installed.toStdString(), std::string(SDK_BUILD_DIR), std::string(SDK_SOURCE_DIR)})
            EXPECT_EQ(text.find(absolute), std::string::npos) << file.toStdString() << " names " << absolute;
    }
    ExpectSelfContainedHeaders(prefix + "/include/vcl50");

    // The author's three commands; the package goes into the author's own
    // folder, which XDG_DATA_HOME points at here.
    QProcessEnvironment author;
    author.insert("XDG_DATA_HOME", root.filePath("data"));
    const QString build = root.filePath("build");
    const TRun configure = RunProgram(SDK_CMAKE,
                                      {"-S", SDK_EXAMPLE_DIR, "-B", build, "-G", SDK_GENERATOR,
                                       "-DCMAKE_MAKE_PROGRAM=" SDK_MAKE_PROGRAM, "-DCMAKE_CXX_COMPILER=" SDK_CXX_COMPILER,
                                       "-DCMAKE_PREFIX_PATH=" + prefix},
                                      {}, author, 300);
    ASSERT_EQ(configure.Exit, 0) << configure.Out << configure.Err;
    const TRun built = RunProgram(SDK_CMAKE, {"--build", build}, {}, author, 600);
    ASSERT_EQ(built.Exit, 0) << built.Out << built.Err;
    // Given no build type, the package is optimized; the SDK forces no
    // warning flag on the author's code.
    EXPECT_NE(ReadText(build + "/CMakeCache.txt").find("CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n"), std::string::npos);
    EXPECT_EQ(ReadText(configDir + "/VCL50Targets.cmake").find("-W"), std::string::npos);
    const TRun placed = RunProgram(SDK_CMAKE, {"--install", build}, {}, author);
    ASSERT_EQ(placed.Exit, 0) << placed.Out << placed.Err;
    const QString module = root.filePath("data/ide5/packages/HelloPackage.bpl");
    ASSERT_TRUE(QFile::exists(module)) << placed.Out;

    // Without Qt, find_package(VCL50) says what to install.
    const TRun noQt = RunProgram(SDK_CMAKE,
                                 {"-S", SDK_EXAMPLE_DIR, "-B", root.filePath("build-without-qt"), "-G", SDK_GENERATOR,
                                  "-DCMAKE_MAKE_PROGRAM=" SDK_MAKE_PROGRAM, "-DCMAKE_CXX_COMPILER=" SDK_CXX_COMPILER,
                                  "-DCMAKE_PREFIX_PATH=" + prefix, "-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON"},
                                 {}, author, 300);
    EXPECT_NE(noQt.Exit, 0);
    EXPECT_NE(noQt.Err.find("apt-get install qt6-base-dev"), std::string::npos) << noQt.Err;

    const QString ide5 = prefix + "/bin/ide5";
    const TRun info = RunProgram(ide5, {"--package-info", module});
    EXPECT_EQ(info.Exit, 0) << info.Err;
    EXPECT_TRUE(info.Out.starts_with("description: Hello package: a form of a few components\n")) << info.Out;

    // From the author's build tree, named on the command line, it loads as well.
    const TRun fromBuild = RunProgram(ide5, {"--no-default-packages", "--package", build + "/HelloPackage.bpl",
                                             "--script", "-"},
                                      "dump-wizards\n", author);
    EXPECT_EQ(fromBuild.Exit, 0) << fromBuild.Err;
    EXPECT_EQ(fromBuild.Out,
              "id=\"Examples.HelloForm\" name=\"Hello form\" menu=\"Hello Form\" state=0x01\n");

    // The session: the sample's command opens its form modally, its button
    // runs the action twice, Close ends it; then the browser finds the form
    // under the application, with the components and values it has now.
    const std::string form = "TApplication*  > Controls > THelloForm* HelloForm";
    const TRun session = RunProgram(ide5, {"--script", "-"},
                                    "dump-wizards\n"
                                    "menu Help/Hello Form\n"
                                    "click HelloForm.Button1\n"
                                    "click HelloForm.Button1\n"
                                    "dump HelloForm.Memo1\n"
                                    "click HelloForm.CloseButton\n"
                                    "menu Help/QTV IDE Quillex Expert\n"
                                    "dump PropsView.TreeView1\n"
                                    "select PropsView.TreeView1 " + form + "\n"
                                    "dump PropsView.ListView1\n"
                                    "select PropsView.TreeView1 " + form + " > Controls > TButton* Button1\n"
                                    "dump PropsView.ListView1\n"
                                    "key Esc\n",
                                    author);
    ASSERT_EQ(session.Exit, 0) << session.Out << session.Err;
    const std::vector<std::string> lines = Lines(session.Out);
    EXPECT_TRUE(Has(lines, "id=\"Examples.HelloForm\" name=\"Hello form\" menu=\"Hello Form\" state=0x01"))
        << session.Out;
    EXPECT_TRUE(Has(lines, "id=\"QTV_IDEQuillexExpert_1\" name=\"QTV_IDEQuillexExpert\" menu=\"QTV IDE Quillex Expert\" state=0x01"))
        << session.Out;
    EXPECT_EQ(session.Out.find("message:"), std::string::npos) << session.Out;
    EXPECT_TRUE(Has(lines, "Hello from a package (1)") && Has(lines, "Hello from a package (2)")) << session.Out;

    const std::vector<std::string> nodes = NodesBelow(lines, "THelloForm* HelloForm");
    for (const char* node : {"Components", "TAction* SayHello", "TActionList* ActionList1", "Controls", "TButton* Button1",
                             "TButton* CloseButton", "TLabel* Label1", "TMemo* Memo1", "TPanel* Panel1",
                             "TBasicAction* SayHello", "TStrings* Lines"})
        EXPECT_TRUE(Has(nodes, node)) << node << " is not below the form:\n" << session.Out;

    // The form's own published property, and the button's action across
    // the package, as the property pane shows them.
    for (const char* row : {"[10] Greeting | Hello from a package | AnsiString | LString",
                            "[10] Name | HelloForm | AnsiString | LString",
                            "[7] Action | SayHello | TBasicAction | Class {navy}",
                            "[10] Caption | Say hello | AnsiString | LString",
                            "[10] Name | Button1 | AnsiString | LString"})
        EXPECT_TRUE(Has(lines, row)) << row << " is not in the property pane:\n" << session.Out;
}

} // namespace
