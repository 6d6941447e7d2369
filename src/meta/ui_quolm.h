#pragma once
#include "meta/settings/ui_quolm.h"
