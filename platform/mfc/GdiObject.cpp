// CGdiObject, CFont, CBrush and CPen.
#include "platform/mfc/GdiObject.h"

#include <cstring>

#include "platform/mfc/TemporaryObjects.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)

namespace {

CTemporaryObjects<HGDIOBJ, CGdiObject>& Temporaries() {
  static auto* objects =
      new CTemporaryObjects<HGDIOBJ, CGdiObject>([](CGdiObject& object) { object.m_hObject = nullptr; });
  return *objects;
}

// The temporary object of a handle of the given type (0 for any). A handle
// that has since named an object of another type gets a new one.
template <class T>
T* Temporary(HGDIOBJ hObject, DWORD type) {
  const DWORD actual = ::GetObjectType(hObject);
  if (actual == 0 || actual == OBJ_DC || (type != 0 && actual != type)) return nullptr;
  CTemporaryObjects<HGDIOBJ, CGdiObject>& temporaries = Temporaries();
  if (T* found = dynamic_cast<T*>(temporaries.Find(hObject))) return found;
  auto object = std::make_unique<T>();
  object->m_hObject = hObject;
  return static_cast<T*>(
      temporaries.Add(hObject, std::move(object), [](HGDIOBJ hKept) { return ::GetObjectType(hKept) != 0; }));
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
  switch (::GetObjectType(hObject)) {
    case OBJ_FONT:
      return Temporary<CFont>(hObject, OBJ_FONT);
    case OBJ_BRUSH:
      return Temporary<CBrush>(hObject, OBJ_BRUSH);
    case OBJ_PEN:
      return Temporary<CPen>(hObject, OBJ_PEN);
    default:
      return Temporary<CGdiObject>(hObject, 0);
  }
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  const DWORD type = ::GetObjectType(hObject);
  if (m_hObject != nullptr || type == 0 || type == OBJ_DC) return FALSE;
  m_hObject = hObject;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  m_hObject = nullptr;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  HGDIOBJ hObject = Detach();
  return ::DeleteObject(hObject);
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }

BOOL CGdiObject::CreateStockObject(int nIndex) {
  HGDIOBJ hObject = ::GetStockObject(nIndex);
  return hObject != nullptr && Attach(hObject);
}

CFont* CFont::FromHandle(HFONT hFont) { return Temporary<CFont>(hFont, OBJ_FONT); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
  LOGFONT logFont{nHeight,    nWidth,   nEscapement,   nOrientation,   nWeight,  bItalic,         bUnderline,
                  cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, {}};
  if (lpszFacename != nullptr) std::strncpy(logFont.lfFaceName, lpszFacename, LF_FACESIZE - 1);
  return CreateFontIndirect(&logFont);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* /*pDC*/) {
  LOGFONT logFont{};
  logFont.lfHeight = -MulDiv(nPointSize, 96, 720);
  logFont.lfWeight = FW_NORMAL;
  logFont.lfCharSet = DEFAULT_CHARSET;
  if (lpszFaceName != nullptr) std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont) { return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont); }

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return Temporary<CBrush>(hBrush, OBJ_BRUSH); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) { return ::GetObject(m_hObject, sizeof(LOGBRUSH), pLogBrush); }

CPen* CPen::FromHandle(HPEN hPen) { return Temporary<CPen>(hPen, OBJ_PEN); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
