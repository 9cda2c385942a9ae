/*
 * Feeds short session texts to ParseScript and checks the commands that come back: verb,
 * arguments, line number and fault. Parsing never stops at a bad line; the fault travels with its
 * command, and ScriptErrorLine turns it into the line a session reports.
 */
#include "ScriptParser.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptParser, SplitsEachVerbsArgumentsAndKeepsTheLineNumbers)
{
    const auto commands = ParseScript("# a session\n"
                                      "\n"
                                      "menu Help/QTV IDE Quillex Expert\n"
                                      "  popup Form1.Memo1   Select All  # trailing comment\n"
                                      "select PropsView.TreeView1 #3\n"
                                      "screenshot /tmp/shot.png Form1\n"
                                      "screenshot shot.png\n"
                                      "key Ctrl+I Esc\n");
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].Line, 3);
    EXPECT_EQ(commands[0].Args, (std::vector<AnsiString>{"Help/QTV IDE Quillex Expert"}));
    EXPECT_EQ(commands[1].Verb, "popup");
    // The control's name ends at the first blank; the rest is one argument, so "Select All" keeps
    // its inner blank while the blanks around it and the trailing comment go.
    EXPECT_EQ(commands[1].Args, (std::vector<AnsiString>{"Form1.Memo1", "Select All"}));
    // A # that starts an item number is an argument, not a comment.
    EXPECT_EQ(commands[2].Args, (std::vector<AnsiString>{"PropsView.TreeView1", "#3"}));
    EXPECT_EQ(commands[3].Args, (std::vector<AnsiString>{"/tmp/shot.png", "Form1"}));
    EXPECT_EQ(commands[4].Args, (std::vector<AnsiString>{"shot.png"}));
    EXPECT_EQ(commands[5].Args, (std::vector<AnsiString>{"Ctrl+I Esc"}));
    for (const auto& command : commands) EXPECT_TRUE(command.Fault.empty()) << command.Line;
}

TEST(ScriptParser, ABadLineBecomesAFaultAtItsPlaceAndTheOthersStay)
{
    const auto commands = ParseScript("idle\nfrobnicate now\nclick\ndump a b\nquit\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_TRUE(commands[0].Fault.empty());
    EXPECT_EQ(commands[1].Line, 2);
    EXPECT_EQ(commands[1].Fault, "unknown command 'frobnicate'");
    EXPECT_EQ(commands[2].Fault, "click: missing argument");
    EXPECT_EQ(commands[3].Fault, "dump: unexpected 'b'");
    EXPECT_TRUE(commands[4].Fault.empty());
    EXPECT_EQ(ScriptErrorLine(2, commands[1].Fault), "error: 2: unknown command 'frobnicate'");
}

} // namespace
