// Builds the component tree of a parsed window description (Reader.h).
#include "ClassRegistry.h"
#include "Collection.h"
#include "DescriptionParser.h"
#include "Filer.h"
#include "IdentMap.h"
#include "Reader.h"

#include <algorithm>
#include <vector>

namespace {

// Cuts the path at each dot and returns views into it, so the parts must not outlive the string
// behind path. "Font.Name" gives "Font" and "Name". A path without a dot gives one part, and an
// empty path gives one empty part, so the result is never empty; callers rely on that when they
// take parts[0] or parts.back().
std::vector<std::string_view> SplitDotted(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Throws without a line number. At() adds the line and the property's path when the exception
// passes through it. For an identifier the text is added too, since the kind alone would not show
// which word was wrong.
[[noreturn]] void BadValue(std::string_view expected, const TDescValue& v)
{
    AnsiString found = DescValueKindName(v.Kind);
    if (v.Kind == TDescValueKind::Ident) found += " (" + v.Text + ")";
    throw EReadError("Invalid property value: " + AnsiString(expected) + " expected, found " + found);
}

// The components the reader has made so far. Each is watched, so that one
// freed by another (a parent freeing its children) drops out of the list.
class TCreatedComponents final : public TComponent {
public:
    TCreatedComponents() : TComponent(nullptr) {}
    // Destruction lets go of the components without deleting them, and it withdraws the
    // notification requests so that no component keeps a pointer to a dead list. Deleting them
    // takes an explicit call to FreeAll().
    ~TCreatedComponents() override { Release(); }

    void Add(TComponent* c)
    {
        FList.push_back(c);
        // The request makes the component report its own destruction to Notification(), which
        // keeps FList free of dangling pointers while the read is still running.
        FreeNotification(c);
    }
    // Frees them, last made first.
    void FreeAll()
    {
        // Deleting one component can delete others and shrink FList through Notification(), so the
        // loop tests the list again on every pass and holds no iterator. The entry is popped and
        // its notification withdrawn before the delete, so the component being deleted is no
        // longer in the list.
        while (!FList.empty()) {
            TComponent* c = FList.back();
            FList.pop_back();
            RemoveFreeNotification(c);
            delete c;
        }
    }
    // Keeps them: the read succeeded.
    void Release()
    {
        for (TComponent* c : FList) RemoveFreeNotification(c);
        FList.clear();
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove) std::erase(FList, component);
    }

private:
    std::vector<TComponent*> FList;
};

// Finds one defined property of an object by name.
class TDefinedPropertyFinder final : public TFiler {
public:
    explicit TDefinedPropertyFinder(std::string_view name) : FName(name) {}

    void DefineProperty(std::string_view name, const TReaderProc& read) override
    {
        // The callback is stored and not run, so asking an object which properties it defines
        // reads nothing. The first match wins, and a later definition of the same name is ignored.
        if (!Found() && SameText(name, FName)) FRead = read;
    }
    void DefineBinaryProperty(std::string_view name, const TBinaryReaderProc& read) override
    {
        if (!Found() && SameText(name, FName)) FBinary = read;
    }

    bool Found() const { return bool(FRead) || bool(FBinary); }
    const TReaderProc& Read() const { return FRead; }
    const TBinaryReaderProc& Binary() const { return FBinary; }

private:
    // A view, not a copy: the name passed in must outlive the finder.
    std::string_view FName;
    TReaderProc FRead;
    TBinaryReaderProc FBinary;
};

// Reads one parsed description into an existing root. Components are created and their properties
// set in a walk down the tree, while references to other components are queued, because a name may
// belong to an object that comes later in the text. Once the tree is complete the references are
// set, then the root's published fields, and then Loaded() is called. An instance serves one read,
// since its lists and FLocated are not reset.
class TDescriptionReader {
public:
    TDescriptionReader(TComponent* root, std::string_view resource) : FRoot(root), FResource(resource) {}

