#pragma once
// Reading back the record that a PNG or an SVG written by Corvale carries
// (see picture_record.h): what a picture is reopened and drawn again from.

#include <string>

#include "picture_files/picture_error.h"
#include "picture_files/picture_record.h"

namespace picture_files {

// Why a file gave no record.
enum class record_fault {
  unreadable,      // it cannot be opened or read
  not_a_picture,   // neither a PNG nor an SVG
  no_record,       // a picture without a record
  damaged_record,  // a record that cannot be read, or a damaged PNG chunk around it
};

class record_error : public picture_error {
 public:
  record_error(record_fault fault, const std::string& message)
      : picture_error(message), fault_(fault) {}
  record_fault fault() const { return fault_; }

 private:
  record_fault fault_;
};

// The record of the picture at path. Raises record_error, whose message names
// the file: "cannot read PATH: REASON", "PATH is not a PNG or SVG picture",
// "PATH has no Corvale record", "PATH has a damaged Corvale record".
picture_record read_record(const std::string& path);

}  // namespace picture_files
