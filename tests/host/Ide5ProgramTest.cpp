// ide5 run as a program: its command line, exit statuses, messages of a
// scripted session from start-up to shut-down, and an installed copy.
#include "PackageInfo.h"
#include "PackageManifest.h"
#include "Programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the built ide5 with the given words. The input is what a "--script -" session reads as its
// script, and the environment is for tests that need variables of their own.
TRun Ide5(const QStringList& args, const std::string& input = {}, const QProcessEnvironment& environment = {})
{
    return RunProgram(IDE5_EXE, args, input, environment);
}

TEST(Ide5Program, HelpAndBadArguments)
{
    const TRun help = Ide5({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_TRUE(help.Out.starts_with("Usage: ide5 [--package FILE]...")) << help.Out;
    const TRun bad = Ide5({"--frobnicate"});
    // Status 2 stands for a command line that cannot be used; the tests below expect 1 where the
    // work itself failed.
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_TRUE(bad.Err.starts_with("ide5: Unknown option --frobnicate\n")) << bad.Err;
    const TRun version = Ide5({"--version"});
    EXPECT_EQ(version.Exit, 0);
    // The version macro is a string literal joined at compile time, so the whole output can be
    // compared, including its last line break.
    EXPECT_EQ(version.Out, "ide5 " IDE5_VERSION "\nSDK " IDE5_VERSION "\n");
}

// Without a display, an interactive session ends at once with one line
// (Qt itself would abort), where a scripted one, or one told its platform
// as a Qt option, runs.
TEST(Ide5Program, WithoutADisplaySaysHowToRunHeadless)
{
    QProcessEnvironment none;
    // The variables are given as empty, and ide5 is expected to take an empty value as not set:
    // the message below says just that.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) none.insert(name, "");
    const std::string hint = "to run without a display, give a script (ide5 --script FILE draws offscreen) or a "
                             "platform (-platform offscreen)\n";
    const TRun unset = Ide5({"--no-default-packages"}, {}, none);
    EXPECT_EQ(unset.Exit, 2);
    EXPECT_EQ(unset.Err, "ide5: no display (DISPLAY and WAYLAND_DISPLAY are not set); " + hint);

    QProcessEnvironment unreachable = none;
    // Here a display is named but cannot be reached, so the early check passes and the failure
    // comes from Qt's own start. The message must then carry Qt's reason as well as the same hint.
    unreachable.insert("DISPLAY", ":7919");
    const TRun failed = Ide5({"--no-default-packages"}, {}, unreachable);
    EXPECT_EQ(failed.Exit, 2);
    EXPECT_TRUE(failed.Err.starts_with("ide5: Qt cannot start (")) << failed.Err;
    EXPECT_NE(failed.Err.find("could not connect to display :7919"), std::string::npos) << failed.Err;
    EXPECT_TRUE(failed.Err.ends_with(hint)) << failed.Err;
    // Qt's reason is worked into the message, so it must not bring line breaks of its own.
    EXPECT_EQ(Lines(failed.Err).size(), 1u) << failed.Err;

    // Three ways to do without a display: a script alone, a platform given as a Qt option, and a
    // platform passed after "--". All use the environment that made the interactive run fail.
    for (const QStringList& headless : {QStringList{"--script", "-"}, QStringList{"-platform", "offscreen", "--script", "-"},
                                        QStringList{"--script", "-", "--", "-platform", "offscreen", "-style", "fusion"}}) {
        const TRun run = Ide5(QStringList{"--no-default-packages"} + headless, "dump AppBuilder\n", none);
        EXPECT_EQ(run.Exit, 0) << headless.join(' ').toStdString() << run.Err;
        // A dump that begins with a caption shows that the main window was really made, not just
        // that the program ended quietly.
        EXPECT_TRUE(run.Out.starts_with("caption: ")) << run.Out;
    }
}

// Files of every kind but a module, named where ide5 takes a file: each
// gives one line that says what it is, and an exit status; none is waited
// on. "@" stands for a folder that holds them: fifo.bpl (a FIFO nobody
// writes to) and Other.bpl (a module whose header says it is for AArch64).
struct TBadInput {
    const char* Name;
    QStringList Args;
    int Exit;
    std::string Out;  // "" for none
    std::string Err;  // its first line; "" for any
    bool NoWorkingDirectory = false;  // run in a folder removed before it starts

    // GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise a
    // failing case would be shown as raw bytes.
    friend void PrintTo(const TBadInput& c, std::ostream* os) { *os << c.Name; }
};

// Holds the files that the cases share. They are made once for the suite, and the cases only name
// them, so no case may change or remove them.
class BadInput : public ::testing::TestWithParam<TBadInput> {
public:
    static void SetUpTestSuite()
    {
        Folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(Folder->isValid());
        ASSERT_EQ(::mkfifo(Folder->filePath("fifo.bpl").toLocal8Bit().constData(), 0600), 0);
        const QString other = Folder->filePath("Other.bpl");
        // Starts from a real module and changes only its machine field, so that the refusal can
        // come from nothing else in the file.
        ASSERT_TRUE(QFile::copy(HOSTWIZARDS_BPL, other));
        QFile module(other);
        ASSERT_TRUE(module.open(QIODevice::ReadWrite));
        // In an ELF header the field follows the 16 identification bytes and the 2-byte file type,
        // hence offset 18.
        ASSERT_TRUE(module.seek(18));  // e_machine
        // The value 0x00B7 is written low byte first, as the module's own byte order has it. The
        // length is given because the second byte is zero and would end a C string.
        ASSERT_EQ(module.write("\xB7\x00", 2), 2);  // EM_AARCH64
    }
    // Deletes the folder and its files when the suite ends, rather than leaving it to the
    // destruction of statics at exit.
    static void TearDownTestSuite() { Folder.reset(); }

    static std::string Here(std::string text)
    {
        // Replaces one '@' at a time and searches again from the front, so the folder's own path
        // must not contain that sign. Text without it comes back unchanged.
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, Folder->path().toStdString());
        return text;
    }

    // A pointer and not an object, because QTemporaryDir creates its folder on construction, which
    // would happen before main even when no case of this suite is run.
    static std::unique_ptr<QTemporaryDir> Folder;
};

std::unique_ptr<QTemporaryDir> BadInput::Folder;

TEST_P(BadInput, GivesOneClearLineAndAnExitStatus)
{
    const TBadInput& c = GetParam();
    QStringList args;
    // The same replacement is made in the arguments and in the expected texts, so the messages can
    // be compared with the real path in them.
    for (const QString& arg : c.Args) args << QString::fromStdString(Here(arg.toStdString()));
    TRun run;
    if (c.NoWorkingDirectory) {
        const QTemporaryDir gone;
        // The shell gets the folder as $0 and ide5 with its arguments as "$@". It enters the
        // folder, removes it and then replaces itself with ide5, so the exit status is that of
        // ide5. With "&&" between the steps, ide5 is not started if the folder could not be
        // removed.
        run = RunProgram("/bin/sh", QStringList{"-c", "cd \"$0\" && rmdir \"$0\" && exec \"$@\"", gone.path(), IDE5_EXE} + args);
    } else {
        run = Ide5(args);
    }
    EXPECT_EQ(run.Exit, c.Exit) << run.Out << run.Err;
    // The standard output is compared whole, so a case with an empty Out also proves that nothing
    // was written there.
    EXPECT_EQ(run.Out, Here(c.Out));
    // A session's standard error stream also holds the display's notes.
    if (!c.Err.empty()) {
        // Only the first line counts, since a usage hint or other notes may follow. Without a line
        // break, find gives npos and substr takes the whole text.
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), Here(c.Err)) << run.Err;
    }
}

