// A host's subclasses of a parameter class, as the command tests make them:
// one that overrides Format, so that the command must write through it, and
// one that overrides nothing.
#pragma once

#include "platform/afx.h"

namespace testhost {

// Overrides Format only, and writes the base's text inside H( and ).
template <class Base>
class CHostFormat : public Base {
 public:
  CString Format(int nOmitDefault) override { return CString("H(") + Base::Format(nOmitDefault) + ")"; }
};

// Overrides nothing.
template <class Base>
class CHostPlain : public Base {};

}  // namespace testhost
