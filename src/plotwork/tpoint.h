#pragma once
// A point of the plane, in mathematical or in buffer (pixel) coordinates as the operation says.

#include "float_80/f80.h"

namespace plotwork {

struct tpoint {
  f80 x;
  f80 y;
};

}  // namespace plotwork
