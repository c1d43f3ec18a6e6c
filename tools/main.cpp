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

#include "tools/cli/Actions.h"
#include "tools/cli/HelpText.h"
#include "tools/definitions/NearMatch.h"
#include "tools/edit/EditAction.h"
#ifdef MMLKIT_TOOL_TERMINAL
#include "tools/edit/TerminalFrontEnd.h"
#endif
#include "tools/definitions/ParameterText.h"
#include "tools/definitions/StandardStreams.h"

namespace {

using mmlkit_tool::kExitDone;
using mmlkit_tool::kExitUsage;

// Turns the command line into a call of one action and returns its exit code. main passes the
// arguments to Run, which looks up the verb in a table, reads the options, checks the number of
// positional arguments and calls the action. For edit, RunEdit first chooses where the input
// events come from. Mistakes in the arguments are mostly reported through UsageError, whose result
// is returned at once, before an action starts. main hands the exit code to the streams' Finish,
// also after an exception it catches.
struct Verb {
  const char* name;
  const char* help;
  // Both bounds count positional arguments only, without the verb and the options.
  std::size_t leastArguments;
  std::size_t mostArguments;  // npos for any number
};

// The first positional argument is FILE, the second COMMAND. Run reads the first without a further
// test, so each verb must ask for at least one; format asks for two and takes any number of
// assignments after them.
const Verb kVerbs[] = {
    {"list", mmlkit_tool::kListHelp, 1, 2},
    {"format", mmlkit_tool::kFormatHelp, 2, std::string::npos},
    {"check", mmlkit_tool::kCheckHelp, 1, 1},
    {"edit", mmlkit_tool::kEditHelp, 1, 2},
};

// A count of bytes above 0, in decimal digits, that fits in the size type.
bool ReadByteCount(const std::string& text, std::size_t& count) {
  // Eighteen digits stay below the limit of unsigned long long, so stoull cannot throw for range.
  // Allowing digits alone also keeps out a sign, which stoull would accept: "-1" would wrap to a
  // huge number.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const unsigned long long value = std::stoull(text);
  // The largest value of the size type is refused too, so count + 1 still fits. On failure count
  // keeps its old value.
  if (value == 0 || value > std::numeric_limits<std::size_t>::max() - 1) return false;
  count = static_cast<std::size_t>(value);
  return true;
}

// An empty verb means the program as a whole. The message may quote arguments as typed, so it
// passes through Printable. The exit code is returned so that callers can report and leave in one
// statement.
int UsageError(const std::string& verb, const std::string& message) {
  const std::string program = verb.empty() ? "mmlkit" : "mmlkit " + verb;
  std::cerr << program << ": " << mmlkit_tool::Printable(message) << "\n"
            << "Run \"" << program << " --help\" for its usage.\n";
  return kExitUsage;
}

// "80x24" into its two numbers, each from 1 to the largest screen side.
bool ParseSize(const std::string& text, int& columns, int& lines) {
  const std::size_t cross = text.find('x');
  // Both sides need a character, so nine in all leave at most seven digits for one side, as in
  // "1x1234567", which atoi can hold in an int of 32 bits.
  if (cross == std::string::npos || cross == 0 || cross + 1 >= text.size() || text.size() > 9) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Refuses a second "x" as well as signs and spaces: "80x24x2" fails at its second "x".
    if (i != cross && (text[i] < '0' || text[i] > '9')) return false;
  }
  // Both results are written before their range is tested, so the caller must not use them when
  // the answer is false.
  columns = std::atoi(text.substr(0, cross).c_str());
  lines = std::atoi(text.substr(cross + 1).c_str());
  return columns >= 1 && lines >= 1 && columns <= mmlkit_tool::kMaximumScreenSide &&
         lines <= mmlkit_tool::kMaximumScreenSide;
}

