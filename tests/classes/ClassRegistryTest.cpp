// The class registry: registration by name, lookups, the virtual
// constructor, and classes that a loaded module brings and takes away.
#include "Classes.h"
#include "ClassBuilder.h"
#include "ReaderFixtures.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace registry_a {
// The tests put classes into the registry by name, look them up again, create objects from what
// they find and take the classes out. The registry is shared by the tests of the process, so a
// test that counts on a name being unknown first must also unregister it at its end. Class
// information exists apart from registration: __classid hands it out at once, and an overlong name
// is refused only when the class is registered or its members are listed.
class TTwin : public TComponent {
    DECLARE_CLASS(TTwin, TComponent)
public:
    using TComponent::TComponent;
};
IMPLEMENT_CLASS(TTwin, ClassRegistryTest) {}
} // namespace registry_a

namespace registry_b {
// Another class of the same name.
class TTwin : public TComponent {
    DECLARE_CLASS(TTwin, TComponent)
public:
    using TComponent::TComponent;
};
IMPLEMENT_CLASS(TTwin, ClassRegistryTest) {}
} // namespace registry_b

namespace {

// Implementing a class does not register it: the first checks of the test below still find the
// name unknown.
class TRegisteredPart : public TComponent {
    DECLARE_CLASS(TRegisteredPart, TComponent)
public:
    using TComponent::TComponent;
};

} // namespace

IMPLEMENT_CLASS(TRegisteredPart, ClassRegistryTest) {}

namespace {

TEST(ClassRegistry, FindsRegisteredClassesByNameIgnoringCase)
{
    const TClass part = __classid<TRegisteredPart>();
    // For an unknown name GetClass answers null, while FindClass throws.
    EXPECT_EQ(GetClass("TRegisteredPart"), nullptr);
    EXPECT_THROW(FindClass("TRegisteredPart"), EClassNotFound);
    RegisterClasses({part, __classid<registry_a::TTwin>()});
    RegisterClass(part);  // again: nothing changes
    EXPECT_EQ(GetClass("tregisteredpart"), part);
    EXPECT_EQ(FindClass("TRegisteredPart"), part);
    const std::vector<TClass> registered = RegisteredClasses();
    // One entry after two registrations: the second call for the same class added no duplicate.
    EXPECT_EQ(std::count(registered.begin(), registered.end(), part), 1);

    // Unlike the repeated call above, this is a different class under a taken name. It is refused,
    // and the class registered first keeps the name.
    EXPECT_THROW(RegisterClass(__classid<registry_b::TTwin>()), EFilerError);
    EXPECT_EQ(GetClass("TTwin"), __classid<registry_a::TTwin>());
    EXPECT_THROW(RegisterClass(__classid<Exception>()), EFilerError);  // not a TPersistent

    // Without this the second TTwin could not be registered below, and a repeated run would fail
    // at its first lookup.
    UnRegisterClasses({part, __classid<registry_a::TTwin>()});
    EXPECT_EQ(GetClass("TRegisteredPart"), nullptr);
    // Written out instead of EXPECT_THROW because the message is checked too. Catching EFilerError
    // also requires that EClassNotFound derives from it.
    try {
        FindClass("TRegisteredPart");
        FAIL() << "no EClassNotFound";
    } catch (const EFilerError& e) {
        EXPECT_EQ(e.Message(), "Class TRegisteredPart not found");
    }
    RegisterClass(__classid<registry_b::TTwin>());  // the name is free again
    EXPECT_EQ(GetClass("TTwin"), __classid<registry_b::TTwin>());
    UnRegisterClass(__classid<registry_b::TTwin>());
}

TEST(ClassRegistry, CreatesComponentsThroughTheVirtualConstructor)
{
    // Two tests call this in one process, so calling it again must do no harm.
    RegisterReaderFixtures();
    TComponent owner(nullptr);
    // Create returns a plain TObject, hence the cast. The owner on the stack frees the widget, so
    // the test must not delete it.
    TObject* made = FindClass("TFixtureWidget")->Create(&owner);
    auto* widget = dynamic_cast<TFixtureWidget*>(made);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Owner(), &owner);
    EXPECT_EQ(owner.GetComponent(0), widget);
}

TEST(ClassRegistry, AModuleRegistersClassesTheReaderCreatesAndTakesThemAway)
{
    RegisterReaderFixtures();
    // RTLD_NOW makes an unresolved symbol fail here, not in the middle of the test. RTLD_LOCAL
    // keeps the module's symbols out of general lookup, so the procedure is fetched through the
    // handle.
    void* module = dlopen(MODULE_FIXTURE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using TRegisterProc = void (*)();
    // dlsym compares the exact symbol name, so the module has to export it unmangled.
    auto registerClasses = reinterpret_cast<TRegisterProc>(dlsym(module, "RegisterModuleClasses"));
    ASSERT_NE(registerClasses, nullptr);
    registerClasses();
    ASSERT_NE(GetClass("TModuleGadget"), nullptr);
    {
        // The inner block destroys the root, and the gadget with it, before the module is
        // unloaded: the gadget's destructor is code inside the module.
        TFixtureRoot root(nullptr);
        ReadWindowDescription(&root,
                              "object Root1: TFixtureRoot\n"
                              "  object Gadget1: TModuleGadget\n"
                              "    Caption = 'from the module'\n"
                              "  end\n"
                              "end\n",
                              "Module.dfm");
        TComponent* gadget = root.FindComponent("Gadget1");
        ASSERT_NE(gadget, nullptr);
        EXPECT_EQ(gadget->ClassName(), "TModuleGadget");
        // The test has no C++ type for the gadget, so the caption is read by name through its type
        // information.
        EXPECT_EQ(GetStrProp(gadget, "Caption"), "from the module");
    }
    // Has to come before dlclose, or the registry would keep pointers to class information in
    // unmapped memory.
    UnRegisterModuleClasses(module);
    EXPECT_EQ(GetClass("TModuleGadget"), nullptr);
    EXPECT_NE(GetClass("TFixtureWidget"), nullptr);  // the platform's and the test's stay
    EXPECT_EQ(dlclose(module), 0);
}

} // namespace

