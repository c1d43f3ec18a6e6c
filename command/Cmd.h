// One MML command: the host's record SCmd and the command object CCmd built
// from it, which owns typed parameters, sets and reads them by name, checks
// readiness, writes its MML text forms, copies by semantics and registers
// its parameters' event subscriptions with the host.
#pragma once

#include "command/KeptItems.h"
#include "model/ParaItemArray.h"
#include "model/ReplaceList.h"
#include "platform/afx.h"

// Filled by the host; both sides compile this declaration, so the field
// order and initial values are binding. Copies are deep: the parameter
// records are copied with the array. A copy that runs out of memory leaves
// the target as it was.
struct AFX_EXT_CLASS SCmd {
  SCmd() = default;
  SCmd(const SCmd& src) = default;
  SCmd& operator=(const SCmd& src);
  // Exchanges every field without allocating.
  void Swap(SCmd& other) noexcept;

  int m_bNotReady = 0;
  int m_nCmdData1 = 0;
  CString m_szCmdName;
  CString m_szCmdDisplayName;
  CString m_szCmdText1;
  int m_nCmdData2 = 0;
  CString m_szCmdText2;
  int m_nCmdData3 = 0;
  SParaItemArray m_aParas;
  int m_bNoDefault = 0;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SCmd) == 56, "SCmd keeps its 32-bit layout");

// Copies and assignments, from a command or from a record, give the strong
// guarantee: one that runs out of memory leaves the target as it was.
class AFX_EXT_CLASS CCmd {
 public:
  CCmd() = default;
  explicit CCmd(const SCmd& rec);
  CCmd(const CCmd& other) = default;
  virtual ~CCmd() = default;

  CCmd& operator=(const SCmd& rec);
  CCmd& operator=(const CCmd& other);

  CString GetCmdName() const { return m_szCmdName; }
  CString GetCmdDisplayName() const { return m_szCmdDisplayName; }
  int GetParaCount() const { return m_aParas.GetSize(); }
  const CParaItemArray& GetParaArray() const { return m_aParas; }

  // Parameter access by name: the first parameter whose display name matches
  // the given one, both trimmed; constant parameters match no name.
  int SetParaValue(const char* name, const CStringArray& values);
  int SetParaValue(const char* name, const char* value);
  int GetParaValue(const char* name, CStringArray& values) const;
  int GetParaValue(const char* name, CString& value) const;
  // The MML values of the selected items of an enumerated or bit-field
  // parameter; 0 and an empty array for any other parameter.
  int GetParaEnumVal(const char* name, CStringArray& values);
  void SetValuesFromParaArray(const CParaItemArray& source);

  int IsAllParaReady();
  int IsMustGiveParaReady();

  // MML text forms; none changes the command.
  CString Format();
  CString Format(CMapStringToString* values);
  CString Format1(CString& szParas);
  CString FormatKeyString();
  CString FormatMandatoryKeyString();
  CString GetRestrictDisplayValue() const;
  void CreateRestrictInfo(CStringArray& names);

  // Semantic copy and event registration with the host.
  CCmd CopyBySemantics();
  void RegisterEvent();
  void UnRegisterEvent();

  int m_bNotReady = 0;
  int m_nCmdData1 = -1;
  CString m_szCmdName;
  CString m_szCmdDisplayName;
  CString m_szCmdText2;
  CString m_szCmdText1;
  int m_nCmdData2 = -1;
  int m_nCmdData3 = 0;
  CParaItemArray m_aParas;
  int m_bNoDefault = 0;

 private:
  void Build(const SCmd& rec);
  // Exchanges every member without allocating.
  void Swap(CCmd& other) noexcept;
  // The first parameter that matches name, or null.
  CParaItem* FindPara(const char* name) const;
  // Whether the command writes the parameter when it has a value.
  static bool IsSelected(const CParaItem& item) {
    return item.m_bModified == 1 || item.IsMustGive() || item.IsConstant() || item.IsLocateKey();
  }
  // Whether a definition text that the command text carries as it stands
  // would end an item or the command early: the command's name (also with
  // an '='), a selected parameter's MML name (also with an '=' or a blank),
  // or a constant's value. Such a command writes no MML text and is never
  // ready.
  bool HasUnsafeDefinition() const;

  // What the command keeps between calls, so that it reads a text again
  // only once it has changed, and its parameters by name.
  friend class CKeptItems;
  mutable CKeptItems m_keptItems;
};
