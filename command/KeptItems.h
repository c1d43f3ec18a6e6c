// What a command keeps between calls: the definition texts found safe, each
// position's replace list, and the text that Format wrote last with, per
// parameter, where its item stands and what it was written from. A command
// written once keeps nothing; from its second text on it keeps what the
// next text and readiness can reuse. Nothing kept is shared: a copy starts
// with nothing, and what is kept belongs to its command alone, so that
// commands on different threads share no state.
#pragma once

#include <memory>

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

 private:
  class CStore;
  std::unique_ptr<CStore> m_store;
  // Whether a text was written without a store: the next one makes it.
  bool m_bWrittenOnce = false;
};