// Names the type information cannot hold whole: a published property, method
// or field name over 255 bytes fails the class's registration with a message
// that names it, and fails again at every later look, with nothing half
// published; names of 255 bytes are held whole.
namespace {

// 250 letters, 2 bytes for the accented letter and 4 for the tail: one byte over the limit.
const std::string LongName = std::string(250, 'p') + "\xC3\xA9" + "Tail";  // 256 bytes
// 253 + 2 bytes: the two-byte letter ends exactly at the limit.
const std::string LongestName = std::string(253, 'q') + "\xC3\xA9";         // 255 bytes

class TLongProperty : public TPersistent {
    DECLARE_CLASS(TLongProperty, TPersistent)
public:
    int FA = 0;
    int FB = 0;
};

class TLongMethod : public TPersistent {
    DECLARE_CLASS(TLongMethod, TPersistent)
public:
    void Handler(TObject*) {}
};

class TLongestNames : public TPersistent {
    DECLARE_CLASS(TLongestNames, TPersistent)
public:
    int FA = 0;
    int FB = 0;
};

} // namespace

namespace {

// A class name of 260 bytes.
class TClassWhoseNameIsLongerThanTheTypeInformationHoldsXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX : public TPersistent {
    DECLARE_CLASS(TClassWhoseNameIsLongerThanTheTypeInformationHoldsXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX, TPersistent)
};

using TLongClassName = TClassWhoseNameIsLongerThanTheTypeInformationHoldsXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX;

} // namespace

IMPLEMENT_CLASS(TClassWhoseNameIsLongerThanTheTypeInformationHoldsXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX, ClassRegistryTest) {}

IMPLEMENT_CLASS(TLongProperty, ClassRegistryTest)
{
    // The valid property comes first, so the refusal strikes when part of the class is already
    // described.
    p.Property("Short", &TLongProperty::FA);
    p.Property(LongName, &TLongProperty::FB);
}

IMPLEMENT_CLASS(TLongMethod, ClassRegistryTest) { p.Method<&TLongMethod::Handler>(LongName); }

IMPLEMENT_CLASS(TLongestNames, ClassRegistryTest)
{
    // Two names that share their first 254 bytes stay two properties.
    p.Property(LongestName, &TLongestNames::FA);
    // The 253 letters and the byte C3 are shared; only the last byte differs, A8 against A9. A
    // name cut even one byte short would make the two equal.
    p.Property(LongestName.substr(0, 253) + "\xC3\xA8", &TLongestNames::FB);
}

TEST(ClassRegistryNames, ANameLongerThanTheTypeInformationHoldsIsRefusedNamingIt)
{
    // A class of a name too long is made all the same; it fails where it
    // is registered or its members are looked at.
    TClass longName = __classid<TLongClassName>();
    // Of the 260 bytes the class information keeps the first 255.
    ASSERT_EQ(longName->ClassName().Length(), 255);
    EXPECT_NO_THROW(delete longName->Create(nullptr));
    for (TClass cls : {__classid<TLongProperty>(), __classid<TLongMethod>(), longName}) {
        SCOPED_TRACE(cls->ClassName().Str());
        // The second round shows that a failed attempt leaves nothing behind that would let a
        // later one pass.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                RegisterClass(cls);
                // ADD_FAILURE, unlike FAIL, lets the remaining classes be tried.
                ADD_FAILURE() << "registered";
            } catch (const EPropertyError& e) {
                // True where a member's name is too long, false where the class's own name is.
                const bool named = cls != longName;
                // Only the first 40 bytes are looked for, so the message need not quote the whole
                // name.
                EXPECT_NE(e.Message().find(named ? LongName.substr(0, 40) : cls->ClassName().Str().substr(0, 40)),
                          std::string::npos)
                    << e.Message();
                // The message gives the full length: 260 for the class, although its ClassName
                // holds only 255.
                EXPECT_NE(e.Message().find(named ? "256 bytes" : "260 bytes"), std::string::npos) << e.Message();
                if (named) {
                    EXPECT_NE(e.Message().find(cls->ClassName().Str()), std::string::npos) << e.Message();
                }
            }
            EXPECT_EQ(GetClass(cls->ClassName().View()), nullptr);
        }
    }
    // Listing the properties fails as well, with no registration involved.
    EXPECT_THROW((void)__classid<TLongProperty>()->Properties(), EPropertyError);

    TClass longest = __classid<TLongestNames>();
    ASSERT_NO_THROW(RegisterClass(longest));
    const auto props = longest->Properties();
    // Two entries show that names differing only in byte 255 were not merged.
    ASSERT_EQ(props.size(), 2u);
    for (PPropInfo p : props) EXPECT_EQ(p->Name.Length(), 255);
    UnRegisterClass(longest);
}
