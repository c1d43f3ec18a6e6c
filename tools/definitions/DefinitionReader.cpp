// The one-pass reader of definition files. The parser's events go to a
// stack of frames, one per open container, each knowing its role in the
// file: the file's object, the commands, a command, its parameters, a
// parameter, the strings and the events, a kept array, or a container
// whose contents nothing reads. A command is read into records as soon as
// it ends (ReadCommand: its fields, its parameters, its name, the set of
// its parameters); at the end of the file Finish checks the file's own
// fields, loads the events and the strings, judges the subscriptions that
// waited for the events, and puts the problems in the order of the file. A field given twice keeps its first place and
// its last value, as the file's reading has always done. Each value notes the line and column where it starts, found
// from how far the parser has read at each event, so that a problem can name the place of its field or record.
#include "tools/definitions/DefinitionReader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "tools/definitions/DefinitionCheck.h"
#include "tools/definitions/JsonDocument.h"
#include "tools/definitions/JsonReader.h"
#include "tools/definitions/NearMatch.h"
#include "tools/definitions/RecordFields.h"

namespace mmlkit_tool {
namespace {

// A problem at position, which is 0:0 for one of no single place.
void Add(std::vector<DefinitionProblem>& problems, TextPosition position, std::string location, std::string message) {
  DefinitionProblem problem;
  problem.location = std::move(location);
  problem.message = std::move(message);
  problem.line = position.line;
  problem.column = position.column;
  problems.push_back(std::move(problem));
}

std::string UnknownField(const std::string& name, const std::vector<std::string>& known) {
  std::string message = "unknown field \"" + name + "\"";
  const std::string suggestion = DidYouMean(name, known);
  return suggestion.empty() ? message : message + "; " + suggestion;
}

std::string_view TextOf(const JsonFields* fields, const char* name) {
  if (fields == nullptr) return std::string_view();
  const JsonItem* item = fields->Find(name);
  if (item == nullptr || !item->is_string()) return std::string_view();
  return item->text;
}

std::string_view ParameterName(const JsonFields* fields) {
  const std::string_view mmlName = TextOf(fields, "m_szMMLName");
  return mmlName.empty() ? TextOf(fields, "m_szDisplayName") : mmlName;
}

// The same name as a record holds it, once its fields are read.
std::string_view ParameterName(const SParaItem& record) {
  return record.m_szMMLName.IsEmpty() ? record.m_szDisplayName.View() : record.m_szMMLName.View();
}

// One parameter of the command being read; an object's fields are in fields.
struct ParameterValue {
  JsonItem self;
  JsonFields fields;
};

// The command being read: itself, its fields, and the parameters of its
// m_aParas while that is an array.
struct CommandValue {
  JsonItem self;
  JsonFields fields;
  std::vector<ParameterValue> parameters;
};

// A field given twice, waiting to be reported with the record it is in.
// One inside a command is described once that command has been read.
struct PendingDuplicate {
  std::string section;  // "commands", "strings", "events", or empty for the file's own object
  bool inCommand = false;
  std::size_t command = 0;
  bool inParameter = false;
  std::size_t parameter = 0;
  JsonPath path;
  DefinitionProblem problem;
  bool described = false;
  bool reported = false;
};

// A parameter whose event subscription is checked once the events are
// read; its problems go before the problem numbered position.
struct PendingSubscription {
  std::size_t position = 0;
  TextPosition start;  // of the m_szEventSubscribe value
  const SCmd* command = nullptr;
  const SParaItem* record = nullptr;
  std::size_t commandIndex = 0;
  std::size_t parameterIndex = 0;
  UnreadFields unread;
};

constexpr char kSchemaField[] = "$schema";

// "-123" and "18446744073709551616", not "1.5" or "1e3".
bool IsWholeNumberText(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a value that begins is to the file, by where it stands.
enum class Place : unsigned char {
  Root,
  Commands,    // the file's "commands"
  Command,     // an element of the commands
  Parameters,  // a command's m_aParas
  Parameter,   // an element of m_aParas
  Strings,     // the file's "strings"
  Events,      // the file's "events"
  KeptValue,   // a field of a parameter or of a section: an array keeps its elements
  PlainValue,  // a field of the file or a command: containers by kind only
  Unread,      // inside a container that nothing reads
};

enum class Role : unsigned char { Root, Commands, Command, Parameters, Parameter, Section, Kept, Unread };

// An open container. Objects find their fields given twice; an object of
// many fields, or one that is not kept, looks its names up in a table.
struct Frame {
  Role role = Role::Unread;
  bool isArray = false;
  // An unread container that stands for a command, read when it ends.
  bool endsCommand = false;
  std::size_t count = 0;         // an array's elements so far
  JsonFields* fields = nullptr;  // a kept object's fields
  JsonItem* item = nullptr;      // a kept array
  JsonItem* slot = nullptr;      // where the value of the object's current field goes
  Place slotPlace = Place::Unread;
  std::unordered_map<std::string, std::size_t> names;  // field name to its place in fields
  std::string lastName;                                // an unread object's newest field
};

constexpr std::size_t kLinearFieldSearch = 32;
// The room an object's fields take at first: a parameter's usual number.
constexpr std::size_t kFieldRoom = 8;

class DefinitionReader : public JsonErrorNote {
 public:
  DefinitionReader(std::string_view text, DefinitionFile& definition) : m_text(text), m_definition(definition) {}

  // The parser's events.
  bool null() { return Scalar(JsonValue(nullptr)); }
  bool boolean(bool value) { return Scalar(JsonValue(value)); }
  bool number_integer(JsonValue::number_integer_t value) { return Scalar(JsonValue(value)); }
  bool number_unsigned(JsonValue::number_unsigned_t value) { return Scalar(JsonValue(value)); }
  bool number_float(JsonValue::number_float_t value, const std::string& text) {
    // A whole number that no 64-bit integer holds keeps its digits, so that
    // it is named as a number that does not fit, not as a fraction.
    JsonItem* item = Begin().item;
    if (item != nullptr) {
      item->scalar = JsonValue(value);
      if (IsWholeNumberText(text)) item->text = text;
    }
    return EndScalar();
  }
  bool binary(JsonValue::binary_t& /*value*/) { return Scalar(JsonValue()); }
  bool string(std::string& value) {
    JsonItem* item = Begin().item;
    if (item != nullptr) {
      item->kind = JsonItem::Kind::Text;
      item->text = std::move(value);
    }
    return EndScalar();
  }
  bool start_object(std::size_t /*elements*/) { return Open(false); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*elements*/) { return Open(true); }
  bool end_array() { return Close(); }
  bool key(std::string& name);

  // The problems of the whole file, in the order of its sections: the file
  // itself, the commands, the strings, the events, then the fields given
  // twice that no record took.
  std::vector<DefinitionProblem> Finish();

 private:
  struct Target {
    JsonItem* item;
    Place place;
  };

  // Where the value that begins goes, with its position noted.
  Target Begin();
  Target Take();
  bool Scalar(JsonValue&& value) {
    JsonItem* item = Begin().item;
    if (item != nullptr) item->scalar = std::move(value);
    return EndScalar();
  }
  bool EndScalar() {
    if (!m_stack.empty() && m_stack.back().role == Role::Commands) ReadCommand(m_stack.back().count - 1);
    return true;
  }
  bool Open(bool isArray);
  // The frame of a container that begins at target: what its role there
  // lets it read.
  Frame FrameFor(const Target& target, bool isArray);
  bool Close();
  // How far the parser has read.
  std::size_t Read() const { return static_cast<std::size_t>(ReadTo() - m_text.data()); }
  // Where the next token starts: past the blanks and separators from offset.
  std::size_t TokenStart(std::size_t offset) const;
  // Line and column of offset, counted on from the newest one located, so
  // that locating every value of the file takes one pass over it.
  TextPosition Locate(std::size_t offset);
  static Place PlaceOf(Role role, const std::string& name);
  // The place of name among the object's fields, or their number when it
  // has none of that name yet.
  static std::size_t FieldIndex(Frame& frame, const std::string& name);
  void NoteDuplicate(const std::string& name);
  JsonPath PathToTop() const;
  void RestartCommands();

  // The records of the command that has just ended: its fields, each
  // parameter's, then the checks of the command as a whole.
  void ReadCommand(std::size_t index);
  // False when m_szCmdName was given but could not be read.
  bool ReadCommandFields(SCmd& command, const RecordPlace& place, std::vector<ParameterReading>& readings);
  void CheckCommandName(const SCmd& command, const RecordPlace& place);
  void ReadParameters(const JsonItem& array, SCmd& command, const RecordPlace& commandPlace,
                      std::vector<ParameterReading>& readings);
  void ReadParameter(const JsonFields& fields, SParaItem& record, const RecordPlace& place, UnreadFields& unread);
  // A dynamic enumeration's subscription waits for the events, which may
  // come later in the file.
  void AwaitEvents(const SParaItem& record, const RecordPlace& place, const UnreadFields& unread);
  void DescribeDuplicates(std::size_t command, const JsonFields* fields);
  void ReportDuplicates(std::vector<DefinitionProblem>& problems, const std::string& section,
                        const std::size_t* command, const std::size_t* parameter);
  void LoadStrings(std::vector<DefinitionProblem>& problems);
  void LoadEvents(std::vector<DefinitionProblem>& problems);
  // The steps of Finish.
  void DescribeDuplicatesOfNoCommand();
  void CheckFileFields(std::vector<DefinitionProblem>& problems) const;
  void TakeCommandProblems(std::vector<DefinitionProblem>& problems);

  std::string_view m_text;
  // How far the parser had read at the event before, where the next
  // event's token is sought.
  std::size_t m_read = 0;
  std::size_t m_located = 0;
  int m_line = 1;
  std::size_t m_lineStart = 0;
  DefinitionFile& m_definition;
  std::vector<Frame> m_stack;
  JsonItem m_root;
  JsonFields m_rootFields;
  JsonFields m_strings;
  JsonFields m_events;
  CommandValue m_command;
  std::vector<PendingDuplicate> m_duplicates;
  // The commands' problems in file order, and the subscriptions whose
  // problems go among them.
  std::vector<DefinitionProblem> m_commandProblems;
  std::vector<PendingSubscription> m_subscriptions;
  // MML name of each command read so far, to the command's index.
  std::map<std::string, std::size_t> m_commandNames;
  TextPool m_texts;
};

std::size_t DefinitionReader::TokenStart(std::size_t offset) const {
  for (; offset < m_text.size(); ++offset) {
    const char ch = m_text[offset];
    if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n' && ch != ',' && ch != ':') break;
  }
  return offset;
}

TextPosition DefinitionReader::Locate(std::size_t offset) {
  const char* const text = m_text.data();
  const char* at = text + m_located;
  const char* const end = text + offset;
  while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    at = static_cast<const char*>(found) + 1;
    ++m_line;
    m_lineStart = static_cast<std::size_t>(at - text);
  }
  m_located = offset;
  return {m_line, static_cast<int>(offset - m_lineStart + 1)};
}

DefinitionReader::Target DefinitionReader::Begin() {
  const std::size_t start = TokenStart(m_read);
  m_read = Read();
  Target target = Take();
  if (target.item != nullptr) target.item->position = Locate(start);
  return target;
}

DefinitionReader::Target DefinitionReader::Take() {
  if (m_stack.empty()) return {&m_root, Place::Root};
  Frame& top = m_stack.back();
  if (top.isArray) ++top.count;
  switch (top.role) {
    case Role::Root:
    case Role::Command:
    case Role::Parameter:
    case Role::Section:
      return {top.slot, top.slotPlace};
    case Role::Commands:
      m_command.self = JsonItem();
      m_command.fields.entries.clear();
      m_command.parameters.clear();
      return {&m_command.self, Place::Command};
    case Role::Parameters:
      m_command.parameters.emplace_back();
      return {&m_command.parameters.back().self, Place::Parameter};
    case Role::Kept:
      top.item->elements.emplace_back();
      return {&top.item->elements.back(), Place::Unread};
    case Role::Unread:
      break;
  }
  return {nullptr, Place::Unread};
}

bool DefinitionReader::Open(bool isArray) {
  const Target target = Begin();
  if (target.item != nullptr) target.item->kind = isArray ? JsonItem::Kind::Array : JsonItem::Kind::Object;
  m_stack.push_back(FrameFor(target, isArray));
  return true;
}

Frame DefinitionReader::FrameFor(const Target& target, bool isArray) {
  Frame frame;
  frame.isArray = isArray;
  switch (target.place) {
    case Place::Root:
      if (!isArray) {
        frame.role = Role::Root;
        frame.fields = &m_rootFields;
      }
      break;
    case Place::Commands:
      if (isArray) frame.role = Role::Commands;
      break;
    case Place::Command:
      if (isArray) {
        frame.endsCommand = true;
      } else {
        frame.role = Role::Command;
        frame.fields = &m_command.fields;
      }
      break;
    case Place::Parameters:
      if (isArray) frame.role = Role::Parameters;
      break;
    case Place::Parameter:
      if (!isArray) {
        frame.role = Role::Parameter;
        frame.fields = &m_command.parameters.back().fields;
      }
      break;
    case Place::Strings:
    case Place::Events:
      if (!isArray) {
        frame.role = Role::Section;
        frame.fields = target.place == Place::Strings ? &m_strings : &m_events;
      }
      break;
    case Place::KeptValue:
      if (isArray) {
        frame.role = Role::Kept;
        frame.item = target.item;
      }
      break;
    case Place::PlainValue:
    case Place::Unread:
      break;
  }
  return frame;
}

bool DefinitionReader::Close() {
  m_read = Read();
  const bool endsCommand = m_stack.back().role == Role::Command || m_stack.back().endsCommand;
  m_stack.pop_back();
  if (endsCommand) ReadCommand(m_stack.back().count - 1);
  return true;
}

Place DefinitionReader::PlaceOf(Role role, const std::string& name) {
  switch (role) {
    case Role::Root:
      if (name == "commands") return Place::Commands;
      if (name == "strings") return Place::Strings;
      if (name == "events") return Place::Events;
      return Place::PlainValue;
    case Role::Command:
      return name == kParameters ? Place::Parameters : Place::PlainValue;
    case Role::Parameter:
    case Role::Section:
      return Place::KeptValue;
    default:
      return Place::Unread;
  }
}

std::size_t DefinitionReader::FieldIndex(Frame& frame, const std::string& name) {
  const std::vector<std::pair<std::string, JsonItem>>& entries = frame.fields->entries;
  if (entries.size() < kLinearFieldSearch) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].first == name) return i;
    }
    return entries.size();
  }
  if (frame.names.empty()) {
    for (std::size_t i = 0; i < entries.size(); ++i) frame.names.emplace(entries[i].first, i);
  }
  const auto known = frame.names.find(name);
  return known != frame.names.end() ? known->second : entries.size();
}

