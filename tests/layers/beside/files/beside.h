#pragma once
// The files stand beside the toolkit at the foot of the layers: neither includes the other.
#include "toolkit/toolkit.h"
