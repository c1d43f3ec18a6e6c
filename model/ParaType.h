// The type codes that select a parameter's class. The records and objects
// keep them in int fields, as the host declares them, so the codes compare
// with those fields as they stand.
#pragma once

enum MmlParaType : int {
  MML_TYPE_DECIMAL = 0,
  MML_TYPE_TEXT = 1,
  MML_TYPE_NONE = 2,  // selects no class
  MML_TYPE_ENUM = 3,
  MML_TYPE_BIT = 4,
  MML_TYPE_PN = 5,
  MML_TYPE_HEX = 6,
  MML_TYPE_DATE = 7,
  MML_TYPE_TIME = 8,
  MML_TYPE_IP = 9,
  // The initial value of every record and object, which selects no class
  // either; nor does any code outside 0 to 9.
  MML_TYPE_NOT_SET = 10
};
