// Reading a definition file: each JSON field goes into the record field of
// the same name; a field that is unknown or of the wrong type is a problem,
// and the record keeps that field's initial value.
#include "tools/DefinitionFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/HostContract.h"
#include "tools/DefinitionCheck.h"
#include "tools/JsonDocument.h"
#include "tools/NearMatch.h"
#include "tools/ParameterText.h"
#include "tools/RecordFields.h"

namespace mmlkit_tool {
namespace {

std::string_view TextOf(const JsonValue& object, const char* name) {
  if (!object.is_object()) return std::string_view();
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return std::string_view();
  return found->get_ref<const std::string&>();
}

std::string_view ParameterName(const JsonValue& object) {
  const std::string_view mmlName = TextOf(object, "m_szMMLName");
  return mmlName.empty() ? TextOf(object, "m_szDisplayName") : mmlName;
}

// The place a document path leads to, named as the records are.
std::string DescribePath(const JsonValue& root, const JsonPath& path) {
  if (path.empty()) return std::string();
  if (path[0].field == "strings" || path[0].field == "events") return path[0].field;
  if (path[0].field != "commands" || path.size() < 2 || !path[1].isIndex) return FormatJsonPath(path);
  RecordPlace place;
  place.command = path[1].index;
  const auto commands = root.find("commands");
  const JsonValue* command = commands != root.end() && commands->is_array() && place.command < commands->size()
                                 ? &(*commands)[place.command]
                                 : nullptr;
  if (command != nullptr) place.commandName = TextOf(*command, "m_szCmdName");
  if (path.size() >= 4 && path[2].field == kParameters && path[3].isIndex && command != nullptr &&
      command->is_object()) {
    place.inParameter = true;
    place.parameter = path[3].index;
    const auto parameters = command->find(kParameters);
    if (parameters != command->end() && parameters->is_array() && place.parameter < parameters->size()) {
      place.parameterName = ParameterName((*parameters)[place.parameter]);
    }
  }
  return place.Describe();
}

// A field given twice, waiting to be reported with the record it is in.
struct PendingDuplicate {
  std::string section;  // "commands", "strings", "events", or empty for the file's own object
  bool inCommand = false;
  std::size_t command = 0;
  bool inParameter = false;
  std::size_t parameter = 0;
  DefinitionProblem problem;
  bool reported = false;
};

PendingDuplicate Pending(const JsonValue& root, const JsonDuplicate& duplicate) {
  PendingDuplicate pending;
  const JsonPath& path = duplicate.object;
  if (!path.empty()) pending.section = path[0].field;
  if (pending.section == "commands" && path.size() >= 2 && path[1].isIndex) {
    pending.inCommand = true;
    pending.command = path[1].index;
    if (path.size() >= 4 && path[2].field == kParameters && path[3].isIndex) {
      pending.inParameter = true;
      pending.parameter = path[3].index;
    }
  }
  pending.problem.location = DescribePath(root, path);
  pending.problem.message = "field \"" + duplicate.field + "\" is given twice";
  return pending;
}

void Add(std::vector<DefinitionProblem>& problems, std::string location, std::string message) {
  DefinitionProblem problem;
  problem.location = std::move(location);
  problem.message = std::move(message);
  problems.push_back(std::move(problem));
}

std::string UnknownField(const std::string& name, const std::vector<std::string>& known) {
  std::string message = "unknown field \"" + name + "\"";
  const std::string suggestion = DidYouMean(name, known);
  return suggestion.empty() ? message : message + "; " + suggestion;
}

// Reads the sections into the definition. The problems come out in the
// order of the sections: the file itself, the commands, the strings, the
// events. The events are read first, since the parameters' checks need them.
class Loader {
 public:
  Loader(DefinitionFile& definition, std::vector<PendingDuplicate> duplicates)
      : m_definition(definition), m_duplicates(std::move(duplicates)) {}

  void Load(const JsonValue& root, std::vector<DefinitionProblem>& problems) {
    ReportDuplicates(problems, "", nullptr, nullptr);
    if (!root.is_object()) {
      Add(problems, "",
          "the file must hold one JSON object with the fields \"commands\", \"strings\" and \"events\", not " +
              Shown(root));
      return;
    }
    static const std::vector<std::string> sections = {"commands", "strings", "events"};
    for (const auto& item : root.items()) {
      if (std::find(sections.begin(), sections.end(), item.key()) == sections.end()) {
        Add(problems, "", UnknownField(item.key(), sections));
      }
    }
    std::vector<DefinitionProblem> stringProblems;
    std::vector<DefinitionProblem> eventProblems;
    LoadEvents(root, eventProblems);
    LoadStrings(root, stringProblems);
    LoadCommands(root, problems);
    CheckEventUse(m_definition.commands, m_definition.events, eventProblems);
    problems.insert(problems.end(), stringProblems.begin(), stringProblems.end());
    problems.insert(problems.end(), eventProblems.begin(), eventProblems.end());
    for (PendingDuplicate& duplicate : m_duplicates) {
      if (!duplicate.reported) problems.push_back(duplicate.problem);
    }
  }

