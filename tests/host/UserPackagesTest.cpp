// The user's own package folder: where it is, and how its packages join the
// installed ones.
#include "DefaultPackages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets (or, given none, removes) an environment variable for the scope and
// puts back what it was.
class TEnvironmentVariable {
public:
    // The old value is copied into FOld before Set runs, since setenv may invalidate the pointer
    // getenv returned. The name is kept as a pointer only and must outlive the object, as a
    // literal does.
    TEnvironmentVariable(const char* name, std::optional<std::string> value) : FName(name)
    {
        if (const char* old = std::getenv(name)) FOld = old;
        Set(value);
    }
    // FOld is empty when the variable did not exist, so it is removed again rather than left set
    // to an empty string.
    ~TEnvironmentVariable() { Set(FOld); }
    // A copy would put the old value back a second time, at the end of its own scope.
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(FName, value->c_str(), 1);
        else
            ::unsetenv(FName);
    }
    const char* FName;
    std::optional<std::string> FOld;
};

// In both variables nullopt means unset and "" means set but empty, which are separate cases
// below.
struct TUserFolderCase {
    const char* Name;
    std::optional<std::string> DataHome;
    std::optional<std::string> Home;
    std::string Folder;  // "" for none
};

class UserPackageFolder : public ::testing::TestWithParam<TUserFolderCase> {};

TEST_P(UserPackageFolder, FollowsTheXdgDataHomeOrTheHomeFolder)
{
    const TUserFolderCase& c = GetParam();
    // Both variables are set before the folder is asked for and stay so until the test ends. Each
    // case sets or removes both, so the tester's own environment cannot decide the result.
    const TEnvironmentVariable data("XDG_DATA_HOME", c.DataHome);
    const TEnvironmentVariable home("HOME", c.Home);
    EXPECT_EQ(UserPackageDirectory(), std::filesystem::path(c.Folder));
}

// DataHome wins when it is absolute, with or without a trailing slash; otherwise .local/share
// below the home folder is used. A relative home gives no folder at all, not one below the current
// directory.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserPackageFolder,
    ::testing::Values(
        TUserFolderCase{"DataHome", "/data/me", "/home/me", "/data/me/ide5/packages"},
        TUserFolderCase{"DataHomeWithTrailingSlash", "/data/me/", "/home/me", "/data/me/ide5/packages"},
        // The XDG base directories have a relative or empty value ignored.
        TUserFolderCase{"RelativeDataHome", "data/me", "/home/me", "/home/me/.local/share/ide5/packages"},
        TUserFolderCase{"EmptyDataHome", "", "/home/me", "/home/me/.local/share/ide5/packages"},
        TUserFolderCase{"NoDataHome", std::nullopt, "/home/me", "/home/me/.local/share/ide5/packages"},
        TUserFolderCase{"NeitherSet", std::nullopt, std::nullopt, ""},
        TUserFolderCase{"RelativeHomeOnly", std::nullopt, "me", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Gives each test two empty folders, "installed" and "user", under a temporary root that is
// deleted with the fixture.
class DefaultPackageOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on folders that
        // do not exist.
        ASSERT_TRUE(FRoot.isValid());
        ASSERT_TRUE(QDir().mkpath(Installed()));
        ASSERT_TRUE(QDir().mkpath(User()));
    }
    QString Installed() const { return FRoot.filePath("installed"); }
    QString User() const { return FRoot.filePath("user"); }
    // The file stays empty: the listing needs only its name. A failed assertion leaves just this
    // function, and the calling test goes on.
    static void Put(const QString& folder, const char* name)
    {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    static std::filesystem::path In(const QString& folder, const char* name)
    {
        return std::filesystem::path(folder.toStdString()) / name;
    }
    std::vector<std::filesystem::path> Files() const
    {
        return DefaultPackageFiles(Installed().toStdString(), User().toStdString());
    }

private:
    QTemporaryDir FRoot;
};

// A user's copy stands where the installed one stood, so a package that
// requires it (C.bpl after B.bpl) still finds it loaded.
TEST_F(DefaultPackageOrder, TheUsersCopyTakesTheInstalledOnesPlaceAndTheUsersOthersComeLast)
{
    // The files are made out of order, so the expected order cannot come from their creation. A, B
    // and C are sorted by name, with the user's B.bpl in the middle. 0.bpl would sort before
    // A.bpl, yet follows C.bpl because it has no installed namesake. notes.txt is left out for its
    // extension.
    for (const char* name : {"C.bpl", "A.bpl", "B.bpl"}) Put(Installed(), name);
    for (const char* name : {"B.bpl", "0.bpl", "Z.bpl"}) Put(User(), name);
    Put(User(), "notes.txt");
    EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{In(Installed(), "A.bpl"), In(User(), "B.bpl"),
                                                           In(Installed(), "C.bpl"), In(User(), "0.bpl"),
                                                           In(User(), "Z.bpl")}));
}

TEST_F(DefaultPackageOrder, EitherFolderMayBeMissingOrNone)
{
    Put(User(), "Mine.bpl");
    Put(Installed(), "Theirs.bpl");
    // An empty path stands for no folder, as UserPackageDirectory returns when it finds none.
    EXPECT_EQ(DefaultPackageFiles({}, User().toStdString()),
              (std::vector<std::filesystem::path>{In(User(), "Mine.bpl")}));
    EXPECT_EQ(DefaultPackageFiles(Installed().toStdString(), {}),
              (std::vector<std::filesystem::path>{In(Installed(), "Theirs.bpl")}));
    // A path to a folder that does not exist counts the same as none: no exception, and the other
    // folder's packages are still listed.
    EXPECT_EQ(DefaultPackageFiles(Installed().toStdString(), (User() + "/missing").toStdString()),
              (std::vector<std::filesystem::path>{In(Installed(), "Theirs.bpl")}));
}

// XDG_DATA_HOME may lead to the installed folder itself: its packages are
// loaded once, not twice.
TEST_F(DefaultPackageOrder, OneFolderNamedTwiceGivesItsPackagesOnce)
{
    Put(Installed(), "A.bpl");
    EXPECT_EQ(DefaultPackageFiles(Installed().toStdString(), Installed().toStdString()),
              (std::vector<std::filesystem::path>{In(Installed(), "A.bpl")}));
}

} // namespace
