// CDTPara: the date (type code 7) and time (type code 8) parameter. It holds
// its value as a COleDateTime and writes it in three text forms: the MML form
// for commands, the display form for the host's list, and the transfer form
// handed over as strings.
#pragma once

#include <cstdint>

#include "model/ParaItem.h"
#include "platform/afx.h"

class AFX_EXT_CLASS CDTPara : public CParaItem {
 public:
  CDTPara() = default;
  explicit CDTPara(const CAttributeItem& def) : CParaItem(def) {}
  CDTPara(const CDTPara& src) = default;
  explicit CDTPara(const CDTPara* const src);
  ~CDTPara() override = default;
  CDTPara& operator=(const CDTPara& src);

  CString GetDisplayValue() override;
  CString Format(int nOmitDefault) override;
  void AppendFormat(CString& text, int nOmitDefault) override;
  int FillValue(const CStringArray& values) override;
  void SetValue(CStringArray& values) override;
  void Init() override;
  int HasGive() override;
  CParaItem* CreateCopy() const override { return new CDTPara(this); }
  bool IsReadyToWrite(Requirement requirement) override;
  const CWriterKey* GetWriterKey() const override;

  COleDateTime m_dtValue;
  // Constructed and copied with the parameter; nothing else reads it.
  COleDateTime m_dtOriginValue;

 private:
  // The MML form, "%#Y&%#m&%#d" for a date and "%#H&%#M" for a time, written
  // from the calendar fields without a format to read.
  void WriteMML(CString& text) const;
  // Whether the MML form is written, with its calendar fields read into
  // m_written: a valid parameter of type code 7 or 8 whose value converts.
  // Inline where it is defined, so that writing the form costs no call.
  inline bool ReadFields() const;
  bool HoldsValue() const { return m_dtValue.GetStatus() == COleDateTime::valid; }
  // A date; every other code is read as a time.
  bool IsDate() const { return m_nParaType == MML_TYPE_DATE; }

  // The calendar fields that WriteMML wrote last, with what they were read
  // from: the value's bits (its status was valid) and the type code.
  // Converting a value to calendar fields costs more than comparing them;
  // small, so that the parameter stays as small as its allocation allows.
  struct Written {
    std::uint64_t bits = 0;
    WORD first = 0;   // the year or the hour
    BYTE second = 0;  // the month or the minute
    BYTE third = 0;   // the day
    int type = -1;    // no type: nothing written yet
  };
  mutable Written m_written;
};
