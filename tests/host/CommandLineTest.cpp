/*
 * Checks how ParseCommandLine sorts a list of words into ide5's own settings and the arguments
 * meant for Qt, and what it says when it refuses one. The accepted lists are checked field by
 * field on the returned TCommandLine. The refused ones are rows of a parameterised suite, each of
 * which must throw ECommandLineError with exactly the given text. The tests share no state, and
 * the parser is called directly without starting the program.
 */
#include "CommandLine.h"
#include "OutsideText.h"

#include <gtest/gtest.h>

namespace {

// Takes the vector by value so that a test can pass a braced list straight in.
TCommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLine, TakesEveryOptionInEitherForm)
{
    // Mixes "--package a.bpl" with "--package=b.bpl" to show that both forms add to the same list,
    // in the order given.
    const TCommandLine c = Parse({"--package", "a.bpl", "--package=b.bpl", "--no-default-packages", "--script=-",
                                  "--package-info", "c.bpl"});
    EXPECT_EQ(c.Packages, (std::vector<std::string>{"a.bpl", "b.bpl"}));
    EXPECT_FALSE(c.DefaultPackages);
    EXPECT_EQ(c.Script, "-");
    EXPECT_EQ(c.PackageInfo, "c.bpl");
    EXPECT_FALSE(c.Help);
}

// Qt's own options go to Qt in their order, with a value given after '='
// taken apart (Qt reads "-platform NAME" only); after "--" everything does.
TEST(CommandLine, PassesQtsOptionsAndWhatFollowsTheEndOfOptionsOnToQt)
{
    // "-style=fusion" must come out as two words, "-style" and "fusion". The first --package is
    // ide5's own and takes a.bpl; the second stands after "--", so it goes to Qt as plain text.
    // The "--" itself is dropped.
    const TCommandLine c = Parse({"-platform", "offscreen", "--script=-", "-style=fusion", "-reverse", "--package",
                                  "a.bpl", "--", "--package", "-nograb", "b"});
    EXPECT_EQ(c.Script, "-");
    EXPECT_EQ(c.Packages, (std::vector<std::string>{"a.bpl"}));
    EXPECT_EQ(c.QtArguments, (std::vector<std::string>{"-platform", "offscreen", "-style", "fusion", "-reverse", "--package",
                                                        "-nograb", "b"}));
    EXPECT_TRUE(Parse({"--version"}).Version);
    EXPECT_TRUE(Parse({"--"}).QtArguments.empty());
}

TEST(CommandLine, NothingGivenMeansAnInteractiveSessionWithTheDefaultPackages)
{
    // Script and PackageInfo are tested for being absent, which is different from being empty: an
    // empty value is refused, as the cases below show.
    const TCommandLine c = Parse({});
    EXPECT_TRUE(c.DefaultPackages);
    EXPECT_TRUE(c.Packages.empty());
    EXPECT_FALSE(c.Script);
    EXPECT_FALSE(c.PackageInfo);
    EXPECT_TRUE(Parse({"--help"}).Help);
}

// One refused command line. Name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct TBadCommandLine {
    const char* Name;
    std::vector<std::string> Args;
    std::string Message;
};

class CommandLineRefusal : public ::testing::TestWithParam<TBadCommandLine> {};

TEST_P(CommandLineRefusal, NamesWhatIsWrong)
{
    // Without the FAIL, a list that is wrongly accepted would pass unnoticed. An exception of
    // another type is not caught here and fails the test through the framework.
    try {
        Parse(GetParam().Args);
        FAIL() << "accepted";
    } catch (const ECommandLineError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

// Bytes that are not printable text come back escaped, so 0xF4 is shown as \xf4 and a line break
// as \n, and the message stays on one line. In OptionNotUtf8 the name ends at the '=', and the
// first bad word is the one reported, not the "--help=x" after it. HugeArgumentCut is ten bytes
// over OutsideTextLimit, so the message keeps the limit's worth and counts the other 10.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefusal,
                         ::testing::Values(TBadCommandLine{"UnknownOption", {"--packages", "x"}, "Unknown option --packages"},
                                           TBadCommandLine{"PackageWithoutValue", {"--package"}, "Option --package needs a value"},
                                           TBadCommandLine{"ScriptWithEmptyValue", {"--script="}, "Option --script needs a value"},
                                           TBadCommandLine{"EmptyPackage", {"--package", ""}, "Option --package needs a value"},
                                           TBadCommandLine{"EmptyPackageInfo", {"--package-info", ""},
                                                           "Option --package-info needs a value"},
                                           TBadCommandLine{"ScriptTwice", {"--script", "a", "--script", "b"},
                                                           "Option --script is given twice"},
                                           TBadCommandLine{"HelpWithValue", {"--help=yes"}, "Option --help takes no value"},
                                           TBadCommandLine{"VersionWithValue", {"--version=2"}, "Option --version takes no value"},
                                           TBadCommandLine{"QtOptionWithoutValue", {"-style"}, "Option -style needs a value"},
                                           TBadCommandLine{"QtFlagWithValue", {"-reverse=1"}, "Option -reverse takes no value"},
                                           TBadCommandLine{"UnknownSingleDashOption", {"-platfrom", "x"},
                                                           "Unknown option -platfrom"},
                                           TBadCommandLine{"StrayArgument", {"stray.bpl"}, "Unexpected argument stray.bpl"},
                                           // Found by the command-line fuzzer: the message echoed the bytes.
                                           TBadCommandLine{"OptionNotUtf8", {"--scr\xf4\xf4ipt=", "--help=x"},
                                                           "Unknown option --scr\\xf4\\xf4ipt"},
                                           TBadCommandLine{"ArgumentDrivingTheTerminal", {"\x1b]0;title\a\nerror"},
                                                           "Unexpected argument \\x1b]0;title\\x07\\nerror"},
                                           TBadCommandLine{"HugeArgumentCut", {std::string(OutsideTextLimit + 10, 'a')},
                                                           "Unexpected argument " + std::string(OutsideTextLimit, 'a') +
                                                               "...[10 more bytes]"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
