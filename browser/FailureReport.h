// The failures of one action of the browser (a tree build, a fill of the
// property pane), told to the user once: the first one's text in one message
// box, shown when the action is done and its update brackets are closed, so
// the box stands over the tree and the list as they were kept.
//
//   TFailureReport failures;
//   {
//       const TListItems::TUpdate update(*rows);
//       for (...) try { Read(); } catch (...) { failures.Note(); }
//   }
//   failures.Show();
#pragma once

#include "SysTypes.h"

class TFailureReport {
public:
    // Inside a catch block: keeps the text of the exception being handled
    // (see CurrentFailureMessage), unless a failure is kept already.
    void Note() noexcept;
    // Shows the kept text with ShowMessage and forgets it; nothing when
    // nothing failed.
    void Show();

private:
    bool FFailed = false;
    AnsiString FText;
};