int RunEdit(const std::vector<std::string>& positional, const std::string& keys, const std::string& size,
            const std::string& screenshot, std::size_t sizeLimit, mmlkit_tool::EditRequest request) {
  request.file = positional[0];
  if (positional.size() > 1) request.command = positional[1];
  request.screenshot = screenshot;
  request.sizeLimit = sizeLimit;
  // These sizes reach only the scripted front end; the terminal one reports its own size from
  // Start. A --size that does not parse is still an error in both cases.
  int columns = 80;
  int lines = 24;
  if (!size.empty() && !ParseSize(size, columns, lines)) {
    return UsageError("edit", "--size takes COLUMNSxLINES, as 80x24, not \"" + size + "\"");
  }
  std::unique_ptr<mmlkit_tool::EditFrontEnd> frontEnd;
  if (!keys.empty() || request.show) {
    // Shown windows take a person's own keys and clicks after those of the
    // file, if any.
    std::vector<mmlkit_tool::InputEvent> events;
    // ReadKeyScript is given std::cerr for its messages, so only the exit code is returned here.
    // With --show alone the list of events stays empty.
    if (!keys.empty() && !mmlkit_tool::ReadKeyScript(keys, events, std::cerr, sizeLimit)) return kExitUsage;
    frontEnd = std::make_unique<mmlkit_tool::ScriptFrontEnd>(std::move(events), columns, lines);
  } else {
#ifdef MMLKIT_TOOL_TERMINAL
    // Constructing it does not touch the terminal yet; its Start opens it.
    frontEnd = std::make_unique<mmlkit_tool::TerminalFrontEnd>();
#else
#ifdef MMLKIT_SYSTEM_WINDOW_API
    std::cerr << "mmlkit: edit needs a terminal, or --keys FILE or --show; this build has no terminal\n";
#else
    std::cerr << "mmlkit: edit needs a terminal, or --keys FILE; this build has no terminal\n";
#endif
    return kExitUsage;
#endif
  }
  // Each path that gets here has set frontEnd; a build without a terminal has returned above.
  return mmlkit_tool::EditAction(request, *frontEnd, std::cout, std::cerr);
}

