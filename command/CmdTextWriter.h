// The writer of a command's MML text, which Format and the items a command
// keeps between calls share.
#pragma once

#include <string_view>
#include <utility>

#include "command/Cmd.h"

// Every command text is written into one buffer: each written parameter's
// name, "=" and value go in place, and the value replacement rewrites the
// value where it stands, so that no text is made per parameter.
class CCmdTextWriter {
 public:
  // Room reserved per parameter for its value, beyond its name and the
  // delimiters: most MML values are shorter, and a longer text grows the
  // buffer geometrically, so that writing a command allocates once or twice.
  static constexpr int kTypicalValueLength = 16;
  // Room reserved beyond the length of the command's last text, for values
  // that have grown since.
  static constexpr int kGrownValueRoom = 2 * kTypicalValueLength;

  // With last, the command's last text, room for that text again.
  explicit CCmdTextWriter(const CCmd& cmd, const CString* last = nullptr) {
    int length = 0;
    if (last != nullptr) {
      length = last->GetLength() + kGrownValueRoom;
    } else {
      // Room for every parameter, written or not: counting is cheaper than
      // asking each one whether it is written.
      length = cmd.m_szCmdName.GetLength() + 2;
      for (int i = 0; i < cmd.m_aParas.GetSize(); ++i) {
        const CParaItem* item = cmd.m_aParas.GetAt(i);
        if (item != nullptr) length += item->GetMMLName().GetLength() + 2 + kTypicalValueLength;
      }
    }
    m_text.Reserve(length);
    m_text.Append(cmd.m_szCmdName.View());
    m_text += ':';
  }

  // Starts the item of item; its value is appended to Text() next.
  void BeginItem(const CParaItem& item) {
    m_itemStart = m_text.GetLength();
    if (m_written) m_text += ',';
    m_nameStart = m_text.GetLength();
    m_text.Append(item.GetMMLName().View());
    m_text += '=';
    m_valueStart = m_text.GetLength();
  }
  CString& Text() { return m_text; }
  // The value of the item that EndItem kept last, or, before EndItem, the
  // value appended for the item begun.
  std::string_view Value() const { return m_text.View().substr(static_cast<std::size_t>(m_valueStart)); }
  // Replaces the value, then keeps the item when its value is not empty;
  // returns whether it was kept.
  bool EndItem(CParaItem& item) {
    item.ReplaceTrailingValue(m_text, m_valueStart);
    return KeepItem();
  }
  // EndItem with the replace list that known last read for the item.
  bool EndItem(CParaItem& item, CReplaceList* known) {
    if (known == nullptr) return EndItem(item);
    item.ReplaceTrailingValue(m_text, m_valueStart, *known);
    return KeepItem();
  }
  // Where the item that EndItem kept last starts, and its length.
  int ItemOffset() const { return m_nameStart; }
  int ItemLength() const { return m_text.GetLength() - m_nameStart; }
  // Where the next item will start.
  int NextItemOffset() const { return m_text.GetLength() + (m_written ? 1 : 0); }
  // Appends items written before, which are one or more items joined.
  void AppendItems(std::string_view items) {
    if (m_written) m_text += ',';
    m_text.Append(items);
    m_written = true;
  }
  CString Finish() {
    m_text += ';';
    return std::move(m_text);
  }

 private:
  bool KeepItem() {
    if (m_text.GetLength() == m_valueStart) {
      m_text.Delete(m_itemStart, m_valueStart - m_itemStart);
      return false;
    }
    m_written = true;
    return true;
  }

  CString m_text;
  int m_itemStart = 0;
  int m_nameStart = 0;
  int m_valueStart = 0;
  bool m_written = false;
};