 private:
  // The fields given twice in the record at this place: the file's own
  // object (empty section), a command or a parameter, or anywhere in the
  // strings or the events.
  void ReportDuplicates(std::vector<DefinitionProblem>& problems, const std::string& section,
                        const std::size_t* command, const std::size_t* parameter) {
    for (PendingDuplicate& duplicate : m_duplicates) {
      if (duplicate.reported || duplicate.section != section) continue;
      if (section == "commands") {
        if (command == nullptr || !duplicate.inCommand || duplicate.command != *command) continue;
        if ((parameter != nullptr) != duplicate.inParameter) continue;
        if (parameter != nullptr && duplicate.parameter != *parameter) continue;
      }
      problems.push_back(duplicate.problem);
      duplicate.reported = true;
    }
  }

  void LoadCommands(const JsonValue& root, std::vector<DefinitionProblem>& problems) {
    const auto found = root.find("commands");
    if (found == root.end()) {
      Add(problems, "", "the file has no \"commands\": an array of command objects");
      return;
    }
    if (!found->is_array()) {
      Add(problems, "", "\"commands\" must be an array of command objects, not " + Shown(*found));
      return;
    }
    m_definition.commands.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) LoadCommand((*found)[i], i, problems);
  }

  void LoadCommand(const JsonValue& object, std::size_t index, std::vector<DefinitionProblem>& problems) {
    RecordPlace place;
    place.command = index;
    place.commandName = TextOf(object, "m_szCmdName");
    if (!object.is_object()) {
      Add(problems, place.Describe(), "a command must be an object, not " + Shown(object));
      return;
    }
    ReportDuplicates(problems, "commands", &index, nullptr);
    static const std::vector<std::string> names = CommandFieldNames();
    auto command = std::make_unique<SCmd>();
    std::vector<ParameterReading> readings;
    bool nameRead = true;
    for (const auto& item : object.items()) {
      if (item.key() == kParameters) {
        LoadParameters(item.value(), *command, place, readings, problems);
        continue;
      }
      const Field<SCmd>* field = FindField(CommandFields(), item.key());
      if (field == nullptr) {
        Add(problems, place.Describe(), UnknownField(item.key(), names));
        continue;
      }
      std::string problem = ReadField(*field, item.value(), *command);
      if (!problem.empty()) {
        Add(problems, place.Describe(), std::move(problem));
        if (field->text == &SCmd::m_szCmdName) nameRead = false;
      }
    }
    if (nameRead && command->m_szCmdName.IsEmpty()) {
      Add(problems, place.Describe(), "m_szCmdName is missing or empty: the command would be written without a name");
    } else if (nameRead) {
      const std::string nameProblem = BareTextProblem(command->m_szCmdName.View());
      if (!nameProblem.empty()) {
        Add(problems, place.Describe(), UnwritableText("m_szCmdName", command->m_szCmdName.View(), nameProblem));
        problems.back().blocksUse = false;
      }
      const auto earlier = m_commandNames.emplace(command->m_szCmdName.Str(), index);
      if (!earlier.second) {
        Add(problems, place.Describe(),
            "has the same MML name \"" + command->m_szCmdName.Str() + "\" as command " +
                std::to_string(earlier.first->second + 1) + "; a host finds commands by name");
      }
    }
    CheckParameterSet(*command, readings, place, problems);
    m_definition.commands.push_back(std::move(command));
  }

  // The records of m_aParas, and for each how it was read.
  void LoadParameters(const JsonValue& array, SCmd& command, const RecordPlace& commandPlace,
                      std::vector<ParameterReading>& readings, std::vector<DefinitionProblem>& problems) {
    if (!array.is_array()) {
      Add(problems, commandPlace.Describe(),
          std::string(kParameters) + " must be an array of parameter objects, not " + Shown(array));
      return;
    }
    for (std::size_t i = 0; i < array.size(); ++i) {
      const JsonValue& object = array[i];
      RecordPlace place = commandPlace;
      place.inParameter = true;
      place.parameter = i;
      place.parameterName = ParameterName(object);
      if (!object.is_object()) {
        Add(problems, place.Describe(), "a parameter must be an object, not " + Shown(object));
        continue;
      }
      ReportDuplicates(problems, "commands", &commandPlace.command, &i);
      auto record = std::make_unique<SParaItem>();
      ParameterReading reading;
      reading.index = i;
      LoadParameter(object, *record, place, reading.unread, problems);
      CheckParameter(*record, reading.unread, place, m_definition.events, problems);
      SParaItem* owned = record.release();
      command.m_aParas.Add(owned);  // the record array owns it from here
      readings.push_back(std::move(reading));
    }
  }

