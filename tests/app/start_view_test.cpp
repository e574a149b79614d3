// corvale [VIEW] [TEXT] on the toolkit's offscreen platform: the window
// starts with the text drawn at that view, in a field of that size, exactly
// as corvale-cli render draws them with the same options.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <array>
#include <variant>

#include "app/window/command_line.h"
#include "app/window/main_window.h"
#include "float_80/bits.h"
#include "form_widgets.h"
#include "platform/user/constants.h"
#include "platform/user/user.h"
#include "platform/winapi/message_loop.h"
#include "platform/winapi/window_text.h"
#include "reference_pass.h"
#include "scratch_state_home.h"

namespace {

namespace app = plotwork_test_main;

TEST(start_view, the_field_starts_with_the_text_at_the_view_the_command_line_gives) {
  const scratch_state_home home;
  std::array<const char*, 8> argv{"corvale", "--center", "0.1,-0.25", "--size",
                                  "401x333", "--scale",  "37.5",      "sin(x) 1/x"};
  const auto asked =
      app::read_command_line(static_cast<int>(argv.size()), const_cast<char* const*>(argv.data()));
  ASSERT_TRUE(std::holds_alternative<app::start_request>(asked));
  const app::start_request& request = std::get<app::start_request>(asked);
  app::plot_state s;
  app::start(s, request);
  winapi::forms::show_form(app::window().form);
  pump();
  pump();

  user::RECT client{};
  user::GetClientRect(app::window().form.handle, &client);
  EXPECT_EQ(client.right, 300 + 401);
  EXPECT_EQ(client.bottom, 333);
  EXPECT_EQ(winapi::strings::get_text(app::window().expression.handle), "sin(x) 1/x");
  plotwork::tdrawing_params expected;
  expected.buf_size = {401, 333};
  expected.scale = 37.5L;
  expected.shiftx = 0.1L;
  expected.shifty = -0.25L;
  EXPECT_TRUE(same_bits(s.dp, expected))
      << float_80::to_bits(s.dp.shiftx) << " " << float_80::to_bits(s.dp.shifty) << " "
      << float_80::to_bits(s.dp.scale);
  EXPECT_EQ(pixels_of(s.buf), reference_pass("sin(x) 1/x", expected).pixels);
  user::SendMessageA(app::window().form.handle, user::WM_CLOSE, 0, 0);  // close before s goes
  pump();
}

}  // namespace