// Ends with --package, so that a case only has to add the file's name. The script comes from
// standard input, which is empty here, so the session ends after start-up.
const QStringList Session{"--no-default-packages", "--script", "-", "--package"};

// The same kind of file is tried in three places, and the status depends on the place. A bad
// --package only gives a message in the session, which ends with 0; a bad --package-info gives 1;
// a bad --script gives 2. For the FIFO that means 0, 1 and 2 in turn. The script's message for it
// differs, naming the missing writer and not the kind of file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadInput,
    ::testing::Values(
        TBadInput{"EmptyPackageName", {"--package", ""}, 2, "", "ide5: Option --package needs a value"},
        TBadInput{"EmptyPackageInfoName", {"--package-info", ""}, 2, "", "ide5: Option --package-info needs a value"},
        TBadInput{"EmptyScriptName", {"--script", ""}, 2, "", "ide5: Option --script needs a value"},
        TBadInput{"FifoPackage", Session + QStringList{"@/fifo.bpl"}, 0,
                  "message: Cannot open package '@/fifo.bpl': it is a FIFO (named pipe), not a file\n", ""},
        TBadInput{"FifoPackageInfo", {"--package-info", "@/fifo.bpl"}, 1, "",
                  "ide5: Cannot open package '@/fifo.bpl': it is a FIFO (named pipe), not a file"},
        TBadInput{"FifoScript", {"--script", "@/fifo.bpl"}, 2, "",
                  "ide5: cannot read script @/fifo.bpl: it is a FIFO that nobody writes to"},
        TBadInput{"DevicePackage", Session + QStringList{"/dev/zero"}, 0,
                  "message: Cannot open package '/dev/zero': it is a character device, not a file\n", ""},
        TBadInput{"DevicePackageInfo", {"--package-info", "/dev/zero"}, 1, "",
                  "ide5: Cannot open package '/dev/zero': it is a character device, not a file"},
        TBadInput{"DeviceScript", {"--script", "/dev/zero"}, 2, "",
                  "ide5: cannot read script /dev/zero: it is a character device, not a file"},
        TBadInput{"DirectoryPackage", Session + QStringList{"@"}, 0,
                  "message: Cannot open package '@': it is a directory, not a file\n", ""},
        TBadInput{"DirectoryPackageInfo", {"--package-info", "@"}, 1, "",
                  "ide5: Cannot open package '@': it is a directory, not a file"},
        TBadInput{"DirectoryScript", {"--script", "@"}, 2, "", "ide5: cannot read script @: it is a directory, not a file"},
        TBadInput{"MissingScript", {"--script", "/no/such/script.txt"}, 2, "",
                  "ide5: cannot read script /no/such/script.txt: No such file or directory"},
        TBadInput{"ModuleOfAnotherMachine", Session + QStringList{"@/Other.bpl"}, 0,
                  "message: Cannot load package '@/Other.bpl': it is built for AArch64, and this IDE runs on x86-64\n",
                  ""},
        TBadInput{"RelativePackageWithoutWorkingDirectory", Session + QStringList{"Relative.bpl"}, 0,
                  "message: Cannot open package 'Relative.bpl': the working directory no longer exists\n", "", true},
        TBadInput{"RelativePackageInfoWithoutWorkingDirectory", {"--package-info", "Relative.bpl"}, 1, "",
                  "ide5: Cannot open package 'Relative.bpl': the working directory no longer exists", true},
        TBadInput{"ArgumentWithControlCharacters", {"--no-such\n\x1b[2Joption"}, 2, "",
                  "ide5: Unknown option --no-such\\n\\x1b[2Joption"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Ide5Program, PackageInfoPrintsTheManifestWithoutOpeningTheModule)
{
    const TRun info = Ide5({"--package-info", HOSTWIZARDS_BPL});
    EXPECT_EQ(info.Exit, 0) << info.Err;
    // Compared whole, so the order of the lines, the two-digit hex of the flags and the indent of
    // the units are all part of what is promised to readers of this output.
    EXPECT_EQ(info.Out, "description: Host test wizards\n"
                        "flags: 0x48000003\n"
                        "requires: VCL50\n"
                        "options: 30 00 00 00\n"
                        "sdk: " IDE5_VERSION "\n"
                        "contains:\n"
                        "  Sysinit 0x00\n"
                        "  Windows 0x0C\n"
                        "  Hostwizards 0x00\n");
    // The manifest has to be read from the file as data. The module's note about being opened
    // would show that its code had been run.
    EXPECT_EQ(info.Err.find("HostWizards module opened"), std::string::npos) << info.Err;

    const TRun refused = Ide5({"--package-info", HOSTNOTAMODULE_BPL});
    // A file that is not a module gives status 1 and leaves standard output empty, so a caller
    // that reads the output never takes an error for a manifest.
    EXPECT_EQ(refused.Exit, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err, "ide5: '" HOSTNOTAMODULE_BPL "' is not a package module: not an ELF file\n");
}

TEST(Ide5Program, AScriptedSessionWritesEveryMessageFromStartUpToShutDown)
{
    // The first package is refused, yet the session goes on with the second. The last command
    // stands after quit and must not run: it would add an "Execute 2" to the output.
    const TRun run = Ide5({"--no-default-packages", "--package", HOSTRUNTIMEONLY_BPL, "--package", HOSTWIZARDS_BPL,
                           "--script", "-"},
                          "dump-wizards\nmenu Help/Test Command\nquit\nmenu Help/Test Command\n");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    // The whole list is compared because the order is the point. The wizards are registered as
    // Command, Checked, Disabled, Plain and released the other way round, and the package is
    // finalized only after the last of them, while its code is still needed. The states show the
    // bits: 0x01 for an enabled command, 0x03 for one that is checked too, 0x00 for a disabled
    // one.
    EXPECT_EQ(Lines(run.Out),
              (std::vector<std::string>{
                  "message: Cannot load package '" HOSTRUNTIMEONLY_BPL "': it is not a design package",
                  "id=\"Test.Command\" name=\"Test.Command wizard\" menu=\"Test Command\" state=0x01",
                  "id=\"Test.Checked\" name=\"Test.Checked wizard\" menu=\"Checked Command\" state=0x03",
                  "id=\"Test.Disabled\" name=\"Test.Disabled wizard\" menu=\"Disabled Command\" state=0x00",
                  "id=\"Test.Plain\" name=\"Test.Plain wizard\" menu=\"\" state=0x01",
                  "message: Test Command: Execute 1",
                  // Shut-down: the wizards are released, then the package is finalized.
                  "message: Test.Plain released", "message: Test.Disabled released", "message: Test.Checked released",
                  "message: Test.Command released", "message: HostWizards finalized"}));
}

// Its objects outlive the session's last command; they go before the
// module does, not after it at the end of the program.
TEST(Ide5Program, APackageThatLeavesItsObjectsBehindEndsTheProgramCleanly)
{
    const TRun run = Ide5({"--no-default-packages", "--package", HOSTLEFTOVERS_BPL, "--script", "-"}, "idle\n");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    const auto lines = Lines(run.Out);
    // Must be an ASSERT: with fewer than three lines, end() - 3 below would point before the
    // beginning.
    ASSERT_GE(lines.size(), 3u) << run.Out;
    // Only the tail is compared, so messages from earlier in the session do not matter here. The
    // wizard goes first, then the object owned by the form, then the one owned by the application.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"message: Test.Unnoted released", "message: TLeftover OwnedByForm1 freed",
                                        "message: TLeftover OwnedByApplication freed"}));
}