bool DefinitionReader::key(std::string& name) {
  m_read = Read();
  Frame& top = m_stack.back();
  if (top.role == Role::Unread) {
    if (!top.names.emplace(name, 0).second) {
      NoteDuplicate(name);
    } else {
      top.lastName = name;
    }
    return true;
  }
  std::vector<std::pair<std::string, JsonItem>>& entries = top.fields->entries;
  const std::size_t found = FieldIndex(top, name);
  if (found == entries.size()) {
    if (!top.names.empty()) top.names.emplace(name, entries.size());
    // Room for a record's fields at once.
    if (entries.empty()) entries.reserve(kFieldRoom);
    entries.emplace_back(std::move(name), JsonItem());
    top.slot = &entries.back().second;
    top.slotPlace = PlaceOf(top.role, entries.back().first);
    return true;
  }
  NoteDuplicate(name);
  // The later value takes the first one's place.
  top.slot = &entries[found].second;
  *top.slot = JsonItem();
  top.slotPlace = PlaceOf(top.role, name);
  if (top.slotPlace == Place::Commands) RestartCommands();
  if (top.slotPlace == Place::Strings) m_strings.entries.clear();
  if (top.slotPlace == Place::Events) m_events.entries.clear();
  if (top.slotPlace == Place::Parameters) m_command.parameters.clear();
  return true;
}

