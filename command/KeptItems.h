// What a command keeps between calls: its parameters by name, from its first
// look-up on; the definition texts found safe, each position's replace list,
// and the text that Format wrote last with, per parameter, where its item
// stands and what it was written from. A command written once keeps none of
// the latter; from its second text on it keeps what the next text and
// readiness can reuse. Nothing kept is shared: a copy starts
// with nothing, and what is kept belongs to its command alone, so that
// commands on different threads share no state.
#pragma once

#include <memory>
#include <string_view>

#include "command/ParaIndex.h"
#include "platform/afx.h"

class CCmd;

class AFX_EXT_CLASS CKeptItems {
 public:
  CKeptItems() noexcept;
  CKeptItems(const CKeptItems& other) noexcept;
  CKeptItems& operator=(const CKeptItems& other) noexcept;
  ~CKeptItems();

  // Whether the command's name, and every selected parameter's MML name and
  // constant value, are safe.
  bool AreSafe(const CCmd& cmd);
  // Whether a command that passed m_bNotReady is ready. The definition
  // texts are all checked before any parameter is asked, so that a host's
  // Format is never called for a command whose definition texts are unsafe.
  bool IsReady(CCmd& cmd);
  // The command's MML text; empty when AreSafe fails.
  CString Format(CCmd& cmd);
  // The first parameter of paras whose display name, trimmed, is name,
  // trimmed, and that is not constant; null when there is none.
  CParaItem* Find(const CParaItemArray& paras, std::string_view name) { return m_index.Find(paras, name); }
  // Drops the index of the parameters by name.
  void ResetIndex() noexcept { m_index.Reset(); }

 private:
  class CStore;
  CParaIndex m_index;
  std::unique_ptr<CStore> m_store;
  // Whether a text was written without a store: the next one makes it.
  bool m_bWrittenOnce = false;
};