  void LoadParameter(const JsonValue& object, SParaItem& record, const RecordPlace& place, UnreadFields& unread,
                     std::vector<DefinitionProblem>& problems) {
    static const std::vector<std::string> names = ParameterFieldNames();
    for (const auto& item : object.items()) {
      const Field<SParaItem>* field = FindField(ParameterFields(), item.key());
      if (field == nullptr) {
        Add(problems, place.Describe(), UnknownField(item.key(), names));
        continue;
      }
      std::string problem = ReadField(*field, item.value(), record);
      if (!problem.empty()) {
        Add(problems, place.Describe(), std::move(problem));
        unread.push_back(field->name);
      }
    }
  }

  void LoadStrings(const JsonValue& root, std::vector<DefinitionProblem>& problems) {
    m_definition.strings = DefaultHostStrings();
    ReportDuplicates(problems, "strings", nullptr, nullptr);
    const auto found = root.find("strings");
    if (found == root.end()) return;
    if (!found->is_object()) {
      Add(problems, "strings", "\"strings\" must be an object of string ids and texts, not " + Shown(*found));
      return;
    }
    for (const auto& item : found->items()) {
      const auto id = std::find_if(HostStringIds().begin(), HostStringIds().end(),
                                   [&item](UINT number) { return item.key() == std::to_string(number); });
      if (id == HostStringIds().end()) {
        Add(problems, "strings",
            "\"" + item.key() + "\" is not a string the library loads; it loads 797, 798, 3500, 3501, 3503 and 3504");
        continue;
      }
      if (!item.value().is_string()) {
        Add(problems, "strings", "string " + item.key() + " must be a text, not " + Shown(item.value()));
        continue;
      }
      const CString text(item.value().get_ref<const std::string&>());
      std::string patternProblem = CheckStringPattern(*id, text);
      if (!patternProblem.empty()) {
        Add(problems, "strings", std::move(patternProblem));
        continue;
      }
      m_definition.strings[*id] = text;
    }
  }

  void LoadEvents(const JsonValue& root, std::vector<DefinitionProblem>& problems) {
    ReportDuplicates(problems, "events", nullptr, nullptr);
    const auto found = root.find("events");
    if (found == root.end()) return;
    if (!found->is_object()) {
      Add(problems, "events", "\"events\" must be an object of event ids and their items, not " + Shown(*found));
      return;
    }
    for (const auto& item : found->items()) {
      const std::string where = "event \"" + item.key() + "\"";
      CStringArray& names = m_definition.events[item.key()];
      // An entry with a bad item list is kept, so that the parameters that
      // subscribe to it are not reported as well.
      if (!item.value().is_array()) {
        Add(problems, "events", where + " must have an array of item names, not " + Shown(item.value()));
        continue;
      }
      if (item.value().empty()) {
        Add(problems, "events", where + " has no items: a dynamic enumeration that subscribes to it offers none");
      }
      for (std::size_t i = 0; i < item.value().size(); ++i) {
        const JsonValue& element = item.value()[i];
        if (!element.is_string()) {
          Add(problems, "events", where + ": item " + std::to_string(i + 1) + " must be a text, not " + Shown(element));
          break;
        }
        names.Add(CString(element.get_ref<const std::string&>()));
        if (!IsBareWritable(AfxTrimmedView(element.get_ref<const std::string&>()))) {
          Add(problems, "events",
              where + ": item " + std::to_string(i + 1) + " " + Shown(element) +
                  " cannot be written into MML text: it is empty or holds '\"', ',', ';', ':' or a control character");
        }
      }
    }
  }

  DefinitionFile& m_definition;
  std::vector<PendingDuplicate> m_duplicates;
  // MML name of each command read so far, to the command's index.
  std::map<std::string, std::size_t> m_commandNames;
};

}  // namespace

