// The edit action's loop and its result.
#include "tools/edit/EditAction.h"

#include <ostream>
#include <utility>

#include "tools/definitions/DefinitionUse.h"
#include "tools/definitions/ExitCode.h"
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/StandardStreams.h"
#include "tools/edit/CommandChooser.h"
#include "tools/edit/EditSession.h"
#ifdef MMLKIT_SYSTEM_WINDOW_API
#include "tools/edit/ShownWindows.h"
#endif

namespace mmlkit_tool {
namespace {

#ifndef MMLKIT_SYSTEM_WINDOW_API
// The comparison minds case, so "a.SVG" gets the text picture, and a bare ".svg" is too short to
// count as a name with that ending.
bool IsSvgName(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0; }
#endif

// Whether this build can do what the request asks for; else why not.
bool Available(const EditRequest& request, std::ostream& err) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  if (!request.screenshot.empty()) {
    err << "mmlkit: this build edits on the system's own windows, which keep no drawing records to make a "
           "picture of: --screenshot is not available here (--show shows the windows)\n";
    return false;
  }
#else
  if (request.show) {
    err << "mmlkit: this build draws its windows for the terminal, not on a screen: --show needs the Windows "
           "build on the system's windows\n";
    return false;
  }
#endif
  return true;
}

// Shows the session after an event: drawn for a front end that someone
// watches; on the system's windows the windows are the screen.
void ShowScreen(EditSession& session, EditFrontEnd& frontEnd) {
#ifdef MMLKIT_SYSTEM_WINDOW_API
  static_cast<void>(frontEnd);
  session.ShowPanels();
#else
  if (frontEnd.Watched()) frontEnd.Show(session.Render());
#endif
}

// Lets the person choose the command; answers kExitDone with it, else the
// exit code of leaving.
int Choose(const DefinitionFile& definition, const std::string& file, EditFrontEnd& frontEnd, int& columns, int& lines,
           const SCmd*& record) {
  // The chooser starts with the front end's size and keeps its own while it runs.
  CommandChooser chooser(definition, file, columns, lines);
  if (frontEnd.Watched()) frontEnd.Show(chooser.Render());
  InputEvent event;
  ChooserStep step = ChooserStep::Continue;
  // When the input ends first, step is still Continue and the switch below treats it like leaving
  // without a choice.
  while (step == ChooserStep::Continue && frontEnd.Next(event)) {
    step = chooser.Apply(event);
    if (step == ChooserStep::Continue && frontEnd.Watched()) frontEnd.Show(chooser.Render());
  }
  // A resize during the choice must reach the edit session, which is built with these sizes.
  columns = chooser.Columns();
  lines = chooser.Lines();
  switch (step) {
    case ChooserStep::Chosen:
      // The record belongs to the definition, so it stays valid after the chooser is gone.
      record = chooser.Chosen();
      return kExitDone;
    case ChooserStep::Interrupt:
      return kExitInterrupted;
    case ChooserStep::Abort:
      return kExitAborted;
    default:
      return kExitUsage;
  }
}

}  // namespace

ScriptFrontEnd::ScriptFrontEnd(std::vector<InputEvent> events, int columns, int lines)
    : m_events(std::move(events)), m_columns(columns), m_lines(lines) {}

bool ScriptFrontEnd::Start(int& columns, int& lines, std::string& /*error*/) {
  columns = m_columns;
  lines = m_lines;
  return true;
}

bool ScriptFrontEnd::Next(InputEvent& event) {
  // m_next never passes the end, so further calls keep answering false.
  if (m_next >= m_events.size()) return false;
  event = m_events[m_next++];
  return true;
}

// Reading and parsing fail with different messages, so that the user can tell an unreadable file
// from a wrong key in it.
bool ReadKeyScript(const std::string& file, std::vector<InputEvent>& events, std::ostream& err, std::size_t sizeLimit) {
  std::string text;
  std::string error;
  if (!ReadTextFile(file, text, error, sizeLimit, "a key file")) {
    err << "mmlkit: cannot read the key file " << Printable(file) << ": " << error << "\n";
    return false;
  }
  if (!ParseKeyScript(text, events, error)) {
    err << "mmlkit: the key file " << Printable(file) << ": " << error << "\n";
    return false;
  }
  return true;
}

