// Terminal input and output through ncurses.
#include "tools/edit/TerminalFrontEnd.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
// term.h names terminfo numbers such as lines and columns as macros.
#undef lines
#undef columns

#include <array>
#include <csignal>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mmlkit_tool {
namespace {

struct Colour {
  short curses;
  std::array<COLORREF, 3> shades;
};

// The terminal's eight colours, each standing for the system colours
// nearest to it.
const Colour kColours[] = {
    {COLOR_BLACK, {RGB(0, 0, 0), RGB(64, 64, 64), RGB(0, 0, 0)}},
    {COLOR_RED, {RGB(128, 0, 0), RGB(255, 0, 0), RGB(128, 0, 0)}},
    {COLOR_GREEN, {RGB(0, 128, 0), RGB(0, 255, 0), RGB(0, 128, 0)}},
    {COLOR_YELLOW, {RGB(255, 255, 225), RGB(255, 255, 0), RGB(255, 255, 225)}},
    {COLOR_BLUE, {RGB(10, 36, 106), RGB(0, 0, 128), RGB(0, 0, 255)}},
    {COLOR_MAGENTA, {RGB(128, 0, 128), RGB(255, 0, 255), RGB(128, 0, 128)}},
    {COLOR_CYAN, {RGB(0, 128, 128), RGB(58, 110, 165), RGB(0, 255, 255)}},
    {COLOR_WHITE, {RGB(255, 255, 255), RGB(212, 208, 200), RGB(192, 192, 192)}},
};

int Distance(COLORREF a, COLORREF b) {
  const int red = GetRValue(a) - GetRValue(b);
  const int green = GetGValue(a) - GetGValue(b);
  const int blue = GetBValue(a) - GetBValue(b);
  return red * red + green * green + blue * blue;
}

short Nearest(COLORREF colour) {
  short best = COLOR_WHITE;
  int bestDistance = -1;
  for (const Colour& candidate : kColours) {
    for (COLORREF shade : candidate.shades) {
      const int distance = Distance(colour, shade);
      if (bestDistance < 0 || distance < bestDistance) best = candidate.curses, bestDistance = distance;
    }
  }
  return best;
}

// The colour pair of a foreground and background; a text that would not
// show (grey on white) is drawn black or white.
short PairOf(COLORREF foreground, COLORREF background) {
  const short back = Nearest(background);
  short fore = Nearest(foreground);
  if (fore == back) fore = back == COLOR_BLACK || back == COLOR_BLUE ? COLOR_WHITE : COLOR_BLACK;
  return static_cast<short>(1 + fore * 8 + back);
}

// A key that ncurses names by its capability string, such as "kUP5" for
// Control and Up; 0 when the terminal has none.
int KeyOfCapability(const char* name) {
  char* sequence = tigetstr(name);
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return 0;
  const int code = key_defined(sequence);
  return code > 0 ? code : 0;
}

struct ModifiedKey {
  const char* capability;
  UINT virtualKey;
  UINT modifiers;
};

const ModifiedKey kModifiedKeys[] = {
    {"kUP5", VK_UP, kControl},     {"kDN5", VK_DOWN, kControl},  {"kLFT5", VK_LEFT, kControl},
    {"kRIT5", VK_RIGHT, kControl}, {"kHOM5", VK_HOME, kControl}, {"kEND5", VK_END, kControl},
    {"kPRV5", VK_PRIOR, kControl}, {"kNXT5", VK_NEXT, kControl}, {"kDC5", VK_DELETE, kControl},
    {"kUP2", VK_UP, kShift},       {"kDN2", VK_DOWN, kShift},    {"kUP3", VK_UP, kAlt},
    {"kDN3", VK_DOWN, kAlt},       {"kLFT3", VK_LEFT, kAlt},     {"kRIT3", VK_RIGHT, kAlt},
};

bool PlainKey(int code, InputEvent& event) {
  switch (code) {
    case KEY_UP:
      event = InputEvent::Key(VK_UP);
      return true;
    case KEY_DOWN:
      event = InputEvent::Key(VK_DOWN);
      return true;
    case KEY_LEFT:
      event = InputEvent::Key(VK_LEFT);
      return true;
    case KEY_RIGHT:
      event = InputEvent::Key(VK_RIGHT);
      return true;
    case KEY_HOME:
      event = InputEvent::Key(VK_HOME);
      return true;
    case KEY_END:
      event = InputEvent::Key(VK_END);
      return true;
    case KEY_PPAGE:
      event = InputEvent::Key(VK_PRIOR);
      return true;
    case KEY_NPAGE:
      event = InputEvent::Key(VK_NEXT);
      return true;
    case KEY_DC:
      event = InputEvent::Key(VK_DELETE);
      return true;
    case KEY_IC:
      event = InputEvent::Key(VK_INSERT);
      return true;
    case KEY_BACKSPACE:
    case 127:
    case 8:
      event = InputEvent::Key(VK_BACK);
      return true;
    case KEY_ENTER:
    case '\n':
    case '\r':
      event = InputEvent::Key(VK_RETURN);
      return true;
    case '\t':
      event = InputEvent::Key(VK_TAB);
      return true;
    case KEY_BTAB:
      event = InputEvent::Key(VK_TAB, kShift);
      return true;
    case KEY_SLEFT:
      event = InputEvent::Key(VK_LEFT, kShift);
      return true;
    case KEY_SRIGHT:
      event = InputEvent::Key(VK_RIGHT, kShift);
      return true;
    case 27:
      event = InputEvent::Key(VK_ESCAPE);
      return true;
    default:
      break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(12)) {
    event = InputEvent::Key(VK_F1 + static_cast<UINT>(code - KEY_F(1)));
    return true;
  }
  if (code == 28) {
    // Control and \: the terminal's quit key, Control and Break here.
    event = InputEvent::Key(VK_CANCEL);
    return true;
  }
  if (code >= 1 && code <= 26) {
    // Control with a letter.
    event = InputEvent::Key(static_cast<UINT>('A' + code - 1), kControl);
    return true;
  }
  if (code >= 32 && code <= 126) {
    event = InputEvent::Text(std::string(1, static_cast<char>(code)));
    return true;
  }
  return false;
}

// The bytes of a UTF-8 character whose lead byte was read; empty when the
// bytes that follow do not complete one.
std::string ReadCharacter(int lead) {
  const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (length == 0) return std::string();
  std::string character(1, static_cast<char>(lead));
  while (static_cast<int>(character.size()) < length) {
    const int code = getch();
    if (code == ERR || (code & ~0xFF) != 0 || (code & 0xC0) != 0x80) return std::string();
    character += static_cast<char>(code);
  }
  return character;
}

}  // namespace