    void Read(const TDescObject& desc)
    {
        // The class check and the naming of the root come before the try block because no
        // component has been created yet, so a failure here has nothing to free.
        CheckRootClass(desc);
        At(desc.Line, ObjectLabel(desc), [&] { NameRoot(desc.Name); });
        FRoot->SetLoading(true);
        FRead.push_back({FRoot, &desc});
        try {
            ReadProperties(FRoot, desc.Properties, {});
            for (const TDescObject& child : desc.Children) ReadChild(child, FRoot);
            // The order matters: references need the whole tree to exist, and Loaded() comes last
            // so that it finds references and fields already set. FRead holds the root first and a
            // parent before its children, and Loaded() runs in that order.
            ResolveReferences();
            AssignFields();
            for (const TReadComponent& r : FRead) At(r.Desc->Line, ObjectLabel(*r.Desc), [&] { r.Component->Loaded(); });
        } catch (...) {
            // The root belongs to the caller and is not in FCreated, so a failed read deletes the
            // components made here but leaves the root alive, with its loading state switched off.
            FCreated.FreeAll();
            FRoot->SetLoading(false);
            throw;
        }
        FCreated.Release();
    }

private:
    struct TReadComponent {
        TComponent* Component;
        const TDescObject* Desc;
    };
    // A component name met as a property value, kept until the tree is complete. Target stays null
    // until ResolveReferences() has looked up Name.
    struct TReference {
        TPersistent* Instance;
        PPropInfo Prop;
        AnsiString Path;  // as the messages name the property
        AnsiString Name;  // the component named
        int Line;
        std::vector<const TCollectionItem*> Within;  // the items, outermost first, it was read in
        TComponent* Target = nullptr;
    };

    // A fault at a line of the description. Faults already located pass
    // through the handlers of enclosing steps unchanged.
    [[noreturn]] void Fail(int line, std::string_view detail)
    {
        // Set before the throw so that enclosing At() calls recognise the fault as located and do
        // not add a second line number and prefix.
        FLocated = true;
        throw EReadError(DescriptionFault(FResource, line, detail));
    }

    // Runs step; a failure in it becomes a fault at line, its message after prefix.
    template <class F> void At(int line, std::string_view prefix, F&& step)
    {
        // At() calls nest when a collection is read: the property holding the collection runs in
        // one, and each property of its items runs in another. The innermost one knows the most
        // exact line, so its fault is the one that must survive.
        try {
            step();
        } catch (const EReadError& e) {
            if (FLocated) throw;
            Fail(line, AnsiString(prefix) + e.Message());
        } catch (const Exception& e) {
            Fail(line, AnsiString(prefix) + e.Message());
        } catch (const std::exception& e) {
            Fail(line, AnsiString(prefix) + e.what());
        }
    }

    static AnsiString ObjectLabel(const TDescObject& desc)
    {
        return "Object " + (desc.Name.empty() ? desc.ClassName : desc.Name) + ": ";
    }

    void CheckRootClass(const TDescObject& desc)
    {
        // Walks from the root's class up through its ancestors, so a description written for a
        // base class is accepted by a root of a derived class. Case is ignored.
        for (TClass c = FRoot->ClassType(); c; c = c->ClassParent())
            if (SameText(c->ClassName().View(), desc.ClassName)) return;
        Fail(desc.Line, ObjectLabel(desc) + "the root is a " + FRoot->ClassName().Str() + ", which is not a " +
                            desc.ClassName);
    }

    // The root takes the description's name, made unique among its owner's
    // components as a second window of the same class needs.
    void NameRoot(const AnsiString& name)
    {
        if (name.empty() || SameText(FRoot->Name(), name)) return;
        AnsiString unique = name;
        // A suffix is tried until the name is free or belongs to the root itself. If the owner
        // already holds Form1 and Form1_1, the root becomes Form1_2. Without an owner the name is
        // taken as it stands.
        if (const TComponent* owner = FRoot->Owner())
            for (int n = 1; owner->FindComponent(unique) && owner->FindComponent(unique) != FRoot; ++n)
                unique = name + "_" + IntToStr(n);
        FRoot->SetName(unique);
    }

    void ReadChild(const TDescObject& desc, TComponent* parent)
    {
        TComponent* component = nullptr;
        At(desc.Line, ObjectLabel(desc), [&] {
            const TClass cls = FindClass(desc.ClassName);
            if (!cls->InheritsFrom(__classid<TComponent>()))
                throw EReadError("Class " + desc.ClassName + " is not a component class");
            // The root is passed to Create for every component, however deeply nested; nesting is
            // expressed by SetParentComponent alone. This is why FindReference() can look up a
            // nested component directly on the root.
            component = dynamic_cast<TComponent*>(cls->Create(FRoot));
            // Recorded straight after creation, so that a failure in naming or parenting below
            // still leads to the component being freed.
            FCreated.Add(component);
            component->SetLoading(true);
            component->SetName(desc.Name);
            component->SetParentComponent(parent);
        });
        // Added before the children are read, which keeps parents ahead of children in FRead. The
        // stored pointer refers to the parsed tree, which must therefore outlive the read.
        FRead.push_back({component, &desc});
        ReadProperties(component, desc.Properties, {});
        for (const TDescObject& child : desc.Children) ReadChild(child, component);
    }

