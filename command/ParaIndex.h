// CParaIndex: a command's parameters by trimmed display name, so that a
// look-up by name takes the same time at any number of parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/ParaItemArray.h"

// Built on the first look-up and rebuilt when what it was made from has
// changed: the array (by its change stamp) or a display name (each is kept
// as a copy, which shares the name's block, and compared by address on
// every look-up). Constant flags are read on every look-up. An array that has
// handed out a reference to an element, and an index that cannot be built
// for lack of memory, are searched from the start instead. A copy starts
// without an index, since an index belongs to one array.
class AFX_EXT_CLASS CParaIndex {
 public:
  CParaIndex() noexcept;
  CParaIndex(const CParaIndex& other) noexcept;
  CParaIndex& operator=(const CParaIndex& other) noexcept;
  ~CParaIndex();

  // The first parameter of paras whose display name, trimmed, is name,
  // trimmed, and that is not constant; null when there is none.
  CParaItem* Find(const CParaItemArray& paras, std::string_view name);
  // Drops the index; the next look-up builds a new one.
  void Reset() noexcept;

 private:
  // The same answer from a scan of every parameter.
  static CParaItem* Scan(const CParaItemArray& paras, std::string_view trimmed);

  class CTable;
  std::unique_ptr<CTable> m_table;
};
