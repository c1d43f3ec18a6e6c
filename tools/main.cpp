// mmlkit: the command-line host. Reads the arguments, answers --help, and
// hands the work to the list, format, check and edit actions.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "tools/Actions.h"
#include "tools/EditAction.h"
#include "tools/NearMatch.h"
#ifdef MMLKIT_TOOL_TERMINAL
#include "tools/TerminalFrontEnd.h"
#endif
#include "tools/ParameterText.h"

namespace {

using mmlkit_tool::kExitDone;
using mmlkit_tool::kExitUsage;

constexpr char kProgramHelp[] =
    "Usage: mmlkit COMMAND [ARGUMENTS]\n"
    "\n"
    "Does what a host application of the mmlkit library does, on the MML\n"
    "command definitions of a JSON file (described in tools/README.md).\n"
    "\n"
    "Commands:\n"
    "  list FILE [COMMAND]                  the commands, or one command's parameters\n"
    "  format FILE COMMAND [NAME=VALUE...]  the MML text of a command with these values\n"
    "  check FILE                           every problem of a definition file\n"
    "  edit FILE COMMAND                    edit a command in the terminal with the library's editors\n"
    "\n"
    "\"mmlkit COMMAND --help\" or \"mmlkit help COMMAND\" tells more about each.\n"
    "FILE may be - for standard input. Every command takes --max-size BYTES:\n"
    "the largest file it reads (16777216 unless given).\n"
    "\"mmlkit --version\" prints the version.\n"
    "\n"
    "Exit codes: 0 done; 1 the command is not ready or a value was refused;\n"
    "2 a usage error, or a file that cannot be read or has problems.\n";

constexpr char kListHelp[] =
    "Usage: mmlkit list FILE [COMMAND]\n"
    "\n"
    "Without COMMAND, lists the file's commands: MML name, display name and\n"
    "number of parameters. With COMMAND (its MML name), lists its parameters\n"
    "in order: MML name, display name (the name to give values by), type,\n"
    "mandatory or optional, constant and locate key, then the host's limit and\n"
    "default texts, the format hint and the enumeration items.\n"
    "\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 done; 2 a usage error, or a file that cannot be read or has\n"
    "problems, or no such command.\n";

constexpr char kFormatHelp[] =
    "Usage: mmlkit format [--semantic] FILE COMMAND [NAME=VALUE...]\n"
    "\n"
    "Builds COMMAND (its MML name) as a host does, sets each value by parameter\n"
    "name and prints the command's MML text. NAME is a parameter's display name\n"
    "(quote it when it holds blanks) or its MML name. An enumeration that takes\n"
    "several items, or a bit field, takes one NAME=VALUE per item or bit; VALUE\n"
    "is an item's display name.\n"
    "\n"
    "Nothing is printed when a value is refused or names no parameter, or when\n"
    "the command is not ready: each problem is named on standard error.\n"
    "\n"
    "  --semantic  apply the parameters' \"Equal to\" rules (CopyBySemantics)\n"
    "              before writing\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 printed; 1 the command is not ready or a value was refused;\n"
    "2 a usage error, or a file that cannot be read or has problems, or no such\n"
    "command.\n";

constexpr char kCheckHelp[] =
    "Usage: mmlkit check FILE\n"
    "\n"
    "Reads a definition file and reports every problem it finds on standard\n"
    "error: malformed JSON with its line and column, unknown fields, fields of\n"
    "the wrong type, type codes that select no class, enumeration lists of\n"
    "different lengths, parameters that a host cannot tell apart by name,\n"
    "limits and defaults that leave no usable value, rules and event\n"
    "subscriptions that lead nowhere, and string patterns that do not take\n"
    "the library's arguments.\n"
    "\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 no problems; 2 a file that cannot be read or has problems,\n"
    "or a usage error.\n";

constexpr char kEditHelp[] =
    "Usage: mmlkit edit [--keys KEYS] [--size COLUMNSxLINES] [--screenshot PICTURE.svg] FILE COMMAND\n"
    "\n"
    "Shows COMMAND (its MML name) as a property list in the terminal, one row\n"
    "per parameter (\"*\" mandatory, \"+\" given), and edits the values with the\n"
    "library's own editors: Enter, a typed character or a click opens the\n"
    "editor of the selected row; Up and Down move; the editor's own keys work\n"
    "as in the editor. Under the list: the message of a refused value, the\n"
    "restriction text and the command's MML text as it stands.\n"
    "\n"
    "F10 quits, also while an editor is open (the edit is kept, as after a\n"
    "click elsewhere). Then the MML text is printed if the command is ready;\n"
    "else the restriction text goes to standard error.\n"
    "\n"
    "  --keys KEYS      take the keys from a file instead of the terminal; text\n"
    "                   is typed as it stands, <Enter> <Tab> <Esc> <Up> <C-Right>\n"
    "                   <F10> ... are keys, <click 30 2> clicks a cell; the end\n"
    "                   of the file quits (tools/README.md has the notation)\n"
    "  --size CxL       the screen of --keys, 80x24 if not given\n"
    "  --screenshot F   write the screen as SVG when quitting, with the editor\n"
    "                   still open\n"
    "\n"
    "Exit codes: 0 printed; 1 the command is not ready; 2 a usage error, a file\n"
    "that cannot be read or has problems, no such command, or no terminal.\n";

struct Verb {
  const char* name;
  const char* help;
  std::size_t leastArguments;
  std::size_t mostArguments;  // npos for any number
};

const Verb kVerbs[] = {
    {"list", kListHelp, 1, 2},
    {"format", kFormatHelp, 2, std::string::npos},
    {"check", kCheckHelp, 1, 1},
    {"edit", kEditHelp, 2, 2},
};

// A count of bytes above 0, in decimal digits, that fits in the size type.
bool ReadByteCount(const std::string& text, std::size_t& count) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const unsigned long long value = std::stoull(text);
  if (value == 0 || value > std::numeric_limits<std::size_t>::max() - 1) return false;
  count = static_cast<std::size_t>(value);
  return true;
}

