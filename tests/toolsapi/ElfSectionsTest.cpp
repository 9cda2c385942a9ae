// Finding a section by its name in a module's image: the whole name, and
// nothing but it, matches.
#include "ElfSections.h"
#include "TestElf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace testelf;

TEST(ElfSections, AWholeNameMatchesAndNothingElse)
{
    const TImage image = Build({{".vclpkg", TBytes(5, 1)}, {".vclpkgx", TBytes(3, 2)}, {".bss", {}, SHT_NOBITS}});
    const TMemorySource source(image.Bytes);
    struct TCase {
        std::string_view Name;
        std::optional<TElfSection> Expected;
    };
    // The null section that every table starts with is the one without a name.
    const TCase cases[] = {
        {".vclpkg", TElfSection{image.SectionOffsets[0], 5}},
        {".vclpkgx", TElfSection{image.SectionOffsets[1], 3}},
        {".vclpk", std::nullopt},
        {".vclpkgxy", std::nullopt},
        {".bss", std::nullopt},
        {std::string_view(), TElfSection{0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name));
        const std::optional<TElfSection> found = FindElfSection(source, c.Name);
        ASSERT_EQ(found.has_value(), c.Expected.has_value());
        if (found) {
            EXPECT_EQ(found->Offset, c.Expected->Offset);
            EXPECT_EQ(found->Size, c.Expected->Size);
        }
    }
}
