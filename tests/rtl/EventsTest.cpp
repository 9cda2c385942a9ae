// Events: closures bound to published methods by name, called on the right
// object, named back from their code, and read and written through type
// information.
#include "ClassBuilder.h"
#include "SysUtils.h"
#include "TypInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The parameter list becomes the event's signature, which a handler must match before Bind will
// attach it.
DECLARE_EVENT(TTickEvent, TObject* Sender, int Count)

class TTicker : public TObject {
    DECLARE_CLASS(TTicker, TObject)
public:
    TTickEvent FOnTick;
    // Calls the event without asking whether it is bound; this relies on an unbound closure doing
    // nothing when called.
    void Tick(int count) { FOnTick(this, count); }
};

IMPLEMENT_CLASS(TTicker, EventsTest)
{
    p.Property("OnTick", &TTicker::FOnTick);
}

// Self is the object the handler ran on and Sender the one it was told of. Keeping both tells a
// call on the wrong object from a call with the wrong argument.
struct TCall {
    const TObject* Self;
    const TObject* Sender;
    int Count;
    friend bool operator==(const TCall&, const TCall&) = default;
};

class TListener : public TObject {
    DECLARE_CLASS(TListener, TObject)
public:
    std::vector<TCall> Calls;
    void TickerTick(TObject* sender, int count) { Calls.push_back({this, sender, count}); }
    // Lacks the count, so its signature differs from TTickEvent's; it is there for that comparison
    // and is never bound.
    void Other(TObject*) {}
};

IMPLEMENT_CLASS(TListener, EventsTest)
{
    p.Method<&TListener::TickerTick>("TickerTick");
    p.Method<&TListener::Other>("Other");
}

// Publishes nothing of its own, so whatever method is found on it must have come from TListener.
class TLoudListener : public TListener {
    DECLARE_CLASS(TLoudListener, TListener)
};

IMPLEMENT_CLASS(TLoudListener, EventsTest) {}

// Binds the event property of source to target's published method of that
// name, as a window description does.
void Bind(TObject& source, const char* event, TObject& target, const char* method)
{
    // The kind mask admits event properties only; a property of another kind with this name would
    // count as not found.
    const PPropInfo p = GetPropInfo(&source, event, KindBit(tkMethod));
    // A failed ASSERT leaves only Bind, not the test that called it, which then goes on with the
    // event unbound.
    ASSERT_NE(p, nullptr);
    const TPublishedMethod* m = target.ClassType()->FindMethod(method);
    ASSERT_NE(m, nullptr) << method;
    // A TMethod is just two untyped pointers, so a handler with other parameters could be stored
    // and then called wrongly. The signatures must therefore be compared before the binding, by
    // content and not by address.
    ASSERT_EQ(*m->Signature, *GetTypeData(p->PropType())->Signature) << method;
    SetMethodProp(&source, p, TMethod{m->Code, &target});
}

} // namespace

TEST(Events, AMethodBoundByNameIsCalledOnItsObject)
{
    TTicker ticker;
    TListener first, second;
    // The name is given in lower case and is still found. The second listener is bound while the
    // first stays idle, so a call that went to the wrong object would show.
    Bind(ticker, "OnTick", second, "tickertick");
    ticker.Tick(3);
    EXPECT_TRUE(first.Calls.empty());
    EXPECT_EQ(second.Calls, (std::vector<TCall>{{&second, &ticker, 3}}));

    const TMethod bound = GetMethodProp(&ticker, "OnTick");
    EXPECT_EQ(bound.Data, &second);
    // Code alone leads back to the name, in the spelling it was registered with.
    EXPECT_EQ(second.MethodName(bound.Code), "TickerTick");
}

TEST(Events, AnInheritedPublishedMethodBindsOnADescendant)
{
    TTicker ticker;
    TLoudListener loud;
    Bind(ticker, "OnTick", loud, "TickerTick");
    ticker.Tick(8);
    // Self is the descendant object although the code that ran belongs to TListener.
    EXPECT_EQ(loud.Calls, (std::vector<TCall>{{&loud, &ticker, 8}}));
    EXPECT_EQ(loud.MethodName(GetMethodProp(&ticker, "OnTick").Code), "TickerTick");
}

TEST(Events, TheSignatureOfAnEventAndOfAMethodCanBeTold)
{
    const TTypeData* event = GetTypeData(TypeInfo<TTickEvent>());
    const TPublishedMethod* tick = __classid<TListener>()->FindMethod("TickerTick");
    const TPublishedMethod* other = __classid<TListener>()->FindMethod("Other");
    ASSERT_NE(tick, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(TypeInfo<TTickEvent>()->Name, "TTickEvent");
    // The signatures of event and method are built separately, yet must be equal in content: both
    // take a TObject* and an int.
    EXPECT_TRUE(*event->Signature == *tick->Signature);
    EXPECT_FALSE(*event->Signature == *other->Signature);
}

TEST(Events, AnUnboundEventDoesNothing)
{
    TTicker ticker;
    EXPECT_FALSE(ticker.FOnTick);
    ticker.Tick(1);  // must neither crash nor call anything
    // An unbound event reads back as an empty TMethod, with no code and no object.
    EXPECT_EQ(GetMethodProp(&ticker, "OnTick"), TMethod{});

    // Code without an object is no binding either.
    TListener listener;
    // TickerTick writes to its object's Calls, so running it with a null object would be fatal;
    // the closure has to count as unbound while either half is missing.
    ticker.FOnTick = TTickEvent(TMethod{listener.MethodAddress("TickerTick"), nullptr});
    EXPECT_FALSE(ticker.FOnTick);
    ticker.Tick(2);
    EXPECT_TRUE(listener.Calls.empty());
}

TEST(Events, SetMethodPropAndGetMethodPropRoundTrip)
{
    TTicker ticker;
    TListener listener;
    const TMethod handler = MakeMethod<&TListener::TickerTick>(&listener);
    // MakeMethod must yield the same code address as the published table, or MethodName could not
    // name a handler that was bound in code.
    EXPECT_EQ(handler.Code, listener.MethodAddress("TickerTick"));
    SetMethodProp(&ticker, "OnTick", handler);
    EXPECT_EQ(GetMethodProp(&ticker, "OnTick"), handler);
    // Reads the closure directly, so that setter and getter cannot agree with each other while the
    // field holds something else.
    EXPECT_EQ(ticker.FOnTick.Method(), handler);
    ticker.Tick(5);
    EXPECT_EQ(listener.Calls.size(), 1u);

    // Assigning an empty TMethod unbinds the event: the next tick leaves the count of calls at 1.
    SetMethodProp(&ticker, "OnTick", TMethod{});
    EXPECT_EQ(GetMethodProp(&ticker, "OnTick"), TMethod{});
    ticker.Tick(6);
    EXPECT_EQ(listener.Calls.size(), 1u);
}
