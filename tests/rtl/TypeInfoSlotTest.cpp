// The slots that hold the records of enumerations, sets, events and Boolean
// are built by value and copied into their statics; a copy must refer to its
// own record, whether or not the compiler elides the copy.
#include "TypInfo.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

typinfo_detail::TTypeInfoSlot MakeSlot()
{
    typinfo_detail::TTypeInfoSlot s;
    s.Info.Kind = tkEnumeration;
    s.Info.Name = "TSlotFixture";
    s.Info.Data.NameList = {"sfOne", "sfTwo"};
    return s;
}

} // namespace

TEST(TypeInfoSlot, ACopyOrMoveRefersToItsOwnRecord)
{
    const typinfo_detail::TTypeInfoSlot original = MakeSlot();
    EXPECT_EQ(original.Ref, &original.Info);

    const typinfo_detail::TTypeInfoSlot copy(original);
    EXPECT_EQ(copy.Ref, &copy.Info);
    EXPECT_EQ(copy.Info.Name, "TSlotFixture");
    EXPECT_EQ(copy.Info.Data.NameList, original.Info.Data.NameList);

    typinfo_detail::TTypeInfoSlot source = MakeSlot();
    const typinfo_detail::TTypeInfoSlot moved(std::move(source));
    EXPECT_EQ(moved.Ref, &moved.Info);
    EXPECT_EQ(moved.Info.Kind, tkEnumeration);
    EXPECT_EQ(moved.Info.Data.NameList.size(), 2u);
}
