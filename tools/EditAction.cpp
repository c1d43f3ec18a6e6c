// The edit action's loop and its result.
#include "tools/EditAction.h"

#include <ostream>
#include <utility>

#include "tools/Actions.h"
#include "tools/EditSession.h"
#include "tools/StandardStreams.h"

namespace mmlkit_tool {
namespace {

// Replays or forwards input events into an EditSession and turns what the session ends with into a
// picture file, the MML text or an error. EditAction loads the definition, finds the command, asks
// the front end for the screen size, then repeats Next, Apply and Show until the events run out or
// the quit key comes. ScriptFrontEnd is a front end fed from a vector, which ReadKeyScript can
// fill from a file of keys. A name needs at least one character before ".svg" to count as an SVG
// name.
bool IsSvgName(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0; }

}  // namespace

ScriptFrontEnd::ScriptFrontEnd(std::vector<InputEvent> events, int columns, int lines)
    : m_events(std::move(events)), m_columns(columns), m_lines(lines), m_last(0, 0) {}

bool ScriptFrontEnd::Start(int& columns, int& lines, std::string& /*error*/) {
  columns = m_columns;
  lines = m_lines;
  return true;
}

bool ScriptFrontEnd::Next(InputEvent& event) {
  if (m_next >= m_events.size()) return false;
  event = m_events[m_next++];
  return true;
}

void ScriptFrontEnd::Show(const CellGrid& grid) { m_last = grid; }

bool ReadKeyScript(const std::string& file, std::vector<InputEvent>& events, std::ostream& err, std::size_t sizeLimit) {
  std::string text;
  std::string error;
  if (!ReadTextFile(file, text, error, sizeLimit)) {
    err << "mmlkit: cannot read " << file << ": " << error << "\n";
    return false;
  }
  if (!ParseKeyScript(text, events, error)) {
    err << "mmlkit: " << file << ": " << error << "\n";
    return false;
  }
  return true;
}

int EditAction(const EditRequest& request, EditFrontEnd& frontEnd, std::ostream& out, std::ostream& err) {
  DefinitionFile definition;
  if (!LoadForUse(request.file, definition, err, request.sizeLimit)) return kExitUsage;
  const SCmd* record = FindCommandOrExplain(definition, request.command, err);
  if (record == nullptr) return kExitUsage;
  int columns = 0;
  int lines = 0;
  std::string error;
  if (!frontEnd.Start(columns, lines, error)) {
    err << "mmlkit: " << error << "\n";
    return kExitUsage;
  }
  std::string picture;
  bool ready = false;
  std::string mml;
  std::string restriction;
  {
    EditSession session(definition, *record, columns, lines);
    frontEnd.Show(session.Render());
    InputEvent event;
    while (frontEnd.Next(event)) {
      // The quitting event is not followed by a Show, so the front end keeps the grid drawn before
      // it.
      if (session.Apply(event)) break;
      frontEnd.Show(session.Render());
    }
    if (IsSvgName(request.screenshot)) {
      picture = session.Svg();
    } else if (!request.screenshot.empty()) {
      picture = session.Render().Text();
    }
    // Must come after the picture, which shows the editor still open, and before the three reads
    // below, which would otherwise miss the value being edited.
    session.EndOpenEdit();
    ready = session.IsReady();
    mml = session.MmlText();
    restriction = session.RestrictionText();
  }
  frontEnd.Stop();
  if (!request.screenshot.empty()) {
    std::string failure;
    // A failed picture ends the run here, so the MML text is not printed even when the command is
    // ready.
    if (!WriteWholeFile(request.screenshot, picture, failure)) {
      err << "mmlkit: cannot write " << request.screenshot << ": " << failure << "\n";
      return kExitUsage;
    }
  }
  if (!ready) {
    err << "mmlkit: " << request.command << " is not ready: " << restriction << "\n";
    return kExitRefused;
  }
  out << mml << "\n";
  return kExitDone;
}

}  // namespace mmlkit_tool
