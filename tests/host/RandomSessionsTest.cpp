// Scripted sessions drawn at random from what the IDE and the browser offer
// (their real menus, controls, keys and any text), run one after another
// in one IDE, beside a package whose readers wait in event loops (where the
// session's next commands run), end what the browser shows and give a new
// object at each read: each ends, with 0 or with one error line, and leaves
// no modal window behind; nothing hangs and nothing brings the IDE down. The seeds
// are fixed, so a failure names a session that fails again.
#include "IDEFixture.h"

#include <QApplication>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

#ifdef IDEQUILLEX5_BPL

// A caption as a menu path names it.
std::string Escaped(const std::string& caption)
{
    std::string out;
    for (char c : caption) {
        if (c == '/' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The paths of a menu as `dump-menu` writes it: captions indented by two
// blanks a level, "&" marks, "{disabled}", "<shortcut>" and "(o)"/"[x]"
// marks after them; separators "-".
std::vector<std::string> MenuPaths(const std::vector<std::string>& dumped)
{
    std::vector<std::pair<std::string, std::size_t>> paths;  // with their levels
    std::vector<std::string> stack;
    for (const std::string& line : dumped) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        std::string caption = line.substr(indent);
        for (const char* mark : {" {disabled}", " <", " (o)", " [x]"})
            if (const std::size_t at = caption.find(mark); at != std::string::npos) caption.erase(at);
        std::erase(caption, '&');
        const std::size_t level = indent / 2;
        // An item with items is no command: its path gives way to theirs.
        if (level > 0 && !paths.empty() && paths.back().second == level - 1) paths.pop_back();
        stack.resize(level);
        stack.push_back(caption);
        if (caption == "-") continue;
        std::string path;
        for (const std::string& c : stack) path += (path.empty() ? "" : "/") + Escaped(c);
        paths.push_back({path, level});
    }
    std::vector<std::string> commands;
    for (const auto& [path, level] : paths) commands.push_back(path);
    return commands;
}

class RandomSessions : public IDETest {
public:
    static void SetUpTestSuite()
    {
        // Readers that wait in event loops, where the session's next
        // commands run, and that end what the browser shows.
        CapturePrompts([] {
            ASSERT_TRUE(IDE().Packages().Load(HOSTLOOPINGREADERS_BPL));
            ASSERT_TRUE(IDE().Packages().Load(IDEQUILLEX5_BPL));
        });
        const TScriptResult menus = Run("menu Help/QTV IDE Quillex Expert\ndump-menu PropsView\nkey Esc\n");
        ASSERT_EQ(menus.Status, 0) << menus;
        BrowserMenus = MenuPaths(menus.Lines);
        ASSERT_GT(BrowserMenus.size(), 20u);
    }
    static void TearDownTestSuite()
    {
        CapturePrompts([] {
            IDE().Packages().Unload(IDEQUILLEX5_BPL);
            IDE().Packages().Unload(HOSTLOOPINGREADERS_BPL);
        });
    }

    static inline std::vector<std::string> BrowserMenus;
};

template <class T> const T& Pick(std::mt19937& rng, const std::vector<T>& from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

std::string RandomText(std::mt19937& rng)
{
    static const std::vector<std::string> pieces = {"a", "Z", " ", "1", "\xc3\xbc", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                                                    "\x1b", "\x01", "\x03", "\x7f", "\t", "#", "\\"};
    std::string text = "x";
    const int n = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int i = 0; i < n; ++i) text += Pick(rng, pieces);
    return text;
}

std::string RandomCommand(std::mt19937& rng, const std::vector<std::string>& menus)
{
    static const std::vector<std::string> controls = {"PropsView.TreeView1", "PropsView.ListView1",
                                                      "PropsView.ToolBar1", "PropsView.StatusBar1"};
    static const std::vector<std::string> keys = {"Esc", "Enter", "Tab", "Up", "Down", "Left", "Right", "Home",
                                                  "End", "PgDn", "Space", "Ctrl+A", "Ctrl+I", "Ctrl+N", "Ctrl+R",
                                                  "F5", "Ctrl+G", "Ctrl+B", "Shift+Tab", "Alt+F4", "Ctrl+Home"};
    // The context menus, by control.
    static const std::vector<std::string> popups = {
        "PropsView.TreeView1 Refresh", "PropsView.TreeView1 Go back", "PropsView.TreeView1 Class hierarchy",
        "PropsView.ListView1 Refresh", "PropsView.ListView1 Goto Object", "PropsView.ListView1 View PropInfo",
        "PropsView.ListView1 Class hierarchy", "PropsView.ToolBar1 Select All", "PropsView.ToolBar1 Cear All"};
    switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
    case 0:
    case 1: return "menu " + Pick(rng, menus);
    case 2: return "click PropsView.ToolButton" + std::to_string(std::uniform_int_distribution<int>(1, 23)(rng));
    case 3:
    case 4: return "key " + Pick(rng, keys);
    case 5: return "focus " + Pick(rng, std::vector<std::string>(controls.begin(), controls.begin() + 2));
    case 6: return "select PropsView.TreeView1 #" + std::to_string(std::uniform_int_distribution<int>(0, 12)(rng));
    case 7: return "select PropsView.ListView1 #" + std::to_string(std::uniform_int_distribution<int>(0, 6)(rng));
    case 8: return "type " + RandomText(rng);
    case 9: return "popup " + Pick(rng, popups);
    case 10: return (std::uniform_int_distribution<int>(0, 1)(rng) ? "hover " : "dblclick ") + Pick(rng, controls);
    default: return std::uniform_int_distribution<int>(0, 1)(rng) ? "idle" : "dump @";
    }
}

TEST_F(RandomSessions, EachEndsWithoutHangingOrLeavingAModalWindow)
{
    constexpr int sessions = 120;
    constexpr int commands = 25;
    int longest = 0;
    for (int seed = 1; seed <= sessions; ++seed) {
        std::mt19937 rng{std::uint32_t(seed)};
        std::string script = "menu Help/QTV IDE Quillex Expert\n";
        for (int i = 0; i < commands; ++i) script += RandomCommand(rng, BrowserMenus) + "\n";
        const TScriptResult r = Run(script);
        ASSERT_TRUE(r.Status == 0 || r.Status == 1) << "session " << seed << ":\n" << script << r;
        if (r.Status == 1) {
            ASSERT_FALSE(r.Lines.empty()) << "session " << seed << ":\n" << script;
            EXPECT_EQ(r.CountStarting("error: "), 1) << "session " << seed << ":\n" << script << r;
            EXPECT_TRUE(r.Lines.back().starts_with("error: ")) << "session " << seed << ":\n" << script << r;
            longest = std::max(longest, std::stoi(r.Lines.back().substr(7)));
        } else {
            longest = commands + 1;
        }
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "session " << seed << " left a modal window:\n"
                                                              << script << r;
    }
    // The walks went some way into the browser, not only to its first command.
    EXPECT_GT(longest, 5);
    // The browser read the waiting reader again and again (not in every
    // session: one that turns the Objects view off leaves it unread).
    const auto* readers = IDE().Packages().Find(HOSTLOOPINGREADERS_BPL);
    ASSERT_TRUE(readers);
    EXPECT_GT(*static_cast<int*>(readers->Module->Symbol("LoopingWaits")), 20);
}

#endif

} // namespace