const SCmd* DefinitionFile::FindCommand(std::string_view name) const {
  const CString wanted{std::string(name)};
  // The exact pass comes first so that names differing only in case stay reachable: with "Add
  // Cell" and "ADD CELL" loaded, "ADD CELL" finds its own record, while "add cell" fits both and
  // gives null. The pointer returned still belongs to commands.
  for (const auto& command : commands) {
    if (command->m_szCmdName == wanted) return command.get();
  }
  const SCmd* found = nullptr;
  for (const auto& command : commands) {
    if (command->m_szCmdName.CompareNoCase(wanted) != 0) continue;
    if (found != nullptr) return nullptr;
    found = command.get();
  }
  return found;
}

std::vector<DefinitionProblem> LoadDefinition(std::string_view text, DefinitionFile& definition) {
  definition = DefinitionFile();
  std::vector<DefinitionProblem> problems;
  JsonValue root;
  const JsonReadResult read = ReadJson(text, root);
  if (!read.parsed) {
    DefinitionProblem problem;
    problem.message = "malformed JSON: " + read.error;
    problem.line = read.line;
    problem.column = read.column;
    problems.push_back(problem);
    return problems;
  }
  std::vector<PendingDuplicate> duplicates;
  for (const JsonDuplicate& duplicate : read.duplicates) duplicates.push_back(Pending(root, duplicate));
  Loader loader(definition, std::move(duplicates));
  loader.Load(root, problems);
  return problems;
}

namespace {

std::string TooLarge(std::size_t limit) {
  return "it is larger than " + std::to_string(limit) + " bytes; --max-size BYTES raises the limit";
}

// Reads at most limit bytes, and one more to tell whether there are more.
bool ReadBounded(std::istream& stream, std::string& text, std::string& error, std::size_t limit) {
  text.clear();
  char buffer[65536];
  while (stream) {
    // text.size() is at most limit here, since a longer text has already returned. With limit 10
    // the first read asks for 11 bytes: a 10-byte input ends the loop and succeeds, an 11-byte one
    // is refused.
    const std::size_t room = limit + 1 - text.size();
    stream.read(buffer, static_cast<std::streamsize>(std::min(sizeof(buffer), room)));
    text.append(buffer, static_cast<std::size_t>(stream.gcount()));
    if (text.size() > limit) {
      error = TooLarge(limit);
      return false;
    }
  }
  // Reaching the end sets eofbit and failbit, so only badbit tells a read error from a normal
  // finish.
  if (stream.bad()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::string& error, std::size_t limit) {
  if (path == "-") {
    // An earlier read to the end leaves eofbit set; the loop would then not run, and an empty text
    // would pass as success.
    std::cin.clear();
    return ReadBounded(std::cin, text, error, limit);
  }
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(path, code);
  if (code) {
    error = code.value() == ENOENT ? std::strerror(ENOENT) : code.message();
    return false;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = "it is a directory, not a definition file";
    return false;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    error = "it is not a regular file (a device, a pipe or a socket may never end); give standard input as -";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  // A failed file_size returns the largest value, hence the test of code first. This check only
  // spares a useless read: ReadBounded still holds the limit if the file grows meanwhile.
  if (!code && size > limit) {
    error = TooLarge(limit);
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  return ReadBounded(file, text, error, limit);
}

std::string DescribeProblem(const std::string& fileName, const DefinitionProblem& problem) {
  std::string text = fileName;
  if (problem.line > 0) text += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
  text += ": ";
  if (!problem.location.empty()) text += problem.location + ": ";
  // Printable comes last so that the file name and location pass through it as well as the
  // message.
  return Printable(text + problem.message);
}

const std::vector<UINT>& HostStringIds() {
  // One vector serves all calls: LoadStrings takes begin() and end() from separate calls and
  // compares them.
  static const std::vector<UINT> ids = {IDS_LIMIT_PATTERN,    IDS_DEFAULT_PATTERN, IDS_REPLACE_KEYWORD,
                                        IDS_RESTRICT_PATTERN, IDS_PROPITEM_NAME,   IDS_RESTRICT_SEPARATOR};
  return ids;
}

CStringTable DefaultHostStrings() {
  // Each id in HostStringIds needs an entry here, because LoadStrings starts from this table and
  // replaces only the texts that the file gives and that pass its checks.
  CStringTable strings;
  strings[IDS_LIMIT_PATTERN] = "Range %d to %d";
  strings[IDS_DEFAULT_PATTERN] = "Default %s";
  strings[IDS_REPLACE_KEYWORD] = "Replace";
  strings[IDS_RESTRICT_PATTERN] = "%s: \"%s\" is not a usable value";
  strings[IDS_PROPITEM_NAME] = "Parameter";
  strings[IDS_RESTRICT_SEPARATOR] = ", ";
  return strings;
}

}  // namespace mmlkit_tool
