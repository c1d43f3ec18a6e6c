// The generated definition files: every parameter type in turn, with
// limits, defaults, remarks with format hints and replace lists, and
// enumeration items.
#include "bench/GeneratedDefinitions.h"

#include "tools/definitions/JsonDocument.h"

namespace bench {
namespace {

using mmlkit_tool::JsonValue;

// One parameter of each kind in turn, with what a real definition carries:
// display names, limits and defaults, remarks with format hints and
// replace lists, enumeration items.
JsonValue Parameter(int command, int index) {
  JsonValue parameter;
  // The number counts from 1, so index 0 gives PARA1 and index 29 gives PARA30; names are unique
  // within a command but repeat from one command to the next.
  const std::string number = std::to_string(index + 1);
  parameter["m_szMMLName"] = "PARA" + number;
  parameter["m_szDisplayName"] = "Parameter " + number + " of object " + std::to_string(command + 1);
  // The remainder picks the kind. With 30 parameters in a command, remainders 0 to 2 come up four
  // times (0, 9, 18 and 27 for the first) and the others three times.
  switch (index % 9) {
    case 0:
      parameter["m_nParaType"] = 0;
      // Indexes 9, 18 and 27 reach this case too, so the test leaves 1 to the first parameter
      // alone.
      parameter["m_nLocateKey"] = index == 0 ? 1 : 0;
      parameter["m_nMin"] = 0;
      parameter["m_nMax"] = 65535;
      break;
    case 1:
      parameter["m_nParaType"] = 1;
      parameter["m_szRemark"] = "Shown to operators. FORMAT:up to 32 characters]";
      break;
    case 2:
      parameter["m_nParaType"] = 3;
      parameter["m_nType"] = 3;
      parameter["m_aEnumValue"] = {"OFF", "ON", "AUTO"};
      parameter["m_aEnumName"] = {"Switched off", "Switched on", "Automatic"};
      // One flag for each entry of m_aEnumValue, in the same order: here the 1 falls on AUTO. The
      // three lists must keep the same length.
      parameter["m_aEnumDefault"] = {0, 0, 1};
      break;
    case 3:
      parameter["m_nParaType"] = 0;
      parameter["m_bMustGive"] = false;
      parameter["m_nMin"] = 1;
      parameter["m_nMax"] = 63;
      parameter["m_szDefault"] = "40";
      parameter["m_szRemark"] = "In dBm. Replace[MIN=1,MAX=63]";
      break;
    case 4:
      parameter["m_nParaType"] = 4;
      parameter["m_nType"] = 4;
      parameter["m_aEnumValue"] = {"CRITICAL", "MAJOR", "MINOR", "WARNING"};
      parameter["m_aEnumName"] = {"Critical", "Major", "Minor", "Warning"};
      // More than one flag may be set in this kind: CRITICAL and MAJOR both carry 1.
      parameter["m_aEnumDefault"] = {1, 1, 0, 0};
      break;
    case 5:
      parameter["m_nParaType"] = 5;
      parameter["m_bMustGive"] = false;
      break;
    case 6:
      parameter["m_nParaType"] = 6;
      parameter["m_szRemark"] = "FORMAT:hexadecimal, as 1A2B]";
      break;
    case 7:
      // This case sees indexes 7, 16 and 25, whose parity alternates: 7 and 25 give type 8, 16
      // gives type 7. The remark below repeats the test so that its format goes with the type.
      parameter["m_nParaType"] = index % 2 == 0 ? 7 : 8;
      parameter["m_bMustGive"] = false;
      parameter["m_szRemark"] = index % 2 == 0 ? "FORMAT:YYYY-MM-DD]" : "FORMAT:HH:MM]";
      break;
    default:
      parameter["m_nParaType"] = 9;
      break;
  }
  return parameter;
}

}  // namespace

std::string GeneratedDefinitions(int nCommands, int indent) {
  JsonValue file;
  JsonValue& commands = file["commands"];
  // Made an array before the loop, so that a count of 0 still writes an empty list instead of
  // null.
  commands = JsonValue::array();
  for (int command = 0; command < nCommands; ++command) {
    JsonValue record;
    record["m_szCmdName"] = "ADD OBJ" + std::to_string(command + 1);
    record["m_szCmdDisplayName"] = "Add object " + std::to_string(command + 1);
    // This reference points into record. No field is added to record after it is taken, and it is
    // not used once record has been moved into the list.
    JsonValue& parameters = record["m_aParas"];
    parameters = JsonValue::array();
    for (int index = 0; index < 30; ++index) parameters.push_back(Parameter(command, index));
    commands.push_back(std::move(record));
  }
  // A negative indent puts everything on one line, while 0 would still break lines.
  return file.dump(indent);
}

}  // namespace bench
