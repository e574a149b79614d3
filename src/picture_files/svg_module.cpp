#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "picture_files/picture_error.h"
#include "picture_files/svg_document.h"
#include "picture_files/svg_record.h"

namespace picture_files {

namespace {

using entry_point = decltype(&corvale_new_svg_document);

// The module sits at the same place relative to the program in the build tree
// as in an installation; the program's own path is where both are found. Without
// that path there is no module: a path relative to the working directory could
// load code from anywhere.
std::string module_path() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) {
    throw picture_error("cannot load the SVG writer: the program's own path is unknown");
  }
  return (program.parent_path() / CORVALE_SVG_MODULE).string();
}

// Loaded once and kept: every document's code lives in it.
entry_point load_entry_point() {
  const std::string path = module_path();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    throw picture_error(std::string("cannot load the SVG writer: ") + dlerror());
  }
  void* entry = dlsym(module, "corvale_new_svg_document");
  if (entry == nullptr) {
    throw picture_error("cannot load the SVG writer: " + path + " has no entry point");
  }
  return reinterpret_cast<entry_point>(entry);
}

}  // namespace

std::unique_ptr<svg_document> open_svg_document(std::FILE* out, gdi::LONG width, gdi::LONG height,
                                                const picture_record& record) {
  static const entry_point make = load_entry_point();
  const std::string elements = svg_record_elements(record);
  return std::unique_ptr<svg_document>(make(out, width, height, &record.ratio, elements.c_str()));
}

}  // namespace picture_files
