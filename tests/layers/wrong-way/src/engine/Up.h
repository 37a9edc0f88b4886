#include "platform/Down.h"
