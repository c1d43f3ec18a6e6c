// The definition records of the example's one command, as a host fills
// them from its own command database.
#pragma once

#include "mmlkit.h"

// Fills record with ADD SIGLNK and its six parameters.
void FillLinkCommand(SCmd& record);
