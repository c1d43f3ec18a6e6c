// The help texts and the man page made of them.
#include "tools/cli/HelpText.h"

#include <sstream>

// A build without a curses library (every Windows build) edits only from a
// file of keys, or, on the system's own windows, in the windows shown.
#ifdef MMLKIT_TOOL_TERMINAL
#define MMLKIT_EDIT_TERMINAL_NOTE ""
#elif defined(MMLKIT_SYSTEM_WINDOW_API)
// Each branch defines the macro as a string literal, which the compiler joins to its neighbours
// inside kEditHelp. The note ends with a blank line of its own because the option list follows
// directly; where the macro is empty, the blank line before it is the only separator.
#define MMLKIT_EDIT_TERMINAL_NOTE \
  "This build of mmlkit has no terminal (it was built without curses): edit\n" \
  "runs only with --keys or --show.\n"                                      \
  "\n"
#else
// Differs from the branch above only in not offering --show, which needs the system's own windows.
#define MMLKIT_EDIT_TERMINAL_NOTE \
  "This build of mmlkit has no terminal (it was built without curses): edit\n" \
  "runs only with --keys.\n"                                                \
  "\n"
#endif

namespace mmlkit_tool {

// Not an entry of ActionHelps, so ManPage writes it separately, under DESCRIPTION. The limit
// 16777216, which is 16 * 1024 * 1024, is typed as a plain number here and in the four texts
// below, so a new default has to be entered in each of them.
const char kProgramHelp[] =
    "Usage: mmlkit COMMAND [ARGUMENTS]\n"
    "\n"
    "Does what a host application of the mmlkit library does, on the MML\n"
    "command definitions of a JSON file (described in tools/README.md).\n"
    "\n"
    "Commands:\n"
    "  list FILE [COMMAND]                  the commands, or one command's parameters\n"
    "  format FILE COMMAND [NAME=VALUE...]  the MML text of a command with these values\n"
    "  check FILE                           every problem of a definition file\n"
    "  edit FILE [COMMAND]                  edit a command in the terminal with the library's editors\n"
    "\n"
    "\"mmlkit COMMAND --help\" or \"mmlkit help COMMAND\" tells more about each.\n"
    "FILE may be - for standard input. Every command takes --max-size BYTES:\n"
    "the largest file it reads (16777216 unless given). list, format and\n"
    "check take --json: one JSON document on standard output instead.\n"
    "\"mmlkit --version\" prints the version.\n"
    "\n"
    "Exit codes: 0 done; 1 the command is not ready or a value was refused;\n"
    "2 a usage error, or a file that cannot be read or has problems.\n";

// ManPage cuts the synopsis out of the first line, so that line has to keep the form "Usage: "
// followed by the command line. The same holds for the texts of the other actions.
const char kListHelp[] =
    "Usage: mmlkit list [--json] FILE [COMMAND]\n"
    "\n"
    "Without COMMAND, lists the file's commands: MML name, display name and\n"
    "number of parameters. With COMMAND (its MML name), lists its parameters\n"
    "in order: MML name, display name (the name to give values by), type,\n"
    "mandatory or optional, constant and locate key, then the host's limit and\n"
    "default texts, the format hint and the enumeration items.\n"
    "\n"
    "  --json            print one JSON document instead: the commands or the\n"
    "                    parameters, and every problem (tools/README.md)\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 done; 2 a usage error, or a file that cannot be read or has\n"
    "problems, or no such command.\n";

// The promise that nothing is printed when a value is refused rests on FormatAction, which writes
// the MML text only after finding its problem list empty. Writing a part of the text earlier would
// make this help untrue.
const char kFormatHelp[] =
    "Usage: mmlkit format [--semantic] [--json] FILE COMMAND [NAME=VALUE...]\n"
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
    "  --json      print one JSON document instead: the MML text, or every\n"
    "              reason it is not printed (tools/README.md)\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 printed; 1 the command is not ready or a value was refused;\n"
    "2 a usage error, or a file that cannot be read or has problems, or no such\n"
    "command.\n";

// Code 1 is not listed because CheckAction ends with kExitUsage or kExitDone and never judges
// whether a command is ready. The problems go to standard error, while the count of commands and
// parameters for a file without problems goes to standard output.
const char kCheckHelp[] =
    "Usage: mmlkit check [--json] FILE\n"
    "\n"
    "Reads a definition file and reports every problem it finds on standard\n"
    "error: malformed JSON with its line and column, unknown fields, fields of\n"
    "the wrong type, type codes that select no class, enumeration lists of\n"
    "different lengths, parameters that a host cannot tell apart by name,\n"
    "limits and defaults that leave no usable value, rules and event\n"
    "subscriptions that lead nowhere, and string patterns that do not take\n"
    "the library's arguments.\n"
    "\n"
    "  --json            print one JSON document instead: every problem with\n"
    "                    its file, line, column and place (tools/README.md)\n"
    "  --max-size BYTES  the largest FILE read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 no problems; 2 a file that cannot be read or has problems,\n"
    "or a usage error.\n";

// The note about the terminal is pasted into the middle by the preprocessor, so this text differs
// between builds, and so does the man page made from it. Code 130 follows the shell convention of
// 128 plus the signal number, 2 for the interrupt that Ctrl-C sends.
const char kEditHelp[] =
    "Usage: mmlkit edit [--keys KEYS] [--size COLUMNSxLINES] [--screenshot PICTURE]\n"
    "                   [--show] [--set NAME=VALUE]... [--no-semantic] FILE [COMMAND]\n"
    "\n"
    "Shows COMMAND (its MML name) as a property list in the terminal, one row\n"
    "per parameter (\"*\" mandatory, \"+\" given), and edits the values with the\n"
    "library's own editors: Enter, a typed character or a click opens the\n"
    "editor of the selected row; Up, Down, Page Up, Page Down, Home, End and the\n"
    "mouse wheel move and scroll; the editor's own keys work as in the editor;\n"
    "F1 shows them all. Without COMMAND the file's commands are offered first.\n"
    "Under the list: the message of a refused value or keystroke, what keeps\n"
    "the command from being printed, the MML text as it will be printed, and\n"
    "the keys.\n"
    "\n"
    "F10 quits, also while an editor is open (the edit is kept, as after a\n"
    "click elsewhere). The command is judged as format --semantic judges it:\n"
    "its MML text is printed when nothing is wrong; else each problem goes to\n"
    "standard error. Ctrl-C quits without printing; Ctrl-Z suspends.\n"
    "\n" MMLKIT_EDIT_TERMINAL_NOTE
    "  --keys KEYS      take the keys from a file instead of the terminal; text\n"
    "                   is typed as it stands, <Enter> <Tab> <Esc> <Up> <C-Right>\n"
    "                   <F10> ... are keys, <click 30 2> clicks a cell; the end\n"
    "                   of the file quits (tools/README.md has the notation)\n"
    "  --size CxL       the screen of --keys, 80x24 if not given\n"
    "  --screenshot F   write the screen when quitting, with the editor still\n"
    "                   open: as SVG for a name ending in .svg, else as text\n"
    "                   (not in a build on the system's own windows)\n"
    "  --show           only in a Windows build on the system's own windows:\n"
    "                   show the windows on the screen after the keys, with the\n"
    "                   editor still open, print \"window LEFT TOP WIDTH HEIGHT\"\n"
    "                   (their place, in pixels), and keep them until standard\n"
    "                   input ends or the window is closed; then quit as F10\n"
    "                   does\n"
    "  --set NAME=VALUE set a value as format sets it before the editing starts\n"
    "  --no-semantic    judge and print the command as format without --semantic:\n"
    "                   \"Equal to\" rules are not applied\n"
    "  --max-size BYTES the largest FILE or KEYS read (16777216 unless given)\n"
    "\n"
    "Exit codes: 0 printed; 1 the command is not ready or a value was refused;\n"
    "2 a usage error, a file that cannot be read or has problems, no such\n"
    "command, a picture that cannot be written, no terminal, or a picture or\n"
    "--show that this build cannot make; 130 Ctrl-C.\n";

// The order of the entries is the order in the man page, both in the synopsis and in the sections.
// An action added here gets both without a change to ManPage.
const std::vector<ActionHelp>& ActionHelps() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<ActionHelp> helps = {
      {"list", kListHelp}, {"format", kFormatHelp}, {"check", kCheckHelp}, {"edit", kEditHelp}};
  return helps;
}

