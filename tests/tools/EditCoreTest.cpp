// The edit action's core without a terminal: the --keys notation, the
// drawing of records into terminal cells, and the session that turns
// events into the layer's input and shows the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ListPara.h"
#include "platform/testing/Testing.h"
#include "tools/cli/Actions.h"
#include "tools/definitions/ParameterText.h"
#include "tools/edit/CellGrid.h"
#include "tools/edit/CellPicture.h"
#include "tools/edit/EditSession.h"
#include "tools/edit/KeyScript.h"

namespace {

using mmlkit_tool::CellGrid;
using mmlkit_tool::CellMetrics;
using mmlkit_tool::DrawnWindow;
using mmlkit_tool::EditSession;
using mmlkit_tool::InputEvent;
using mmlkit_tool::InputKind;
using mmlkit_tool::SessionStep;

// A run of printable characters becomes one Text event. A line break ends the run and adds no
// event itself, so "a b\nc" gives "a b" and "c", and "\r\n" counts as one break. <lt> makes a Text
// event of its own, not joined to the x after it. A letter with a modifier becomes the key code of
// its capital: <C-a> is 'A' with kControl.
TEST(KeyScriptTest, TextKeysModifiersClicksAndSizes) {
  struct Case {
    const char* script;
    std::vector<InputEvent> events;
  };
  const Case cases[] = {
      {"42<Enter>", {InputEvent::Text("42"), InputEvent::Key(VK_RETURN)}},
      {"a b\nc", {InputEvent::Text("a b"), InputEvent::Text("c")}},
      {"# a comment <Nothing>\n<Tab>", {InputEvent::Key(VK_TAB)}},
      {"<lt>x<Esc>", {InputEvent::Text("<"), InputEvent::Text("x"), InputEvent::Key(VK_ESCAPE)}},
      {"<C-Right><S-Tab><C-a><A-F4>",
       {InputEvent::Key(VK_RIGHT, kControl), InputEvent::Key(VK_TAB, kShift), InputEvent::Key('A', kControl),
        InputEvent::Key(VK_F4, kAlt)}},
      {"<C-S-Home><PageDown><F10>",
       {InputEvent::Key(VK_HOME, kControl | kShift), InputEvent::Key(VK_NEXT), InputEvent::Key(VK_F10)}},
      {"<click 30 2><dblclick 0 0><resize 100 40>",
       {InputEvent::Click(30, 2), InputEvent::Click(0, 0, InputKind::DoubleClick), InputEvent::Resize(100, 40)}},
      {"line\r\n<Backspace><Delete>", {InputEvent::Text("line"), InputEvent::Key(VK_BACK), InputEvent::Key(VK_DELETE)}},
      {"", {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    std::vector<InputEvent> events;
    std::string error;
    // ASSERT ends the test at the first script that is refused, since its events would say
    // nothing; the parser's own message is printed.
    ASSERT_TRUE(mmlkit_tool::ParseKeyScript(test.script, events, error)) << error;
    EXPECT_EQ(events, test.events);
  }
}

TEST(KeyScriptTest, AScriptOutsideTheNotationIsRefusedWithItsLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"ok\n<Enterr>", "line 2: unknown key <Enterr>"},
      {"a < b", "line 1: a '<' without its '>' (write <lt> for the character itself)"},
      {"<click 3>", "line 1: <click> takes two whole numbers, as <click 10 2>"},
      {"<click -1 2>", "line 1: <click> takes two whole numbers, as <click 10 2>"},
      {"<resize 0 10>", "line 1: <resize> takes a size from 1 by 1 to 1000 by 1000"},
      {"<resize 20000 20000>", "line 1: <resize> takes a size from 1 by 1 to 1000 by 1000"},
      {"<wheel left>", "line 1: <wheel> takes up or down, as <wheel down>"},
      {"<>", "line 1: an empty <>"},
      {"<C-Enterr>", "line 1: unknown key <C-Enterr>"},
      {"\n\ttab", "line 2: a control character (write keys as <Tab>, <Enter>, ...)"},
      {"Z\xC3rich", "line 1: a byte that starts or continues no UTF-8 character"},
      {"\xBC", "line 1: a byte that starts or continues no UTF-8 character"},
      {"\xE4\xB8", "line 1: a byte that starts or continues no UTF-8 character"},
      {"<F13>", "line 1: unknown key <F13>"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    std::vector<InputEvent> events = {InputEvent::Text("kept")};
    std::string error;
    EXPECT_FALSE(mmlkit_tool::ParseKeyScript(test.script, events, error));
    EXPECT_EQ(error, test.error);
    EXPECT_EQ(events.size(), 1u);
  }
}

TEST(KeyScriptTest, TextBeyondAsciiIsTypedAsWholeUtf8Characters) {
  std::vector<InputEvent> events;
  std::string error;
  ASSERT_TRUE(mmlkit_tool::ParseKeyScript("Z\xC3\xBCrich<Enter>\xE4\xB8\xAD", events, error)) << error;
  EXPECT_EQ(events, (std::vector<InputEvent>{InputEvent::Text("Z\xC3\xBCrich"), InputEvent::Key(VK_RETURN),
                                             InputEvent::Text("\xE4\xB8\xAD")}));
}

// The comparison is exact, so the script has to use the spellings that DescribeEvent writes, such
// as the small q in <C-q>. A key added to the parser but not to the description would break this
// round trip.
TEST(KeyScriptTest, EveryKeyIsDescribedInTheNotationThatReadsItBack) {
  const char* script = "<Enter><C-Right><S-Tab><C-q><F12><PageUp><click 3 4><resize 90 30>";
  std::vector<InputEvent> events;
  std::string error;
  ASSERT_TRUE(mmlkit_tool::ParseKeyScript(script, events, error));
  std::string described;
  for (const InputEvent& event : events) described += mmlkit_tool::DescribeEvent(event);
  EXPECT_EQ(described, script);
}

// Drawing records placed by hand, in screen pixels: one column is 6
// pixels, one line 20.
class CellGridTest : public ::testing::Test {
 protected:
  // Builds a record with black text on a transparent background. Transparent matters where a text
  // lies on a fill: the cells keep the fill's colour. Fields not set here are zero from the
  // braces.
  static CDrawCall Call(CDrawKind kind, const CRect& rect, COLORREF colour = RGB(0, 0, 0)) {
    CDrawCall call{};
    call.kind = kind;
    call.rect = rect;
    call.colour = colour;
    call.colour2 = RGB(255, 255, 255);
    call.textColour = RGB(0, 0, 0);
    call.bkColour = RGB(255, 255, 255);
    call.bkMode = TRANSPARENT;
    return call;
  }
  // The rectangle is sized for 6 pixels a character and one line of 20: "Name" at (2, 22) gets (2,
  // 22, 26, 42).
  static CDrawCall Text(int x, int y, const char* text) {
    CDrawCall call = Call(CDrawKind::TextOut, CRect(x, y, x + 6 * static_cast<int>(std::string(text).size()), y + 20));
    call.text = text;
    return call;
  }
  // Without a clip of its own a window covers 100 columns by 10 lines, more than the test grid, so
  // there it is the grid that cuts.
  DrawnWindow Window(std::vector<CDrawCall> calls, const CRect& clip = CRect(0, 0, 600, 200)) const {
    return DrawnWindow{nullptr, clip, clip, false, std::move(calls)};
  }

  CellMetrics metrics;
  // 20 columns by 5 lines, which is 120 by 100 pixels. The records' coordinates assume that the
  // default metrics are 6 by 20.
  CellGrid grid{20, 5};
};

TEST_F(CellGridTest, TextsStartAtTheCellOfTheirStartAndFillsColourTheCellsTheyCover) {
  const COLORREF blue = RGB(10, 36, 106);
  mmlkit_tool::RenderWindows({Window({Call(CDrawKind::FillSolidRect, CRect(0, 20, 60, 40), blue), Text(2, 22, "Name"),
                                      Text(62, 44, "under a row edge")})},
                             metrics, grid);
  EXPECT_EQ(grid.LineText(1), "Name                ");
  EXPECT_EQ(grid.At(0, 1).background, blue);
  EXPECT_EQ(grid.At(9, 1).background, blue);
  EXPECT_EQ(grid.At(10, 1).background, RGB(255, 255, 255));
  // A text a few pixels below a line's top stays on that line; the grid
  // cuts what runs past its right edge.
  EXPECT_EQ(grid.LineText(2), "          under a ro");
}

// A cell holds a whole UTF-8 character: a wide one takes two cells, a
// combining mark joins the cell before it, a control character or a byte
// that is no character shows as '?', and a wide character overwritten in
// either half leaves a blank in the other.
TEST_F(CellGridTest, TextBeyondAsciiTakesTheCellsOfItsDisplayWidth) {
  mmlkit_tool::RenderWindows({Window({Text(0, 0, "Gr\xC3\xB6\xC3\x9F" "e|"), Text(0, 20, "\xE4\xB8\xAD\xE6\x96\x87|"),
                                      Text(0, 40, "e\xCC\x81|\t\xFF|"), Text(0, 60, "\xE4\xB8\xAD\xE6\x96\x87"),
                                      Text(6, 60, "x"), Text(114, 80, "\xE4\xB8\xAD")})},
                             metrics, grid);
  EXPECT_EQ(grid.LineText(0), "Gr\xC3\xB6\xC3\x9F" "e|              ");
  EXPECT_EQ(grid.LineText(1), "\xE4\xB8\xAD\xE6\x96\x87|               ");
  EXPECT_EQ(grid.At(1, 1).character, "");
  EXPECT_EQ(grid.LineText(2), "e\xCC\x81|?" "?|               ");
  EXPECT_EQ(grid.LineText(3), " x\xE6\x96\x87                ");
  // Half of a wide character does not fit at the right edge.
  EXPECT_EQ(grid.LineText(4), "                    ");
}

TEST_F(CellGridTest, ACheckBoxShowsItsThreeStates) {
  // Boxes as the check-list box draws them: 13 pixels, a tick of two lines
  // in the text colour, or grey when indeterminate.
  auto box = [](int top) { return CRect(3, top + 3, 16, top + 16); };
  // A box from x 3 to 16 lies in columns 0 to 2, where "[x]" goes, and its label at x 18 starts in
  // column 3. No line inside the box means off, lines in the text colour mean on, and a grey line
  // means not given.
  std::vector<CDrawCall> calls = {Call(CDrawKind::Draw3dRect, box(0)),
                                  Call(CDrawKind::Draw3dRect, box(20)),
                                  Call(CDrawKind::Line, CRect(5, 29, 9, 33)),
                                  Call(CDrawKind::Line, CRect(9, 33, 14, 25)),
                                  Call(CDrawKind::Draw3dRect, box(40)),
                                  Call(CDrawKind::Line, CRect(5, 49, 9, 53), RGB(128, 128, 128)),
                                  Text(18, 0, "off"),
                                  Text(18, 20, "on"),
                                  Text(18, 40, "not given")};
  mmlkit_tool::RenderWindows({Window(calls)}, metrics, grid);
  // Text() drops the blanks at the end of a line, which LineText keeps, and ends each of the five
  // lines with a newline.
  EXPECT_EQ(grid.Text(), "[ ]off\n[x]on\n[-]not given\n\n\n");
}

TEST_F(CellGridTest, AWindowDrawsOnlyWithinItsClipAndABorderedOneHasAFrame) {
  DrawnWindow list = Window({Call(CDrawKind::FillRect, CRect(0, 0, 600, 200), RGB(255, 255, 225)),
                             Text(0, 20, "clipped at the window's edge")},
                            CRect(12, 20, 60, 60));
  list.windowRect = CRect(12, 20, 60, 60);
  list.bordered = true;
  mmlkit_tool::RenderWindows({list}, metrics, grid);
  EXPECT_EQ(grid.Text(), "\n |ipped at|\n |        |\n +--------+\n\n");
  // A bordered pop-up of one line, a tip, is framed on its two sides; a
  // bordered editor of one line in its cell is not.
  CellGrid tip(20, 2);
  DrawnWindow line = Window({Text(12, 20, "Range")}, CRect(12, 20, 60, 40));
  line.windowRect = CRect(12, 20, 60, 40);
  line.bordered = true;
  line.popup = true;
  mmlkit_tool::RenderWindows({line}, metrics, tip);
  EXPECT_EQ(tip.Text(), "\n |Range   |\n");
  CellGrid cell(20, 2);
  line.popup = false;
  mmlkit_tool::RenderWindows({line}, metrics, cell);
  EXPECT_EQ(cell.Text(), "\n  Range\n");
  EXPECT_EQ(grid.At(2, 2).background, RGB(255, 255, 225));
  EXPECT_EQ(grid.At(1, 2).background, RGB(255, 255, 255));
  EXPECT_EQ(grid.At(10, 2).background, RGB(255, 255, 255));
}

// A session on the example file, 80 columns by 24 lines.
class EditSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mmlkit_tool::LoadForUse(MMLKIT_SOURCE_DIR "/examples/network.json", definition, std::cerr));
  }
  std::unique_ptr<EditSession> Open(const char* command, int columns = 80, int lines = 24) {
    const SCmd* record = definition.FindCommand(command);
    EXPECT_NE(record, nullptr);
    return std::make_unique<EditSession>(definition, *record, columns, lines);
  }
  static void Run(EditSession& session, const char* script) {
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(mmlkit_tool::ParseKeyScript(script, events, error)) << error;
    for (const InputEvent& event : events) {
      EXPECT_EQ(session.Apply(event), SessionStep::Continue) << mmlkit_tool::DescribeEvent(event);
    }
  }

  // A member of the fixture, so it outlives the sessions that the tests open on its records.
  mmlkit_tool::DefinitionFile definition;
};

