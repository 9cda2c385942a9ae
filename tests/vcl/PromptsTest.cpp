/*
 * Checks where message boxes and shell requests go. Both pass through the current prompt sink: a
 * TPromptRecorder takes that place while it lives, notes each request and answers from its queue,
 * so no window opens. With no recorder the desktop sink is in charge and shows real boxes, which a
 * test has to close from inside their modal loop.
 */
#include "VclTest.h"

#include "Dialogs.h"
#include "ShellAPI.h"
#include "Windows.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Prompts, MessageBoxesAndShellRequestsReachTheSinkAsAsked)
{
    TPromptRecorder prompts;
    // ShowMessage does not use up the queued answer, so mrNo is still there for the first
    // MessageDlg.
    prompts.Answers.push_back(mrNo);
    ShowMessage("Expert register Error!");
    EXPECT_EQ(MessageDlg("Really?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 7), mrNo);
    EXPECT_EQ(MessageDlg("Class hierarchy only!", mtError, TMsgDlgButtons{mbOK}, 0), mrOk)
        << "without a queued answer, the first button";
    const HINSTANCE result = ShellExecuteA(nullptr, nullptr, "mailto:someone@example.org", nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success by a value above 32 and failure by one of 32 or less, so the
    // handle is compared as a number.
    EXPECT_GT(reinterpret_cast<std::intptr_t>(result), 32);

    ASSERT_EQ(prompts.Requests.size(), 4u);
    EXPECT_EQ(prompts.Requests[0].Kind, TPromptKind::Message);
    EXPECT_EQ(prompts.Requests[0].Text, "Expert register Error!");
    EXPECT_EQ(prompts.Requests[1].HelpContext, 7);
    const TPromptRequest& error = prompts.Requests[2];
    EXPECT_EQ(int(error.DlgType), 1);
    EXPECT_EQ(error.Buttons.Bits(), 1u << 2) << "mbOK is ordinal 2";
    const TPromptRequest& shell = prompts.Requests[3];
    EXPECT_EQ(shell.Kind, TPromptKind::Shell);
    EXPECT_EQ(shell.Text, "mailto:someone@example.org");
    // The operation was passed as null and is recorded as an empty string.
    EXPECT_EQ(shell.Operation, "");
    EXPECT_EQ(shell.ShowCmd, 1);
}

// The desktop sink (no recorder): a link the desktop has no program for,
// and a file that is not there, each end in an error box that names them.
TEST(Prompts, WhatTheDesktopCannotOpenIsShownInAMessageBox)
{
    const struct {
        const char* File;
        const char* Text;
    } cases[] = {{"mailto:someone@example.org",
                  "Cannot open mailto:someone@example.org: the desktop has no program for it."},
                 {"/no/such/file.txt", "Cannot open /no/such/file.txt: there is no such file."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before the call, because ShellExecuteA does not return until its box is closed.
        // If another kind of window or none is active, shown stays empty and the checks below
        // fail.
        WhenModal([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                icon = box->icon();
                box->accept();
            }
        });
        const HINSTANCE result = ShellExecuteA(nullptr, "open", c.File, nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_LE(reinterpret_cast<std::intptr_t>(result), 32);
        EXPECT_EQ(shown, QString(c.Text));
        EXPECT_EQ(icon, QMessageBox::Critical);
    }
}

TEST(Prompts, RecordersNestAndRestoreTheSinkTheyReplaced)
{
    TPromptSink* desktop = &PromptSink();
    {
        TPromptRecorder outer;
        {
            TPromptRecorder inner;
            ShowMessage("inner");
            EXPECT_EQ(&PromptSink(), &inner);
            EXPECT_EQ(inner.Requests.size(), 1u);
        }
        // The inner recorder's end brings back the outer one, which must not have received the
        // inner message.
        EXPECT_EQ(&PromptSink(), &outer);
        EXPECT_TRUE(outer.Requests.empty());
    }
    EXPECT_EQ(&PromptSink(), desktop);
}

} // namespace
