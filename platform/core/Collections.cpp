// Run-time class records of the typed collections and the text hash.
#include "platform/core/Collections.h"

UINT HashKey(LPCTSTR key) {
  UINT nHash = 0;
  if (key == nullptr) return nHash;
  while (*key != '\0') nHash = (nHash << 5) + nHash + static_cast<unsigned char>(*key++);
  return nHash;
}

IMPLEMENT_DYNAMIC(CStringArray, CObject)
IMPLEMENT_DYNAMIC(CDWordArray, CObject)
IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