int EditAction(const EditRequest& request, EditFrontEnd& frontEnd, std::ostream& out, std::ostream& err) {
  // The request, the file and a named command are checked before the front end starts, so that
  // these errors need no screen to be given back. Once Start has succeeded, every way out calls
  // Stop before it returns, and error messages are written after Stop.
  if (!Available(request, err)) return kExitUsage;
  DefinitionFile definition;
  if (!LoadForUse(request.file, definition, err, request.sizeLimit)) return kExitUsage;
  const SCmd* record = nullptr;
  if (!request.command.empty()) {
    record = FindCommandOrExplain(definition, request.command, err);
    if (record == nullptr) return kExitUsage;
  } else if (definition.commands.empty()) {
    err << "mmlkit: " << Printable(request.file) << " has no commands\n";
    return kExitUsage;
  }
  int columns = 0;
  int lines = 0;
  std::string error;
  if (!frontEnd.Start(columns, lines, error)) {
    err << "mmlkit: " << error << "\n";
    return kExitUsage;
  }
  // The record is still null only when no command was named; the check above has made sure that
  // the file has at least one.
  if (record == nullptr) {
    const int chosen = Choose(definition, request.file, frontEnd, columns, lines, record);
    if (chosen != kExitDone) {
      frontEnd.Stop();
      if (chosen == kExitUsage) err << "mmlkit: no command was chosen\n";
      return chosen;
    }
  }
  std::string picture;
  EditJudgement judgement;
  {
    EditSession session(definition, *record, columns, lines, request.semantic);
    if (!request.assignments.empty()) {
      // The values are set on the session's own command. Nothing is applied unless all assignments
      // could be collected; assignments that cannot be collected end with kExitUsage, values with
      // problems with kExitRefused.
      CommandValues values(session.Command());
      bool collected = values.Collect(request.assignments, "edit", err);
      if (collected) values.Apply();
      if (!collected || !values.Problems().empty()) {
        frontEnd.Stop();
        for (const CommandProblem& problem : values.Problems()) err << "mmlkit: " << Printable(problem.text) << "\n";
        return collected ? kExitRefused : kExitUsage;
      }
      // The list was filled when the session was built, so it has to read the values just set.
      session.Refresh();
    }
    ShowScreen(session, frontEnd);
    InputEvent event;
    SessionStep step = SessionStep::Continue;
    // The end of the input leaves step at Continue and goes on to the result just as the quit key
    // does, so a key file need not end with F10.
    while (step == SessionStep::Continue && frontEnd.Next(event)) {
      step = session.Apply(event);
      if (step == SessionStep::Continue) ShowScreen(session, frontEnd);
    }
    // These two drop the edit: no picture is made, nothing is judged and no MML text is printed.
    if (step == SessionStep::Interrupt || step == SessionStep::Abort) {
      frontEnd.Stop();
      return step == SessionStep::Interrupt ? kExitInterrupted : kExitAborted;
    }
#ifdef MMLKIT_SYSTEM_WINDOW_API
    if (request.show && !HoldShownWindows(session, out, error)) {
      frontEnd.Stop();
      err << "mmlkit: cannot show the windows: " << error << "\n";
      return kExitUsage;
    }
#else
    // The picture is taken while the editor is still open, so that it shows it, and is kept in
    // memory until the result has been written.
    if (IsSvgName(request.screenshot)) {
      picture = session.Svg();
    } else if (!request.screenshot.empty()) {
      picture = session.Render().Text();
    }
#endif
    // This must come before Judge: ending the edit is what hands the editor's text to the command.
    // The judgement is stored outside this block because the session and its windows end with it.
    session.EndOpenEdit();
    judgement = session.Judge();
  }
  frontEnd.Stop();
  // The edit is not lost to a picture that cannot be written: its result
  // comes first, then why the picture is missing.
  std::string pictureError;
  // Without a screenshot in the request nothing is written and this counts as success.
  const bool pictureWritten = request.screenshot.empty() || WriteWholeFile(request.screenshot, picture, pictureError);
  int exitCode = kExitDone;
  if (!judgement.Ready()) {
    for (const CommandProblem& problem : judgement.problems) err << "mmlkit: " << Printable(problem.text) << "\n";
    exitCode = kExitRefused;
  } else {
    out << judgement.mml << "\n";
  }
  if (!pictureWritten) {
    // The flush puts the MML text out ahead of the message. A picture that cannot be written then
    // replaces the exit code, be it kExitDone or kExitRefused, with kExitUsage.
    out.flush();
    err << "mmlkit: cannot write the screenshot " << Printable(request.screenshot) << ": " << pictureError << "\n";
    return kExitUsage;
  }
  return exitCode;
}

}  // namespace mmlkit_tool