TEST(Ide5Program, AFailingCommandEndsTheSessionWithStatusOne)
{
    const QTemporaryDir dir;
    const QString script = dir.filePath("session.txt");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The third line is the one that fails. The error counts lines of the file, comments included,
    // so it must say 3, and the dump after it must not be reached.
    file.write("# first a comment\nidle\nmenu Help/Nothing\ndump @\n");
    // Closing writes out what is still buffered, so ide5 reads the complete script.
    file.close();
    const TRun run = Ide5({"--no-default-packages", "--script", script});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "error: 3: no menu item 'Nothing' in Help\n");
}

// The packages built beside ide5 are loaded unless told otherwise.
TEST(Ide5Program, ThePackagesBuiltBesideItAreItsDefaultPackages)
{
    const TRun run = Ide5({"--script", "-"}, "dump-wizards\n");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    // Start-up problems are reported as messages and need not change the status, so the output is
    // searched for them as well.
    EXPECT_EQ(run.Out.find("message: Cannot"), std::string::npos) << run.Out;
    const std::string names = IDE5_PACKAGE_NAMES;
    // A build may have no packages beside ide5. Then there is no wizard to look for, and the test
    // only asks for a start without complaints.
    if (!names.empty()) {
        EXPECT_NE(run.Out.find("id=\""), std::string::npos) << run.Out;
    }
    const TRun without = Ide5({"--no-default-packages", "--script", "-"}, "dump-wizards\n");
    // With no package loaded there are no wizards, so dump-wizards prints nothing at all.
    EXPECT_EQ(without.Out, "");
}

