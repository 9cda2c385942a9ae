/*
 * Runs the application object: it brings up Qt, creates and owns forms, runs the event loop and
 * shuts everything down in order. Initialize comes before anything that needs Qt, and both Run and
 * ProcessMessages call it themselves. FTerminated carries a request to stop across that path, even
 * from before the loop starts. Idle hooks and hint listeners are kept under caller-chosen keys,
 * and failures caught elsewhere arrive at HandleException, which sends them to a handler or an
 * error box.
 */
#include "Forms.h"

#include "ApplicationEvents.h"
#include "ClassBuilder.h"
#include "FailureText.h"
#include "FlagScope.h"
#include "FunctionCode.h"
#include "Guard.h"
#include "Prompts.h"
#include "QtApplication.h"

#include <QApplication>

#include <cstdio>
#include <exception>

IMPLEMENT_CLASS(TApplication, Forms)
{
    p.Property("Hint", &TApplication::Hint, &TApplication::SetHint);
    p.Property("ShowHint", &TApplication::ShowHint, &TApplication::SetShowHint).Default(1);
    p.Property("Title", &TApplication::Title, &TApplication::SetTitle);
    p.Property("OnException", &TApplication::OnException);
    p.Property("OnHint", &TApplication::OnHint);
    p.Property("OnIdle", &TApplication::OnIdle);
}

namespace {

TApplication TheApplication(nullptr);

void ShowErrorBox(const AnsiString& text)
{
    TPromptRequest request;
    request.Kind = TPromptKind::Exception;
    request.Text = text;
    request.DlgType = mtError;
    PromptSink().Answer(request);
}

} // namespace

TApplication* Application = &TheApplication;

// Being noexcept, this would end the process if an exception got out, and an OnException handler
// can itself throw, hence the catch-all.
void HandleGuardedException(TObject* sender) noexcept
{
    try {
        Application->HandleException(sender);
    } catch (...) {
        // Showing the failure failed as well; nothing is left to tell but the console.
        std::fputs("An exception escaped while another one was being shown\n", stderr);
    }
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() { Shutdown(); }

void TApplication::Initialize()
{
    // An application object that already exists is used but not owned: FQtApp stays empty, so
    // Shutdown does not delete it.
    if (!QCoreApplication::instance()) {
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "ide5";
        static char* argv[] = {name, nullptr};
        FQtApp = MakeQtApplication(argc, argv);
    }
    EnsureEvents();
}

// The one application object takes Qt's events; others only run loops.
void TApplication::EnsureEvents()
{
    if (this == Application && !FEvents && qobject_cast<QApplication*>(QCoreApplication::instance()))
        FEvents = std::make_unique<TApplicationEvents>(this);
}

void TApplication::Shutdown()
{
    // Owned forms go first, while Qt is still alive to destroy their widgets; the QApplication
    // goes last.
    DestroyComponents();
    FMainForm = nullptr;
    FEvents.reset();
    // Qt objects a handler let go of while Qt was still using them go now,
    // also when no event loop ran after that handler.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FQtApp.reset();
}

void TApplication::Run()
{
    Initialize();
    if (FTerminated) return;
    if (FMainForm) FMainForm->Show();
    // Showing the form can run code that calls Terminate. Qt ignores an exit requested before
    // exec, so without this check the loop would start and keep running.
    if (!FTerminated) QApplication::exec();
    FTerminated = true;
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    Initialize();
    QCoreApplication::processEvents();
}

void TApplication::DoIdle()
{
    // An idle handler that pumps messages may lead back here; the nested call returns at once.
    if (FInIdle) return;
    const TFlagScope busy(FInIdle);
    bool done = true;
    Guarded([&] { OnIdle(this, done); }, this);
    FIdleHooks.Each([this](const std::function<void()>& hook) { Guarded(hook, this); });
}

void TApplication::CreateForm(TClass formClass, void* reference)
{
    TObject* object = formClass->Create(this);
    auto* form = dynamic_cast<TCustomForm*>(object);
    if (!form) {
        delete object;
        throw EInvalidCast(formClass->ClassName() + " is not a form class");
    }
    // Written only after construction, so code in the form's constructor still sees the variable's
    // old value.
    if (reference) *static_cast<TCustomForm**>(reference) = form;
    FormCreated(form);
}

void TApplication::FormCreated(TCustomForm* form)
{
    // The first form becomes the main form. Once that one is freed, Notification clears the
    // pointer and the next form created takes its place.
    if (!FMainForm) FMainForm = form;
}

TCustomForm* TApplication::ActiveForm() const
{
    if (!qApp) return nullptr;
    return GetParentForm(TControl::FromWidget(QApplication::activeWindow()));
}

void TApplication::SetTitle(const AnsiString& title)
{
    FTitle = title;
    if (QCoreApplication::instance()) QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::SetHint(const AnsiString& hint)
{
    if (hint == FHint) return;
    FHint = hint;
    OnHint(this);
    // Passes the current FHint: if OnHint turns "A" into "B", the nested call announces "B" and
    // this one repeats "B", never "A".
    FHintListeners.Notify(FHint);
}

void TApplication::SetShowHint(bool show) { FShowHint = show; }

void TApplication::AddIdleHook(const void* key, std::function<void()> hook)
{
    FIdleHooks.Add(key, std::move(hook));
}

void TApplication::RemoveIdleHook(const void* key)
{
    FIdleHooks.Remove(key);
}

void TApplication::AddHintListener(const void* key, std::function<void(const AnsiString&)> listener)
{
    FHintListeners.Add(key, std::move(listener));
}

void TApplication::RemoveHintListener(const void* key)
{
    FHintListeners.Remove(key);
}

void TApplication::RemoveCallbacksWhere(const std::function<bool(const void*)>& claimed)
{
    const auto claims = [&](const void* key, const auto& f) { return claimed(key) || claimed(FunctionCode(f)); };
    FIdleHooks.RemoveWhere(claims);
    FHintListeners.RemoveWhere(claims);
}

void TApplication::HandleException(TObject* sender)
{
    try {
        // Rethrows the exception being handled to sort it by type, so this must be called from
        // within a catch block; otherwise the program terminates.
        throw;
    } catch (const EAbort&) {
    } catch (Exception& e) {
        if (OnException)
            OnException(sender, &e);
        else
            ShowException(e);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unexpected failure: %s\n", e.what());
        ShowErrorBox(UnexpectedFailureText);
    } catch (...) {
        ShowErrorBox(UnexpectedFailureText);
    }
}

void TApplication::ShowException(const Exception& e) { ShowErrorBox(e.Message()); }

void TApplication::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}