    void ReadProperties(TPersistent* instance, const std::vector<TDescProperty>& props, const AnsiString& prefix)
    {
        for (const TDescProperty& prop : props) ReadProperty(instance, prop, prefix);
    }

    // Goes along the dotted path through class-typed properties, then sets
    // the last property, published or defined.
    void ReadProperty(TPersistent* instance, const TDescProperty& prop, const AnsiString& prefix)
    {
        // The prefix is filled only for collection items, so a message can name the exact place:
        // prefix "Columns[2]." and path "Font.Name" give "Columns[2].Font.Name".
        const AnsiString path = prefix + prop.Path;
        const AnsiString context = "Property " + path + ": ";
        const std::vector<std::string_view> parts = SplitDotted(prop.Path);
        TPersistent* target = instance;
        // Stops one short of the last part: the earlier parts are objects to step into, the last
        // one is the property to set. For "Font.Name" the loop runs once, for Font. A plain name
        // skips the loop and stays on the instance.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const PPropInfo p = target->ClassType()->FindProperty(parts[i]);
            if (!p) Fail(prop.Line, "Property " + path + " does not exist");
            if (PropKind(p) != tkClass) Fail(prop.Line, context + AnsiString(parts[i]) + " is not an object property");
            TObject* next = nullptr;
            At(prop.Line, context, [&] { next = GetObjectProp(target, p); });
            target = dynamic_cast<TPersistent*>(next);
            if (!target) Fail(prop.Line, context + AnsiString(parts[i]) + " holds no object");
        }
        // Published properties are tried first, so a defined property is reached only when no
        // published one has the same name.
        if (const PPropInfo p = target->ClassType()->FindProperty(parts.back())) {
            At(prop.Line, context, [&] { SetValue(target, p, prop, path); });
            return;
        }
        TDefinedPropertyFinder defined(parts.back());
        // The object reports its defined properties to the finder, which keeps the callback for
        // the wanted name. ReadDefined() runs it afterwards, inside At(), so its errors get a
        // line.
        target->DefineProperties(&defined);
        if (!defined.Found()) Fail(prop.Line, "Property " + path + " does not exist");
        At(prop.Line, context, [&] { ReadDefined(defined, prop.Value); });
    }

    void ReadDefined(const TDefinedPropertyFinder& defined, const TDescValue& v)
    {
        if (defined.Binary()) {
            if (v.Kind != TDescValueKind::Binary) BadValue("binary data", v);
            defined.Binary()(v.Bytes);
            return;
        }
        TReader reader(v, FRoot);
        defined.Read()(reader);
        // The callback must use up the whole value. A list it leaves open, or a value it never
        // takes, is refused here and not silently dropped.
        if (!reader.AtEnd()) throw EReadError("Invalid property value: the value holds more than was read");
    }

