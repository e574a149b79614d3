/*
 * Checks that one picture request gives the same bytes by three routes: rendered in memory, saved
 * to a file and written by the command line tool. Each parameterised case holds the view twice, as
 * arguments for the tool and as a request for the direct calls, so the two must describe the same
 * picture. The remaining tests cover problems reported beside a picture that is still drawn, and
 * saves that throw without changing the folder.
 */
#include "app/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"
#include "runtime/replaced_file.h"
#include "scratch_folder.h"

namespace {

using picture_files::picture_format;
using plotwork_test_main::picture_request;

struct picture_case {
  const char* name;
  picture_format format;
  std::vector<std::string> view;  // as corvale-cli takes it
  picture_request request;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const picture_case& c, std::ostream* os) {
  *os << c.name;
}

picture_request request(picture_format format, f80 scale, f80 x, f80 y, f80 ratio) {
  picture_request r{
      .text = "sin(x) 1/x", .view = {}, .ratio = plotwork::tpixel_ratio(ratio), .format = format};
  r.view.buf_size = {170, 90};
  r.view.scale = scale;
  r.view.shiftx = x;
  r.view.shifty = y;
  return r;
}

// Must agree with the numbers given to request() in the cases below: 170x90, 37.5, 1.25 and -0.5.
// These fractions are exact in binary, so parsing the text loses nothing. Defined before the
// cases, which copy it during their own initialisation.
const std::vector<std::string> moved = {"--size", "170x90",   "--scale",
                                        "37.5",   "--center", "1.25,-0.5"};
// Takes the view by value, so the shared list stays without a ratio.
std::vector<std::string> at_ratio(std::vector<std::string> view, const char* ratio) {
  view.insert(view.end(), {"--pixel-ratio", ratio});
  return view;
}

const picture_case cases[] = {
    {"png", picture_format::png, moved, request(picture_format::png, 37.5L, 1.25L, -0.5L, 1)},
    {"png_at_ratio_2", picture_format::png, at_ratio(moved, "2"),
     request(picture_format::png, 37.5L, 1.25L, -0.5L, 2)},
    {"svg", picture_format::svg, moved, request(picture_format::svg, 37.5L, 1.25L, -0.5L, 1)},
    {"svg_at_ratio_2", picture_format::svg, at_ratio(moved, "2"),
     request(picture_format::svg, 37.5L, 1.25L, -0.5L, 2)},
};

class app_picture : public scratch_folder_test, public ::testing::WithParamInterface<picture_case> {
 protected:
  std::string file_name() const {
    return path(GetParam().format == picture_format::svg ? "p.svg" : "p.png");
  }
};

// The window saves and copies through the same entry as corvale-cli renders: the bytes in
// memory, the file saved and the file the CLI writes are one.
TEST_P(app_picture, MemoryFileAndCorvaleCliHoldTheSameBytes) {
  plotwork_test_main::drawing_report report;
  const std::string bytes = plotwork_test_main::render_picture(GetParam().request, report);
  EXPECT_FALSE(report.parse_error || report.pass_error);
  // Two empty strings would compare equal, so stop here before the comparisons can pass without a
  // picture.
  ASSERT_FALSE(bytes.empty());

  plotwork_test_main::save_picture(file_name(), GetParam().request);
  EXPECT_TRUE(contents_of(file_name()) == bytes);

  // A name of its own keeps the tool's output apart from the file saved above; args[2] is read
  // back below.
  std::vector<std::string> args = {
      "render", "--out",
      path(GetParam().format == picture_format::svg ? "by-cli.svg" : "by-cli.png")};
  args.insert(args.end(), GetParam().view.begin(), GetParam().view.end());
  args.push_back(GetParam().request.text);
  const cli_result r = run_cli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contents_of(args[2]) == bytes);
}

INSTANTIATE_TEST_SUITE_P(formats, app_picture, ::testing::ValuesIn(cases),
                         [](const auto& row) { return std::string(row.param.name); });

using app_picture_report = scratch_folder_test;

TEST_F(app_picture_report, TheProblemsOfTheTextAreReportedAndThePictureIsDrawn) {
  picture_request r = request(picture_format::png, 100, 0, 0, 1);
  r.text = "x тг((";
  plotwork_test_main::drawing_report report;
  EXPECT_FALSE(plotwork_test_main::render_picture(r, report).empty());
  // The quoted rest begins right after the x, with its space.
  EXPECT_EQ(report.parse_error, "Не удаётся распознать \" тг((\"!");
  EXPECT_FALSE(report.pass_error);

  // So small a scale takes the pass's numbers past the 32-bit integers.
  r.text = "x";
  // Needs the L suffix: as a double this literal would underflow to zero.
  r.view.scale = 1e-4930L;
  report = plotwork_test_main::save_picture(path("p.png"), r);
  EXPECT_FALSE(report.parse_error);
  ASSERT_TRUE(report.pass_error);
  EXPECT_EQ(report.pass_error->rfind("CONSTRAINT_ERROR: ", 0), 0u) << *report.pass_error;
  EXPECT_FALSE(contents_of(path("p.png")).empty());
}

// Where no file can be written the save raises and leaves what was there.
TEST_F(app_picture_report, ASaveThatCannotWriteRaisesAndLeavesWhatWasThere) {
  // A folder under the target's name is an obstacle that a file cannot replace.
  std::filesystem::create_directories(folder / "taken.png");
  for (const picture_format format : {picture_format::png, picture_format::svg}) {
    const picture_request r = request(format, 100, 0, 0, 1);
    EXPECT_THROW(plotwork_test_main::save_picture(path("taken.png"), r),
                 runtime::replaced_file_error);
    EXPECT_THROW(plotwork_test_main::save_picture(path("none/p.png"), r),
                 runtime::replaced_file_error);
  }
  // Also shows that no temporary file stayed behind and that the folder "none" was not created.
  EXPECT_EQ(entries(), std::vector<std::string>{"taken.png"});
  EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.png"));
}

}  // namespace
