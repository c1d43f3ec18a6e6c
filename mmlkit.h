// Umbrella header: every exported class of the library.
#pragma once

#include "command/Cmd.h"
#include "command/OpGrpItem.h"
#include "host/HostContract.h"
#include "model/AttributeItem.h"
#include "model/BitPara.h"
#include "model/DTPara.h"
#include "model/ListPara.h"
#include "model/ParaItem.h"
#include "model/ParaItemArray.h"
#include "model/PropItem.h"
#include "model/TextPara.h"
#include "module.h"
#include "platform/afx.h"