    // The property's type decides which kinds of value are accepted; a mismatch throws and At() in
    // ReadProperty() locates it. Component names are queued, not set, and collections lead back
    // into ReadProperties() for their items.
    void SetValue(TPersistent* target, PPropInfo p, const TDescProperty& prop, const AnsiString& path)
    {
        const TDescValue& v = prop.Value;
        const PTypeInfo type = p->PropType();
        const TTypeData* data = GetTypeData(type);
        switch (type->Kind) {
        case tkInteger: {
            std::int64_t value = 0;
            if (v.Kind == TDescValueKind::Integer) {
                value = v.Int;
            } else if (v.Kind == TDescValueKind::Ident) {
                int named = 0;
                // An identifier is accepted only if a name-to-number function is found for this
                // property type and it knows the word. The resulting number still goes through
                // CheckRange() below.
                const TIdentToInt toInt = FindIdentToInt(type);
                if (!toInt || !toInt(v.Text, named))
                    throw EReadError("Invalid property value: " + v.Text + " is not a value of " + type->Name.Str());
                value = named;
            } else {
                BadValue("an integer", v);
            }
            SetOrdProp(target, p, CheckRange(value, v.Kind == TDescValueKind::Integer && v.Hex, *data));
            return;
        }
        case tkChar:
        case tkWChar: {
            std::int64_t code = -1;
            if (v.Kind == TDescValueKind::Integer) {
                code = v.Int;
            } else if (v.Kind == TDescValueKind::String) {
                code = SingleCharacter(v.Text, type->Kind == tkChar);
            } else {
                BadValue("a character", v);
            }
            // Also catches the -1 that SingleCharacter() returns for text of the wrong length, as
            // well as codes given as integers outside the type's range.
            if (code < 0 || code > (type->Kind == tkChar ? 255 : 0x10FFFF))
                throw EReadError("Invalid property value: not a single character");
            SetOrdProp(target, p, std::int32_t(code));
            return;
        }
        case tkEnumeration: {
            if (v.Kind != TDescValueKind::Ident) BadValue("an identifier", v);
            const int value = GetEnumValue(type, v.Text);
            if (value < 0) throw EReadError("Invalid property value: " + v.Text + " is not a value of " + type->Name.Str());
            SetOrdProp(target, p, value);
            return;
        }
        case tkFloat:
            // A whole number may be written without a decimal point, so Scale = 2 is accepted for
            // a float property.
            if (v.Kind == TDescValueKind::Integer)
                SetFloatProp(target, p, static_cast<long double>(v.Int));
            else if (v.Kind == TDescValueKind::Float)
                SetFloatProp(target, p, v.Float);
            else
                BadValue("a number", v);
            return;
        case tkString:
        case tkLString:
        case tkWString:
            if (v.Kind != TDescValueKind::String) BadValue("a string", v);
            if (type->Kind == tkString && v.Text.size() > ShortString::MaxLength)
                throw EReadError("Invalid property value: the string is longer than 255 bytes");
            SetStrProp(target, p, v.Text);
            return;
        case tkSet: {
            if (v.Kind != TDescValueKind::Set) BadValue("a set", v);
            const PTypeInfo element = data->CompType ? *data->CompType : nullptr;
            std::uint32_t bits = 0;
            for (const AnsiString& name : v.Names) {
                const int value = element ? GetEnumValue(element, name) : -1;
                // The set is stored as a 32-bit mask, so an element's ordinal must be 0 to 31; a
                // larger one would shift past the mask. Ordinals 0 and 2 give bits 1 and 4, a
                // value of 5. An empty set gives 0, and a repeated name changes nothing.
                if (value < 0 || value > 31)
                    throw EReadError("Invalid property value: " + name + " is not an element of " + type->Name.Str());
                bits |= std::uint32_t(1) << value;
            }
            SetOrdProp(target, p, std::int32_t(bits));
            return;
        }
        case tkClass:
            // nil is set at once. Any other name waits in FReferences together with a copy of
            // FItems, which records the collection items it lies in so that
            // ForgetReferencesWithin() can find it.
            if (v.Kind == TDescValueKind::Ident) {
                if (SameText(v.Text, "nil"))
                    SetObjectProp(target, p, nullptr);
                else
                    FReferences.push_back({target, p, path, v.Text, prop.Line, FItems});
            } else if (v.Kind == TDescValueKind::Collection) {
                // The collection already held by the property is refilled; none is created here,
                // so a property holding null is refused.
                auto* collection = dynamic_cast<TCollection*>(GetObjectProp(target, p));
                if (!collection) throw EReadError("Invalid property value: the property holds no collection");
                ReadCollection(*collection, v, path);
            } else {
                BadValue("a component name", v);
            }
            return;
        case tkMethod:
            if (v.Kind != TDescValueKind::Ident) BadValue("a method name", v);
            // nil gives an empty TMethod, which clears the event.
            SetMethodProp(target, p, SameText(v.Text, "nil") ? TMethod{} : BindMethod(v.Text, type));
            return;
        case tkInt64:
            if (v.Kind != TDescValueKind::Integer) BadValue("an integer", v);
            SetInt64Prop(target, p, v.Int);
            return;
        case tkVariant:
            SetVariantProp(target, p, VariantOf(v));
            return;
        default:
            throw EReadError("Properties of type " + type->Name.Str() + " cannot be read from a description");
        }
    }