// Expects the arguments without the program's name, so the first one is the verb.
int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return UsageError("", "no command given");
  const std::string& verbName = arguments[0];
  // The version and the help are handled before the verb is looked up, as they are not in kVerbs.
  if (verbName == "--version") {
    if (arguments.size() > 1) return UsageError("", "unexpected argument \"" + arguments[1] + "\"");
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
    std::cout << mmlkit_tool::kProgramHelp;
    return kExitDone;
  }
  const Verb* verb = nullptr;
  std::vector<std::string> verbNames;
  // The loop runs on after a match so that verbNames is complete; DidYouMean needs every name when
  // none matches.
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
  mmlkit_tool::OutputForm form = mmlkit_tool::OutputForm::Text;
  mmlkit_tool::EditRequest edit;
  std::string keys;
  std::string size;
  std::string screenshot;
  std::size_t sizeLimit = mmlkit_tool::kDefaultFileSizeLimit;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is too short to be an option and counts as a positional argument. Options are
    // also recognised after positional arguments, so "list FILE --json" works until a "--" is met.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      // Help is answered as soon as it is reached, before the positional arguments are counted; a
      // wrong option to its left is reported first.
      std::cout << verb->help;
      return kExitDone;
    } else if (argument == "--semantic" && verb->name == std::string("format")) {
      // The name is a plain character pointer, so one side is made a std::string to compare the
      // text and not the addresses.
      semantic = true;
    } else if (argument == "--json" && verb->name != std::string("edit")) {
      form = mmlkit_tool::OutputForm::Json;
    } else if (argument == "--no-semantic" && verb->name == std::string("edit")) {
      edit.semantic = false;
    } else if (argument == "--show" && verb->name == std::string("edit")) {
      edit.show = true;
    } else if (argument == "--set" && verb->name == std::string("edit")) {
      if (i + 1 >= arguments.size()) return UsageError(verb->name, "--set needs NAME=VALUE");
      // The next argument is taken whatever it starts with, and the index moves past it so that it
      // is not read as an option. Repeated --set options add up in order.
      edit.assignments.push_back(arguments[++i]);
    } else if ((argument == "--keys" || argument == "--size" || argument == "--screenshot") &&
               verb->name == std::string("edit")) {
      if (i + 1 >= arguments.size()) return UsageError(verb->name, argument + " needs a value");
      // The reference picks which of the three strings to fill; when an option is repeated, its
      // last value stands.
      std::string& value = argument == "--keys" ? keys : argument == "--size" ? size : screenshot;
      value = arguments[++i];
    } else if (argument == "--max-size" || argument.rfind("--max-size=", 0) == 0) {
      // Both "--max-size 1000" and "--max-size=1000" are taken. Searching backwards from position
      // 0 tests just the start of the argument. With nothing after the equals sign, bytes is empty
      // and ReadByteCount refuses it.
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
      // Repeats by hand the options that the branches above accept for this verb; a new option
      // needs an entry in both places to be suggested.
      std::vector<std::string> options = {"--help", "--max-size"};
      if (verb->name != std::string("edit")) options.emplace_back("--json");
      if (verb->name == std::string("format")) options.emplace_back("--semantic");
      if (verb->name == std::string("edit")) {
        options.insert(options.end(), {"--keys", "--size", "--screenshot", "--show", "--set", "--no-semantic"});
      }
      const std::string suggestion = mmlkit_tool::DidYouMean(argument, options);
      return UsageError(verb->name,
                        "unknown option \"" + argument + "\"" + (suggestion.empty() ? "" : "; " + suggestion));
    }
  }
  if (positional.size() < verb->leastArguments) {
    // Relies on no verb needing more than two: with one argument given, only COMMAND can be
    // lacking.
    return UsageError(verb->name, positional.empty() ? "no FILE given" : "no COMMAND given");
  }
  // No count exceeds npos, so a verb without an upper bound does not get past this test, and the
  // index below stays in range.
  if (positional.size() > verb->mostArguments) {
    return UsageError(verb->name, "unexpected argument \"" + positional[verb->mostArguments] + "\"");
  }

  const std::string& file = positional[0];
  const std::string verbText = verb->name;
  if (verbText == "check") return mmlkit_tool::CheckAction(file, std::cout, std::cerr, sizeLimit, form);
  if (verbText == "edit") return RunEdit(positional, keys, size, screenshot, sizeLimit, std::move(edit));
  if (verbText == "list") {
    // A null pointer tells ListAction that no command was named.
    return mmlkit_tool::ListAction(file, positional.size() > 1 ? &positional[1] : nullptr, std::cout, std::cerr,
                                   sizeLimit, form);
  }
  // Whatever verb is left is treated as format, so a new entry in kVerbs needs its own branch
  // above. The least count of two makes the reads of the second argument and of the range after it
  // valid.
  mmlkit_tool::FormatRequest request;
  request.file = file;
  request.command = positional[1];
  request.assignments.assign(positional.begin() + 2, positional.end());
  request.semantic = semantic;
  request.sizeLimit = sizeLimit;
  request.form = form;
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
  // Declared outside the try block so that the handlers can still call Finish.
  mmlkit_tool::StandardStreams streams;
  // std::bad_alloc derives from std::exception, so its handler has to stand first to be reached.
  try {
    return streams.Finish(Run(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::bad_alloc&) {
    // Whatever was read is released; the message needs no memory.
    std::fputs("mmlkit: out of memory\n", stderr);
    return streams.Finish(kExitUsage);
  } catch (const std::exception& exception) {
    // An output stream that failed: say so, print no more.
    std::cerr << "mmlkit: " << exception.what() << "\n";
    return streams.Finish(kExitUsage);
  }
}