int UsageError(const std::string& verb, const std::string& message) {
  const std::string program = verb.empty() ? "mmlkit" : "mmlkit " + verb;
  std::cerr << program << ": " << mmlkit_tool::Printable(message) << "\n"
            << "Run \"" << program << " --help\" for its usage.\n";
  return kExitUsage;
}

// "80x24" into its two numbers, each from 1 to 1000.
bool ParseSize(const std::string& text, int& columns, int& lines) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos || cross == 0 || cross + 1 >= text.size() || text.size() > 9) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != cross && (text[i] < '0' || text[i] > '9')) return false;
  }
  columns = std::atoi(text.substr(0, cross).c_str());
  lines = std::atoi(text.substr(cross + 1).c_str());
  return columns >= 1 && lines >= 1 && columns <= 1000 && lines <= 1000;
}

int RunEdit(const std::vector<std::string>& positional, const std::string& keys, const std::string& size,
            const std::string& screenshot, std::size_t sizeLimit) {
  mmlkit_tool::EditRequest request;
  request.file = positional[0];
  request.command = positional[1];
  request.screenshot = screenshot;
  request.sizeLimit = sizeLimit;
  int columns = 80;
  int lines = 24;
  if (!size.empty() && !ParseSize(size, columns, lines)) {
    return UsageError("edit", "--size takes COLUMNSxLINES, as 80x24, not \"" + size + "\"");
  }
  std::unique_ptr<mmlkit_tool::EditFrontEnd> frontEnd;
  if (!keys.empty()) {
    std::vector<mmlkit_tool::InputEvent> events;
    if (!mmlkit_tool::ReadKeyScript(keys, events, std::cerr, sizeLimit)) return kExitUsage;
    frontEnd = std::make_unique<mmlkit_tool::ScriptFrontEnd>(std::move(events), columns, lines);
  } else {
#ifdef MMLKIT_TOOL_TERMINAL
    frontEnd = std::make_unique<mmlkit_tool::TerminalFrontEnd>();
#else
    std::cerr << "mmlkit: edit needs a terminal, or --keys FILE; this build has no terminal\n";
    return kExitUsage;
#endif
  }
  return mmlkit_tool::EditAction(request, *frontEnd, std::cout, std::cerr);
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return UsageError("", "no command given");
  const std::string& verbName = arguments[0];
  if (verbName == "--version") {
    std::cout << "mmlkit " << MMLKIT_VERSION << "\n";
    return kExitDone;
  }
  if (verbName == "--help" || verbName == "-h" || verbName == "help") {
    // "mmlkit help list" is "mmlkit list --help".
    if (arguments.size() == 2) {
      for (const Verb& candidate : kVerbs) {
        if (arguments[1] == candidate.name) {
          std::cout << candidate.help;
          return kExitDone;
        }
      }
      return UsageError("", "no command \"" + arguments[1] + "\" to tell about");
    }
    if (arguments.size() > 2) return UsageError("", "unexpected argument \"" + arguments[2] + "\"");
    std::cout << kProgramHelp;
    return kExitDone;
  }
  const Verb* verb = nullptr;
  std::vector<std::string> verbNames;
  for (const Verb& candidate : kVerbs) {
    verbNames.emplace_back(candidate.name);
    if (verbName == candidate.name) verb = &candidate;
  }
  if (verb == nullptr) {
    const std::string suggestion = mmlkit_tool::DidYouMean(verbName, verbNames);
    return UsageError("", "unknown command \"" + verbName + "\"" + (suggestion.empty() ? "" : "; " + suggestion));
  }

  // Options come before the positional arguments; "--" ends them, so that a
  // value may start with "-".
  bool semantic = false;
  std::string keys;
  std::string size;
  std::string screenshot;
  std::size_t sizeLimit = mmlkit_tool::kDefaultFileSizeLimit;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      std::cout << verb->help;
      return kExitDone;
    } else if (argument == "--semantic" && verb->name == std::string("format")) {
      semantic = true;
    } else if ((argument == "--keys" || argument == "--size" || argument == "--screenshot") &&
               verb->name == std::string("edit")) {
      if (i + 1 >= arguments.size()) return UsageError(verb->name, argument + " needs a value");
      std::string& value = argument == "--keys" ? keys : argument == "--size" ? size : screenshot;
      value = arguments[++i];
    } else if (argument == "--max-size" || argument.rfind("--max-size=", 0) == 0) {
      std::string bytes;
      if (argument == "--max-size") {
        if (i + 1 == arguments.size()) return UsageError(verb->name, "--max-size needs a number of bytes");
        bytes = arguments[++i];
      } else {
        bytes = argument.substr(std::strlen("--max-size="));
      }
      if (!ReadByteCount(bytes, sizeLimit)) {
        return UsageError(verb->name, "--max-size takes a whole number of bytes above 0, not \"" + bytes + "\"");
      }
    } else {
      std::vector<std::string> options = {"--help", "--max-size"};
      if (verb->name == std::string("format")) options.emplace_back("--semantic");
      if (verb->name == std::string("edit")) options.insert(options.end(), {"--keys", "--size", "--screenshot"});
      const std::string suggestion = mmlkit_tool::DidYouMean(argument, options);
      return UsageError(verb->name,
                        "unknown option \"" + argument + "\"" + (suggestion.empty() ? "" : "; " + suggestion));
    }
  }
  if (positional.size() < verb->leastArguments) {
    return UsageError(verb->name, positional.empty() ? "no FILE given" : "no COMMAND given");
  }
  if (positional.size() > verb->mostArguments) {
    return UsageError(verb->name, "unexpected argument \"" + positional[verb->mostArguments] + "\"");
  }

  const std::string& file = positional[0];
  const std::string verbText = verb->name;
  if (verbText == "check") return mmlkit_tool::CheckAction(file, std::cout, std::cerr, sizeLimit);
  if (verbText == "edit") return RunEdit(positional, keys, size, screenshot, sizeLimit);
  if (verbText == "list") {
    return mmlkit_tool::ListAction(file, positional.size() > 1 ? &positional[1] : nullptr, std::cout, std::cerr,
                                   sizeLimit);
  }
  mmlkit_tool::FormatRequest request;
  request.file = file;
  request.command = positional[1];
  request.assignments.assign(positional.begin() + 2, positional.end());
  request.semantic = semantic;
  request.sizeLimit = sizeLimit;
  return mmlkit_tool::FormatAction(request, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end in LF on every system: the MML text and the messages are the
  // same bytes on Windows as elsewhere, whether they go to a console, a file
  // or another program. Standard input is read as it is, too.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    // Whatever was read is released; the message needs no memory.
    std::fputs("mmlkit: out of memory\n", stderr);
    return kExitUsage;
  } catch (const std::exception& exception) {
    // An output stream that failed: say so, print no more.
    std::cerr << "mmlkit: " << exception.what() << "\n";
    return kExitUsage;
  }
}
