// Umbrella header: every exported class of the library.
#pragma once

#include "platform/afx.h"
#include "host/HostContract.h"
#include "module.h"
#include "model/AttributeItem.h"
#include "model/PropItem.h"
#include "model/ParaItem.h"
#include "model/TextPara.h"
#include "model/ListPara.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ParaItemArray.h"
#include "command/Cmd.h"
#include "command/OpGrpItem.h"