TerminalFrontEnd::~TerminalFrontEnd() { Stop(); }

bool TerminalFrontEnd::Start(int& width, int& height, std::string& error) {
  // The screen is the controlling terminal itself, so that standard output
  // can take the MML text into a pipe or a file.
  m_terminal = std::fopen("/dev/tty", "r+");
  if (m_terminal == nullptr) {
    error = "edit needs a terminal, or --keys FILE";
    return false;
  }
  // Escape on its own should arrive at once, not after a second.
  setenv("ESCDELAY", "25", 0);
  // The texts are UTF-8: the terminal's own character set when it is, and
  // UTF-8 where the environment names none.
  const char* characters = std::setlocale(LC_CTYPE, "");
  if (characters == nullptr || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  const char* type = std::getenv("TERM");
  const std::string advice = " (set TERM to the terminal's type, as TERM=xterm-256color, or give --keys FILE)";
  if (type == nullptr || *type == '\0') {
    std::fclose(m_terminal);
    m_terminal = nullptr;
    error = "TERM is not set, so the terminal's type is unknown" + advice;
    return false;
  }
  m_screen = newterm(nullptr, m_terminal, m_terminal);
  if (m_screen == nullptr) {
    std::fclose(m_terminal);
    m_terminal = nullptr;
    error = "the terminal type \"" + std::string(type) + "\" is unknown to terminfo" + advice;
    return false;
  }
  set_term(m_screen);
  m_started = true;
  // The screen is drawn cell by cell: a terminal that cannot place its
  // cursor (TERM=dumb) would show garbage.
  const char* placing = tigetstr("cup");
  if (placing == nullptr || placing == reinterpret_cast<char*>(-1)) {
    Stop();
    error = "the terminal type \"" + std::string(type) + "\" cannot place the cursor, which edit needs" + advice;
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  mouseinterval(0);
  if (has_colors()) {
    start_color();
    for (short fore = 0; fore < 8; ++fore) {
      for (short back = 0; back < 8; ++back) init_pair(static_cast<short>(1 + fore * 8 + back), fore, back);
    }
  }
  getmaxyx(stdscr, height, width);
  return true;
}

bool TerminalFrontEnd::Next(InputEvent& event) {
  for (;;) {
    const int code = getch();
    if (code == ERR) return false;
    if (code == KEY_RESIZE) {
      int height = 0;
      int width = 0;
      getmaxyx(stdscr, height, width);
      event = InputEvent::Resize(width, height);
      return true;
    }
    if (code == KEY_MOUSE) {
      MEVENT mouse{};
      if (getmouse(&mouse) != OK) continue;
      if ((mouse.bstate & BUTTON1_DOUBLE_CLICKED) != 0) {
        event = InputEvent::Click(mouse.x, mouse.y, InputKind::DoubleClick);
        return true;
      }
      if ((mouse.bstate & BUTTON1_PRESSED) != 0) {
        event = InputEvent::Click(mouse.x, mouse.y);
        return true;
      }
      if ((mouse.bstate & (BUTTON4_PRESSED | BUTTON5_PRESSED)) != 0) {
        event = InputEvent::Wheel((mouse.bstate & BUTTON4_PRESSED) != 0 ? -1 : 1);
        return true;
      }
      continue;
    }
    if (code == 26) {
      // Control and Z: raw mode makes no signal of it, so the program stops
      // itself as the terminal would stop it, and draws afresh when resumed.
      Suspend();
      continue;
    }
    for (const ModifiedKey& key : kModifiedKeys) {
      if (code == KeyOfCapability(key.capability)) {
        event = InputEvent::Key(key.virtualKey, key.modifiers);
        return true;
      }
    }
    if (PlainKey(code, event)) return true;
    if (code >= 0x80 && code <= 0xFF) {
      std::string character = ReadCharacter(code);
      if (character.empty()) continue;
      event = InputEvent::Text(std::move(character));
      return true;
    }
  }
}

void TerminalFrontEnd::Suspend() {
  endwin();
  std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  // Continued: the screen as it was.
  clearok(curscr, TRUE);
  refresh();
}

void TerminalFrontEnd::Show(const CellGrid& grid) {
  erase();
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  const bool colours = has_colors();
  for (int line = 0; line < std::min(height, grid.Lines()); ++line) {
    for (int column = 0; column < std::min(width, grid.Columns()); ++column) {
      const Cell& cell = grid.At(column, line);
      // The right half of a wide character: the character drew it.
      if (cell.character.empty()) continue;
      const int pair = colours ? PairOf(cell.foreground, cell.background) : 0;
      if (colours) attron(COLOR_PAIR(pair));
      mvaddstr(line, column, cell.character.c_str());
      if (colours) attroff(COLOR_PAIR(pair));
    }
  }
  // The terminal's cursor stands where the text editor's caret is.
  if (grid.HasCaret() && grid.CaretColumn() < width && grid.CaretLine() < height) {
    curs_set(1);
    move(grid.CaretLine(), grid.CaretColumn());
  } else {
    curs_set(0);
  }
  // A terminal without a bell flashes its screen instead.
  if (grid.Bell()) beep();
  refresh();
}

void TerminalFrontEnd::Stop() {
  if (!m_started) return;
  m_started = false;
  endwin();
  delscreen(m_screen);
  m_screen = nullptr;
  std::fclose(m_terminal);
  m_terminal = nullptr;
}

}  // namespace mmlkit_tool
