// Reading a package's manifest from its file: the real thing as built by
// vcl_add_package, and images shaped field by field to be wrong.
#include "OutsideText.h"
#include "PackageInfo.h"
#include "PackageManifest.h"
#include "PackageResources.h"
#include "SysUtils.h"
#include "TestElf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace testelf;

namespace {

// Returns the message of the refusal, or "(no error)" if the image was read, so a case that
// wrongly succeeds fails its comparison with a readable text. Exceptions of another type pass
// through and fail the test.
std::string ReadError(const TBytes& image)
{
    try {
        ReadPackageManifest(image, "x.bpl");
    } catch (const EPackageError& e) {
        return e.Message();
    }
    return "(no error)";
}

// Two bytes for each UTF-16 unit and no terminator: "Text" gives 8 bytes. A caller that wants the
// closing zero units appends them.
TBytes Utf16(std::u16string_view text)
{
    TBytes b;
    for (const char16_t c : text) PutU16(b, std::uint16_t(c));
    return b;
}

// Builds a PACKAGEINFO resource: the flags, the number of required packages, then a zero byte and
// a name for each, the number of units, then a flag byte, a zero byte and a name for each. The
// counts come from the vectors and so always fit; tests that need a wrong one patch the finished
// bytes.
TBytes Info(std::uint32_t flags, const std::vector<std::string>& required, const std::vector<std::pair<std::string, int>>& units)
{
    TBytes b;
    PutU32(b, flags);
    PutU32(b, std::uint32_t(required.size()));
    for (const auto& name : required) {
        PutU8(b, 0);
        PutName8(b, name);
    }
    PutU32(b, std::uint32_t(units.size()));
    for (const auto& [name, unitFlags] : units) {
        PutU8(b, std::uint8_t(unitFlags));
        PutU8(b, 0);
        PutName8(b, name);
    }
    return b;
}

// The smallest useful info, 39 bytes: 8 for flags and count, 7 for VCL50, 4 for the unit count and
// 10 for each unit. Tests patch it by position, the last unit being Windows, so a change here
// moves their targets.
TBytes GoodInfo() { return Info(0x48000003, {"VCL50"}, {{"Sysinit", 0}, {"Windows", 0x0C}}); }

// The order of the sections matters. After the null header come .text, the manifest as header 2,
// .bss and then the name table as header 4, and RefusesBrokenModules looks headers up by these
// numbers.
TImage Module(const TBytes& manifest)
{
    return Build({{".text", TBytes(16, 0x90)}, {std::string(PackageFormat::SectionName), manifest}, {".bss", {}, SHT_NOBITS}});
}

TEST(PackageManifest, ReadsWhatVclAddPackageBuilt)
{
    const TPackageManifest m = ReadPackageManifestFile(TESTWIZARDS_BPL);
    EXPECT_EQ(m.Description, "QTV IDE Quillex Expert");
    // The text in UTF-16LE and two 16-bit zero units.
    ASSERT_EQ(m.DescriptionData.size(), 48u);
    // The description has 22 characters, so (22 + 2) * 2 makes the 48 bytes.
    TBytes expected = Utf16(u"QTV IDE Quillex Expert");
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(m.DescriptionData, expected);
    EXPECT_EQ(m.Flags, 0x48000003u);
    EXPECT_TRUE(m.IsPackageModule());
    EXPECT_TRUE(m.IsDesignPackage());
    EXPECT_EQ(m.Options, (TBytes{0x30, 0x00, 0x00, 0x00}));

    // The whole text is compared, so the order of the lines and of the units counts too. The sdk
    // line is made from SDK_VERSION and follows the project's version; everything else is fixed.
    EXPECT_EQ(PackageInfoText(m), "description: QTV IDE Quillex Expert\n"
                                  "flags: 0x48000003\n"
                                  "requires: VCL50\n"
                                  "options: 30 00 00 00\n"
                                  "sdk: " SDK_VERSION "\n"
                                  "contains:\n"
                                  "  Sysinit 0x00\n"
                                  "  Windows 0x0C\n"
                                  "  Failingunit 0x00\n"
                                  "  Wizardunit 0x00\n"
                                  "  Strangeunit 0x00\n"
                                  "  Testwizards 0x00\n");
}

TEST(PackageManifest, VclAddPackageKeepsTheDescriptionsCharacters)
{
    const TPackageManifest m = ReadPackageManifestFile(TESTRUNTIME_BPL);
    // Quotes, a backslash and letters outside ASCII are what quoting or a change of encoding on
    // the way through the build could spoil.
    EXPECT_EQ(m.Description, "Run-time \"package\" \\ Gr\u00FC\u00DFe");
    // 26 characters, each one UTF-16 unit, and two zero units make 56 bytes. The description
    // itself is longer than 26 bytes, as its two non-ASCII letters take two bytes each in UTF-8.
    EXPECT_EQ(m.DescriptionData.size(), 2 * (26 + 2));
    // The two lowest bits, set in the design package above, are clear here, and IsDesignPackage
    // answers accordingly.
    EXPECT_EQ(m.Flags, 0x48000000u);
    EXPECT_FALSE(m.IsDesignPackage());
    ASSERT_EQ(m.Contains.size(), 1u);
    EXPECT_EQ(m.Contains[0].Name, "Testruntime");
    EXPECT_TRUE(m.Options.empty());
}

TEST(PackageManifest, EncoderAndReaderAgree)
{
    const std::string_view required[] = {"VCL50", "Vclx50"};
    const TManifestUnit units[] = {{"Sysinit", 0x00}, {"Shellapi", 0x0C}, {"Propviewmain", 0x00}};
    // Five bytes, with the last one 0xFF, show that options are kept as they are and need not be
    // the usual four.
    const std::uint8_t options[] = {0x30, 0x00, 0x00, 0x00, 0xFF};
    const TManifestFields fields{u"Gr\u00FC\u00DFe \u2603 \U0001D11E", 0x48000003, required, units, options, {3, 7}};

    const TBytes section = EncodeManifest(fields);
    // ManifestSize works the length out separately from the encoder, so both must change together
    // when the format does.
    EXPECT_EQ(section.size(), ManifestSize(fields));
    const TPackageManifest m = ReadPackageManifest(Module(section).Bytes, "x.bpl");
    EXPECT_EQ(m.Description, "Gr\u00FC\u00DFe \u2603 \U0001D11E");
    // The ten units are five for the word, one each for the snowman and two spaces, and two for
    // the clef.
    EXPECT_EQ(m.DescriptionData.size(), 2 * (10 + 2));  // the clef takes two units
    EXPECT_EQ(m.Requires, (std::vector<AnsiString>{"VCL50", "Vclx50"}));
    ASSERT_EQ(m.Contains.size(), 3u);
    EXPECT_EQ(m.Contains[1].Name, "Shellapi");
    EXPECT_EQ(m.Contains[1].Flags, 0x0C);
    EXPECT_EQ(m.Options, TBytes(std::begin(options), std::end(options)));
    EXPECT_EQ(m.Sdk, (TSdkVersion{3, 7}));
    const AnsiString text = PackageInfoText(m);
    // The newlines at both ends of the searched text make sure that whole lines match, not parts
    // of them.
    EXPECT_NE(text.find("\nrequires: VCL50, Vclx50\noptions: 30 00 00 00 FF\nsdk: 3.7\n"), std::string::npos) << text;

    // Names that the manifest would not record as they are never reach it.
    const TManifestUnit unnormalized[] = {{"PropViewMain", 0}};
    // A unit is recorded with only its first letter in upper case, as Propviewmain above. The
    // encoder refuses other spellings instead of changing them.
    EXPECT_THROW(EncodeManifest({u"", 0, {}, unnormalized, {}}), EPackageError);
    // Package names may keep their capitals, as VCL50 does, but a hyphen is not allowed in them.
    const std::string_view badPackage[] = {"VCL-50"};
    EXPECT_THROW(EncodeManifest({u"", 0, badPackage, {}, {}}), EPackageError);

    const TManifestFields empty{u"", 0x40000000, {}, {}, {}};
    const TPackageManifest e = ReadPackageManifest(Module(EncodeManifest(empty)).Bytes, "x.bpl");
    // An empty description still has its two zero units, hence four bytes and not none.
    EXPECT_EQ(e.DescriptionData, TBytes(4, 0));
    EXPECT_TRUE(e.Requires.empty());
    EXPECT_TRUE(e.Contains.empty());
    EXPECT_FALSE(e.Sdk);  // a manifest without SDKVERSION
    // A field without a value prints its label and colon with no space after it.
    EXPECT_EQ(PackageInfoText(e), "description:\nflags: 0x40000000\nrequires:\noptions:\nsdk:\ncontains:\n");
}

// A module's description is its author's text: what --package-info prints
// of it stays on its own line, escaped, however it is made.
TEST(PackageManifest, TheInfoTextKeepsADescriptionOnItsLine)
{
    const TManifestUnit units[] = {{"Sysinit", 0x00}};
    const std::string_view required[] = {"VCL50"};
    // Unescaped, the newline would start a line that reads like one of the program's own, and the
    // escape character would reach the terminal. The backslash is doubled in the output so that an
    // escape can be told from the same characters in the author's text.
    const TManifestFields fields{u"Line one\nmessage: forged\r\x1b[31mred\a\\", 0x48000003, required, units, {}};
    const TPackageManifest m = ReadPackageManifest(Module(EncodeManifest(fields)).Bytes, "x.bpl");
    EXPECT_EQ(PackageInfoText(m), "description: Line one\\nmessage: forged\\r\\x1b[31mred\\x07\\\\\n"
                                  "flags: 0x48000003\n"
                                  "requires: VCL50\n"
                                  "options:\n"
                                  "sdk:\n"
                                  "contains:\n"
                                  "  Sysinit 0x00\n");

    // The reader takes a description of this length whole; it is PackageInfoText that shortens it.
    const std::u16string huge(100000, u'x');
    const TPackageManifest big = ReadPackageManifest(Module(EncodeManifest({huge, 0x48000003, {}, {}, {}})).Bytes, "x.bpl");
    const AnsiString text = PackageInfoText(big);
    // The first OutsideTextLimit bytes stay and the note counts the rest. An x is one byte in the
    // output, so characters and bytes are the same number here.
    EXPECT_EQ(text.substr(0, text.find('\n')), "description: " + std::string(OutsideTextLimit, 'x') + "...[" +
                                                 std::to_string(100000 - OutsideTextLimit) + " more bytes]");
}

TEST(PackageManifest, ToleratesWhatTheFormatAllows)
{
    const TBytes description = Utf16(u"Text\0\0");
    const struct {
        const char* Case;
        TBytes Section;
    } cases[] = {
        {"only PACKAGEINFO", Directory({{"PACKAGEINFO", GoodInfo()}})},
        {"an unknown resource", Directory({{"PACKAGEINFO", GoodInfo()}, {"ICON_1", {1, 2, 3}}})},
        {"zero padding", [] {
             TBytes b = Directory({{"PACKAGEINFO", GoodInfo()}});
             // Exactly MaxPadding zero bytes are still accepted; RefusesCorruptManifests adds one
             // more and expects a refusal.
             b.insert(b.end(), PackageFormat::MaxPadding, 0);
             return b;
         }()},
        {"a description without terminator", Directory({{"DESCRIPTION", Utf16(u"Text")}, {"PACKAGEINFO", GoodInfo()}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const TImage image = Module(c.Section);
        TPackageManifest m;
        // The assignment sits inside the assertion, so a case that throws ends the test before the
        // checks below look at an unread manifest.
        ASSERT_NO_THROW(m = ReadPackageManifest(image.Bytes, "x.bpl"));
        // Each case carries the same GoodInfo, so whatever surrounds it must not change what is
        // read.
        EXPECT_EQ(m.Flags, 0x48000003u);
        EXPECT_EQ(m.Contains.size(), 2u);
    }
}

TEST(PackageManifest, RefusesBrokenModules)
{
    const TBytes manifest = Directory({{"PACKAGEINFO", GoodInfo()}});
    const TImage good = Module(manifest);
    // The broken fields are found through the intact image, since a damaged copy could no longer
    // be relied on to locate them.
    const std::size_t manifestHeader = SectionHeaderAt(good, 2);
    const std::size_t namesHeader = SectionHeaderAt(good, 4);
    // The bare positions are fields of the 64-bit ELF header: 16 is the file type, 40 the offset
    // of the section headers, 58 the size of one, 60 their number and 62 the index of the name
    // table. The values near ~0ull are there for overflow: an offset of ~0ull - 3 plus the table's
    // size wraps round to a small number, so a bounds check that simply adds the two would accept
    // it.
    const struct {
        const char* Case;
        std::function<void(TBytes&)> Break;
        const char* Message;
    } cases[] = {
        {"short", [](TBytes& b) { b.resize(40); }, "'x.bpl' is not a package module: too short for an ELF file"},
        {"magic", [](TBytes& b) { b[1] = 'e'; }, "is not a package module: not an ELF file"},
        {"32-bit", [](TBytes& b) { b[EI_CLASS] = ELFCLASS32; }, "not a 64-bit ELF file"},
        {"big-endian", [](TBytes& b) { b[EI_DATA] = ELFDATA2MSB; }, "not a little-endian ELF file"},
        {"program", [](TBytes& b) { SetU16(b, 16, ET_EXEC); }, "not a shared object"},
        {"no section headers", [](TBytes& b) { SetU64(b, 40, 0); }, "it carries no manifest"},
        {"headers beyond the end", [](TBytes& b) { SetU64(b, 40, b.size() - 10); }, "section headers outside the file"},
        {"headers too many", [](TBytes& b) { SetU16(b, 60, 0xFF00); }, "section headers outside the file"},
        {"header size", [](TBytes& b) { SetU16(b, 58, 40); }, "section headers of a wrong size"},
        {"name table index", [](TBytes& b) { SetU16(b, 62, 9); }, "section name table index out of range"},
        {"name table offset", [=](TBytes& b) { SetU64(b, namesHeader + ShOffset, ~0ull - 3); },
         "section name table outside the file"},
        {"name table size", [=](TBytes& b) { SetU64(b, namesHeader + ShSize, b.size()); },
         "section name table outside the file"},
        {"manifest offset", [=](TBytes& b) { SetU64(b, manifestHeader + ShOffset, b.size()); },
         "a section's content lies outside the file"},
        {"manifest size", [=](TBytes& b) { SetU64(b, manifestHeader + ShSize, ~0ull); },
         "a section's content lies outside the file"},
        {"manifest name", [=](TBytes& b) { SetU32(b, manifestHeader + ShName, 0x7FFFFFFF); }, "it carries no manifest"},
        {"manifest without content", [=](TBytes& b) { SetU32(b, manifestHeader + ShType, SHT_NOBITS); },
         "it carries no manifest"},
        {"many sections counted in the first header", [=](TBytes& b) {
             // A count of 0 in the ELF header means that the real one is in the size field of the
             // first section header. It claims 2^30 sections here, which must be refused by
             // number.
             SetU16(b, 60, 0);
             SetU64(b, SectionHeaderAt(good, 0) + ShSize, 1u << 30);
         }, "too many sections"},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh copy, so the damage does not add up.
        TBytes image = good.Bytes;
        c.Break(image);
        EXPECT_NE(ReadError(image).find(c.Message), std::string::npos) << c.Case << ": " << ReadError(image);
    }
    // The extended counts in the first section header are read, not refused.
    TBytes extended = good.Bytes;
    // Five is the true number: the null section, .text, the manifest, .bss and the name table.
    SetU64(extended, SectionHeaderAt(good, 0) + ShSize, 5);
    SetU16(extended, 60, 0);
    EXPECT_NO_THROW(ReadPackageManifest(extended, "x.bpl"));
}

TEST(PackageManifest, RefusesCorruptManifests)
{
    // Takes the bytes by value, so the original stays good for the next case, and at() throws if a
    // position no longer lies inside the manifest.
    auto with = [](TBytes b, std::size_t at, std::uint8_t v) {
        b.at(at) = v;
        return b;
    };
    // The cases patch this by position: signature at 0, version at 4, resource count at 8, length
    // of the first name at 12 and the name from 13. PACKAGEINFO has 11 letters, so the low byte of
    // its size is at 24; 0xFF there claims 255 bytes where 39 follow.
    const TBytes dir = Directory({{"PACKAGEINFO", GoodInfo()}});
    TBytes infoTooMany = GoodInfo();
    // The number of required packages follows the four bytes of flags. A count this large must be
    // refused before anything is reserved or read for it.
    SetU32(infoTooMany, 4, 0xFFFFFFFF);
    TBytes unitName = GoodInfo();
    // The info ends with the last letter of Windows, which becomes "Window-".
    unitName.back() = '-';
    TBytes unitLength = GoodInfo();
    // The length byte stands before the seven letters, so eight from the end. At 200 the name
    // would run far past the end of the resource.
    unitLength[unitLength.size() - 8] = 200;  // "Windows"'s length byte
    TBytes trailing = GoodInfo();
    // One zero byte is already too many inside PACKAGEINFO; zero padding is tolerated only after
    // the last resource of the section.
    trailing.push_back(0);

    // Two counts fail differently: 65 resources are refused for the number itself, while 2 is a
    // possible number and fails when the second name is not there. SDKVERSION holds two 4-byte
    // numbers, so 5 bytes end inside the second and 9 leave one over.
    const struct {
        const char* Case;
        TBytes Section;
        const char* Message;
    } cases[] = {
        {"empty", {}, "manifest section ends inside its signature"},
        {"signature", with(dir, 0, 'X'), "manifest section has a wrong signature"},
        {"version", with(dir, 4, 2), "manifest section has an unknown version 2 (the IDE reads version 1)"},
        {"resource count", with(dir, 8, 65), "manifest section claims too many resources"},
        {"resource count beyond", with(dir, 8, 2), "manifest section ends inside a resource name"},
        {"resource name length", with(dir, 12, 0), "has a resource name of a wrong length"},
        {"resource name", with(dir, 13, 'p'), "has an invalid resource name"},
        {"resource size", with(dir, 24, 0xFF), "ends inside resource PACKAGEINFO"},
        {"twice", Directory({{"PACKAGEINFO", GoodInfo()}, {"PACKAGEINFO", GoodInfo()}}), "holds resource PACKAGEINFO twice"},
        {"no PACKAGEINFO", Directory({{"DESCRIPTION", TBytes(4, 0)}}), "lacks resource PACKAGEINFO"},
        {"trailing bytes", [&] {
             TBytes b = dir;
             // Padding has to be zero, so a single byte of another value is refused.
             b.push_back(1);
             return b;
         }(), "has bytes after the last resource"},
        {"too much padding", [&] {
             TBytes b = dir;
             b.insert(b.end(), PackageFormat::MaxPadding + 1, 0);
             return b;
         }(), "has bytes after the last resource"},
        {"info cut in its flags", Directory({{"PACKAGEINFO", {3, 0}}}), "PACKAGEINFO ends inside the flags"},
        {"info claims many packages", Directory({{"PACKAGEINFO", infoTooMany}}), "PACKAGEINFO claims more required packages"},
        {"info unit name", Directory({{"PACKAGEINFO", unitName}}), "PACKAGEINFO has an invalid name in contained units"},
        {"info unit name length", Directory({{"PACKAGEINFO", unitLength}}), "PACKAGEINFO ends inside contained units"},
        {"info empty package name", Directory({{"PACKAGEINFO", Info(0, {""}, {})}}),
         "PACKAGEINFO has an invalid name in required packages"},
        {"info trailing", Directory({{"PACKAGEINFO", trailing}}), "PACKAGEINFO has bytes after the last unit"},
        {"description odd", Directory({{"DESCRIPTION", {'A', 0, 0}}, {"PACKAGEINFO", GoodInfo()}}),
         "DESCRIPTION is not UTF-16 text"},
        {"sdk version cut", Directory({{"PACKAGEINFO", GoodInfo()}, {"SDKVERSION", {1, 0, 0, 0, 21}}}),
         "SDKVERSION ends inside the minor version"},
        {"sdk version trailing", Directory({{"PACKAGEINFO", GoodInfo()}, {"SDKVERSION", TBytes(9, 0)}}),
         "SDKVERSION has bytes after the minor version"},
    };
    for (const auto& c : cases) {
        const std::string message = ReadError(Module(c.Section).Bytes);
        // rfind from position 0 tests for a beginning. The ELF container is intact in these cases,
        // so each message must speak of a corrupt manifest and not of a file that is no package
        // module.
        EXPECT_EQ(message.rfind("The manifest of package 'x.bpl' is corrupt: ", 0), 0u) << c.Case << ": " << message;
        EXPECT_NE(message.find(c.Message), std::string::npos) << c.Case << ": " << message;
    }
}

TEST(PackageManifest, EveryTruncationIsRefused)
{
    const std::string_view required[] = {"VCL50"};
    const TManifestUnit units[] = {{"Sysinit", 0}, {"Idequillex5", 0}};
    const std::uint8_t options[] = {0x30, 0, 0, 0};
    const TBytes manifest = EncodeManifest({u"Description", 0x48000003, required, units, options});
    const TImage image = Module(manifest);
    // The whole image has to be readable first, or the refusals below would prove nothing about
    // the cuts.
    ASSERT_NO_THROW(ReadPackageManifest(image.Bytes, "x.bpl"));

    // The sizes run from an empty file to one that lacks only its last byte.
    for (std::size_t size = 0; size < image.Bytes.size(); ++size) {
        const TBytes cut(image.Bytes.begin(), image.Bytes.begin() + std::ptrdiff_t(size));
        EXPECT_THROW(ReadPackageManifest(cut, "x.bpl"), EPackageError) << "file cut at " << size;
    }
    // Here the manifest is cut first and then put into a complete ELF file, so it is the
    // manifest's own reader that must notice. A cut exactly between two resources is caught too,
    // because the directory still states the full count.
    for (std::size_t size = 0; size < manifest.size(); ++size) {
        const TBytes cut(manifest.begin(), manifest.begin() + std::ptrdiff_t(size));
        EXPECT_THROW(ReadPackageManifest(Module(cut).Bytes, "x.bpl"), EPackageError) << "manifest cut at " << size;
    }
}

TEST(PackageManifest, DamagedBytesOnlyEverRaiseEPackageError)
{
    const std::string_view required[] = {"VCL50"};
    const TManifestUnit units[] = {{"Sysinit", 0}, {"Windows", 0x0C}};
    const std::uint8_t options[] = {0x30, 0, 0, 0};
    const TImage image = Module(EncodeManifest({u"Description", 0x48000003, required, units, options}));

    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so each run
    // does the same damage and a reported round can be repeated.
    std::mt19937 random(20240501);
    int read = 0, refused = 0;
    for (int round = 0; round < 4000; ++round) {
        TBytes damaged = image.Bytes;
        const int flips = 1 + int(random() % 4);
        // The value is between 1 and 255, never 0, so each flip changes its byte; only further
        // flips of the same byte can undo it.
        for (int i = 0; i < flips; ++i) damaged[random() % damaged.size()] ^= std::uint8_t(1 + random() % 255);
        try {
            ReadPackageManifest(damaged, "x.bpl");
            ++read;
        } catch (const EPackageError&) {
            ++refused;
        } catch (...) {
            // The exception is swallowed after being reported, so the remaining rounds still run.
            ADD_FAILURE() << "round " << round << " raised something other than EPackageError";
        }
    }
    // Both outcomes have to occur: were every image refused, or every one read, the loop would
    // test only half of the reader.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);  // damage to bytes the reader never looks at goes unnoticed
}

TEST(PackageManifest, NamesTheFileItCannotRead)
{
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("manifest-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string text = (dir / "notes.bpl").string();
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read. It is shorter than an ELF header, yet the expected message is "not an ELF file":
    // the magic is looked at before the length.
    std::ofstream(text) << "This is not a module.\n";
    // Opening a FIFO without a writer would wait for ever.
    const std::string fifo = (dir / "fifo.bpl").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const struct {
        std::string File;
        std::string Message;
    } cases[] = {
        {(dir / "missing.bpl").string(), "Cannot open package '" + (dir / "missing.bpl").string() + "': No such file"},
        {dir.string(), "Cannot open package '" + dir.string() + "': it is a directory, not a file"},
        {fifo, "Cannot open package '" + fifo + "': it is a FIFO (named pipe), not a file"},
        {"/dev/null", "Cannot open package '/dev/null': it is a character device, not a file"},
        {"", "Cannot open package '': no file is named"},
        {text, "'" + text + "' is not a package module: not an ELF file"},
        {std::string(TESTPLAIN_BPL), "'" + std::string(TESTPLAIN_BPL) + "' is not a package module: it carries no manifest"},
    };
    // The files that are no regular ones must be refused for what they are, with a message of
    // their own, before any content is judged.
    for (const auto& c : cases) {
        try {
            ReadPackageManifestFile(c.File);
            // Without this a file that was read without complaint would pass unnoticed, as the
            // checks are in the handler.
            ADD_FAILURE() << c.File << " was read";
        } catch (const EPackageError& e) {
            // Only the beginning is compared, so the rest of the system's wording after "No such
            // file" does not matter.
            EXPECT_EQ(e.Message().rfind(c.Message, 0), 0u) << e.Message();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(PackageManifest, SaysSoWhenARelativeNameHasNoWorkingDirectoryLeft)
{
    namespace fs = std::filesystem;
    // This has to be asked first: once the working directory is removed, current_path() itself
    // throws.
    const fs::path previous = fs::current_path();
    const auto gone = fs::temp_directory_path() / ("manifest-cwd-" + std::to_string(::getpid()));
    fs::create_directories(gone);
    // The order counts: a directory must exist to be entered, and Linux lets an empty one be
    // removed while a process is still in it.
    fs::current_path(gone);
    fs::remove(gone);
    // It stays empty if nothing is thrown, and then the comparison at the end fails.
    std::string message;
    try {
        ReadPackageManifestFile("Relative.bpl");
    } catch (const EPackageError& e) {
        message = e.Message();
    }
    // The working directory belongs to the whole process, so it is put back before anything is
    // checked; later tests would otherwise run in a folder that is gone.
    fs::current_path(previous);
    EXPECT_EQ(message, "Cannot open package 'Relative.bpl': the working directory no longer exists");
}

} // namespace
