// A command built from arbitrary records, written again and again while
// arbitrary public members of it and of its parameters are written in
// between, as a host may. Properties: each text is what a copy of the
// command, which has kept nothing of earlier texts, writes, and the command
// is ready exactly when the copy is.
#include <cstdlib>
#include <string_view>
#include <utility>

#include "fuzz/FuzzInput.h"
#include "mmlkit.h"

namespace {

// The count is drawn modulo 13, so a command starts with 0 to 12 parameters.
constexpr int kMaxParameters = 12;
constexpr int kMaxWrites = 64;

CString TextOf(CFuzzInput& input) { return CString(input.Text()); }

// Draws the fields in a fixed order. When the input runs out, numbers read as 0 and texts as
// empty, so even a short input gives a complete record. The caller hands the result to the
// command's array.
SParaItem* Record(CFuzzInput& input) {
  auto* record = new SParaItem();
  // Gives 0 to 10, so a record can also carry 2 and 10, codes that case 15 of Write leaves out.
  const std::uint8_t type = input.Number<std::uint8_t>() % 11;
  // One byte carries the switches and the item count: 0x51 sets bit 0 (must give) and bit 4
  // (locate key), and its top two bits ask for one enumeration item.
  const std::uint8_t flags = input.Number<std::uint8_t>();
  record->m_nType = type;
  record->m_nParaType = type;
  record->m_bMustGive = flags & 1;
  record->m_bConstant = (flags >> 1) & 1;
  record->m_bNoQuote = (flags >> 2) & 1;
  record->m_bModified = (flags >> 3) & 1;
  record->m_nLocateKey = (flags >> 4) & 1;
  // Both limits are signed bytes drawn independently, so they range from -128 to 127 and the lower
  // may exceed the upper.
  record->m_nMin = input.Number<std::int8_t>();
  record->m_nMax = input.Number<std::int8_t>();
  record->m_szMMLName = TextOf(input);
  record->m_szDisplayName = TextOf(input);
  record->m_szDefault = TextOf(input);
  record->m_szRemark = TextOf(input);
  record->m_szConstValue = TextOf(input);
  if ((flags >> 5) & 1) record->m_szEventSubscribe = "EVENT_ID=E";
  const int items = (flags >> 6) & 3;
  for (int i = 0; i < items; ++i) {
    // Value, name and default are added together, which keeps the three lists the same length at
    // this point; case 21 can later lengthen the values alone.
    record->m_aEnumValue.Add(TextOf(input));
    record->m_aEnumName.Add(TextOf(input));
    record->m_aEnumDefault.Add(input.Number<std::uint8_t>() % 3);
  }
  return record;
}

// A text of the parameter's class, or null.
CTextPara* TextPara(CParaItem* item) { return dynamic_cast<CTextPara*>(item); }

// Makes one change per call, mostly straight to public members, so the next comparison shows
// whether cmd noticed it. The first byte picks the change and the second is its argument; further
// bytes are read only as needed.
void Write(CCmd& cmd, CFuzzInput& input) {
  const std::uint8_t what = input.Number<std::uint8_t>();
  const std::uint8_t value = input.Number<std::uint8_t>();
  // A command can start empty or lose its last parameter through case 25. Returning here also
  // keeps the modulo below from dividing by zero.
  if (cmd.GetParaCount() == 0) {
    cmd.m_szCmdName = TextOf(input);
    return;
  }
  const int index = input.Number<std::uint8_t>() % cmd.GetParaCount();
  CParaItem* item = cmd.m_aParas.GetAt(index);
  if (item == nullptr) return;
  // The casts go by the object's real class, not by m_nParaType, which case 15 may have changed.
  CTextPara* text = TextPara(item);
  auto* date = dynamic_cast<CDTPara*>(item);
  auto* list = dynamic_cast<CListPara*>(item);
  switch (what % 33) {
    case 0:
      if (text != nullptr) text->m_szRealValue = TextOf(input);
      break;
    case 1:
      if (text != nullptr && !text->m_szRealValue.IsEmpty()) {
        // Changes one character in place, so the length stays the same and only the content tells
        // the new text from the old.
        text->m_szRealValue.SetAt(value % text->m_szRealValue.GetLength(), static_cast<char>(input.Number<char>()));
      }
      break;
    case 2:
      if (text != nullptr) text->m_szRealValue += TextOf(input);
      break;
    case 3:
      if (text != nullptr && !text->m_szRealValue.IsEmpty()) {
        const int length = text->m_szRealValue.GetLength();
        // Setting the lowest bit keeps the character from being NUL, so the text still fills the
        // length given to ReleaseBuffer.
        text->m_szRealValue.GetBuffer(length)[value % length] = static_cast<char>(input.Number<char>() | 1);
        text->m_szRealValue.ReleaseBuffer(length);
      }
      break;
    case 4:
      item->m_szMMLName = TextOf(input);
      break;
    case 5:
      if (!item->m_szMMLName.IsEmpty()) item->m_szMMLName.SetAt(value % item->m_szMMLName.GetLength(), 'N');
      break;
    case 6:
      item->m_szRemark = TextOf(input);
      break;
    case 7:
      if (!item->m_szRemark.IsEmpty())
        item->m_szRemark.SetAt(value % item->m_szRemark.GetLength(), input.Number<char>());
      break;
    case 8:
      item->m_szConstValue = TextOf(input);
      break;
    case 9:
      item->m_bConstant = value & 1;
      break;
    case 10:
      item->m_bValid = value & 1;
      break;
    case 11:
      item->m_bNoQuote = value & 1;
      break;
    case 12:
      item->m_bModified = value % 3;
      break;
    case 13:
      item->m_bMustGive = value & 1;
      break;
    case 14:
      item->m_AttributeItem.m_nLocateKey = value % 3;
      break;
    case 15: {
      // Only codes that select a class: a copy leaves out a parameter of
      // any other.
      static const int kCodes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
      item->m_nParaType = kCodes[value % 9];
      break;
    }
    case 16:
      item->m_AttributeItem.m_nMin = static_cast<std::int8_t>(value);
      break;
    case 17:
      item->m_AttributeItem.m_nMax = static_cast<std::int8_t>(value);
      break;
    case 18:
      if (date == nullptr) break;
      if (value & 1) {
        // Month 0 and days a month lacks can come up, so invalid dates are tried too: value 13
        // gives month 0 and hour 13.
        date->m_dtValue.SetDateTime(1900 + input.Number<std::uint8_t>(), value % 13, input.Number<std::uint8_t>() % 32,
                                    value % 24, input.Number<std::uint8_t>() % 60, 0);
      } else if (value & 2) {
        date->m_dtValue.SetStatus(static_cast<COleDateTime::DateTimeStatus>(value % 3));
      } else {
        // Writes the day number directly, in sixteenths of a day (90 minutes), and leaves the
        // status as it was; 8 gives 0.5, which is noon.
        date->m_dtValue.m_dt = input.Number<std::int32_t>() / 16.0;
      }
      break;
    case 19:
      if (list == nullptr) break;
      if (value & 1) {
        // Appending can leave more states than the enumeration has items.
        list->m_arrRealValue.Add(value % 3);
      } else if (!list->m_arrRealValue.IsEmpty()) {
        list->m_arrRealValue.SetAt(value % list->m_arrRealValue.GetSize(), input.Number<std::uint8_t>() % 3);
      }
      break;
    case 20:
      if (list != nullptr && !list->m_arrRealValue.IsEmpty()) {
        // Flips the state through a reference: 0 and 1 change places, and 2 becomes 3.
        list->m_arrRealValue.ElementAt(value % list->m_arrRealValue.GetSize()) ^= 1;
      }
      break;
    case 21: {
      CStringArray& values = item->m_AttributeItem.m_aEnumValue;
      if (value & 1 || values.IsEmpty()) {
        values.Add(TextOf(input));
      } else if (value & 2) {
        values.SetAt(value % values.GetSize(), TextOf(input));
      } else {
        values.ElementAt(value % values.GetSize()) += TextOf(input);
      }
      break;
    }
    case 22:
      item->m_AttributeItem.m_szEventSubscribe = value & 1 ? "EVENT_ID=E" : "";
      break;
    case 23: {
      CStringArray values;
      values.Add(TextOf(input));
      cmd.SetParaValue(item->m_AttributeItem.m_szDisplayName, values);
      break;
    }
    case 24: {
      // Replaced by a copy, which may take the old one's address.
      CParaItem* copy = item->CreateCopy();
      delete item;
      cmd.m_aParas.SetAt(index, copy);
      break;
    }
    case 25:
      // The array holds plain pointers, so the object is deleted before its slot goes. The
      // pointers cast from item dangle from here on, and the case ends without using them.
      delete item;
      cmd.m_aParas.RemoveAt(index);
      break;
    case 26: {
      CStringTable table = AfxGetHostStringTable();
      // The keyword becomes 0 to 9 letters R, so its length changes without any member of the
      // command being written. The table stays changed for later rounds.
      table[IDS_REPLACE_KEYWORD] = CString('R', value % 10);
      AfxSetHostStringTable(table);
      break;
    }
    case 27:
      item->m_AttributeItem.m_szDefault = TextOf(input);
      break;
    case 28: {
      CString moved = TextOf(input);
      if (text != nullptr) {
        text->m_szRealValue = std::move(moved);
      } else {
        item->m_szMMLName = std::move(moved);
      }
      break;
    }
    case 29: {
      // Moved from, which leaves the empty text behind.
      CString& from = text != nullptr ? text->m_szRealValue : item->m_szRemark;
      CString taken(std::move(from));
      break;
    }
    case 30:
      (value & 1 ? item->m_szRemark : item->m_szConstValue) = CString();
      break;
    case 31:
      // Written through a buffer that stays locked while both are asked.
      if (text != nullptr && !text->m_szRealValue.IsEmpty()) {
        const int length = text->m_szRealValue.GetLength();
        text->m_szRealValue.GetBuffer(length)[value % length] = static_cast<char>(input.Number<char>() | 1);
        // The character is already written but ReleaseBuffer has not been called, so both answers
        // must reflect a text changed through the open pointer.
        if (cmd.IsAllParaReady() != CCmd(cmd).IsAllParaReady()) std::abort();
        if (cmd.Format() != CCmd(cmd).Format()) std::abort();
        text->m_szRealValue.ReleaseBuffer(length);
      }
      break;
    case 32: {
      // Replaced through the array's elements handed out.
      CParaItem* copy = item->CreateCopy();
      delete item;
      // Stores through the raw element pointer, so no setter of the array is called and its size
      // stays the same.
      cmd.m_aParas.GetData()[index] = copy;
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzInput input(data, size);
  // The table is shared by the whole process, and case 26 may replace it, so each run starts by
  // setting it afresh.
  AfxSetHostStringTable(CStringTable{{IDS_REPLACE_KEYWORD, "Replace"}});
  SCmd rec;
  rec.m_szCmdName = "SET";
  const int parameters = input.Number<std::uint8_t>() % (kMaxParameters + 1);
  for (int i = 0; i < parameters; ++i) {
    SParaItem* record = Record(input);
    rec.m_aParas.Add(record);
  }
  CCmd cmd(rec);
  for (int write = 0; write < kMaxWrites && !input.Empty(); ++write) {
    // Readiness is asked both before and after a text is written.
    if (cmd.IsAllParaReady() != CCmd(cmd).IsAllParaReady()) std::abort();
    // The right side is a temporary copy made for this one call, while cmd lives through all
    // rounds and may reuse earlier work.
    if (cmd.Format() != CCmd(cmd).Format()) std::abort();
    if (cmd.IsAllParaReady() != CCmd(cmd).IsAllParaReady()) std::abort();
    Write(cmd, input);
  }
  // The loop compares before it writes, so the last change is checked only here.
  if (cmd.Format() != CCmd(cmd).Format()) std::abort();
  AfxSetHostStringTable(CStringTable());
  return 0;
}
