// The two forms of a run's report.
#include "tools/definitions/RunReport.h"

#include <ostream>

#include "tools/definitions/ParameterText.h"

namespace mmlkit_tool {
namespace {

// A number, or null for 0 (no single place).
JsonValue PlaceNumber(int number) { return number > 0 ? JsonValue(number) : JsonValue(nullptr); }

JsonValue TextOrNull(const std::string& text) { return text.empty() ? JsonValue(nullptr) : JsonValue(text); }

}  // namespace

// Both streams are kept by reference and must outlive the report. The file name is copied.
RunReport::RunReport(OutputForm form, const char* action, const std::string& file, std::ostream& out,
                     std::ostream& err)
    : m_form(form), m_file(file), m_out(out), m_err(err) {
  // In the text form the document is not started, so each method tests the form before it adds to
  // it.
  if (!IsJson()) return;
  m_document["action"] = action;
  m_document["file"] = file;
  // Stays null until End puts the code in, so the key is there from the start.
  m_document["exitCode"] = nullptr;
  m_document["problems"] = JsonValue::array();
}

void RunReport::FileProblem(const DefinitionProblem& problem) {
  if (!IsJson()) {
    m_err << DescribeProblem(m_file, problem) << "\n";
    return;
  }
  // The braced pairs become one object, appended as a single element. Problem writes the same five
  // keys, so readers of the JSON find one shape for both kinds.
  m_document["problems"].push_back({{"file", m_file},
                                    {"line", PlaceNumber(problem.line)},
                                    {"column", PlaceNumber(problem.column)},
                                    {"place", TextOrNull(problem.location)},
                                    {"message", problem.message}});
}

void RunReport::Problem(const std::string& message, const std::string& place) {
  if (!IsJson()) {
    // The text form leaves out place, so message has to make sense without it. Printable is
    // applied only here; the JSON form keeps the message as it is and leaves escaping to dump.
    m_err << "mmlkit: " << Printable(message) << "\n";
    return;
  }
  m_document["problems"].push_back({{"file", m_file},
                                    {"line", nullptr},
                                    {"column", nullptr},
                                    {"place", TextOrNull(place)},
                                    {"message", message}});
}

void RunReport::Note(const std::string& line) {
  if (!IsJson()) m_err << line << "\n";
}

// Call it once, after the last problem and result: a second call would write a second document.
int RunReport::End(int exitCode) {
  if (IsJson()) {
    m_document["exitCode"] = exitCode;
    // Texts that are not UTF-8 are written with U+FFFD in their place, so
    // that the document is always JSON.
    m_out << m_document.dump(2, ' ', false, JsonValue::error_handler_t::replace) << "\n";
  }
  return exitCode;
}

}  // namespace mmlkit_tool
