// The reference command of the benchmarks: 32 parameters of every kind, with
// limits, replace lists and remarks of realistic length, and the values a
// user would give them. Larger commands repeat the 32 under new names.
#pragma once

#include <string>
#include <vector>

#include "command/Cmd.h"

namespace bench {

constexpr int kReferenceParaCount = 32;

// A parameter's display name and the values that are set under it.
struct NamedValue {
  std::string displayName;
  CStringArray values;
};

// The record of a command with nParaCount parameters.
SCmd ReferenceRecord(int nParaCount = kReferenceParaCount);
// The values that GiveValues sets, in parameter order; the two parameters
// with an Equal rule have none.
std::vector<NamedValue> ReferenceValues(int nParaCount = kReferenceParaCount);
// Sets every value of ReferenceValues by name; false when a name matched no
// parameter or a parameter refused its value.
bool GiveValues(CCmd& cmd, const std::vector<NamedValue>& values);

// The floor of Format(): the MML names and values of the parameters that
// Format writes, formatted beforehand, and their text joined into one
// buffer reserved at its final length.
struct Piece {
  CString name;
  CString value;
};
std::vector<Piece> PreformattedPieces(CCmd& cmd);
CString FloorText(const CString& cmdName, const std::vector<Piece>& pieces);

}  // namespace bench