    // The limits follow the property's storage type: for otUByte 255 passes and 256 is refused.
    // The cast through uint32 at the end keeps the bit pattern of large unsigned values, so
    // 4294967295 in an otULong property is passed on as -1.
    static std::int32_t CheckRange(std::int64_t value, bool hex, const TTypeData& data)
    {
        std::int64_t min = INT32_MIN, max = INT32_MAX;
        switch (data.OrdType) {
        case otSByte: min = -128, max = 127; break;
        case otUByte: min = 0, max = 255; break;
        case otSWord: min = -32768, max = 32767; break;
        case otUWord: min = 0, max = 65535; break;
        case otULong: min = 0, max = UINT32_MAX; break;
        case otSLong:
            if (hex) max = UINT32_MAX;  // $FFFFFFFF is the bit pattern of -1
            break;
        }
        if (value < min || value > max)
            throw EReadError(Format("Invalid property value: %Li is out of range", value));
        return std::int32_t(std::uint32_t(value));
    }

    // The code of the only character of text; -1 when it holds more or less.
    static std::int64_t SingleCharacter(const AnsiString& text, bool byte)
    {
        // A byte character counts bytes, so a character that takes several bytes in UTF-8 is
        // refused for tkChar though it may be valid for tkWChar.
        if (byte) return text.size() == 1 ? static_cast<unsigned char>(text[0]) : -1;
        const WideString w = Utf8ToWide(text);
        if (w.size() == 1) return w[0];
        // A character above 0xFFFF can arrive as two surrogates, which are joined into one code.
        // For D83D DE00, 0x3D shifted left by 10 is 0xF400; adding 0x200 and 0x10000 gives
        // 0x1F600.
        if (w.size() == 2 && w[0] >= 0xD800 && w[0] < 0xDC00 && w[1] >= 0xDC00 && w[1] < 0xE000)
            return 0x10000 + ((std::int64_t(w[0]) - 0xD800) << 10) + (w[1] - 0xDC00);
        return -1;
    }

    static Variant VariantOf(const TDescValue& v)
    {
        switch (v.Kind) {
        case TDescValueKind::Integer:
            // Integers that fit 32 bits become an int Variant and larger ones keep 64 bits:
            // 2147483647 is stored as int, 2147483648 as a 64-bit value.
            return v.Int >= INT32_MIN && v.Int <= INT32_MAX ? Variant(int(v.Int)) : Variant(v.Int);
        case TDescValueKind::Float: return Variant(double(v.Float));
        case TDescValueKind::String: return Variant(v.Text);
        case TDescValueKind::Ident:
            if (SameText(v.Text, "True")) return Variant(true);
            if (SameText(v.Text, "False")) return Variant(false);
            if (SameText(v.Text, "Null")) return Variant::Null();
            break;
        default: break;
        }
        BadValue("a number, string, True, False or Null", v);
    }

    TMethod BindMethod(const AnsiString& name, PTypeInfo eventType) const
    {
        // Handlers are looked up in the root's class and bound to the root, even when the event
        // belongs to a nested component or a collection item.
        const TPublishedMethod* m = FRoot->ClassType()->FindMethod(name);
        if (!m) throw EReadError("Method " + name + " not found in " + FRoot->ClassName().Str());
        // The signatures are compared because the code pointer itself carries no parameter types;
        // a handler with other parameters would be called wrongly when the event fires. A missing
        // signature on either side also counts as a mismatch.
        const std::type_info* wanted = GetTypeData(eventType)->Signature;
        if (!wanted || !m->Signature || *wanted != *m->Signature)
            throw EReadError("Method " + name + " does not have the parameters of " + eventType->Name.Str());
        return TMethod{m->Code, FRoot};
    }

    void ReadCollection(TCollection& collection, const TDescValue& v, const AnsiString& path)
    {
        collection.BeginUpdate();
        // Remembered because a throw while reading an item skips its pop_back(); the handler cuts
        // FItems back to this depth. EndUpdate() is called on both ways out to match
        // BeginUpdate().
        const std::size_t depth = FItems.size();
        try {
            // Must come before Clear(), while the old items can still be listed; afterwards the
            // queued references would point into freed objects. The items read then replace the
            // old ones, so an empty collection value leaves the collection empty.
            ForgetReferencesWithin(collection);
            collection.Clear();
            for (std::size_t i = 0; i < v.Items.size(); ++i) {
                TCollectionItem* item = collection.Add();
                FItems.push_back(item);
                ReadProperties(item, v.Items[i].Properties, path + "[" + IntToStr(std::int64_t(i)) + "].");
                FItems.pop_back();
            }
        } catch (...) {
            FItems.resize(depth);
            collection.EndUpdate();
            throw;
        }
        collection.EndUpdate();
    }