TEST_F(EditSessionTest, KeysTextAndClicksEditTheRowsAndTheTextFollows) {
  auto session = Open("ADD CELL");
  // Enter opens Cell ID; the typed text replaces its value; Down ends the
  // edit and moves to Cell name, where a typed character starts the edit.
  Run(*session, "<Enter>12<Down>North gate<Tab>");
  EXPECT_FALSE(session->EditorOpen());
  // The number is written bare and the text in quotes. Only this part is searched for, because
  // other parameters may follow it.
  EXPECT_NE(session->MmlText().find("CELLID=12,CELLNAME=\"North gate\""), std::string::npos) << session->MmlText();
  const std::string screen = session->Render().Text();
  EXPECT_NE(screen.find("*+ Cell ID                 12\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("*+ Cell name               North gate\n"), std::string::npos) << screen;
  // A click on the value cell of Transmit power (line 6) opens its editor.
  Run(*session, "<click 40 6>");
  EXPECT_TRUE(session->EditorOpen());
  // Closes the editor without any key, as a caller must be able to do when no further event comes.
  session->EndOpenEdit();
  EXPECT_FALSE(session->EditorOpen());
}

// Text beyond ASCII reaches the editor as whole characters, is stored byte
// for byte, and is written as format writes the same value.
TEST_F(EditSessionTest, Utf8TextIsTypedWholeAndStoredByteForByte) {
  auto session = Open("ADD CELL");
  Run(*session, "<Down>Z\xC3\xBCrich \xE4\xB8\xAD<Backspace><Left><Left><Backspace>");
  ASSERT_TRUE(session->EditorOpen());
  const CellGrid grid = session->Render();
  EXPECT_NE(grid.Text().find("*  Cell name               Z\xC3\xBCrih\n"), std::string::npos) << grid.Text();
  // The caret stands after "Z\xC3\xBCri", four display columns in.
  EXPECT_EQ(grid.CaretColumn(), 27 + 4);
  Run(*session, "<Right><Right><Backspace><Tab>");
  EXPECT_NE(session->MmlText().find("CELLNAME=\"Z\xC3\xBCrih\""), std::string::npos) << session->MmlText();

  // The limit of 100 bytes refuses a character that would not fit whole,
  // and says so.
  Run(*session, ("<Enter>" + std::string(96, 'a') + "\xC3\xBC\xE4\xB8\xAD").c_str());
  const std::string screen = session->Render().Text();
  EXPECT_NE(screen.find("'\xE4\xB8\xAD' is not taken: the editor holds at most 100 bytes"), std::string::npos)
      << screen;
  Run(*session, "<Tab>");
  EXPECT_NE(session->MmlText().find("CELLNAME=\"" + std::string(96, 'a') + "\xC3\xBC\""),
            std::string::npos)
      << session->MmlText();
}

TEST_F(EditSessionTest, TheQuitKeyIsTheOnlyKeyThatEndsTheSessionAndTheEditorsKeepTheirKeys) {
  auto session = Open("SET ALMFLT");
  EXPECT_EQ(session->Apply(InputEvent::Key(mmlkit_tool::kQuitKey)), SessionStep::Quit);
  EXPECT_EQ(session->Apply(InputEvent::Key(mmlkit_tool::kQuitKey, kShift)), SessionStep::Continue);
  // With the date editor open, Control and Right goes to the editor, which
  // ends the edit and stores the date it shows.
  Run(*session, "<Down><Enter>");
  ASSERT_TRUE(session->EditorOpen());
  // Alt+F4 closes no window: the list and its editor stay, and the notice
  // names the quit key.
  EXPECT_EQ(session->Apply(InputEvent::Key(VK_F4, kAlt)), SessionStep::Continue);
  EXPECT_TRUE(session->EditorOpen());
  EXPECT_NE(session->Render().Text().find("Alt+F4 is not taken: F10 quits"), std::string::npos);
  Run(*session, "<C-Right>");
  EXPECT_FALSE(session->EditorOpen());
  EXPECT_NE(session->Render().Text().find("*+ Start date"), std::string::npos);
}

TEST_F(EditSessionTest, AResizeMovesTheStatusLinesAndTheListKeepsItsRows) {
  auto session = Open("ADD EMCNUM");
  Run(*session, "<resize 100 12>");
  EXPECT_EQ(session->Columns(), 100);
  EXPECT_EQ(session->Lines(), 12);
  const CellGrid grid = session->Render();
  EXPECT_EQ(grid.Lines(), 12);
  // A third of the screen, and at least four lines, is the status: the
  // problems, each wrapped, the text and the keys.
  EXPECT_EQ(grid.LineText(8).substr(0, 32), "ADD EMCNUM is not ready: Number ");
  EXPECT_EQ(grid.LineText(10).substr(0, 13), "ADD EMCNUM:; ");
  EXPECT_EQ(grid.LineText(11).substr(0, 8), "F10 quit");
  EXPECT_EQ(grid.LineText(2).substr(0, 13), "*  Services  ");
}

// Control and C ends the session as in any terminal program, on the list
// and in an editor; other control characters open no editor.
TEST_F(EditSessionTest, ControlAndCInterruptsAndControlCharactersOpenNoEditor) {
  auto session = Open("ADD CELL");
  Run(*session, "<C-a><C-x>");
  EXPECT_FALSE(session->EditorOpen());
  EXPECT_EQ(session->Apply(InputEvent::Key('C', kControl)), SessionStep::Interrupt);
  EXPECT_EQ(session->Apply(InputEvent::Key(VK_CANCEL)), SessionStep::Abort);
  Run(*session, "<Enter>12");
  ASSERT_TRUE(session->EditorOpen());
  EXPECT_EQ(session->Apply(InputEvent::Key('C', kControl)), SessionStep::Interrupt);
  // F1 shows the keys until the next key, which does nothing else.
  Run(*session, "<F1>");
  EXPECT_NE(session->Render().Text().find("Keys of the list"), std::string::npos);
  Run(*session, "5");
  EXPECT_EQ(session->Render().Text().find("Keys of the list"), std::string::npos);
  Run(*session, "<Tab>");
  EXPECT_NE(session->MmlText().find("CELLID=12,"), std::string::npos) << session->MmlText();
}

// On a screen too small for all the keys, F1 shows them in pages that Page
// Down and Down turn; any other key goes back and does nothing else.
TEST_F(EditSessionTest, TheKeysComeInPagesOnASmallScreen) {
  auto session = Open("ADD CELL", 80, 8);
  Run(*session, "<F1>");
  std::string screen = session->Render().Text();
  EXPECT_EQ(screen.find("Keys of the list"), 0u) << screen;
  EXPECT_NE(screen.find("-- Page Down or Down: more keys; any other key goes back --\n"), std::string::npos) << screen;
  std::string seen = screen;
  for (int page = 0; page < 10 && screen.find("Any key goes back.") == std::string::npos; ++page) {
    Run(*session, page % 2 == 0 ? "<PageDown>" : "<Down>");
    screen = session->Render().Text();
    seen += screen;
  }
  EXPECT_NE(seen.find("IP address: digits and '.' fill the four fields"), std::string::npos) << seen;
  ASSERT_NE(screen.find("Any key goes back."), std::string::npos) << screen;
  // On the last page Down goes back too, and moves nothing.
  Run(*session, "<Down>");
  screen = session->Render().Text();
  EXPECT_EQ(screen.find("Keys of the list"), std::string::npos) << screen;
  EXPECT_EQ(session->Render().Text().find("Any key goes back."), std::string::npos);
  Run(*session, "<Enter>7<Tab>");
  EXPECT_NE(session->MmlText().find("CELLID=7,"), std::string::npos) << session->MmlText();
}

// What the library does with a keystroke reaches the screen: a beep rings
// the bell of the next picture only, the reason a keystroke was refused
// or taken back shows until the edit ends, and the terminal's cursor is
// the text editor's caret.
TEST_F(EditSessionTest, ARefusedKeystrokeRingsTheBellAndSaysWhyAndTheCaretShows) {
  auto session = Open("ADD CELL");
  Run(*session, "<Enter>70000");
  CellGrid grid = session->Render();
  EXPECT_TRUE(grid.Bell());
  EXPECT_FALSE(session->Render().Bell());
  EXPECT_NE(grid.Text().find("\"70000\" is outside the limits, so the 0 was taken back: Range 0 to 65535"),
            std::string::npos)
      << grid.Text();
  ASSERT_TRUE(grid.HasCaret());
  EXPECT_EQ(grid.CaretLine(), 1);
  const int end = grid.CaretColumn();
  EXPECT_EQ(grid.LineText(1).substr(static_cast<std::size_t>(end) - 4, 5), "7000 ");
  Run(*session, "<Left><Left>");
  EXPECT_EQ(session->Render().CaretColumn(), end - 2);
  Run(*session, "<Tab><Down>a;b");
  grid = session->Render();
  EXPECT_NE(grid.Text().find("';' is not taken: it ends an MML command, and MML has no escapes"), std::string::npos)
      << grid.Text();
  Run(*session, "<Tab>");
  grid = session->Render();
  EXPECT_EQ(grid.Text().find("is not taken"), std::string::npos) << grid.Text();
  EXPECT_FALSE(grid.HasCaret());
}

// The date picker marks its active field in the selection's colours.
TEST_F(EditSessionTest, ThePickersActiveFieldIsMarked) {
  auto session = Open("SET ALMFLT");
  Run(*session, "<Down><Enter>");
  ASSERT_TRUE(session->EditorOpen());
  auto marked = [&]() {
    const CellGrid grid = session->Render();
    std::string cells;
    // The value cell; the selected row's name is highlighted too.
    for (int column = 27; column < grid.Columns(); ++column) {
      if (grid.At(column, 2).background == ::GetSysColor(COLOR_HIGHLIGHT)) cells += grid.At(column, 2).character;
    }
    return cells;
  };
  const std::string first = marked();
  EXPECT_FALSE(first.empty());
  Run(*session, "<Right>");
  const std::string second = marked();
  EXPECT_FALSE(second.empty());
  EXPECT_NE(session->Render().LineText(2).find(first + "-" + second), std::string::npos) << session->Render().Text();
}

// At 80 by 8 the list shows three of the six rows of ADD CELL.
TEST_F(EditSessionTest, TheListScrollsToTheSelectedRowAndTheEditorOpensOnTheScreen) {
  auto session = Open("ADD CELL", 80, 8);
  EXPECT_EQ(session->List().ShownRows(), 3);
  EXPECT_NE(session->Render().LineText(0).find("rows 1-3 of 6 v"), std::string::npos);
  Run(*session, "<End>5");
  ASSERT_TRUE(session->EditorOpen());
  const CellGrid grid = session->Render();
  EXPECT_NE(grid.LineText(0).find("rows 4-6 of 6 ^"), std::string::npos) << grid.Text();
  EXPECT_EQ(grid.LineText(3).substr(0, 28), "   Transmit power          5");
  // The editor is over the value cell of its row, on the screen.
  CRect editor;
  ::GetWindowRect(session->List().EditorWindow(), &editor);
  EXPECT_EQ(editor.top, 3 * session->Metrics().lineHeight);
  struct Step {
    const char* keys;
    int top;
    int selected;
  };
  const Step steps[] = {
      {"<Tab><Home>", 0, 0}, {"<PageDown>", 0, 2},   {"<PageDown>", 2, 4}, {"<PageUp>", 2, 2},
      {"<Up><Up>", 0, 0},    {"<wheel down>", 3, 0}, {"<wheel up>", 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    Run(*session, step.keys);
    EXPECT_EQ(session->List().TopRow(), step.top);
    EXPECT_EQ(session->List().SelectedRow(), step.selected);
  }
  // A click goes to the row shown on the clicked line.
  Run(*session, "<wheel down><click 40 2>");
  EXPECT_TRUE(session->EditorOpen());
  EXPECT_EQ(session->List().SelectedRow(), 4);
}

// An open editor does not keep an old size: the edit ends first, with its
// value, and the list is laid out for the new size.
TEST_F(EditSessionTest, AResizeEndsTheEditKeepingItsValue) {
  auto session = Open("ADD CELL");
  Run(*session, "<Enter>12<resize 1 1>");
  EXPECT_FALSE(session->EditorOpen());
  EXPECT_EQ(session->Columns(), EditSession::kMinimumColumns);
  Run(*session, "<resize 100 30><Enter>");
  ASSERT_TRUE(session->EditorOpen());
  CRect editor;
  ::GetWindowRect(session->List().EditorWindow(), &editor);
  EXPECT_EQ(editor.right, 100 * session->Metrics().cellWidth);
  EXPECT_NE(session->MmlText().find("CELLID=12"), std::string::npos);
  Run(*session, "<resize 1000 1000>");
  EXPECT_EQ(session->Lines(), 1000);
}

// A host decides which enumerations take several items; this host's files
// mark them, and only a static enumeration can be marked.
TEST(MultiChoiceTest, OnlyAMarkedStaticEnumerationTakesSeveralItems) {
  // Three things must hold together: type 3, a mark of exactly 1 and no event subscription. Each
  // row after the first breaks one of them, or two at once.
  const struct {
    const char* name;
    int type;
    int mark;
    const char* subscription;
    bool multi;
  } cases[] = {
      {"a marked static enumeration", 3, 1, "", true},
      {"an unmarked static enumeration", 3, 0, "", false},
      {"another mark", 3, 2, "", false},
      {"a marked dynamic enumeration", 3, 1, "EVENT_ID=CELLS", false},
      {"a bit field, whose editor is always the check list", 4, 1, "", false},
      {"a decimal", 0, 1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAttributeItem def;
    def.m_nType = c.type;
    def.m_nAttrData1 = c.mark;
    def.m_szEventSubscribe = c.subscription;
    CListPara item(def);
    // The type is set on the item as well as on its attribute, so both agree whichever of them is
    // read.
    item.m_nParaType = c.type;
    EXPECT_EQ(mmlkit_tool::IsMultiChoice(item), c.multi);
  }
}

}  // namespace