namespace {

// One line of help as roff shows it in a block kept as it is: backslashes
// and hyphens written as escapes, and a line that starts with a control
// character made plain.
std::string RoffLine(const std::string& line) {
  // Roff takes a line that starts with a dot or an apostrophe as a request and would not print it.
  // The prefix \& has no width but moves that character off the first place: ".svg" becomes
  // "\&.svg". The test for an empty line comes first because line[0] is read after it.
  std::string text = line.empty() || (line[0] != '.' && line[0] != '\'') ? "" : "\\&";
  for (const char ch : line) {
    // A bare backslash would start a roff escape and swallow what follows; \e prints the backslash
    // itself.
    if (ch == '\\') {
      text += "\\e";
    } else if (ch == '-') {
      // "--json" becomes "\-\-json". A bare hyphen may be set as a typographic hyphen, and an
      // option copied from the page would then not work in a shell.
      text += "\\-";
    } else {
      text += ch;
    }
  }
  return text;
}

// A help text as a block that keeps its lines and blanks.
void WriteBlock(std::ostream& page, const std::string& help) {
  // Turns off filling, so roff doesn't join the lines into paragraphs. The .fi at the end turns it
  // on again; without it the prose of the later sections would not be filled either.
  page << ".nf\n";
  std::istringstream lines(help);
  // getline also returns a last line that has no line end, as in the block of general usages that
  // ManPage passes. Blank lines of the help stay blank lines of the page.
  for (std::string line; std::getline(lines, line);) page << RoffLine(line) << "\n";
  page << ".fi\n";
}

}  // namespace