// A package in the user's folder is loaded as the installed ones are, and
// --no-default-packages skips it too; --help says where that folder is.
TEST(Ide5Program, LoadsThePackagesOfTheUsersOwnFolder)
{
    const QTemporaryDir data;
    const QString folder = data.filePath("ide5/packages");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(HOSTWIZARDS_BPL, folder + "/HostWizards.bpl"));
    QProcessEnvironment user;
    // Points the user's data folder at a temporary one, so the test neither sees nor changes the
    // packages of whoever runs it.
    user.insert("XDG_DATA_HOME", data.path());

    // Nothing on the command line names the package, so finding its wizard shows that the folder
    // itself was searched.
    const TRun run = Ide5({"--script", "-"}, "dump-wizards\n", user);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(run.Out.find("id=\"Test.Command\""), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("message: Cannot"), std::string::npos) << run.Out;

    const TRun without = Ide5({"--no-default-packages", "--script", "-"}, "dump-wizards\n", user);
    EXPECT_EQ(without.Out, "");

    // Named on the command line as well, the same file is not loaded twice.
    const TRun twice = Ide5({"--package", folder + "/HostWizards.bpl", "--script", "-"}, "dump-wizards\n", user);
    // Naming a file that is already loaded is harmless: the session tells of it and still ends
    // with 0.
    EXPECT_EQ(twice.Exit, 0) << twice.Err;
    EXPECT_NE(twice.Out.find("message: Package '" + (folder + "/HostWizards.bpl").toStdString() + "' is loaded already"),
              std::string::npos)
        << twice.Out;

    // Another copy of it (an author's build tree) loses to the one loaded
    // first, and the run fails, saying so and how to load the other.
    const TRun other = Ide5({"--package", HOSTWIZARDS_BPL, "--script", "-"}, "dump-wizards\n", user);
    // A different copy is another matter: the package asked for is not the one running, so the
    // status is 1 even though the script itself worked.
    EXPECT_EQ(other.Exit, 1) << other.Err;
    // The message has to be the first line, as the refusal happens at start-up, before
    // dump-wizards writes its list.
    EXPECT_EQ(Lines(other.Out).front(),
              "message: Cannot load package '" HOSTWIZARDS_BPL "': its copy in the package folders, '" +
                  (folder + "/HostWizards.bpl").toStdString() +
                  "', is loaded and has registered its classes; to load this one instead, start ide5 with "
                  "--no-default-packages (or install this one)")
        << other.Out;
    // Follows the advice of the message above. With the default packages skipped, the copy in the
    // user's folder is not loaded, and the named one starts without any message before its
    // wizards.
    const TRun chosen = Ide5({"--no-default-packages", "--package", HOSTWIZARDS_BPL, "--script", "-"}, "dump-wizards\n", user);
    EXPECT_EQ(chosen.Exit, 0) << chosen.Err;
    EXPECT_TRUE(chosen.Out.starts_with("id=\"Test.Command\"")) << chosen.Out;

    const TRun help = Ide5({"--help"}, {}, user);
    EXPECT_NE(help.Out.find("$XDG_DATA_HOME/ide5/packages, by default ~/.local/share/ide5/packages"),
              std::string::npos)
        << help.Out;
    // Run with the same variable set, the help must show the folder in actual use and not only the
    // general rule.
    EXPECT_NE(help.Out.find("user's package folder: " + folder.toStdString() + "\n"), std::string::npos) << help.Out;
}

