/*
 * Checks that repeated calls hand back one shared set of pens and font without creating further
 * GDI objects.
 */
#include "plotwork/drawing_resources.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/gdi/gdi.h"

namespace {

using plotwork::drawing_resources;

TEST(DrawingResources, AreCreatedOnceAndKept) {
  const plotwork::tdrawing_resources& first = drawing_resources();
  const int live_objects = gdi::live_object_count();
  const plotwork::tdrawing_resources& again = drawing_resources();

  EXPECT_EQ(&again, &first);
  EXPECT_EQ(gdi::live_object_count(), live_objects);
  // A set drops duplicates, so four entries mean no two of the handles are equal.
  const std::set<gdi::HGDIOBJ> handles{first.bk_pen, first.axis_pen, first.grid_pen,
                                       first.grid_font};
  EXPECT_EQ(handles.size(), 4u);
  EXPECT_FALSE(handles.contains(nullptr));
}

}  // namespace
