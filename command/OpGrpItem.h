// Operation groups: a named set of operations and commands, each under a key
// that the host chooses. The host's record SOpGrpItem holds command records;
// COpGrpItem holds the same group with every command built as a CCmd.
#pragma once

#include "command/Cmd.h"
#include "platform/afx.h"

// Copied by the library, never interpreted.
struct tagOPERATION {
  CString m_szOpText1;
  int m_nOpData1 = 0xFFFF;
  CString m_szOpText2;
  int m_nOpData2 = 0;
};

// Filled by the host; both sides compile this declaration.
struct AFX_EXT_CLASS SOpGrpItem {
  CString m_szGroupName;
  CMap<DWORD, DWORD, tagOPERATION, tagOPERATION&> m_mapOperation;
  CMap<DWORD, DWORD, SCmd, SCmd&> m_mapCmd;
};

// Hosts compile the record into their own code: its layout on the 32-bit
// target is the same in every build for it (Windows and Linux alike).
static_assert(sizeof(void*) != 4 || sizeof(SOpGrpItem) == 52, "SOpGrpItem keeps its 32-bit layout");

// Owns its operations and commands; every copy is deep.
class AFX_EXT_CLASS COpGrpItem {
 public:
  COpGrpItem() = default;
  explicit COpGrpItem(const SOpGrpItem& rec);
  COpGrpItem(const COpGrpItem& other) = default;
  virtual ~COpGrpItem() = default;

  COpGrpItem& operator=(const COpGrpItem& other);
  COpGrpItem& operator=(const SOpGrpItem& rec);

  void RemoveAllItems();

  CString m_szGroupName;
  CMap<DWORD, DWORD, tagOPERATION, tagOPERATION&> m_mapOperation;
  CMap<DWORD, DWORD, CCmd, CCmd&> m_mapCmd;

 private:
  void FillFrom(const SOpGrpItem& rec);
  // Exchanges every member without allocating.
  void Swap(COpGrpItem& other) noexcept;
};