// An installed IDE finds its library and its packages relative to itself,
// wherever the prefix is moved.
TEST(Ide5Program, AnInstalledCopyRunsFromAnyPrefix)
{
    const QTemporaryDir dir;
    const QString prefix = dir.filePath("prefix");
    // Installs from the build tree into an empty prefix, so what is found there later was put
    // there by the install rules or by this test.
    const TRun install = RunProgram(IDE5_CMAKE, {"--install", IDE5_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.Exit, 0) << install.Out << install.Err;
    for (const char* file : {"bin/ide5", "lib/libvcl50.so"})
        EXPECT_TRUE(QFile::exists(prefix + "/" + file)) << file;
    const QString packages = prefix + "/lib/ide5/packages";
    for (const QString& name : SplitNames(IDE5_PACKAGE_NAMES))
        EXPECT_TRUE(QFile::exists(packages + "/" + name)) << name.toStdString();

    const TRun dynamic = RunProgram("readelf", {"-d", prefix + "/bin/ide5"});
    // The tool may not be there; these two checks are then left out, and the run from the moved
    // folder below still tests the same thing in practice.
    if (dynamic.Exit == 0) {
        // $ORIGIN is replaced by the dynamic loader with the folder of the program, so bin/ide5
        // looks in the lib folder next to bin. The second check makes sure that no path into the
        // build tree is left, which would hide a missing library on this machine.
        EXPECT_NE(dynamic.Out.find("[$ORIGIN/../lib]"), std::string::npos) << dynamic.Out;
        EXPECT_EQ(dynamic.Out.find(IDE5_BUILD_DIR), std::string::npos) << dynamic.Out;
    }

    // A package put into the installed package folder is a default package there.
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(HOSTWIZARDS_BPL, packages + "/HostWizards.bpl"));
    const QString moved = dir.filePath("moved");
    // Moved only after everything is in place, so that any absolute path noted during the install
    // now leads nowhere.
    ASSERT_TRUE(QDir().rename(prefix, moved));

    const TRun session = RunProgram(moved + "/bin/ide5", {"--script", "-"}, "dump-wizards\n");
    EXPECT_EQ(session.Exit, 0) << session.Err;
    // This wizard can only come from the copy placed in the package folder, as the command line
    // names no package.
    EXPECT_NE(session.Out.find("id=\"Test.Command\""), std::string::npos) << session.Out;
    EXPECT_EQ(session.Out.find("message: Cannot"), std::string::npos) << session.Out;

    const TRun info = RunProgram(moved + "/bin/ide5", {"--package-info", moved + "/lib/ide5/packages/HostWizards.bpl"});
    EXPECT_EQ(info.Exit, 0) << info.Err;
    EXPECT_TRUE(info.Out.starts_with("description: Host test wizards\n")) << info.Out;
    for (const QString& name : SplitNames(IDE5_PACKAGE_NAMES)) {
        const std::string file = (moved + "/lib/ide5/packages/" + name).toStdString();
        const TRun installed = RunProgram(moved + "/bin/ide5", {"--package-info", QString::fromStdString(file)});
        EXPECT_EQ(installed.Exit, 0) << installed.Err;
        // The expected text is worked out in this process from the same file, so each package can
        // be checked without writing its manifest down here.
        EXPECT_EQ(installed.Out, PackageInfoText(ReadPackageManifestFile(file))) << name.toStdString();
    }
}

} // namespace