JsonPath DefinitionReader::PathToTop() const {
  // The path of the object on top, read off the containers that hold it:
  // an array's newest element, an object's newest field.
  JsonPath path;
  for (std::size_t level = 0; level + 1 < m_stack.size(); ++level) {
    const Frame& frame = m_stack[level];
    JsonStep step;
    if (frame.isArray) {
      step.isIndex = true;
      step.index = frame.count - 1;
    } else if (frame.fields != nullptr) {
      step.field = frame.fields->entries.back().first;
    } else {
      step.field = frame.lastName;
    }
    path.push_back(std::move(step));
  }
  return path;
}

void DefinitionReader::NoteDuplicate(const std::string& name) {
  PendingDuplicate pending;
  pending.path = PathToTop();
  const JsonPath& path = pending.path;
  if (!path.empty()) pending.section = path[0].field;
  if (pending.section == "commands" && path.size() >= 2 && path[1].isIndex) {
    pending.inCommand = true;
    pending.command = path[1].index;
    if (path.size() >= 4 && path[2].field == kParameters && path[3].isIndex) {
      pending.inParameter = true;
      pending.parameter = path[3].index;
    }
  }
  pending.problem.message = "field \"" + name + "\" is given twice";
  const TextPosition value = Locate(TokenStart(m_read));
  pending.problem.line = value.line;
  pending.problem.column = value.column;
  // One in a command is described by the command's names.
  if (!pending.inCommand) {
    if (path.empty()) {
      pending.problem.location.clear();
    } else if (path[0].field == "strings" || path[0].field == "events") {
      pending.problem.location = path[0].field;
    } else {
      pending.problem.location = FormatJsonPath(path);
    }
    pending.described = true;
  }
  m_duplicates.push_back(std::move(pending));
}

