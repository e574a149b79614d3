/*
 * Checks the values a new view starts with and what == and != mean for tdrawing_params. Both
 * parameterised suites are fed by field_change rows, which pair a name for the failure output with
 * a function that alters one field of a default view. The first suite expects the altered view to
 * differ from an untouched one. The second expects a view holding a NaN to equal its copy until
 * stop is set.
 */
#include "plotwork/drawing_params.h"

#include <gtest/gtest.h>

#include "float_80/nan.h"

namespace {

using plotwork::tdrawing_params;

TEST(StartUpView, Is300By300PixelsAt100PixelsPerUnitAroundTheOrigin) {
  const tdrawing_params dp;
  EXPECT_EQ(dp.buf_size.x, 300);
  EXPECT_EQ(dp.buf_size.y, 300);
  EXPECT_EQ(dp.scale, 100.0L);
  EXPECT_EQ(dp.shiftx, 0.0L);
  EXPECT_EQ(dp.shifty, 0.0L);
  EXPECT_FALSE(dp.stop);
}

TEST(ViewEquality, HoldsBetweenCopies) {
  // All values here differ from the defaults, so a copy that lost one of them would compare
  // unequal.
  tdrawing_params dp;
  dp.buf_size = {640, 480};
  dp.scale = 37.5L;
  dp.shiftx = -0.1L;
  dp.shifty = 1e300L;
  dp.stop = true;
  const tdrawing_params copy = dp;
  EXPECT_TRUE(copy == dp);
  EXPECT_FALSE(copy != dp);
}

struct field_change {
  const char* field;
  void (*change)(tdrawing_params&);
};

void PrintTo(const field_change& c, std::ostream* out) {
  *out << c.field;
}

class ViewEqualityWatches : public testing::TestWithParam<field_change> {};

TEST_P(ViewEqualityWatches, EveryField) {
  const tdrawing_params before;
  tdrawing_params after = before;
  GetParam().change(after);
  EXPECT_FALSE(after == before);
  EXPECT_TRUE(after != before);
}

// A shift of 1e-4000 would become 0, the default, if it were narrowed to a 64-bit double, so those
// rows need a comparison in full f80 precision.
INSTANTIATE_TEST_SUITE_P(
    Plotwork, ViewEqualityWatches,
    testing::Values(field_change{"width", [](tdrawing_params& dp) { dp.buf_size.x = 301; }},
                    field_change{"height", [](tdrawing_params& dp) { dp.buf_size.y = 299; }},
                    field_change{"scale", [](tdrawing_params& dp) { dp.scale = 100.0000001L; }},
                    field_change{"shiftx", [](tdrawing_params& dp) { dp.shiftx = 1e-4000L; }},
                    field_change{"shifty", [](tdrawing_params& dp) { dp.shifty = -1e-4000L; }},
                    field_change{"stop", [](tdrawing_params& dp) { dp.stop = true; }},
                    field_change{"NaN scale",
                                 [](tdrawing_params& dp) { dp.scale = float_80::nan(); }}));

class ViewWithNaN : public testing::TestWithParam<field_change> {};

// An unchanged view must compare equal, or a drawing with it would start over for ever.
TEST_P(ViewWithNaN, EqualsItsOwnCopy) {
  tdrawing_params dp;
  GetParam().change(dp);
  // NaN is unequal to itself under IEEE rules, so a plain == on the field would fail here.
  const tdrawing_params copy = dp;
  EXPECT_TRUE(copy == dp);
  // A NaN must not hide a real change in another field.
  dp.stop = true;
  EXPECT_FALSE(copy == dp);
}

INSTANTIATE_TEST_SUITE_P(
    Plotwork, ViewWithNaN,
    testing::Values(
        field_change{"scale", [](tdrawing_params& dp) { dp.scale = float_80::nan(); }},
        field_change{"shiftx", [](tdrawing_params& dp) { dp.shiftx = float_80::nan(); }},
        field_change{"shifty", [](tdrawing_params& dp) { dp.shifty = float_80::nan(); }}));

}  // namespace
