#pragma once
#include "support/headless_platform.h"