void DefinitionReader::RestartCommands() {
  // The later "commands" is the file's: what the earlier one gave goes.
  m_definition.commands.clear();
  m_commandProblems.clear();
  m_subscriptions.clear();
  m_commandNames.clear();
  for (PendingDuplicate& duplicate : m_duplicates) {
    if (duplicate.section != "commands") continue;
    duplicate.reported = false;
    if (duplicate.inCommand) duplicate.described = false;
  }
}

void DefinitionReader::DescribeDuplicates(std::size_t command, const JsonFields* fields) {
  for (PendingDuplicate& duplicate : m_duplicates) {
    if (duplicate.described || !duplicate.inCommand || duplicate.command != command) continue;
    const JsonPath& path = duplicate.path;
    RecordPlace place;
    place.command = command;
    place.commandName = TextOf(fields, "m_szCmdName");
    if (path.size() >= 4 && path[2].field == kParameters && path[3].isIndex && fields != nullptr) {
      place.inParameter = true;
      place.parameter = path[3].index;
      const JsonItem* parameters = fields->Find(kParameters);
      if (parameters != nullptr && parameters->is_array() && place.parameter < m_command.parameters.size()) {
        const ParameterValue& parameter = m_command.parameters[place.parameter];
        place.parameterName = ParameterName(parameter.self.is_object() ? &parameter.fields : nullptr);
      }
    }
    duplicate.problem.location = place.Describe();
    duplicate.described = true;
  }
}

