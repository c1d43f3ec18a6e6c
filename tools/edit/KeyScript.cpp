// The --keys notation: key names, modifiers, text, clicks and sizes.
#include "tools/edit/KeyScript.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "tools/definitions/TextWrap.h"

namespace mmlkit_tool {
namespace {

// Turns a script of keystrokes into InputEvents and single events back into that notation.
// ParseKeyScript walks the text line by line, gathers plain characters into text events and hands
// what stands between angle brackets to ParseSpecial, which tries the wheel, the click and size
// words, <lt> and at last the key names. Parsing and describing read the same name table, so a key
// added there works both ways. The caller's list changes only when the whole script parses;
// otherwise just the error text is set.
struct KeyName {
  const char* name;
  UINT virtualKey;
};

// Names match exactly, case included. Zero means "no such key" to the lookup, so no entry may have
// that code.
const KeyName kKeyNames[] = {
    {"Enter", VK_RETURN},  {"Tab", VK_TAB},   {"Esc", VK_ESCAPE}, {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Insert", VK_INSERT}, {"Home", VK_HOME}, {"End", VK_END},    {"PageUp", VK_PRIOR},   {"PageDown", VK_NEXT},
    {"Up", VK_UP},         {"Down", VK_DOWN}, {"Left", VK_LEFT},  {"Right", VK_RIGHT},    {"Space", VK_SPACE},
};

// Takes digits only, so a sign is refused; the limit of six digits keeps the value at 999999 or
// less, where atoi cannot overflow. On failure number is left as it was.
bool ParseNumber(const std::string& word, int& number) {
  if (word.empty() || word.size() > 6) return false;
  for (char character : word) {
    if (std::isdigit(static_cast<unsigned char>(character)) == 0) return false;
  }
  number = std::atoi(word.c_str());
  return true;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char character : text) {
    if (character == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no certain content, so it is emptied before the next word. Runs of
      // spaces yield no empty words.
      word.clear();
    } else {
      word += character;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The event of the text between angle brackets; false when it is none.
bool ParseSpecial(const std::string& inside, std::vector<InputEvent>& events, std::string& problem) {
  const std::vector<std::string> words = Words(inside);
  if (words.empty()) {
    problem = "an empty <>";
    return false;
  }
  if (words[0] == "wheel") {
    if (words.size() != 2 || (words[1] != "up" && words[1] != "down")) {
      problem = "<wheel> takes up or down, as <wheel down>";
      return false;
    }
    // The sign carries the direction: negative is up, which DescribeEvent relies on.
    events.push_back(InputEvent::Wheel(words[1] == "up" ? -1 : 1));
    return true;
  }
  if (words[0] == "click" || words[0] == "dblclick" || words[0] == "resize") {
    int first = 0;
    int second = 0;
    if (words.size() != 3 || !ParseNumber(words[1], first) || !ParseNumber(words[2], second)) {
      problem = "<" + words[0] + "> takes two whole numbers, as <" + words[0] + " 10 2>";
      return false;
    }
    if (words[0] == "resize") {
      // ParseNumber lets zero and 999999 through, so the size is bounded here. A click's position
      // is not checked against any screen.
      if (first < 1 || second < 1 || first > kMaximumScreenSide || second > kMaximumScreenSide) {
        problem = "<resize> takes a size from 1 by 1 to " + std::to_string(kMaximumScreenSide) + " by " +
                  std::to_string(kMaximumScreenSide);
        return false;
      }
      events.push_back(InputEvent::Resize(first, second));
    } else {
      events.push_back(
          InputEvent::Click(first, second, words[0] == "click" ? InputKind::Click : InputKind::DoubleClick));
    }
    return true;
  }
  if (words.size() != 1) {
    problem = "unknown key <" + inside + ">";
    return false;
  }
  std::string name = words[0];
  if (name == "lt") {
    events.push_back(InputEvent::Text("<"));
    return true;
  }
  UINT modifiers = kNoModifiers;
  // Strips one prefix a turn: "C-S-Tab" gives Control, then Shift, and leaves "Tab". The size test
  // keeps at least one character after the prefix, so a bare "C-" ends as an unknown key.
  while (name.size() > 2 && name[1] == '-' && (name[0] == 'C' || name[0] == 'S' || name[0] == 'A')) {
    modifiers |= name[0] == 'C' ? kControl : name[0] == 'S' ? kShift : kAlt;
    name.erase(0, 2);
  }
  UINT virtualKey = VirtualKeyOfName(name);
  // Only with a modifier does a single letter or digit name a key: <C-a> gives the code of 'A',
  // 65, while <a> is refused, since a plain "a" is written as text.
  if (virtualKey == 0 && modifiers != kNoModifiers && name.size() == 1 &&
      std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
    // A letter or digit with modifiers: its key, as the letter's capital.
    virtualKey = static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  if (virtualKey == 0) {
    problem = "unknown key <" + inside + ">";
    return false;
  }
  events.push_back(InputEvent::Key(virtualKey, modifiers));
  return true;
}

}  // namespace

InputEvent InputEvent::Key(UINT virtualKey, UINT modifiers) {
  InputEvent event;
  event.kind = InputKind::Key;
  event.virtualKey = virtualKey;
  event.modifiers = modifiers;
  return event;
}

InputEvent InputEvent::Text(std::string text) {
  InputEvent event;
  event.kind = InputKind::Text;
  event.text = std::move(text);
  return event;
}

InputEvent InputEvent::Click(int column, int line, InputKind kind) {
  InputEvent event;
  event.kind = kind;
  event.column = column;
  event.line = line;
  return event;
}

// The notches travel in the line field, as the size of a Resize does in column and line.
InputEvent InputEvent::Wheel(int notches) {
  InputEvent event;
  event.kind = InputKind::Wheel;
  event.line = notches;
  return event;
}

InputEvent InputEvent::Resize(int columns, int lines) {
  InputEvent event;
  event.kind = InputKind::Resize;
  event.column = columns;
  event.line = lines;
  return event;
}

bool InputEvent::operator==(const InputEvent& other) const {
  return kind == other.kind && virtualKey == other.virtualKey && modifiers == other.modifiers && text == other.text &&
         column == other.column && line == other.line;
}

UINT VirtualKeyOfName(const std::string& name) {
  for (const KeyName& key : kKeyNames) {
    if (name == key.name) return key.virtualKey;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    // The function keys' codes are consecutive, so "F5" is VK_F1 + 4; "F13" falls through to 0.
    if (ParseNumber(name.substr(1), number) && number >= 1 && number <= 12) {
      return VK_F1 + static_cast<UINT>(number - 1);
    }
  }
  return 0;
}

bool ParseKeyScript(const std::string& text, std::vector<InputEvent>& events, std::string& error) {
  std::vector<InputEvent> parsed;
  int lineNumber = 0;
  std::size_t start = 0;
  // Equality lets an empty text, or the empty rest after a final newline, pass once as an empty
  // line. A comment on the last line skips the break below; start is then size + 1 and ends the
  // loop here.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a '#' in the first column makes a comment; after a space it is typed.
    if (!line.empty() && line[0] == '#') continue;
    std::string typed;
    // Also run at the end of each line, so "ab" and "cd" on two lines give two text events and the
    // newline itself gives none.
    auto flush = [&]() {
      if (!typed.empty()) parsed.push_back(InputEvent::Text(std::move(typed)));
      typed.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
      const unsigned char character = static_cast<unsigned char>(line[i]);
      if (character == '<') {
        const std::size_t close = line.find('>', i + 1);
        std::string problem;
        // The text before the bracket must be stored first, or the key would come ahead of it.
        flush();
        if (close == std::string::npos) {
          problem = "a '<' without its '>' (write <lt> for the character itself)";
        } else if (ParseSpecial(line.substr(i + 1, close - i - 1), parsed, problem)) {
          // The loop's own step then moves past the '>'.
          i = close;
          continue;
        }
        error = "line " + std::to_string(lineNumber) + ": " + problem;
        return false;
      }
      if (character >= 0x80) {
        // A character beyond ASCII is typed whole, as its UTF-8 bytes.
        const std::size_t bytes = CharacterAt(line, i).bytes;
        // A character beyond ASCII takes at least two bytes in UTF-8, so a length of one marks a
        // malformed byte.
        if (bytes == 1) {
          error = "line " + std::to_string(lineNumber) + ": a byte that starts or continues no UTF-8 character";
          return false;
        }
        typed += line.substr(i, bytes);
        i += bytes - 1;
        continue;
      }
      if (character < 32 || character == 127) {
        error = "line " + std::to_string(lineNumber) +
                ": a control character (write keys as <Tab>, <Enter>, ...)";
        return false;
      }
      typed += static_cast<char>(character);
    }
    flush();
    if (end == text.size()) break;
  }
  // Replaces what the caller's list held; nothing is appended.
  events = std::move(parsed);
  return true;
}

// Text comes back unchanged, with "<" not rewritten as <lt>, and a wheel event shows its direction
// but not its count.
std::string DescribeEvent(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::Text:
      return event.text;
    case InputKind::Click:
      return "<click " + std::to_string(event.column) + " " + std::to_string(event.line) + ">";
    case InputKind::DoubleClick:
      return "<dblclick " + std::to_string(event.column) + " " + std::to_string(event.line) + ">";
    case InputKind::Resize:
      return "<resize " + std::to_string(event.column) + " " + std::to_string(event.line) + ">";
    case InputKind::Wheel:
      return event.line < 0 ? "<wheel up>" : "<wheel down>";
    case InputKind::Key:
      break;
  }
  std::string prefix;
  // The order of prefixes is fixed, so <A-C-x> is described as <C-A-x>.
  if ((event.modifiers & kControl) != 0) prefix += "C-";
  if ((event.modifiers & kShift) != 0) prefix += "S-";
  if ((event.modifiers & kAlt) != 0) prefix += "A-";
  for (const KeyName& key : kKeyNames) {
    if (key.virtualKey == event.virtualKey) return "<" + prefix + key.name + ">";
  }
  if (event.virtualKey >= VK_F1 && event.virtualKey < VK_F1 + 12) {
    return "<" + prefix + "F" + std::to_string(event.virtualKey - VK_F1 + 1) + ">";
  }
  // What is left is taken as a letter or digit, whose code is its ASCII capital: 65 with Control
  // becomes <C-a>.
  return "<" + prefix + std::string(1, static_cast<char>(std::tolower(static_cast<int>(event.virtualKey)))) + ">";
}

}  // namespace mmlkit_tool
