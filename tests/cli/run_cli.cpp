/*
 * Starts a program with its three standard streams redirected, feeds its input, collects both
 * outputs and turns its end into one status number. Control runs from run_cli through command_line
 * and environment_of, which build what posix_spawn needs, then to exchange, which moves the data
 * until both outputs end, and last to waitpid. The descriptors are shared between these steps, so
 * which end is closed, and when, decides whether the exchange ever finishes.
 */
#include "run_cli.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace {

// The ends are plain numbers with no destructor: run_cli closes the three that the child uses,
// exchange the three kept on this side.
struct pipe_pair {
  int read_end = -1;
  int write_end = -1;
  pipe_pair() {
    int fds[2];
    // Closed on exec, so that a process another thread starts meanwhile holds no end of them.
    if (pipe2(fds, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe failed");
    }
    read_end = fds[0];
    write_end = fds[1];
  }
};

// Feeds input and drains both outputs together, so no pipe can fill up and stall the child.
void exchange(int in, int out, int err, const std::string& input, cli_result& r) {
  std::size_t written = 0;
  // Closing at once gives a child that reads its standard input the end of file instead of a wait.
  if (input.empty()) {
    close(in);
    in = -1;
  }
  char buffer[65536];
  while (out >= 0 || err >= 0) {
    // A descriptor of -1 is skipped by poll and gets no events, so a stream that has ended can
    // keep its place in the array.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0 && errno != EINTR) {
      break;
    }
    for (int k = 0; k < 2; ++k) {
      int& fd = k == 0 ? out : err;
      // POLLHUP can come without POLLIN once the writer is gone; the read then returns 0, which is
      // what closes the stream and lets the loop end.
      if (fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP)) != 0) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
          close(fd);
          fd = -1;
        } else {
          (k == 0 ? r.out : r.err).append(buffer, static_cast<std::size_t>(n));
        }
      }
    }
    if (in >= 0 && (fds[2].revents & (POLLOUT | POLLERR)) != 0) {
      const ssize_t n = write(in, input.data() + written, input.size() - written);
      // A failed write counts as all the input, so the test below closes the pipe and the outputs
      // are still drained.
      written += n > 0 ? static_cast<std::size_t>(n) : input.size();
      if (written >= input.size()) {
        close(in);
        in = -1;
      }
    }
  }
  // Still open when both outputs ended before the input was used up.
  if (in >= 0) {
    close(in);
  }
}

// The argument vector: the program itself, or a shell that sets the memory
// limits and then becomes the program.
std::vector<std::string> command_line(const std::vector<std::string>& args,
                                      const cli_environment& environment) {
  std::string limits;
  if (environment.stack_kib > 0) {
    // With stack_kib 1024 and the argument x, the shell runs: ulimit -s 1024 && exec "$0" "$@". A
    // limit that cannot be set ends the chain before the program starts.
    limits += "ulimit -s " + std::to_string(environment.stack_kib) + " && ";
  }
  if (environment.address_space_kib > 0) {
    limits += "ulimit -v " + std::to_string(environment.address_space_kib) + " && ";
  }
  if (environment.file_size_kib > 0) {
    // sh counts in blocks of 512 bytes; SIGXFSZ comes to it in its default action.
    limits += "ulimit -f " + std::to_string(environment.file_size_kib * 2) + " && ";
    if (!environment.killed_past_file_size) {
      // An ignored signal stays ignored across exec, so a write past the limit fails in the
      // program with an error instead of killing it.
      limits += "trap '' XFSZ && ";
    }
  }
  std::vector<std::string> command;
  if (!limits.empty()) {
    // The words after the script become $0 and "$@", so the program's path and arguments need no
    // quoting. Because of exec the program keeps the shell's process id, and waitpid sees its own
    // status.
    command = {"/bin/sh", "-c", limits + "exec \"$0\" \"$@\""};
  }
  command.push_back(environment.program.empty() ? CORVALE_CLI : environment.program);
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

// The inherited environment with the variables given, which come first so that they win.
std::vector<char*> environment_of(std::vector<std::string>& variables) {
  // Holds pointers into the caller's strings and into environ, so variables must outlive the
  // result and stay unchanged.
  std::vector<char*> env;
  for (std::string& v : variables) {
    env.push_back(v.data());
  }
  for (char** v = environ; *v; ++v) {
    env.push_back(*v);
  }
  env.push_back(nullptr);
  return env;
}

}  // namespace

cli_result run_cli(const std::vector<std::string>& args, const std::string& input) {
  return run_cli(args, cli_environment{.input = input});
}

cli_result run_cli(const std::vector<std::string>& args, const cli_environment& environment) {
  pipe_pair in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (environment.input_file.empty()) {
    posix_spawn_file_actions_adddup2(&actions, in.read_end, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, environment.input_file.c_str(), O_RDONLY, 0);
  }
  if (environment.output_file.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out.write_end, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, environment.output_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write_end, 2);
  // The child drops the pipe descriptors after the duplicates are in place; closing them earlier
  // would leave adddup2 nothing to copy.
  for (int fd :
       {in.read_end, in.write_end, out.read_end, out.write_end, err.read_end, err.write_end}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  std::vector<std::string> argv_strings = command_line(args, environment);
  std::vector<char*> argv;
  for (std::string& s : argv_strings) {
    argv.push_back(s.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment.variables;
  const std::vector<char*> env = environment_of(variables);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored SIGXFSZ would be inherited, and a shell cannot reset a signal that was ignored when
  // it started, so the default action is restored here.
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), env.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // These must be closed before the exchange: while this process holds a write end of out or err,
  // reading never reaches the end of file. With output_file set, out then ends at once and r.out
  // stays empty.
  close(in.read_end);
  close(out.write_end);
  close(err.write_end);
  // With limits set it is the shell that is started, so a program it cannot run shows as the
  // shell's exit status, not as this exception.
  if (spawned != 0) {
    throw std::runtime_error("cannot start corvale-cli");
  }
  cli_result r;
  exchange(in.write_end, out.read_end, err.read_end,
           environment.input_file.empty() ? environment.input : std::string(), r);
  int wstatus = 0;
  // Waiting comes after the draining, since a child blocked on a full pipe would never exit.
  waitpid(pid, &wstatus, 0);
  // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return r;
}
