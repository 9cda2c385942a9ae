/*
 * Makes one IDE when it is first asked for and shares it among the tests of the process. SetUp
 * brings its main window to the front before each test, Run plays a script in it and returns the
 * status and lines, and CapturePrompts gathers what a function prompts. After the last test Google
 * Test calls TearDown, which destroys the host before it shuts the application down.
 */
#include "IDEFixture.h"

#include "AppBuilder.h"
#include "ScriptPrompts.h"

#include <QWidget>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

std::unique_ptr<TIDEHost>& Host()
{
    static std::unique_ptr<TIDEHost> host;
    return host;
}

// Takes the IDE down inside main: packages first, then the windows.
class TIDEEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        Host().reset();
        Application->Shutdown();
    }
};

// Google Test owns its environments.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TIDEEnvironment);

} // namespace

TIDEHost& IDETest::IDE()
{
    if (!Host()) {
        Application->Initialize();
        Host() = std::make_unique<TIDEHost>();
        Host()->ShowWindows();
    }
    return *Host();
}

void IDETest::SetUp() { Activate(IDE().MainWindow()); }

void IDETest::Activate(TCustomForm* form)
{
    form->Widget()->activateWindow();
    // Activation arrives through the event queue, so up to three rounds of messages are processed,
    // stopping as soon as the form is active.
    for (int i = 0; i < 3 && Application->ActiveForm() != form; ++i) Application->ProcessMessages();
    ASSERT_EQ(Application->ActiveForm(), form);
}

TScriptResult IDETest::Run(std::string_view script)
{
    TScriptOutput out;
    TScriptResult result;
    result.Status = IDE().RunScript(script, out);
    result.Lines.assign(out.Lines().begin(), out.Lines().end());
    return result;
}

std::vector<std::string> CapturePrompts(const std::function<void()>& f)
{
    TScriptOutput out;
    {
        // The sink lives only in this block, so it is gone before the lines are read, and also if
        // f throws.
        const TScriptPromptSink sink(out);
        f();
    }
    return {out.Lines().begin(), out.Lines().end()};
}

bool TScriptResult::Has(std::string_view line) const
{
    return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
}

int TScriptResult::CountStarting(std::string_view prefix) const
{
    return int(std::count_if(Lines.begin(), Lines.end(), [prefix](const std::string& l) { return l.starts_with(prefix); }));
}

std::ostream& operator<<(std::ostream& os, const TScriptResult& result)
{
    os << "status " << result.Status << ", output:\n";
    for (const auto& line : result.Lines) os << "  | " << line << '\n';
    return os;
}
