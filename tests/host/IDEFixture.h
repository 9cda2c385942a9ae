// The IDE running in the test's process: its windows, wizard services and
// packages, made once and taken down when the tests end (ctest runs each
// test in a process of its own). No default packages are loaded; a test
// loads the ones it needs and unloads them again.
#pragma once

#include "IDEHost.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

struct TScriptResult {
    int Status = 0;
    std::vector<std::string> Lines;

    bool Has(std::string_view line) const;
    // How many lines begin with prefix.
    int CountStarting(std::string_view prefix) const;
};

std::ostream& operator<<(std::ostream& os, const TScriptResult& result);

class IDETest : public ::testing::Test {
public:
    static TIDEHost& IDE();
    // Runs script in the IDE.
    static TScriptResult Run(std::string_view script);
    // The prompts shown while f runs (message boxes, links), as a script writes them.
    template <class F> static std::vector<std::string> Prompts(F&& f);
    // Makes form the active window, as a click on it would.
    static void Activate(TCustomForm* form);

protected:
    // Every test starts with the main window active.
    void SetUp() override;
};

// The lines a session's prompt sink writes while f runs.
std::vector<std::string> CapturePrompts(const std::function<void()>& f);

template <class F> std::vector<std::string> IDETest::Prompts(F&& f)
{
    IDE();
    return CapturePrompts(std::forward<F>(f));
}
