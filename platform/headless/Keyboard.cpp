// The keyboard layout: scan codes and the characters of a US keyboard.
#include <cctype>
#include <cstring>

#include "platform/headless/Input.h"

namespace {

struct Key {
  UINT vk;
  BYTE scanCode;
  char plain;
  char shifted;
};

// Keys of the main block with their set-1 scan codes and characters.
const Key kKeys[] = {
    {'1', 0x02, '1', '!'},           {'2', 0x03, '2', '@'},          {'3', 0x04, '3', '#'},
    {'4', 0x05, '4', '$'},           {'5', 0x06, '5', '%'},          {'6', 0x07, '6', '^'},
    {'7', 0x08, '7', '&'},           {'8', 0x09, '8', '*'},          {'9', 0x0A, '9', '('},
    {'0', 0x0B, '0', ')'},           {VK_OEM_MINUS, 0x0C, '-', '_'}, {VK_OEM_PLUS, 0x0D, '=', '+'},
    {'Q', 0x10, 'q', 'Q'},           {'W', 0x11, 'w', 'W'},          {'E', 0x12, 'e', 'E'},
    {'R', 0x13, 'r', 'R'},           {'T', 0x14, 't', 'T'},          {'Y', 0x15, 'y', 'Y'},
    {'U', 0x16, 'u', 'U'},           {'I', 0x17, 'i', 'I'},          {'O', 0x18, 'o', 'O'},
    {'P', 0x19, 'p', 'P'},           {VK_OEM_4, 0x1A, '[', '{'},     {VK_OEM_6, 0x1B, ']', '}'},
    {'A', 0x1E, 'a', 'A'},           {'S', 0x1F, 's', 'S'},          {'D', 0x20, 'd', 'D'},
    {'F', 0x21, 'f', 'F'},           {'G', 0x22, 'g', 'G'},          {'H', 0x23, 'h', 'H'},
    {'J', 0x24, 'j', 'J'},           {'K', 0x25, 'k', 'K'},          {'L', 0x26, 'l', 'L'},
    {VK_OEM_1, 0x27, ';', ':'},      {VK_OEM_7, 0x28, '\'', '"'},    {VK_OEM_3, 0x29, '`', '~'},
    {VK_OEM_5, 0x2B, '\\', '|'},     {'Z', 0x2C, 'z', 'Z'},          {'X', 0x2D, 'x', 'X'},
    {'C', 0x2E, 'c', 'C'},           {'V', 0x2F, 'v', 'V'},          {'B', 0x30, 'b', 'B'},
    {'N', 0x31, 'n', 'N'},           {'M', 0x32, 'm', 'M'},          {VK_OEM_COMMA, 0x33, ',', '<'},
    {VK_OEM_PERIOD, 0x34, '.', '>'}, {VK_OEM_2, 0x35, '/', '?'},     {VK_SPACE, 0x39, ' ', ' '},
    {VK_RETURN, 0x1C, '\r', '\r'},   {VK_TAB, 0x0F, '\t', '\t'},     {VK_BACK, 0x0E, '\b', '\b'},
    {VK_ESCAPE, 0x01, 0x1B, 0x1B},
};

struct ScanCode {
  UINT vk;
  BYTE scanCode;
  bool extended;
};

const ScanCode kOtherKeys[] = {
    {VK_SHIFT, 0x2A, false},    {VK_LSHIFT, 0x2A, false},  {VK_RSHIFT, 0x36, false},   {VK_CONTROL, 0x1D, false},
    {VK_LCONTROL, 0x1D, false}, {VK_RCONTROL, 0x1D, true}, {VK_MENU, 0x38, false},     {VK_LMENU, 0x38, false},
    {VK_RMENU, 0x38, true},     {VK_CAPITAL, 0x3A, false}, {VK_NUMLOCK, 0x45, false},  {VK_SCROLL, 0x46, false},
    {VK_HOME, 0x47, true},      {VK_UP, 0x48, true},       {VK_PRIOR, 0x49, true},     {VK_LEFT, 0x4B, true},
    {VK_RIGHT, 0x4D, true},     {VK_END, 0x4F, true},      {VK_DOWN, 0x50, true},      {VK_NEXT, 0x51, true},
    {VK_INSERT, 0x52, true},    {VK_DELETE, 0x53, true},   {VK_MULTIPLY, 0x37, false}, {VK_SUBTRACT, 0x4A, false},
    {VK_ADD, 0x4E, false},      {VK_DECIMAL, 0x53, false}, {VK_DIVIDE, 0x35, true},    {VK_NUMPAD7, 0x47, false},
    {VK_NUMPAD8, 0x48, false},  {VK_NUMPAD9, 0x49, false}, {VK_NUMPAD4, 0x4B, false},  {VK_NUMPAD5, 0x4C, false},
    {VK_NUMPAD6, 0x4D, false},  {VK_NUMPAD1, 0x4F, false}, {VK_NUMPAD2, 0x50, false},  {VK_NUMPAD3, 0x51, false},
    {VK_NUMPAD0, 0x52, false},  {VK_APPS, 0x5D, true},     {VK_LWIN, 0x5B, true},      {VK_RWIN, 0x5C, true},
};

const Key* FindKey(UINT vk) {
  for (const Key& key : kKeys) {
    if (key.vk == vk) return &key;
  }
  return nullptr;
}

bool Down(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

LPARAM AFXAPI AfxMakeKeyData(UINT nVirtKey, BOOL bDown, BOOL bWasDown) {
  UINT scanCode = 0;
  bool extended = false;
  if (const Key* key = FindKey(nVirtKey)) {
    scanCode = key->scanCode;
  } else if (nVirtKey >= VK_F1 && nVirtKey <= VK_F10) {
    scanCode = 0x3B + (nVirtKey - VK_F1);
  } else if (nVirtKey == VK_F11 || nVirtKey == VK_F12) {
    scanCode = 0x57 + (nVirtKey - VK_F11);
  } else {
    for (const ScanCode& other : kOtherKeys) {
      if (other.vk == nVirtKey) {
        scanCode = other.scanCode;
        extended = other.extended;
        break;
      }
    }
  }
  DWORD data = 1 | (scanCode << 16);
  if (extended) data |= 1u << 24;
  if (bWasDown) data |= 1u << 30;
  if (!bDown) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

int AFXAPI AfxCharacterFromKey(UINT nVirtKey) {
  const bool shift = Down(VK_SHIFT);
  const bool control = Down(VK_CONTROL);
  if (nVirtKey >= 'A' && nVirtKey <= 'Z') {
    if (control) return static_cast<int>(nVirtKey - 'A' + 1);
    const bool upper = shift != ((GetKeyState(VK_CAPITAL) & 1) != 0);
    return upper ? static_cast<int>(nVirtKey) : static_cast<int>(nVirtKey - 'A' + 'a');
  }
  if (nVirtKey >= VK_NUMPAD0 && nVirtKey <= VK_NUMPAD9) return static_cast<int>('0' + (nVirtKey - VK_NUMPAD0));
  switch (nVirtKey) {
    case VK_MULTIPLY:
      return '*';
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_DECIMAL:
      return '.';
    case VK_DIVIDE:
      return '/';
    case VK_RETURN:
      return control ? '\n' : '\r';
    default:
      break;
  }
  const Key* key = FindKey(nVirtKey);
  if (key == nullptr) return 0;
  if (control) {
    // Control with a non-letter key gives a character only for a few keys.
    if (nVirtKey == VK_BACK) return 0x7F;
    if (nVirtKey == VK_ESCAPE || nVirtKey == VK_SPACE) return static_cast<unsigned char>(key->plain);
    if (nVirtKey == VK_OEM_4) return 0x1B;
    if (nVirtKey == VK_OEM_5) return 0x1C;
    if (nVirtKey == VK_OEM_6) return 0x1D;
    return 0;
  }
  return static_cast<unsigned char>(shift ? key->shifted : key->plain);
}

BOOL AFXAPI AfxKeyFromCharacter(unsigned char ch, UINT* pnVirtKey, BOOL* pbShift) {
  for (const Key& key : kKeys) {
    const bool plain = static_cast<unsigned char>(key.plain) == ch;
    const bool shifted = static_cast<unsigned char>(key.shifted) == ch;
    if (!plain && !shifted) continue;
    if (pnVirtKey != nullptr) *pnVirtKey = key.vk;
    if (pbShift != nullptr) *pbShift = !plain;
    return TRUE;
  }
  return FALSE;
}
