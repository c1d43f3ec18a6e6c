// The pictures of the editors in docs/pictures (made by scripts/pictures):
// each is well-formed XML, an SVG, and holds the texts of its rows.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ProgramRun.h"

namespace {

using tooltest::ReadAll;

// Whether the text is well-formed XML: one root element, tags closed in
// order, attribute values quoted, and only the five predefined entities.
bool WellFormed(const std::string& xml, std::string& problem) {
  // Names of the elements not yet closed, innermost last; a closing tag must match the last one.
  std::vector<std::string> open;
  int roots = 0;
  std::size_t i = 0;
  // Takes the name between each '&' and the next ';', so "&lt;" gives lt and passes. Numeric
  // references such as "&#65;" are refused as well.
  auto entitiesValid = [&](const std::string& text) {
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
      const std::size_t end = text.find(';', at);
      if (end == std::string::npos) return false;
      const std::string name = text.substr(at + 1, end - at - 1);
      if (name != "amp" && name != "lt" && name != "gt" && name != "quot" && name != "apos") return false;
    }
    return true;
  };
  while (i < xml.size()) {
    const std::size_t tag = xml.find('<', i);
    const std::string text = xml.substr(i, tag == std::string::npos ? std::string::npos : tag - i);
    // The comma expression stores the message and then returns false. A bare '>' in text is
    // refused too, so a picture has to write it as &gt;.
    if (!entitiesValid(text) || text.find('>') != std::string::npos) return problem = "bad text: " + text, false;
    // The test comes after the text check, so that text behind the last tag is checked as well.
    if (tag == std::string::npos) break;
    // The tag ends at the first '>', even one inside an attribute value, so values must write that
    // character as an entity.
    const std::size_t end = xml.find('>', tag);
    if (end == std::string::npos) return problem = "unclosed tag", false;
    std::string inside = xml.substr(tag + 1, end - tag - 1);
    // Moves past the tag before any of the branches below can continue the loop; otherwise the
    // same tag would be read again.
    i = end + 1;
    if (inside.rfind("?xml", 0) == 0) continue;
    if (inside.empty()) return problem = "empty tag", false;
    if (inside[0] == '/') {
      if (open.empty() || open.back() != inside.substr(1)) return problem = "mismatched </" + inside + ">", false;
      open.pop_back();
      continue;
    }
    const bool selfClosing = inside.back() == '/';
    // Drops the slash so that "g/" gives the name g and the attribute loop does not meet it.
    if (selfClosing) inside.pop_back();
    // Without a blank this is npos: the whole tag is then the name, and the attribute loop does
    // not run.
    const std::size_t nameEnd = inside.find(' ');
    const std::string name = inside.substr(0, nameEnd);
    // Attributes: name="value" pairs.
    std::size_t at = nameEnd;
    while (at != std::string::npos && at < inside.size()) {
      while (at < inside.size() && inside[at] == ' ') ++at;
      // Blanks may end the tag, as in <rect x="1" /> once its slash is gone.
      if (at >= inside.size()) break;
      const std::size_t equals = inside.find("=\"", at);
      if (equals == std::string::npos) return problem = "unquoted attribute in <" + name + ">", false;
      const std::size_t close = inside.find('"', equals + 2);
      if (close == std::string::npos) return problem = "unclosed attribute in <" + name + ">", false;
      if (!entitiesValid(inside.substr(equals + 2, close - equals - 2))) return problem = "bad attribute", false;
      at = close + 1;
    }
    // Counted before the push, while the stack still shows whether the element has a parent.
    // <a/><b/> therefore counts two roots and is refused at the end.
    if (open.empty()) ++roots;
    if (!selfClosing) open.push_back(name);
  }
  if (!open.empty()) return problem = "unclosed <" + open.back() + ">", false;
  if (roots != 1) return problem = "not one root element", false;
  return true;
}

TEST(PicturesTest, EachEditorsPictureIsWellFormedSvgWithItsRows) {
  struct Case {
    const char* name;
    std::vector<const char*> texts;
  };
  // The texts are searched for as they stand in the file, so ">00<" matches only where 00 is the
  // entire text between two tags.
  const Case cases[] = {
      {"text-editor", {"Cell ID", "North gate", "Transmit power", "Range 0 to 63 Default 40"}},
      {"ip-editor", {"Link ID", "Peer IP address", "Destination point code", "10"}},
      // The picker's active field is drawn apart, in the selection's colours.
      {"date-editor", {"Alarm levels", "Start date", "Start time", ">2000<", ">-1-1<"}},
      {"time-editor", {"Alarm levels", "Start date", "Start time", ">00<", ">:00<"}},
      {"list-editor", {"Cell ID", "Neighbour cell", "NORTH", "SOUTH", "HARBOUR"}},
      {"check-list-editor", {"Alarm levels", "Critical", "Major", "Minor", "Warning"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string svg = ReadAll(std::string(MMLKIT_SOURCE_DIR "/docs/pictures/") + test.name + ".svg");
    // ReadAll gives an empty string for a file it cannot open, so a missing picture ends here with
    // a hint on how to make it.
    ASSERT_FALSE(svg.empty()) << "run scripts/pictures";
    std::string problem;
    EXPECT_TRUE(WellFormed(svg, problem)) << problem;
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    for (const char* text : test.texts) EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
}

TEST(PicturesTest, TheCheckerRefusesWhatIsNotWellFormed) {
  // In order: tags closed out of order, an unquoted attribute, an entity that is not predefined,
  // two roots, and a bare '>'. A checker that let these pass would make the picture test
  // worthless.
  const char* broken[] = {"<svg><rect></svg>", "<svg a=b/>", "<svg>&nbsp;</svg>", "<a/><b/>",
                          "<svg><text>1 > 0</text></svg>"};
  for (const char* xml : broken) {
    SCOPED_TRACE(xml);
    std::string problem;
    EXPECT_FALSE(WellFormed(xml, problem));
  }
  std::string problem;
  EXPECT_TRUE(WellFormed("<?xml version=\"1.0\"?>\n<svg a=\"&amp;\"><g/><text>x &lt; y</text></svg>\n", problem))
      << problem;
}

}  // namespace
