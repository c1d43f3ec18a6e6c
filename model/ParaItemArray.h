// The owning arrays of a command: SParaItemArray of the host's records and
// CParaItemArray of typed parameter objects built from them.
#pragma once

#include "model/ParaItem.h"
#include "platform/afx.h"

// Owns the records it points to; copies are deep. A copy or assignment that
// runs out of memory leaves nothing behind and the target as it was.
class AFX_EXT_CLASS SParaItemArray : public CArray<SParaItem*, SParaItem*&> {
 public:
  SParaItemArray() = default;
  SParaItemArray(const SParaItemArray& src);
  ~SParaItemArray() override;
  SParaItemArray& operator=(const SParaItemArray& src);

 private:
  // Appends a copy of every record of src; a null record is copied as a
  // fresh one.
  void AppendCopies(const SParaItemArray& src);
  void DeleteRecords();
};

// Owns every non-null parameter it points to; order is the parameters' order
// in the command and in its MML text. Copying, assigning and building from
// records give the strong guarantee: on failure the target is as it was.
class AFX_EXT_CLASS CParaItemArray : public CArray<CParaItem*, CParaItem*&> {
 public:
  CParaItemArray() = default;
  CParaItemArray(const CParaItemArray& src);
  ~CParaItemArray() override;
  CParaItemArray& operator=(const CParaItemArray& src);
  // Rebuilds the array: one typed parameter per record whose type code
  // selects a class, each given its starting value.
  CParaItemArray& operator=(const SParaItemArray& recs);

  void DeleteAllItems();
  // Takes values over from the parameters of src with the same name; returns
  // the number of matches, -1 for a null item in src, 0 for one in this array.
  int SetValues(const CParaItemArray& src, int bNoModify);

  // Whether a type code selects a parameter class: 0, 1 and 3 to 9.
  static int SelectsClass(int nType) {
    return nType >= MML_TYPE_DECIMAL && nType <= MML_TYPE_IP && nType != MML_TYPE_NONE;
  }
  // A new default-constructed parameter of the class that nType selects, or
  // null when it selects none.
  static CParaItem* CreateParaItem(int nType);

 private:
  // Append copies of src's parameters, or parameters built from records, to
  // this array, which the caller discards on failure.
  void AppendCopies(const CParaItemArray& src);
  void AppendBuilt(const SParaItemArray& recs);
};