    // A collection read again frees its items: the references read into
    // them, or into anything they hold, go with them.
    void ForgetReferencesWithin(const TCollection& collection)
    {
        std::vector<const TCollectionItem*> items;
        for (int i = 0; i < collection.Count(); ++i) items.push_back(collection.Items(i));
        // Within lists every enclosing item, so a reference in a nested collection is dropped as
        // well when an outer item goes away.
        std::erase_if(FReferences, [&](const TReference& r) {
            return std::any_of(r.Within.begin(), r.Within.end(), [&](const TCollectionItem* within) {
                return std::find(items.begin(), items.end(), within) != items.end();
            });
        });
    }

    TComponent* FindReference(std::string_view name) const
    {
        const std::vector<std::string_view> parts = SplitDotted(name);
        // The first part may name the root, then one of its components, then a global component;
        // the first match is final. Form2.Button1 thus finds Form2 globally if nothing here has
        // that name, and then Button1 inside it. A part that is not found ends the search with
        // null.
        TComponent* c = SameText(FRoot->Name(), parts[0]) ? FRoot : FRoot->FindComponent(parts[0]);
        if (!c) c = FindGlobalComponent(parts[0]);
        for (std::size_t i = 1; c && i < parts.size(); ++i) c = c->FindComponent(parts[i]);
        return c;
    }

    // All references are checked before any is set.
    void ResolveReferences()
    {
        for (TReference& r : FReferences) {
            const AnsiString context = "Property " + r.Path + ": ";
            r.Target = FindReference(r.Name);
            if (!r.Target) Fail(r.Line, context + "Component " + r.Name + " not found");
            // The target must be of the property's declared class or derive from it. If no class
            // is recorded the check is skipped.
            const TClass declared = GetTypeData(r.Prop->PropType())->ClassType;
            if (declared && !r.Target->InheritsFrom(declared))
                Fail(r.Line, context + r.Name + " is a " + r.Target->ClassName().Str() + ", not a " +
                                 declared->ClassName().Str());
        }
        for (const TReference& r : FReferences)
            At(r.Line, "Property " + r.Path + ": ", [&] { SetObjectProp(r.Instance, r.Prop, r.Target); });
    }

    // All fields are checked before any is set.
    void AssignFields()
    {
        const TClass rootClass = FRoot->ClassType();
        std::vector<std::pair<const TPublishedField*, TComponent*>> fields;
        // Starts at 1 because entry 0 is the root, which is not a field of itself. Unnamed
        // components, and names the root class publishes no field for, are passed over without an
        // error.
        for (std::size_t i = 1; i < FRead.size(); ++i) {
            TComponent* c = FRead[i].Component;
            if (c->Name().empty()) continue;
            const TPublishedField* f = rootClass->FindField(c->Name());
            if (!f) continue;
            if (f->FieldClass && !c->InheritsFrom(f->FieldClass))
                Fail(FRead[i].Desc->Line, ObjectLabel(*FRead[i].Desc) + "the field " + f->Name.Str() + " of " +
                                              rootClass->ClassName().Str() + " holds a " + f->FieldClass->ClassName().Str() +
                                              ", not a " + c->ClassName().Str());
            fields.emplace_back(f, c);
        }
        // Writes through a raw address, so the class check above is what keeps a field from
        // holding an object of the wrong type.
        for (const auto& [f, c] : fields) *static_cast<TObject**>(FRoot->FieldAddress(f->Name.View())) = c;
    }

    TComponent* FRoot;
    std::string_view FResource;
    bool FLocated = false;
    TCreatedComponents FCreated;
    std::vector<TReadComponent> FRead;
    std::vector<TReference> FReferences;
    std::vector<const TCollectionItem*> FItems;  // the items being read, outermost first
};

} // namespace

void ReadWindowDescription(TComponent* root, std::string_view text, std::string_view resourceName)
{
    if (!root) throw EReadError(DescriptionFault(resourceName, 0, "No root component to read into"));
    // Parsing finishes before the reader touches the root, so a syntax fault leaves the root
    // unchanged. desc must stay alive during Read(), which keeps pointers into it.
    const TDescObject desc = ParseDescription(text, resourceName);
    TDescriptionReader(root, resourceName).Read(desc);
}