void DefinitionReader::ReportDuplicates(std::vector<DefinitionProblem>& problems, const std::string& section,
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

void DefinitionReader::ReadCommand(std::size_t index) {
  const bool isObject = m_command.self.is_object();
  const JsonFields* fields = isObject ? &m_command.fields : nullptr;
  DescribeDuplicates(index, fields);
  std::vector<DefinitionProblem>& problems = m_commandProblems;
  RecordPlace place;
  place.command = index;
  place.commandName = TextOf(fields, "m_szCmdName");
  place.start = m_command.self.position;
  place.fields = fields;
  if (!isObject) {
    Add(problems, place.start, place.Describe(), "a command must be an object, not " + Shown(m_command.self));
    return;
  }
  ReportDuplicates(problems, "commands", &index, nullptr);
  auto command = std::make_unique<SCmd>();
  std::vector<ParameterReading> readings;
  const bool nameRead = ReadCommandFields(*command, place, readings);
  if (nameRead) CheckCommandName(*command, place);
  CheckParameterSet(*command, readings, place, problems);
  // The command's subscriptions, the newest ones, wait with its record.
  for (auto waiting = m_subscriptions.rbegin(); waiting != m_subscriptions.rend() && waiting->command == nullptr;
       ++waiting) {
    waiting->command = command.get();
  }
  m_definition.commands.push_back(std::move(command));
}

bool DefinitionReader::ReadCommandFields(SCmd& command, const RecordPlace& place,
                                         std::vector<ParameterReading>& readings) {
  static const std::vector<std::string> names = CommandFieldNames();
  bool nameRead = true;
  for (const auto& entry : m_command.fields.entries) {
    if (entry.first == kParameters) {
      ReadParameters(entry.second, command, place, readings);
      continue;
    }
    const Field<SCmd>* field = FindField(CommandFields(), entry.first);
    if (field == nullptr) {
      Add(m_commandProblems, entry.second.position, place.Describe(), UnknownField(entry.first, names));
      continue;
    }
    std::string problem = ReadField(*field, entry.second, command, m_texts);
    if (!problem.empty()) {
      Add(m_commandProblems, entry.second.position, place.Describe(), std::move(problem));
      if (field->text == &SCmd::m_szCmdName) nameRead = false;
    }
  }
  return nameRead;
}

void DefinitionReader::CheckCommandName(const SCmd& command, const RecordPlace& place) {
  std::vector<DefinitionProblem>& problems = m_commandProblems;
  const TextPosition nameStart = place.FieldStart("m_szCmdName");
  if (command.m_szCmdName.IsEmpty()) {
    Add(problems, nameStart, place.Describe(),
        "m_szCmdName is missing or empty: the command would be written without a name");
    return;
  }
  const std::string nameProblem = CommandNameProblem(command.m_szCmdName.View());
  if (!nameProblem.empty()) {
    Add(problems, nameStart, place.Describe(), UnwritableText("m_szCmdName", command.m_szCmdName.View(), nameProblem));
    problems.back().blocksUse = false;
  }
  const auto earlier = m_commandNames.emplace(command.m_szCmdName.Str(), place.command);
  if (!earlier.second) {
    Add(problems, nameStart, place.Describe(),
        "has the same MML name \"" + command.m_szCmdName.Str() + "\" as command " +
            std::to_string(earlier.first->second + 1) + "; a host finds commands by name");
  }
}

void DefinitionReader::ReadParameters(const JsonItem& array, SCmd& command, const RecordPlace& commandPlace,
                                      std::vector<ParameterReading>& readings) {
  std::vector<DefinitionProblem>& problems = m_commandProblems;
  if (!array.is_array()) {
    Add(problems, array.position, commandPlace.Describe(),
        std::string(kParameters) + " must be an array of parameter objects, not " + Shown(array));
    return;
  }
  for (std::size_t i = 0; i < m_command.parameters.size(); ++i) {
    const ParameterValue& value = m_command.parameters[i];
    RecordPlace place = commandPlace;
    place.inParameter = true;
    place.parameter = i;
    place.parameterName = ParameterName(value.self.is_object() ? &value.fields : nullptr);
    place.start = value.self.position;
    place.fields = &value.fields;
    if (!value.self.is_object()) {
      Add(problems, place.start, place.Describe(), "a parameter must be an object, not " + Shown(value.self));
      continue;
    }
    ReportDuplicates(problems, "commands", &commandPlace.command, &i);
    auto record = std::make_unique<SParaItem>();
    ParameterReading reading;
    reading.index = i;
    reading.start = place.start;
    reading.fields = place.fields;
    ReadParameter(value.fields, *record, place, reading.unread);
    CheckParameterOnItsOwn(*record, reading.unread, place, problems);
    if (!record->m_szEventSubscribe.IsEmpty()) AwaitEvents(*record, place, reading.unread);
    // The record array owns the record once it holds it.
    SParaItem* owned = record.get();
    command.m_aParas.Add(owned);
    record.release();
    readings.push_back(std::move(reading));
  }
}

void DefinitionReader::AwaitEvents(const SParaItem& record, const RecordPlace& place, const UnreadFields& unread) {
  PendingSubscription subscription;
  subscription.position = m_commandProblems.size();
  subscription.start = place.FieldStart("m_szEventSubscribe");
  subscription.record = &record;
  subscription.commandIndex = place.command;
  subscription.parameterIndex = place.parameter;
  subscription.unread = unread;
  m_subscriptions.push_back(std::move(subscription));
}

void DefinitionReader::ReadParameter(const JsonFields& fields, SParaItem& record, const RecordPlace& place,
                                     UnreadFields& unread) {
  static const std::vector<std::string> names = ParameterFieldNames();
  for (const auto& entry : fields.entries) {
    const Field<SParaItem>* field = FindField(ParameterFields(), entry.first);
    if (field == nullptr) {
      Add(m_commandProblems, entry.second.position, place.Describe(), UnknownField(entry.first, names));
      continue;
    }
    std::string problem = ReadField(*field, entry.second, record, m_texts);
    if (!problem.empty()) {
      Add(m_commandProblems, entry.second.position, place.Describe(), std::move(problem));
      unread.push_back(field->name);
    }
  }
}

void DefinitionReader::LoadStrings(std::vector<DefinitionProblem>& problems) {
  m_definition.strings = DefaultHostStrings();
  ReportDuplicates(problems, "strings", nullptr, nullptr);
  const JsonItem* found = m_rootFields.Find("strings");
  if (found == nullptr) return;
  if (!found->is_object()) {
    Add(problems, found->position, "strings",
        "\"strings\" must be an object of string ids and texts, not " + Shown(*found));
    return;
  }
  for (const auto& entry : m_strings.entries) {
    const std::string& key = entry.first;
    const auto id = std::find_if(HostStringIds().begin(), HostStringIds().end(),
                                 [&key](UINT number) { return key == std::to_string(number); });
    if (id == HostStringIds().end()) {
      Add(problems, entry.second.position, "strings",
          "\"" + key + "\" is not a string the library loads; it loads 797, 798, 3500, 3501, 3503 and 3504");
      continue;
    }
    if (!entry.second.is_string()) {
      Add(problems, entry.second.position, "strings", "string " + key + " must be a text, not " + Shown(entry.second));
      continue;
    }
    const CString text{std::string_view(entry.second.text)};
    std::string patternProblem = CheckStringPattern(*id, text);
    if (!patternProblem.empty()) {
      Add(problems, entry.second.position, "strings", std::move(patternProblem));
      continue;
    }
    m_definition.strings[*id] = text;
  }
}

void DefinitionReader::LoadEvents(std::vector<DefinitionProblem>& problems) {
  ReportDuplicates(problems, "events", nullptr, nullptr);
  const JsonItem* found = m_rootFields.Find("events");
  if (found == nullptr) return;
  if (!found->is_object()) {
    Add(problems, found->position, "events",
        "\"events\" must be an object of event ids and their items, not " + Shown(*found));
    return;
  }
  for (const auto& entry : m_events.entries) {
    const std::string where = "event \"" + entry.first + "\"";
    CStringArray& names = m_definition.events[entry.first];
    const JsonItem& items = entry.second;
    // An entry with a bad item list is kept, so that the parameters that
    // subscribe to it are not reported as well.
    if (!items.is_array()) {
      Add(problems, items.position, "events", where + " must have an array of item names, not " + Shown(items));
      continue;
    }
    if (items.elements.empty()) {
      Add(problems, items.position, "events",
          where + " has no items: a dynamic enumeration that subscribes to it offers none");
    }
    for (std::size_t i = 0; i < items.elements.size(); ++i) {
      const JsonItem& element = items.elements[i];
      if (!element.is_string()) {
        Add(problems, items.position, "events",
            where + ": item " + std::to_string(i + 1) + " must be a text, not " + Shown(element));
        break;
      }
      names.Add(CString(std::string_view(element.text)));
      if (!IsBareWritable(AfxTrimmedView(element.text))) {
        Add(problems, items.position, "events",
            where + ": item " + std::to_string(i + 1) + " " + Shown(element) +
                " cannot be written into MML text: it is empty or holds '\"', ',', ';', ':' or a control character");
      }
    }
  }
}

void DefinitionReader::DescribeDuplicatesOfNoCommand() {
  for (PendingDuplicate& duplicate : m_duplicates) {
    if (duplicate.described) continue;
    // A command that the file does not hold, or not as an object.
    RecordPlace place;
    place.command = duplicate.command;
    duplicate.problem.location = place.Describe();
    duplicate.described = true;
  }
}

void DefinitionReader::CheckFileFields(std::vector<DefinitionProblem>& problems) const {
  static const std::vector<std::string> sections = {"commands", "strings", "events"};
  for (const auto& entry : m_rootFields.entries) {
    // The JSON Schema that an editor checks the file with; nothing else
    // reads it.
    if (entry.first == kSchemaField) {
      if (!entry.second.is_string()) {
        Add(problems, entry.second.position, "",
            "\"$schema\" must be a text, the address of a JSON Schema, not " + Shown(entry.second));
      }
      continue;
    }
    if (std::find(sections.begin(), sections.end(), entry.first) == sections.end()) {
      Add(problems, entry.second.position, "", UnknownField(entry.first, sections));
    }
  }
}

void DefinitionReader::TakeCommandProblems(std::vector<DefinitionProblem>& problems) {
  const JsonItem* commands = m_rootFields.Find("commands");
  if (commands == nullptr) {
    Add(problems, TextPosition(), "", "the file has no \"commands\": an array of command objects");
    return;
  }
  if (!commands->is_array()) {
    Add(problems, commands->position, "", "\"commands\" must be an array of command objects, not " + Shown(*commands));
    return;
  }
  // Each subscription is judged now that the events are known, and its
  // problems go where its parameter's stand.
  std::size_t next = 0;
  for (const PendingSubscription& subscription : m_subscriptions) {
    for (; next < subscription.position; ++next) problems.push_back(std::move(m_commandProblems[next]));
    RecordPlace place;
    place.command = subscription.commandIndex;
    place.commandName = subscription.command->m_szCmdName.View();
    place.inParameter = true;
    place.parameter = subscription.parameterIndex;
    place.parameterName = ParameterName(*subscription.record);
    place.start = subscription.start;
    CheckSubscription(*subscription.record, subscription.unread, place, m_definition.events, problems);
  }
  for (; next < m_commandProblems.size(); ++next) problems.push_back(std::move(m_commandProblems[next]));
}

std::vector<DefinitionProblem> DefinitionReader::Finish() {
  DescribeDuplicatesOfNoCommand();
  std::vector<DefinitionProblem> problems;
  ReportDuplicates(problems, "", nullptr, nullptr);
  if (!m_root.is_object()) {
    Add(problems, TextPosition(), "",
        "the file must hold one JSON object with the fields \"commands\", \"strings\" and \"events\", not " +
            Shown(m_root));
    return problems;
  }
  CheckFileFields(problems);
  // The events first: the commands' subscriptions are judged against them.
  std::vector<DefinitionProblem> eventProblems;
  LoadEvents(eventProblems);
  std::vector<DefinitionProblem> stringProblems;
  LoadStrings(stringProblems);
  TakeCommandProblems(problems);
  CheckEventUse(m_definition.commands, m_definition.events, m_events, eventProblems);
  problems.insert(problems.end(), stringProblems.begin(), stringProblems.end());
  problems.insert(problems.end(), eventProblems.begin(), eventProblems.end());
  for (const PendingDuplicate& duplicate : m_duplicates) {
    if (!duplicate.reported) problems.push_back(duplicate.problem);
  }
  return problems;
}

}  // namespace

std::vector<DefinitionProblem> ReadDefinition(std::string_view text, DefinitionFile& definition) {
  definition = DefinitionFile();
  {
    DefinitionReader reader(text, definition);
    if (JsonReader(text).Read(reader)) return reader.Finish();
  }
  // What the fast reader leaves, nlohmann's parser reads from the start.
  definition = DefinitionFile();
  JsonReadResult read;
  {
    DefinitionReader reader(text, definition);
    if (ParseJson(text, reader, read)) return reader.Finish();
  }
  definition = DefinitionFile();
  DefinitionProblem problem;
  problem.message = "malformed JSON: " + read.error;
  problem.line = read.line;
  problem.column = read.column;
  return {problem};
}

}  // namespace mmlkit_tool