std::string ManPage(const std::string& version) {
  std::ostringstream page;
  // The version stands inside a quoted roff argument and is not escaped, so it must not contain a
  // double quote or a backslash. The date argument is left empty. In the NAME section, " \- "
  // separates the name from its description, the form that whatis and apropos look for. This text
  // doesn't pass through RoffLine, so its escapes are written by hand.
  page << ".TH MMLKIT 1 \"\" \"mmlkit " << version << "\" \"User Commands\"\n"
       << ".SH NAME\n"
       << "mmlkit \\- MML commands from a definition file, built as a host application of the mmlkit library "
          "builds them\n"
       << ".SH SYNOPSIS\n";
  // These usages belong to no single action, so they are not found in ActionHelps and are spelled
  // out here.
  WriteBlock(page, "mmlkit --help\nmmlkit --version\nmmlkit help COMMAND");
  for (const ActionHelp& action : ActionHelps()) {
    // The cut below runs from behind the first blank to the first line end. For list, the blank is
    // at 6 and the line end at 42, so 42 - 6 - 1 = 35 characters from 7 on are taken: "mmlkit list
    // [--json] FILE [COMMAND]". Copying the help into a string gives the find and substr used for
    // this.
    const std::string help = action.help;
    // The first line of each action's help is its usage.
    WriteBlock(page, help.substr(help.find(' ') + 1, help.find('\n') - help.find(' ') - 1));
  }
  page << ".SH DESCRIPTION\n";
  WriteBlock(page, kProgramHelp);
  for (const ActionHelp& action : ActionHelps()) {
    // The quotation marks make the two words one heading argument.
    page << ".SH \"MMLKIT " << action.name << "\"\n";
    WriteBlock(page, action.help);
  }
  // Written as prose outside WriteBlock, so roff fills these lines to the width of the reader's
  // terminal. The adjoining literals form one long input line, and a literal added here must not
  // put a dot or an apostrophe first on a line.
  page << ".SH FILES\n"
       << "The definition file format, the JSON output and the keys of the edit action are described in "
          "tool.md among the package's documents (tools/README.md in the sources); the definition file's "
          "JSON Schema is definition.schema.json beside it.\n"
       << ".SH \"SEE ALSO\"\n"
       << "The library's README and host guide.\n";
  return page.str();
}

}  // namespace mmlkit_tool
