// The reference command's parameters, as a host would describe them.
#include "bench/ReferenceCommand.h"

#include <initializer_list>

namespace bench {
namespace {

// One choice of an enumerated parameter. ReferenceRecord copies value into m_aEnumValue and name
// into m_aEnumName at the same index, and the values a Definition gives for such a parameter are
// spelled like name: BAND is given "GSM 1800", not "GSM1800".
struct Item {
  const char* value;
  const char* name;
};

// One row of the table, from which both the parameter's record and the value set on it are built.
// The initializer_list members only point at their arrays; these live as long as kDefinitions
// because the rows are initialized in place as a static aggregate. A Definition assembled in a
// local variable and copied out would be left pointing at dead arrays.
struct Definition {
  int type;
  const char* mmlName;
  const char* displayName;
  int mustGive;
  // Both limits are filled in for the rows of type 0; the rows of other types leave them at 0.
  int minimum;
  int maximum;
  // Either empty, a plain value, or a rule that starts with "Equal"; GiveValues recognises the
  // rule by that word.
  const char* defaultText;
  const char* remark;
  std::initializer_list<const char*> values;  // given by name; none for the two rules
  std::initializer_list<Item> items;
  // One state per entry of items, in the same order; empty when items is. The rows of type 3 set
  // exactly one state to 1, those of type 4 set several.
  std::initializer_list<DWORD> defaults;
};

// The order of the rows matters: Place turns a parameter's position into an index here, so moving
// a row changes which parameters a shorter command samples. With 8 parameters the rows taken are
// 0, 4, 8 and so on up to 28, that is CELLID, BCCH, TIMER, CELLNAME, DESC, BAND, FEATURES and
// STARTTIME.
const Definition kDefinitions[] = {
    {0,
     "CELLID",
     "Cell ID",
     1,
     0,
     65535,
     "",
     "Identity of the cell, unique within its base station controller.",
     {"1201"},
     {},
     {}},
    {0,
     "LAC",
     "Location area code",
     1,
     1,
     65533,
     "",
     "Location area code of the cell as broadcast on the BCCH; 0 and 65534 are reserved.",
     {"4100"},
     {},
     {}},
    {0,
     "MCC",
     "Mobile country code",
     0,
     0,
     999,
     "460",
     "Mobile country code of the network that serves the cell.",
     {"460"},
     {},
     {}},
    {0, "MNC", "Mobile network code", 0, 0, 999, "", "Mobile network code, two or three digits.", {"1"}, {}, {}},
    {0,
     "BCCH",
     "BCCH frequency",
     0,
     0,
     1023,
     "",
     "Absolute radio frequency channel number of the BCCH carrier.",
     {"96"},
     {},
     {}},
    {0,
     "BSIC",
     "Base station identity code",
     0,
     0,
     63,
     "",
     "Network colour code and base station colour code.",
     {"27"},
     {},
     {}},
    {0,
     "TXPWR",
     "Transmit power",
     0,
     0,
     50,
     "30",
     "Transmit power of every carrier, in dBm. Replace[LOW=10, MID=30, HIGH=43] Applies to all TRXs of the cell.",
     {"MID"},
     {},
     {}},
    {0,
     "HOTHRES",
     "Handover threshold",
     0,
     0,
     63,
     "",
     "Level below which a handover is started. Replace[OFF=0, WEAK=20, NORMAL=35, STRONG=50] See the radio guide.",
     {"NORMAL"},
     {},
     {}},
    {0,
     "TIMER",
     "Paging timer",
     0,
     1,
     255,
     "60",
     "Periodic location update timer, in units of six minutes.",
     {"60"},
     {},
     {}},
    {0,
     "CRO",
     "Cell reselect offset",
     0,
     0,
     63,
     "",
     "Offset added to the reselection criterion. Replace[NONE=0, SMALL=5, LARGE=20]",
     {"SMALL"},
     {},
     {}},
    {0,
     "NCELLID",
     "Neighbour cell ID",
     0,
     0,
     65535,
     "Equal to Cell ID",
     "Identity of the neighbour cell; the same as the cell's own unless given.",
     {},
     {},
     {}},
    {0,
     "NLAC",
     "Neighbour LAC",
     0,
     1,
     65533,
     "Equal to location area code",
     "Location area of the neighbour cell; the same as the cell's own unless given.",
     {},
     {},
     {}},
    {1,
     "CELLNAME",
     "Cell name",
     1,
     0,
     0,
     "",
     "Name of the cell as shown to operators, up to 64 characters.",
     {"Shanghai North Gate 01"},
     {},
     {}},
    {1, "SITENAME", "Site name", 0, 0, 0, "", "Name of the site that hosts the cell.", {"Pudong Tower"}, {}, {}},
    {1, "VENDOR", "Vendor", 0, 0, 0, "", "Equipment vendor, for inventory only.", {"ACME"}, {}, {}},
    {1, "OPNAME", "Operator name", 0, 0, 0, "", "Name of the network operator.", {"Example Mobile"}, {}, {}},
    {1,
     "DESC",
     "Description",
     0,
     0,
     0,
     "",
     "Free text kept with the cell's data.",
     {"Rooftop macro, sector A"},
     {},
     {}},
    {1, "CONTACT", "Contact", 0, 0, 0, "", "Who to call about the site.", {"noc@example.net"}, {}, {}},
    {1, "AREA", "Area", 0, 0, 0, "", "Planning area of the cell.", {"Downtown"}, {}, {}},
    {1, "LABEL", "Label", 0, 0, 0, "", "Short label printed on the site plan.", {"L1-B"}, {}, {}},
    {3,
     "BAND",
     "Frequency band",
     1,
     0,
     0,
     "",
     "Frequency band of the cell's carriers.",
     {"GSM 1800"},
     {{"GSM900", "GSM 900"},
      {"GSM1800", "GSM 1800"},
      {"GSM850", "GSM 850"},
      {"PCS1900", "PCS 1900"},
      {"EGSM", "Extended GSM"},
      {"RGSM", "Railway GSM"}},
     {1, 0, 0, 0, 0, 0}},
    {3,
     "CELLTYPE",
     "Cell type",
     0,
     0,
     0,
     "",
     "Kind of coverage the cell gives.",
     {"Micro cell"},
     {{"MACRO", "Macro cell"},
      {"MICRO", "Micro cell"},
      {"PICO", "Pico cell"},
      {"FEMTO", "Femto cell"},
      {"INDOOR", "Indoor"},
      {"OUTDOOR", "Outdoor"}},
     {1, 0, 0, 0, 0, 0}},
    {3,
     "STATE",
     "Administrative state",
     0,
     0,
     0,
     "",
     "State in which the cell is put after the command.",
     {"Unlocked"},
     {{"LOCKED", "Locked"},
      {"UNLOCKED", "Unlocked"},
      {"SHUTDOWN", "Shutting down"},
      {"TEST", "Test"},
      {"STANDBY", "Standby"},
      {"AUTO", "Automatic"}},
     {0, 1, 0, 0, 0, 0}},
    {3,
     "CODEC",
     "Speech codec",
     0,
     0,
     0,
     "",
     "Speech codec preferred for calls in the cell.",
     {"AMR full rate", "Full rate"},
     {{"FR", "Full rate"},
      {"HR", "Half rate"},
      {"EFR", "Enhanced full rate"},
      {"AMRFR", "AMR full rate"},
      {"AMRHR", "AMR half rate"},
      {"AMRWB", "AMR wideband"}},
     {1, 0, 0, 0, 0, 0}},
    {4,
     "FEATURES",
     "Features",
     0,
     0,
     0,
     "",
     "Radio features switched on or off in the cell.",
     {"Hopping", "Power control", "Dual band", "Discontinuous transmission"},
     {{"HOP", "Hopping"},
      {"DTX", "Discontinuous transmission"},
      {"PWRC", "Power control"},
      {"DRX", "Discontinuous reception"},
      {"EXT", "Extended cell"},
      {"CONC", "Concentric cell"},
      {"IUO", "Intelligent underlay"},
      {"DUAL", "Dual band"}},
     {0, 1, 1, 0, 0, 0, 0, 0}},
    {4,
     "ALARMS",
     "Alarm mask",
     0,
     0,
     0,
     "",
     "Alarms that the cell reports; the others are masked.",
     {"Power", "Link", "Door"},
     {{"LINK", "Link"},
      {"POWER", "Power"},
      {"TEMP", "Temperature"},
      {"DOOR", "Door"},
      {"FAN", "Fan"},
      {"CLOCK", "Clock"},
      {"VSWR", "VSWR"},
      {"GPS", "GPS"}},
     {1, 1, 1, 0, 0, 0, 0, 0}},
    {7, "STARTDATE", "Start date", 0, 0, 0, "", "First day on which the cell carries traffic.", {"2024-05-01"}, {}, {}},
    {7, "ENDDATE", "End date", 0, 0, 0, "", "Last day of the trial period.", {"2025-12-31"}, {}, {}},
    {8, "STARTTIME", "Start time", 0, 0, 0, "", "Time of day at which the busy hour starts.", {"08:30"}, {}, {}},
    {8, "ENDTIME", "End time", 0, 0, 0, "", "Time of day at which the busy hour ends.", {"22:45"}, {}, {}},
    {9,
     "OMCIP",
     "OMC address",
     0,
     0,
     0,
     "",
     "Address of the operation and maintenance centre.",
     {"10.20.30.40"},
     {},
     {}},
    {6, "MASK", "Hexadecimal mask", 0, 0, 0, "", "Mask of the test loops, in hexadecimal.", {"1F2E"}, {}, {}},
};
// Place computes its indexes from kReferenceParaCount alone, so a table of another size would be
// read past its end or never be used in full.
static_assert(sizeof(kDefinitions) / sizeof(kDefinitions[0]) == kReferenceParaCount, "32 parameters");

// The names of the repeat nRepeat: the first keeps the reference names.
std::string Suffixed(const char* name, int nRepeat, const char* separator) {
  // Numbering starts at 2 for the first copy: repeat 1 of "CELLID" with "_" gives "CELLID_2". The
  // names must stay distinct because GiveValues finds parameters by display name.
  return nRepeat == 0 ? std::string(name) : std::string(name) + separator + std::to_string(nRepeat + 1);
}

// Which definition stands at a position, and in which repeat: a command
// shorter than the reference takes an even sample of it, a longer one
// repeats it under new names.
struct Placement {
  // Index into kDefinitions, from 0 to 31.
  int definition;
  int repeat;
};

// The product comes before the integer division; position / nParaCount on its own would always be
// 0. In the sampling branch the step is greater than one row, so no row is taken twice. In a
// longer command, position 70 gives row 70 % 32 = 6 and repeat 70 / 32 = 2, which is "TXPWR_3".
// The callers' loops do not run for a count of 0, so the division never sees it.
Placement Place(int position, int nParaCount) {
  if (nParaCount < kReferenceParaCount) return {position * kReferenceParaCount / nParaCount, 0};
  return {position % kReferenceParaCount, position / kReferenceParaCount};
}

}  // namespace

// Walks the positions through Place and copies each row into a new SParaItem. Only the two names
// change between repeats; defaults and remarks are copied as they stand, so the rule of
// "NCELLID_2" still reads "Equal to Cell ID".
SCmd ReferenceRecord(int nParaCount) {
  SCmd rec;
  rec.m_szCmdName = "ADD GCELL";
  rec.m_szCmdDisplayName = "&Add GSM Cell";
  for (int position = 0; position < nParaCount; ++position) {
    const Placement placement = Place(position, nParaCount);
    const Definition& definition = kDefinitions[placement.definition];
    SParaItem* record = new SParaItem();
    record->m_nType = definition.type;
    record->m_nParaType = definition.type;
    // The string from Suffixed is a temporary that lasts to the end of the statement, long enough
    // for the assignment to read its characters.
    record->m_szMMLName = Suffixed(definition.mmlName, placement.repeat, "_").c_str();
    record->m_szDisplayName = Suffixed(definition.displayName, placement.repeat, " ").c_str();
    record->m_bMustGive = definition.mustGive;
    record->m_nMin = definition.minimum;
    record->m_nMax = definition.maximum;
    record->m_szDefault = definition.defaultText;
    record->m_szRemark = definition.remark;
    for (const Item& item : definition.items) {
      record->m_aEnumValue.Add(CString(item.value));
      record->m_aEnumName.Add(CString(item.name));
    }
    // Added in table order, so that state i belongs to the enumeration entry i added above.
    for (const DWORD state : definition.defaults) record->m_aEnumDefault.Add(state);
    rec.m_aParas.Add(record);
  }
  return rec;
}

// Uses the same Place and the same " " separator as ReferenceRecord; if the two differed, the
// names here would match no parameter of the command.
std::vector<NamedValue> ReferenceValues(int nParaCount) {
  std::vector<NamedValue> values;
  for (int position = 0; position < nParaCount; ++position) {
    const Placement placement = Place(position, nParaCount);
    const Definition& definition = kDefinitions[placement.definition];
    // Skipped rows make the result shorter than the command: 32 parameters give 30 values, and
    // entry 10 is CELLNAME, which stands at position 12. An index into the result is therefore not
    // a parameter position.
    if (definition.values.size() == 0) continue;
    NamedValue named{Suffixed(definition.displayName, placement.repeat, " "), CStringArray()};
    for (const char* value : definition.values) named.values.Add(CString(value));
    values.push_back(named);
  }
  return values;
}

// Checks twice: the result of each SetParaValue, then the modified mark of each parameter. The
// second pass also notices a parameter for which the list held no value at all.
bool GiveValues(CCmd& cmd, const std::vector<NamedValue>& values) {
  bool given = true;
  for (const NamedValue& value : values) {
    // The call stands left of &&, so the remaining values are still set after one has failed.
    given = cmd.SetParaValue(value.displayName.c_str(), value.values) == 1 && given;
  }
  // A parameter is marked modified only when it stored its value; the two
  // with an Equal rule are given none.
  for (int i = 0; i < cmd.GetParaCount(); ++i) {
    const CParaItem* item = cmd.GetParaArray().GetAt(i);
    // Find gives the position of the word or -1, so a rule at the very start of the default,
    // position 0, counts as found.
    const bool rule = item->m_AttributeItem.m_szDefault.Find("Equal") >= 0;
    if (!rule && item->m_bModified != 1) given = false;
  }
  return given;
}

// Does the costly part of Format ahead of time, so that FloorText is left with joining. The
// selection and the order must agree with CCmd::Format, since the instruction count program
// compares the two texts before it measures.
std::vector<Piece> PreformattedPieces(CCmd& cmd) {
  std::vector<Piece> pieces;
  for (int i = 0; i < cmd.GetParaCount(); ++i) {
    CParaItem* item = cmd.m_aParas.GetAt(i);
    // An unmodified parameter is still considered when it is mandatory, constant or a locate key.
    if (!(item->m_bModified == 1 || item->IsMustGive() || item->IsConstant() || item->IsLocateKey())) continue;
    CString value = item->Format(0);
    // The same string is passed as source and result. The test for emptiness comes afterwards, so
    // the final text decides whether the parameter is written.
    item->GetReplaceValue(value, value);
    if (!value.IsEmpty()) pieces.push_back({item->GetMMLName(), value});
  }
  return pieces;
}

// Joins the pieces as NAME:P1=V1,P2=V2; and writes "NAME:;" when there are none.
CString FloorText(const CString& cmdName, const std::vector<Piece>& pieces) {
  // The 2 stands for the colon and the closing semicolon.
  int length = cmdName.GetLength() + 2;
  // Each piece counts an equals sign and a comma, though the first has no comma, so the sum is one
  // more than the text needs. "ADD GCELL" with CELLID=1201 reserves 9 + 2 + 6 + 4 + 2 = 23 for 22
  // characters; the appends then stay within the reserved length.
  for (const Piece& piece : pieces) length += piece.name.GetLength() + piece.value.GetLength() + 2;
  CString text;
  text.Reserve(length);
  text.Append(cmdName.View());
  text += ':';
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += ',';
    text.Append(pieces[i].name.View());
    text += '=';
    text.Append(pieces[i].value.View());
  }
  text += ';';
  return text;
}

}  // namespace bench
