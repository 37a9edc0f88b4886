#include "engine/Up.h"
