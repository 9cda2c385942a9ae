/*
 * Checks who frees what, and when, as forms, controls and components go away. TWatcher records the
 * names of freed components, while QPointer and TWeakRef show whether a widget or component still
 * exists without keeping it alive. Some objects go at once on delete, others after the current
 * event, so tests of the second kind run the event loop before they look again.
 */
#include "VclTest.h"

#include "ExtCtrls.h"
#include "ObjectLife.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Learns when the components it watches are freed.
class TWatcher : public TComponent {
public:
    TWatcher() : TComponent(nullptr) {}
    void Watch(TComponent* c) { c->FreeNotification(this); }
    std::vector<AnsiString> Freed;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        // The base class does its own bookkeeping first. The component's name must still be
        // readable during opRemove, since it is what gets recorded.
        TComponent::Notification(component, operation);
        if (operation == opRemove) Freed.push_back(component->Name());
    }
};

// A form whose OnDestroy looks at its components, as handlers do.
class TCheckedForm : public TForm {
public:
    explicit TCheckedForm(TComponent* owner) : TForm(owner)
    {
        Panel->SetName("Panel1");
        Panel->SetParent(this);
        Button->SetName("Button1");
        Button->SetParent(Panel);
        OnDestroy = MakeClosure<&TCheckedForm::FormDestroy>(this);
    }
    // Runs while the form is being freed, so SawButton must point to a live bool before that. The
    // answer is written outside the form because the form is gone when the test reads it.
    void FormDestroy(TObject*) { *SawButton = Button->Parent() == Panel && Panel->Controls(0) == Button; }

    TPanel* Panel = new TPanel(this);
    TButton* Button = new TButton(this);
    bool* SawButton = nullptr;
};

TEST(Lifetime, AFormFreesItsComponentsAndTheControlsInsideIt)
{
    TWatcher watcher;
    bool sawButton = false;
    auto form = std::make_unique<TCheckedForm>(nullptr);
    form->SawButton = &sawButton;
    // A control owned elsewhere but placed in the form goes with the form too.
    auto* guest = new TLabel(&watcher);
    guest->SetName("Guest");
    guest->SetParent(form->Panel);
    // The guest label needs no Watch: the watcher owns it, and its removal is reported to the
    // owner through the same Notification.
    watcher.Watch(form->Panel);
    watcher.Watch(form->Button);
    QPointer<QWidget> buttonWidget = form->Button->Widget();
    ASSERT_TRUE(ShowActive(*form));
    form->Button->SetFocus();

    form.reset();
    EXPECT_TRUE(sawButton) << "OnDestroy runs while the components are whole";
    // The order matters here: the controls inside the panel are reported before the panel itself,
    // whoever owns them.
    EXPECT_EQ(watcher.Freed, (std::vector<AnsiString>{"Button1", "Guest", "Panel1"}));
    EXPECT_EQ(watcher.ComponentCount(), 0);
    EXPECT_TRUE(buttonWidget.isNull());
}

TEST(Lifetime, FreeingAControlTakesItOutOfItsParentAndTheForm)
{
    auto form = MakeForm(200, 100);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetAlign(alTop);
    auto* rest = new TPanel(form.get());
    rest->SetParent(form.get());
    rest->SetAlign(alClient);
    auto* button = new TButton(form.get());
    button->SetParent(panel);
    ASSERT_TRUE(ShowActive(*form));
    button->SetFocus();
    ASSERT_EQ(form->ActiveControl(), button);

    delete button;
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // The panel and rest remain; the deleted button has left its owner's list as well as its
    // parent's.
    EXPECT_EQ(form->ComponentCount(), 2);

    delete panel;  // the aligned space goes back to the rest
    EXPECT_EQ(form->ControlCount(), 1);
    EXPECT_EQ(rest->BoundsRect(), Bounds(0, 0, 200, 100));
}

TEST(Lifetime, ReleaseFreesTheFormOnceTheEventIsHandled)
{
    TWatcher watcher;
    auto* form = new TForm(&watcher);
    form->SetName("Released");
    form->Show();
    form->Release();
    // Release must return with the form still alive, so that a form can call it from one of its
    // own event handlers. The form goes when the event loop next runs.
    EXPECT_EQ(watcher.ComponentCount(), 1) << "not yet";
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.ComponentCount() == 0; }));
}

// A memo's OnChange, run as a person types, may free the memo or its form:
// nothing of the memo is written after (the sanitizers watch).
class TTypedIntoMemo : public TForm {
public:
    TTypedIntoMemo() : TForm(nullptr)
    {
        Memo->SetParent(this);
        Memo->SetAlign(alClient);
        Memo->OnChange = MakeClosure<&TTypedIntoMemo::MemoChange>(this);
    }
    void MemoChange(TObject*)
    {
        // When Victim is the form, this deletes the object the handler is running on, so no member
        // may be used after this line.
        delete Victim.Get();
    }
    TMemo* Memo = new TMemo(this);
    TWeakRef<TComponent> Victim;
};

TEST(Lifetime, AMemosOnChangeMayFreeTheMemoOrItsFormWhileTyping)
{
    for (const bool freeForm : {false, true}) {
        SCOPED_TRACE(freeForm ? "the form" : "the memo");
        // Held by a raw pointer because the handler may delete the form, and a smart pointer would
        // then free it a second time. After the key press the form is reached through formRef,
        // which turns false once it is gone.
        auto* form = new TTypedIntoMemo;
        const TWeakRef<TForm> formRef(form);
        const TWeakRef<TMemo> memoRef(form->Memo);
        if (freeForm)
            form->Victim.Reset(form);
        else
            form->Victim.Reset(form->Memo);
        ASSERT_TRUE(ShowActive(*form));
        form->Memo->SetFocus();
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A);
        // True in both rounds, since the form owns the memo and takes it along.
        EXPECT_FALSE(memoRef);
        // The editor goes once the key press is handled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor; }));
        EXPECT_EQ(bool(formRef), !freeForm);
        if (formRef) {
            EXPECT_EQ(formRef.Get()->ControlCount(), 0);
            delete formRef.Get();
        }
    }
}

TEST(Lifetime, ControlsCannotLoopTheirParents)
{
    auto form = MakeForm(200, 100);
    auto* outer = new TPanel(form.get());
    outer->SetParent(form.get());
    auto* inner = new TPanel(form.get());
    inner->SetParent(outer);
    // Inner already sits in outer, so this would close a circle of parents. The refused calls must
    // leave the old parent in place, which the check on outer->Parent() confirms.
    EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
    EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
    EXPECT_EQ(outer->Parent(), form.get());
    EXPECT_TRUE(form->ContainsControl(inner));
    EXPECT_EQ(TControl::FromWidget(inner->Widget()), inner);
    EXPECT_THROW(form->Controls(5), EListError);
}

} // namespace
